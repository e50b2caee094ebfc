/*
 * Applies the pattern table to one pair of items. Conditions are tested against the pair's
 * finished signature, and when one holds, the merge appends a record to the pseudo table and
 * replaces the joined terminals in the node groups. Block texts are symbolic and become terminals
 * through pattern_text_value, which the size formulas and the merge share. The same formulas can
 * also be evaluated from given member sizes, without a pair, and then each measured term is
 * matched to a member of the block.
 */
#include "diagram/pattern_rule/pattern_block.h"

#include <utility>
#include <vector>

#include "diagram/core/glyphs.h"

std::string pattern_text_value(const PatternText& text, const PatternPair& pair) {
  std::string value;
  switch (text.kind) {
    // An end returns at once, so the far mark has no effect on it.
    case PatternText::kEnd: return (text.side ? pair.item_j : pair.item_i) + three_terminal_end_glyph(text.end);
    case PatternText::kLone: value = (text.side ? pair.signature.lone_j : pair.signature.lone_i)[text.end]; break;
    case PatternText::kThird: value = pair.signature.third[text.number]; break;
  }
  return text.far ? opposite_terminal(value) : value;
}

namespace {

// Meant for lone neighbours and third terminals, since any other kind would be read as
// third[number]. It returns the stored text and ignores the far mark.
const std::string& signature_text(const PatternText& text, const PairSignature& signature) {
  return text.kind == PatternText::kLone ? (text.side ? signature.lone_j : signature.lone_i)[text.end]
                                         : signature.third[text.number];
}

int atom_holds(const PatternAtom& atom, const PatternPair& pair) {
  const PairSignature& s = pair.signature;
  switch (atom.kind) {
    case PatternAtom::kFlag: {
      // C and X flags take two end indices, while any other family is read as an F flag with its
      // number in atom.a.
      const int flag = atom.family == 'C'   ? s.shared[atom.a][atom.b]
                       : atom.family == 'X' ? s.alone[atom.a][atom.b]
                                            : s.far_end[atom.a];
      return atom.negated ? flag == 0 : flag == 1;
    }
    // Tests the stored text, not its far end, because a far end is not empty even when the
    // neighbour is missing.
    case PatternAtom::kNotEmpty: return !signature_text(atom.left, s).empty();
    case PatternAtom::kEqual:
      // Without far ends the stored texts are compared directly, with no copies. Two missing texts
      // compare equal, so equality alone doesn't show that a neighbour exists.
      if (!atom.left.far && !atom.right.far) return signature_text(atom.left, s) == signature_text(atom.right, s);
      return pattern_text_value(atom.left, pair) == pattern_text_value(atom.right, pair);
  }
  return 0;
}

double measure(const PatternSizeTerm& term, const PatternPair& pair, const PseudoTable& pseudo_table) {
  const std::string item = term.of_text ? component_of_terminal(pattern_text_value(term.text, pair))
                                        : (term.side ? pair.item_j : pair.item_i);
  return term.height ? component_layout_height(item, pseudo_table) : component_layout_width(item, pseudo_table);
}

}  // namespace

// A conjunction without atoms holds, whereas a block without alternatives, tested below, does not.
bool pattern_conjunction_holds(const PatternConjunction& conjunction, const PatternPair& pair) {
  for (const PatternAtom& atom : conjunction)
    if (!atom_holds(atom, pair)) return 0;
  return 1;
}

bool pattern_condition_holds(const PatternBlock& block, const PatternPair& pair) {
  for (const PatternConjunction& conjunction : block.condition)
    if (pattern_conjunction_holds(conjunction, pair)) return 1;
  return 0;
}

double pattern_size(const PatternSizeSum& sum, const PatternPair& pair, const PseudoTable& pseudo_table) {
  return evaluate_pattern_size(sum, [&](const PatternSizeTerm& term) { return measure(term, pair, pseudo_table); });
}

namespace {

// The same item: texts equal but for a far end.
bool same_item(const PatternText& a, const PatternText& b) {
  return a.kind == b.kind && a.side == b.side && a.end == b.end && a.number == b.number;
}

// The member place (from 0) of the item a size term measures: the member
// with that text, or one that the block's condition makes equal to it; -1
// when none.
int member_place(const PatternSizeTerm& term, const PatternBlock& block) {
  // Collects the texts that may stand for the measured item, then returns the first member
  // matching one of them. In row 5 the members are B○, A●, so W(A) finds place 1 and W(B) place 0.
  std::vector<PatternText> names;
  if (!term.of_text) {
    PatternText end;
    end.side = term.side;
    // A block lists an item by whichever end stays free, A◎ in row 1 but A○ in row 2, so the three
    // ends are tried.
    for (int e = 0; e < kEndCount; ++e) {
      end.end = e;
      names.push_back(end);
    }
  } else {
    names.push_back(term.text);
    for (const PatternConjunction& conjunction : block.condition)
      for (const PatternAtom& atom : conjunction)
        if (atom.kind == PatternAtom::kEqual) {
          // Equalities are followed in both directions but for one step only, and are taken from
          // every alternative, whether or not it would hold.
          if (same_item(atom.left, term.text)) names.push_back(atom.right);
          if (same_item(atom.right, term.text)) names.push_back(atom.left);
        }
  }
  for (size_t k = 0; k < block.members.size(); ++k)
    for (const PatternText& name : names)
      if (same_item(block.members[k], name)) return static_cast<int>(k);
  return -1;
}

}  // namespace

