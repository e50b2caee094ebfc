// The metal-wire test stand: wire resistance and the clip positions <-> length,
// and the limits of the wire and the clips.
#pragma once

// Where each clip touches the wire, from the clip's offset (state for the
// left clip, aux_state for the right): the wire between the contacts has the
// length param4. Read by the conversions below, the clips' drags and the
// picture generator (through picture_geometry.h).
inline constexpr int kLeftClipContact = 36;
inline constexpr int kRightClipContact = 7;
// The clips' offsets at a wire of length 0: the least gap between them.
inline constexpr int kLeastClipGap = kLeftClipContact - kRightClipContact;
// The left clip is never dragged below kLeftClipLeast; the right clip never
// stands beyond kRightClipMost, neither dragged nor set by a typed length.
inline constexpr int kLeftClipLeast = 13;
inline constexpr int kRightClipMost = 525;
// A new stand's left clip (the catalogue); the ruler's zero stands under
// its contact.
inline constexpr int kNewStandLeftClip = 106;

// The longest wire (cm) and the thickest (mm) the stand takes: the
// parameter dialog refuses more, and says so in its hints and messages; the
// stand's usage text and the help page state the same.
inline constexpr double kLongestWireCm = 82.4;
inline constexpr double kThickestWireMm = 3.0;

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
