// SVG fragments that the picture templates ask for with "${@name args}":
// the parts that are computed rather than drawn by hand (meter scales from
// the needle constants, rulers, digit rings, repeated cells).
#pragma once
#include <string>
#include <vector>

int generate_picture_fragment(const std::string& name, const std::vector<std::string>& args, std::string& out,
                              std::string& error);