bool pattern_block_size(const PatternBlock& block, const std::vector<double>& w, const std::vector<double>& h,
                        double& nw, double& nh) {
  // On a mismatch nw and nh are left untouched.
  if (w.size() != block.members.size() || h.size() != block.members.size()) return false;
  bool measured = true;
  auto of_member = [&](const PatternSizeTerm& term) {
    const int place = member_place(term, block);
    if (place < 0) {
      // The 0.0 just lets the sum finish. nw and nh are still written then, so they count only
      // when the result is true.
      measured = false;
      return 0.0;
    }
    return (term.height ? h : w)[static_cast<size_t>(place)];
  };
  // For row 6 with w = {3, 4} and h = {2, 5}, nw is 3+4+0.5 = 7.5 and nh is 2+5 = 7.
  nw = evaluate_pattern_size(block.width, of_member);
  nh = evaluate_pattern_size(block.height, of_member);
  return measured;
}

bool pattern_symbol_size(const std::string& symbol, const std::vector<double>& w, const std::vector<double>& h,
                         double& nw, double& nh) {
  for (const PatternBlock& block : pattern_table())
    if (symbol == block.type_symbol) return pattern_block_size(block, w, h, nw, nh);
  return false;
}

std::string pattern_record_name(int number) { return "拟组件" + std::to_string(number); }

TerminalPairs make_pattern_record(const PatternBlock& block, const PatternPair& pair, PseudoTable& pseudo_table,
                                  int& pseudo_count, PseudoComponent& working_record, std::string& absorbed_item) {
  // A block that folds in no two-terminal item leaves the caller's absorbed_item as it was.
  if (!block.items.empty()) absorbed_item = component_of_terminal(pattern_text_value(block.items.front(), pair));
  // Raised before the name is made, so a count of 0 gives 拟组件1 as the first record.
  ++pseudo_count;
  const std::string name = pattern_record_name(pseudo_count);
  working_record.name = name;
  // The sizes are worked out before the record joins the table, so they rest on the members'
  // existing entries.
  working_record.width = pattern_size(block.width, pair, pseudo_table);
  working_record.height = pattern_size(block.height, pair, pseudo_table);
  // A record has seven member slots, so a block may list at most seven members; unused slots stay
  // empty.
  std::string members[7];
  for (size_t k = 0; k < block.members.size(); ++k) members[k] = pattern_text_value(block.members[k], pair);
  fill_text_array(working_record.members, members[0], members[1], members[2], members[3], members[4], members[5],
                  members[6]);
  // A block with two alternatives takes the side pair of the one that holds.
  const size_t alternative =
      block.sides.size() > 1 && !pattern_conjunction_holds(block.condition.front(), pair) ? 1 : 0;
  // Only the first alternative is retested, which relies on the condition having held. In row 1,
  // X(○,○) ∧ X(●,●) gives 左 右, otherwise 左 左; if both held, the first would win.
  working_record.sides = {block.sides[alternative][0], block.sides[alternative][1]};
  working_record.type_symbol = block.type_symbol;
  pseudo_table.push_back(working_record);

  // New ends first, then the removed terminals.
  TerminalPairs rewrite;
  // In row 2 with a count of 3, A○ becomes 拟组件3∧ and B○ becomes 拟组件3∨, while A◎, B◎, A● and B● are
  // paired with the empty text.
  for (const PatternNewEnd& new_end : block.new_ends)
    rewrite.push_back({pattern_text_value(new_end.old_text, pair), name + new_end.end});
  for (const PatternText& removed : block.removed) rewrite.push_back({pattern_text_value(removed, pair), ""});
  return rewrite;
}

void merge_pattern_block(const PatternBlock& block, const PatternPair& pair, NodeGroupList& node_groups,
                         PseudoTable& pseudo_table, int& pseudo_count, PseudoComponent& working_record,
                         std::string& absorbed_item, const std::vector<int>* places) {
  const TerminalPairs rewrite =
      make_pattern_record(block, pair, pseudo_table, pseudo_count, working_record, absorbed_item);
  // The list must cover every group holding a replaced text, or old terminals would stay there
  // beside the new record. Without a list the whole set is rewritten.
  if (places) {
    rewrite_node_groups_at(node_groups, rewrite, *places);
    return;
  }
  rewrite_node_groups(node_groups, rewrite);
}
