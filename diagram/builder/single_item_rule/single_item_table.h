// The blocks of the single three-terminal item rule, held as data: one row
// per block in the order of trial, each column written in the notation of the
// block tables, and the seven stages that group them. The notation is read
// once into the compiled form that the rule evaluates.
//
// Notation: A◎, A○, A● the pivot's ends; N◎, N○, N● its lone neighbours; P, Q
// the branch terminals of a fork; far(x) the other terminal of x's item;
// 拟组件N∧, 拟组件N∨ the new record's ends; W(x), H(x) the layout width and
// height of x's item (W(A), H(A) of the pivot); max(a, b) the larger, a on a
// tie. Conditions join tests with "and": "x not empty", "J holds x",
// "meets(far(P), y)" and its short forms P○, P●, PN○, PN● (y = A○, A●, far(N○),
// far(N●)), likewise for Q. Rewrites join clauses with "; ": "x → y" or
// "x, y, … deleted".
#pragma once
#include <string>
#include <vector>

struct SingleItemBlock {
  int block;
  const char* symbol;
  const char* condition;
  const char* members;
  const char* side;
  const char* width;
  const char* height;
  const char* rewrite;
};

// A stage: its blocks, the terminal its fork node must hold (none for stage 1)
// and the four targets its flags test far(P) and far(Q) against.
struct SingleItemStage {
  int first_block;
  int last_block;
  const char* reference;
  const char* targets[4];
};

inline constexpr int kSingleItemBlockCount = 57;
inline constexpr int kSingleItemStageCount = 7;
extern const SingleItemBlock kSingleItemBlocks[kSingleItemBlockCount];
extern const SingleItemStage kSingleItemStages[kSingleItemStageCount];

// ---- compiled form ----------------------------------------------------------

// The texts a term can name.
enum class SingleItemBase { kAMid, kALeft, kARight, kNMid, kNLeft, kNRight, kP, kQ, kNewUp, kNewDown, kCount };
struct SingleItemTerm {
  SingleItemBase base = SingleItemBase::kAMid;
  bool far = false;  // far(base)
};

// A width or height: the sum of its terms, each a number, W or H of a term
// (or of the pivot itself), or max of two sums.
struct SingleItemSize {
  enum Kind { kNumber, kWidth, kHeight, kMax };
  struct Node {
    Kind kind = kNumber;
    double number = 0;
    bool pivot = false;  // W(A) / H(A)
    SingleItemTerm term;
    std::vector<Node> sum_a, sum_b;  // kMax
  };
  std::vector<Node> sum;
};

struct SingleItemTest {
  enum Kind { kNotEmpty, kJHolds, kFlag };
  Kind kind = kNotEmpty;
  SingleItemTerm term;      // kNotEmpty, kJHolds
  int flag = 0;             // kFlag: 0-3 far(P) with target 1-4, 4-7 far(Q)
  bool short_form = false;  // written P○ … rather than meets(…)
};

struct SingleItemClause {
  std::vector<SingleItemTerm> olds;
  bool replaced = false;  // olds[0] → replacement; otherwise all deleted
  SingleItemTerm replacement;
};

struct CompiledSingleItemBlock {
  int block = 0;
  int stage = 0;  // 1-7
  const char* symbol = "";
  const char* side = "";
  std::vector<SingleItemTest> condition;
  std::vector<SingleItemTerm> members;
  SingleItemSize width, height;
  std::vector<SingleItemClause> rewrite;
};

struct CompiledSingleItemStage {
  bool has_reference = false;
  SingleItemTerm reference;
  SingleItemTerm targets[4];
};

struct CompiledSingleItemTable {
  bool ok = false;    // every row and stage was read
  std::string error;  // the first row or stage that could not be read
  std::vector<CompiledSingleItemStage> stages;
  std::vector<CompiledSingleItemBlock> blocks;
};

// Reads the two tables; error names the first cell that does not read.
CompiledSingleItemTable compile_single_item_table(const SingleItemBlock* blocks, int block_count,
                                                  const SingleItemStage* stages, int stage_count);
// The rule's own tables, read once.
const CompiledSingleItemTable& single_item_table();

// The compiled row written back in the notation, one line:
// block | "symbol" | condition | members | "side" | width | height | rewrite.
std::string describe_single_item_block(const CompiledSingleItemTable& table, int index);
