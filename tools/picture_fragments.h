// SVG fragments that the picture templates ask for with "${@name args}":
// the parts that are computed rather than drawn by hand (meter scales from
// the needle constants, rulers, digit rings, repeated cells).
#pragma once
#include <string>
#include <vector>

int generate_picture_fragment(const std::string& name, const std::vector<std::string>& args, std::string& out,
                              std::string& error);

// A double-range meter's scale numbered for the given full scales, as on the
// meter's face ("area") or its close-up ("closeup"): the large range outside,
// the small one inside, each in round steps. Fails, naming the range, when a
// range cannot be numbered readably.
int double_range_meter_scale(const std::string& where, double small, double large, std::string& out,
                             std::string& error);
