// The parameter dialog's list choices, kind changes and lamp presets, and the
// renaming of a meter whose id changes.
#pragma once
#include <string>

#include "model/model.h"
#include "controls/controls_hooks.h"

// Applies entry index (0-based, -1 none) of the list for purpose to c.
void apply_list_choice(const std::string& purpose, Component& c, int index);
// The fixed lamp rating (固定规格) at index of kLampPresets (model/lamp.h).
void apply_lamp_preset(Component& c, int index);
// Adds ("理想" in front) or removes every "理想" of the meter's id.
void set_meter_ideal(Component& c, bool ideal);
// Gives the meter a new id; its wires and an open close-up window follow it.
void rename_meter(Component& c, const std::string& new_id);
