// The pair rule's pattern blocks in trial order, one block a line:
// block | type | condition | members | sides | width | height | new ends | removed | items
// Conditions join their atoms with "∧"; two alternatives are written (…) ∨ (…),
// and such a block gives one side pair for each, separated by ";". A lone
// neighbour or third-terminal text in a size stands for its item; the items
// column names the two-terminal items the block folds in (Y1, Y2, …). Held as
// UTF-8 text because the negation sign has no GBK code; parsed once by
// pattern_table().
#include "diagram/pattern_rule/pattern_table.h"

const char8_t kPatternRows[] = u8R"rows(
1 | η | (X(○,○) ∧ X(●,●)) ∨ (X(○,●) ∧ X(●,○)) | A◎, B◎ | 左 右; 左 左 | W(A) + W(B) + 1.0 | max2(H(A), H(B)) + 0.25 | A◎→∧, B◎→∨ | A○, B○, A●, B● |
2 | θ | X(◎,◎) ∧ X(●,●) | A○, B○ | 左 右 | W(A) + W(B) | max2(H(A), H(B)) + 0.125 | A○→∧, B○→∨ | A◎, B◎, A●, B● |
3 | θ | X(◎,◎) ∧ X(○,○) | A●, B● | 右 左 | W(A) + W(B) | max2(H(A), H(B)) + 0.125 | A●→∧, B●→∨ | A◎, B◎, A○, B○ |
4 | θ | X(◎,◎) ∧ X(●,○) | A○, B● | 左 左 | W(A) + W(B) | max2(H(A), H(B)) + 0.125 | A○→∧, B●→∨ | A◎, B◎, A●, B○ |
5 | θ | X(◎,◎) ∧ X(○,●) | B○, A● | 左 左 | W(A) + W(B) | max2(H(A), H(B)) + 0.125 | B○→∧, A●→∨ | B◎, A◎, B●, A○ |
6 | ι | X(◎,●) ∧ X(●,◎) | A○, B○ | 左 右 | W(A) + W(B) + 0.5 | H(A) + H(B) | A○→∧, B○→∨ | A◎, B◎, A●, B● |
7 | ι | X(◎,○) ∧ X(○,◎) | A●, B● | 右 左 | W(A) + W(B) + 0.5 | H(A) + H(B) | A●→∧, B●→∨ | A◎, B◎, A○, B○ |
8 | ι | X(◎,○) ∧ X(●,◎) | A○, B● | 左 左 | W(A) + W(B) + 0.5 | H(A) + H(B) | A○→∧, B●→∨ | A◎, B◎, A●, B○ |
9 | ι | X(◎,●) ∧ X(○,◎) | B○, A● | 左 左 | W(A) + W(B) + 0.5 | H(A) + H(B) | B○→∧, A●→∨ | A◎, B◎, A○, B● |
10 | κ | (X(○,◎) ∧ X(●,●)) ∨ (X(●,◎) ∧ X(○,●)) | A◎, B○ | 右 右; 左 右 | W(A) + W(B) + 0.75 | H(B) + H(A) + 0.125 | A◎→∧, B○→∨ | A○, B◎, A●, B● |
11 | κ | (X(○,◎) ∧ X(●,○)) ∨ (X(●,◎) ∧ X(○,○)) | A◎, B● | 右 左; 左 左 | W(A) + W(B) + 0.75 | H(B) + H(A) + 0.125 | A◎→∧, B●→∨ | A●, B◎, A○, B○ |
12 | κ | (X(◎,○) ∧ X(●,●)) ∨ (X(◎,●) ∧ X(●,○)) | B◎, A○ | 右 右; 左 右 | W(A) + W(B) + 0.75 | H(B) + H(A) + 0.125 | B◎→∧, A○→∨ | A◎, B○, A●, B● |
13 | κ | (X(◎,○) ∧ X(○,●)) ∨ (X(◎,●) ∧ X(○,○)) | B◎, A● | 右 左; 左 左 | W(A) + W(B) + 0.75 | H(B) + H(A) + 0.125 | B◎→∧, A●→∨ | A◎, B●, A○, B○ |
)rows";
