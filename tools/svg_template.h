// The picture manifest and the template language of the SVG pictures:
// "${NAME}" and "${NAME:-default}" take a parameter of the manifest line,
// "${=expr}" computes a number (+ - * / and brackets), and "${@name args}"
// asks a fragment generator of the render tool for SVG text. Qt-free.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ManifestEntry {
  std::string name;    // resource name, e.g. component_05
  std::string format;  // png or jpg
  int width = 0;       // stored size
  int height = 0;
  std::string templ;                          // template file in the pictures folder
  std::map<std::string, std::string> params;  // NAME=value pairs
  // Render the template on a larger canvas and keep the piece at (crop_x,
  // crop_y): a sub-picture then carries exactly the body pixels around it.
  int canvas_width = 0;
  int canvas_height = 0;
  int crop_x = 0;
  int crop_y = 0;
  std::string key;  // "white" (transparent white), "none" (opaque) or "alpha"
  int line = 0;
};

// Parses "name format WxH template [NAME=value ...] [canvas=WxH] [at=X,Y]
// [key=white|none|alpha]" lines; '#' starts a comment line. A line may take
// "${NAME}" and "${=expr}" from `places` (the program's own places, where a
// sub-picture is cut out of its body). Returns 0 and an error text naming the
// line on a malformed line, an unknown place or a repeated name.
int parse_manifest(const std::string& text, std::vector<ManifestEntry>& entries, std::string& error,
                   const std::map<std::string, std::string>& places = {});

using FragmentGenerator = std::function<int(const std::string& name, const std::vector<std::string>& args,
                                            std::string& out, std::string& error)>;

// Expands a template. An unknown parameter or generator, an unclosed "${" or
// a bad expression fails with 0 and an error text, so a typo breaks the
// build instead of leaving a hole in a picture.
int expand_template(const std::string& text, const std::map<std::string, std::string>& params,
                    const FragmentGenerator& generate, std::string& out, std::string& error);

// Evaluates "+ - * /" with brackets over decimal numbers; 0 on a syntax error.
int evaluate_expression(const std::string& text, double& value);

// A number written for SVG: at most three decimals, no trailing zeros.
std::string svg_number(double v);
