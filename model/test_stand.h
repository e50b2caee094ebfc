// The metal-wire test stand: wire resistance and the clip positions <-> length.
#pragma once

double metal_wire_resistance(int material, double length_cm, double diameter_mm);
int wire_length_to_pixels(int length_cm);
int wire_length_to_clip_x(int length_cm, int left_clip);
int test_stand_base_x(int length_cm, int right_clip);
double clip_x_to_wire_length(int left_clip, int right_clip);
// The wire materials, codes 1 to kWireMaterialCount: the panel shows the
// name, the parameter dialog lists them in this order.
inline constexpr int kWireMaterialCount = 5;
// The material's name ("镍铬合金丝" ...) for codes 1..kWireMaterialCount, else empty.
const char* wire_material_name(int material);
