// The structural check of a drawing case, for the drawer's tests: the case
// is drawn with random member sizes (and the record size its rule gives) in
// every orientation, its members only reported, not drawn; the recorded
// lines and dots are joined into nets with the members' ends and the
// record's own ends, and the nets are compared with what the case must
// connect. It also checks that nothing lies outside the node's box (one pixel
// beyond its right and bottom edges allowed), that no line is drawn with the
// dot pen and that the pen is back at width 0 at the end.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "diagram/drawer/drawer_context.h"

struct StructuralCase {
  std::string symbol;  // GBK type symbol
  int members = 0;
  std::vector<int> three_terminal{};   // 1-based members drawn with a side
  bool hanging = false;                // the record stands by its ∧ end only
  bool three_terminal_record = false;  // drawn by lead direction and side text
  bool unit_members = false;           // members one grid unit each (the staircases)
  // The record size in grid units for member sizes w, h ([k-1] for member k).
  std::function<void(const std::vector<double>& w, const std::vector<double>& h, double& nw, double& nh)> size{};
  // In the notation of the rows' nets line (UTF-8), for record sides "左".
  std::string nets{};
  // The end glyphs to draw a two-terminal record by (default ∧ and ∨).
  std::vector<std::string> glyphs{};
  // The power direction the pseudo source is drawn with.
  int source_direction = 0;
};

// The record size a case lays members of sizes w, h out by (grid units,
// member k at [k-1]): its row's size line, else the size the pair rule's
// pattern rows give the symbol. False when it has neither.
bool case_record_size(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h, double& nw,
                      double& nh);

// The case of a row of the table, from its size (case_record_size) and nets
// line and the register of type symbols.
StructuralCase structural_case_of_row(const std::string& symbol);

// Checks the case in `rounds` rounds of random member sizes from seed; every
// problem found is one line (empty: the case is sound).
std::vector<std::string> check_case_structure(const StructuralCase& c, unsigned seed, int rounds);

// The nets of a drawing, for this check and for the checks of whole
// diagrams: its lines and dots joined with named ends. A line joins the
// lines, dots and ends that lie on it, or off it by up to x pixels across and
// y down (coordinates are cut to whole pixels); ends and dots that close to
// each other are joined too. Each net is the sorted names it joins; nets of
// one name are left out; sorted.
struct DrawnPoint {
  double x = 0, y = 0;
};
struct DrawnLine {
  DrawnPoint a, b;
};
struct NetTolerance {
  double x = 1.5;
  double y = 1.5;
};
std::vector<std::vector<std::string>> join_drawn_nets(const std::vector<DrawnLine>& lines,
                                                      const std::vector<DrawnPoint>& dots,
                                                      const std::map<std::string, DrawnPoint>& ends,
                                                      const NetTolerance& tolerance);

// Where a node drawn in the box of a member call has its ends: the end it is
// drawn by at the left, its other end at the right, its third lead at the
// middle of the top (lead 0) or of the bottom (lead 1).
struct MemberEndPlaces {
  DrawnPoint left, right, lead;
};
MemberEndPlaces member_end_places(const MemberCall& m);
