// The drawing cases of the diagram drawer as data: one row per type symbol,
// written in the notation of the case lists and read by one engine
// (case_engine.cpp). Only the cases that run over a member list of any
// length (the pseudo source, "-", "|", "&" and the staircases "≡", "\", "/",
// "∴", "∵") are code, in draw_diagram_node.cpp.
//
// HOW TO WRITE A CASE ROW
//
// A row is {symbol, text}: the symbol is a constant of
// diagram/core/type_symbols.h (never a literal), the text a u8
// raw string of lines. A line is a label, a colon and its content. A leading
// "- " and a final "." are ignored, so the lines of a case list can be
// pasted as they stand; a line "1. op" (a numbered list) continues the block
// above it. Labels:
//
//   let: T = uH·max(h2, h3); A = uW·max(w2, w3)   names used below ("Let"
//        also works; ",", ";" and " and " separate); a name is evaluated
//        where it is used, as written.
//   size: nW = w1 + w2 + 0.75; nH = max(h1, h2) + 0.25   the record size the
//        reduction rule gives (not drawn; the structural check lays its
//        random members out with it). Rows of the pair rule's symbols have
//        none: their size is that of the pattern rows
//        (pattern_rule/pattern_block.h, pattern_symbol_size).
//   nets: ∧ m1◎; m1● m2; m2* m1○ ∨   what the drawing must connect, for
//        record sides "左" (not drawn; read by the structural check, which
//        prints what a drawing connects when a row has no nets line yet):
//        nets separated by ";", terms by blanks.
//        Terms: the record's own ends ∧ ∨ (two-terminal) or ○ ● ◎
//        (three-terminal); mk for member k's end named by its stored
//        terminal and mk* for its other end (two-terminal members); mk○, mk●,
//        mk◎ for the ends of a three-terminal member. Ends that stay open
//        are not listed.
//   pen: none     the case sets no pen width before its lines (θ, μ). Without
//        it the engine sets pen 0 before the first line, unless some block
//        writes "pen 0" itself (then only where written).
//   Common:  the part before the end test (every end glyph).
//   ∧:  ∨:   the blocks for the end glyphs ∧ and ∨; any other glyph draws
//        Common and then: only.
//   then:    a part after the end test, whatever the end glyph.
//   (0, 左):  (0, 右):  (1, 左):  (1, 右):   three-terminal records: the
//        layouts chosen by the call's lead direction and side text instead of
//        the end glyph (other values draw Common only).
//   A parenthesis right after a label, as in "∨ (not a mirror …): …", is a
//   remark and is skipped; so is one right after an operation, as in
//   "mirror of ∧ (exact when nW = w1 + w2)". "nothing" is an empty block.
//
// Operations, separated by ";" (all coordinates are cut toward zero when
// drawn; member sizes are passed as they are):
//   H(x1, x2, y)   V(x, y1, y2)   D(x, y)   pen 0
//   Mk(x, y; w × h)    member k under its stored terminal;
//   Mk*(x, y; w × h)   under its opposite terminal;
//     followed by "side sk", "side sk′" (swapped), "side S" (this call's
//     side text), "side S′", "lead 0", "lead 1", in any order, with blanks or
//     commas between. A member with a side is a three-terminal member.
//   if A ≤ B: op, else op       (also <, >, ≥, <=, >=; 1e-7 tolerance)
//   if A < B: [op; op] else [op; op]     (the else part is optional)
//   if A < B and C > D: op, else if A < B: op, else op   (every comparison
//        joined by "and" must hold; an else part may be another if)
// Expressions: numbers, + − (or -) · (or *) /, parentheses, "3uW/4" (a
// number before a name multiplies), max(a, b), max5(a, b, c, d, e) (the
// earlier value wins a tie), cut(a) (toward zero), and the names
//   X Y W H (box), nW nH (record size in grid units), uW uH (pixels per
//   unit), n (member count), L (this call's lead direction), wk hk (member
//   k's size in grid units), Wk Hk (uW·wk, uH·hk), xk yk (the position
//   already handed to member k in this block), and the let names.
//   Evaluation is left to right as written, in doubles.
//
// Derived blocks (the content of a block label instead of operations):
//   mirror of ∧      every operation of the named block reflected about the
//        box's vertical centre line (x → 2X + W − x, a member box from x to
//        x + w → from 2X + W − x − w to 2X + W − x), members without a side
//        under the other terminal, sides swapped (sk ↔ sk′; S stays S, the
//        layouts being chosen by it), leads kept; members in the reverse
//        order unless given.
//   reflection of (0, 左)   the same about the horizontal centre line
//        (y → 2Y + H − y), leads 0 ↔ 1, names and sides kept, members in the
//        same order unless given.
//   Either may be followed by
//     "; members in the order m3, m2*, m1"  (the call order; a star is a
//        reminder of the name the derived block passes and is not read),
//     "; except H(…) becomes V(…)"  (that operation of the source block is
//        replaced by the given one, which is drawn as written; it must be
//        written as in the source).
//   the ∧ list with its operations 1 to 4 replaced by op, op, op, op
//        the named block's operations as they stand (members, sides and
//        order unchanged), its top-level operations 1 to 4 (counted from 1
//        as in a numbered list) replaced in order; it may end with "; all
//        members are drawn exactly as in ∧ (…)".
//   A derived block may name another derived block as its source.
//
// Every row has its nets line and one size (its size line or the pattern
// rows'): the table test requires them and the structural check
// (test_support/structural_check.h) draws every row in all its orientations
// with random member sizes against them.
//
// Registering: the rows of one group of cases live in one file of
// diagram/drawer/cases/ that defines the function named for that group
// below, returning its rows (an empty span until its rows are written). The
// engine reads all groups; no other list is edited. A symbol may appear in
// one row only; the table test checks that every row parses and that every
// symbol is a registered type symbol.
#pragma once
#include <span>

struct DrawingCaseRow {
  const char* symbol;  // a type-symbol constant (GBK)
  const char8_t* text;
};

// One function per group of cases, each defined in its own file of cases/.
std::span<const DrawingCaseRow> bridge_and_self_loop_case_rows();
std::span<const DrawingCaseRow> three_terminal_with_hanging_items_case_rows();
std::span<const DrawingCaseRow> single_item_case_rows_hanging();
std::span<const DrawingCaseRow> single_item_case_rows_fork_at_middle();
std::span<const DrawingCaseRow> single_item_case_rows_fork_at_outer_end();
std::span<const DrawingCaseRow> pair_case_rows_linked_at_two_ends();
std::span<const DrawingCaseRow> pair_case_rows_middles_linked();
std::span<const DrawingCaseRow> pair_case_rows_middle_to_outer_direct();
std::span<const DrawingCaseRow> pair_case_rows_middle_to_outer_through_item();
std::span<const DrawingCaseRow> pair_case_rows_outers_linked_middles_crossed();
std::span<const DrawingCaseRow> pair_case_rows_outers_linked_middles_joined();
std::span<const DrawingCaseRow> pair_case_rows_item_across_shared_nodes();
std::span<const DrawingCaseRow> three_terminal_result_case_rows();
