// The register of type symbols: every symbol a diagram record can carry, the
// rule that makes it, how many members its records hold and which of its ends
// stand in the node groups after the fold. One character each: one byte for
// the ASCII ones, two GBK bytes for the others. The builder, the terminal
// resolution, the drawer and the pair rule all name symbols through these
// constants, so that look-alike letters of different scripts cannot be mixed
// up ("κ" Greek, "к" Cyrillic).
#pragma once
#include <string>

#include "base/symbols.h"

// kTypeSource "*", kTypeSeries "-", kTypeParallel "|" and kTypeBridge "#"
// come from base/symbols.h.

inline constexpr const char* kTypeAt = "@";
// The register gives two members as the least and sets more_members, so a record of "&" may hold
// three or more. Like "@" it leaves only the ∧ end in the groups.
inline constexpr const char* kTypeAmpersand = "&";
// "!" and "$" have equal register entries but for the symbol: same rule, two members, two ends.
// Nothing but the symbol itself tells their records apart.
inline constexpr const char* kTypeExclamation = "!";
inline constexpr const char* kTypeDollar = "$";
// "^" and "~" come from the same rule as "!" and "$", yet hold three members and keep the ∧ end
// alone. The maker's name therefore does not settle which ends to look for; read the entry's ends.
inline constexpr const char* kTypeCircumflex = "^";
inline constexpr const char* kTypeTilde = "~";
// The five symbols from ≡ to ∵ share one rule and a least count of two members, but not their
// ends: ≡ keeps three, the two slashes keep two, and ∴ and ∵ keep one.
inline constexpr const char* kTypeIdenticalTo = "≡";
// The escape yields a single backslash, so the text is one byte long like the other ASCII symbols.
inline constexpr const char* kTypeBackslash = "\\";
inline constexpr const char* kTypeSlash = "/";
// ∴ and ∵ are the same shape turned upside down and have equal entries but for the symbol, so
// taking one for the other does not show in the member count or the ends.
inline constexpr const char* kTypeTherefore = "∴";
inline constexpr const char* kTypeBecause = "∵";
// The seven cross shapes from here to ╂ belong to the attached-items rule and all keep three ends.
// Their member counts rise along the run: two for ┿ ┾ ╆, three for ╀ ╁ ╉, four for ╂.
inline constexpr const char* kTypeBoxVerticalLightAndHorizontalHeavy = "┿";
// The box names tell the weight of each arm: here the right arm is heavy, the left and both
// vertical arms are light. An arm the name does not speak of is not drawn, as the down arm of ┹
// further on.
inline constexpr const char* kTypeBoxRightHeavyAndLeftVerticalLight = "┾";
inline constexpr const char* kTypeBoxRightDownHeavyAndLeftUpLight = "╆";
// ╀ and ╁ differ only in which vertical arm is heavy, the upper or the lower one. Both hold three
// members.
inline constexpr const char* kTypeBoxUpHeavyAndDownHorizontalLight = "╀";
inline constexpr const char* kTypeBoxDownHeavyAndUpHorizontalLight = "╁";
inline constexpr const char* kTypeBoxRightLightAndLeftVerticalHeavy = "╉";
// ╂ is ┿ with the weights swapped, and holds four members where ┿ holds two.
inline constexpr const char* kTypeBoxVerticalHeavyAndHorizontalLight = "╂";
// The nineteen symbols from α to ∽ belong to reduce_three_terminal_to_two_terminal, and each
// leaves a ∧ and a ∨ end. The letters follow the register, not the alphabet: α ε γ hold two
// members, β and ζ three.
inline constexpr const char* kTypeGreekAlpha = "α";
inline constexpr const char* kTypeGreekEpsilon = "ε";
inline constexpr const char* kTypeGreekGamma = "γ";
inline constexpr const char* kTypeGreekBeta = "β";
inline constexpr const char* kTypeGreekZeta = "ζ";
// The hollow shapes ☆ △ ◇ and the filled ★ ▲ ◆ are separate symbols. Each filled one holds one
// member more than its hollow twin: 3, 4 and 5 members against 4, 5 and 6.
inline constexpr const char* kTypeWhiteStar = "☆";
inline constexpr const char* kTypeWhiteUpPointingTriangle = "△";
inline constexpr const char* kTypeWhiteDiamond = "◇";
inline constexpr const char* kTypeBlackStar = "★";
inline constexpr const char* kTypeBlackUpPointingTriangle = "▲";
inline constexpr const char* kTypeBlackDiamond = "◆";
// The counts start again at three here and run 3, 4, 4, 5, 4, 5, 5, 6 up to ∽, so a symbol's count
// must be read from its entry and not from its place in the list.
inline constexpr const char* kTypeNotLessThan = "≮";
inline constexpr const char* kTypeProportionalTo = "∝";
// ∪ holds four members and ∩ below holds five, so the two are not interchangeable although one is
// the other upside down.
inline constexpr const char* kTypeUnion = "∪";
inline constexpr const char* kTypeAllEqualTo = "≌";
// ≯ holds four members, one more than its mirror image ≮.
inline constexpr const char* kTypeNotGreaterThan = "≯";
inline constexpr const char* kTypeInfinity = "∞";
inline constexpr const char* kTypeIntersection = "∩";
// ∽ is not the ASCII "~" above: it holds six members and keeps two ends, where "~" holds three and
// keeps only the ∧ end.
inline constexpr const char* kTypeReversedTilde = "∽";
// The pair rule makes every symbol from here to the end of the list, 140 of the 181. They stand in
// runs by member count, two to seven; the first run is the seven symbols up to 〓. A new symbol
// belongs in the run of its count, here and in the register.
inline constexpr const char* kTypeGreekEta = "η";
inline constexpr const char* kTypeGreekTheta = "θ";
inline constexpr const char* kTypeGreekIota = "ι";
// κ holds two members, while the Cyrillic к from the same rule holds six. A lookup finds an entry
// for either letter, so a mix-up gives a wrong member count rather than nullptr.
inline constexpr const char* kTypeGreekKappa = "κ";
inline constexpr const char* kTypeCyrillicEm = "м";
inline constexpr const char* kTypeBopomofoT = "ㄊ";
// 〓 is the one pair symbol that keeps three ends; the other 139 keep two. Code that takes every
// record of the pair rule for a two-ended one goes wrong on it.
inline constexpr const char* kTypeGetaMark = "〓";
// The run of three members: 23 symbols from μ to ┹, all with two ends. It mixes Greek, Cyrillic,
// Bopomofo and box shapes, so the script of a symbol says nothing about its count.
inline constexpr const char* kTypeGreekMu = "μ";
inline constexpr const char* kTypeGreekNu = "ν";
inline constexpr const char* kTypeGreekPi = "π";
inline constexpr const char* kTypeGreekLamda = "λ";
// Greek ο and the Cyrillic о a few lines below are distinct texts with equal entries otherwise:
// both hold three members and keep two ends. A swap of the two shows neither in the count nor in
// the ends.
inline constexpr const char* kTypeGreekOmicron = "ο";
inline constexpr const char* kTypeGreekXi = "ξ";
inline constexpr const char* kTypeCyrillicIo = "ё";
// The soft sign ь holds three members; the hard sign ъ, which differs by a small stroke, holds
// five.
inline constexpr const char* kTypeCyrillicSoftSign = "ь";
inline constexpr const char* kTypeBopomofoQ = "ㄑ";
inline constexpr const char* kTypeGreekOmega = "ω";
// Cyrillic а, not the Latin letter a, which is in no entry and would make the lookup return
// nullptr. The Greek α is a symbol of another rule, with two members.
inline constexpr const char* kTypeCyrillicA = "а";
inline constexpr const char* kTypeCyrillicEn = "н";
inline constexpr const char* kTypeCyrillicO = "о";
inline constexpr const char* kTypeCyrillicPe = "п";
// Cyrillic р holds three members, the Greek ρ in the next run four.
inline constexpr const char* kTypeCyrillicEr = "р";
inline constexpr const char* kTypeBopomofoG = "ㄍ";
inline constexpr const char* kTypeBopomofoJ = "ㄐ";
// ㄒ is a Bopomofo letter with three members. The box shape ┬, which looks much like it, holds
// four.
inline constexpr const char* kTypeBopomofoX = "ㄒ";
inline constexpr const char* kTypeBopomofoR = "ㄖ";
// A name with "Light" and no "Heavy" means that all the arms drawn are light. The heavy form of
// this corner, ┓, is a symbol of its own with seven members.
inline constexpr const char* kTypeBoxLightDownAndLeft = "┐";
// The tee open to the left occurs in several weights, each with its own count: ┤ holds three
// members, ┥ four, ┨ five and ┫ six.
inline constexpr const char* kTypeBoxLightVerticalAndLeft = "┤";
// The tee pointing up does the same: ┴ holds three members, ┷ and ┻ five, ┸ six.
inline constexpr const char* kTypeBoxLightUpAndHorizontal = "┴";
// ┹ holds three members and its mirror image ┺ four: a mirrored shape does not imply an equal
// count.
inline constexpr const char* kTypeBoxRightLightAndLeftUpHeavy = "┹";
// The run of four members: 39 symbols from σ to ┺, all with two ends.
inline constexpr const char* kTypeGreekSigma = "σ";
inline constexpr const char* kTypeGreekTau = "τ";
inline constexpr const char* kTypeGreekRho = "ρ";
inline constexpr const char* kTypeGreekUpsilon = "υ";
// The Cyrillic letters of this run leave out some of the alphabet, but those letters are not free
// for a new symbol: а and ё stand among the three-member symbols, д among the five, е among the
// six.
inline constexpr const char* kTypeCyrillicBe = "б";
inline constexpr const char* kTypeCyrillicVe = "в";
inline constexpr const char* kTypeCyrillicGhe = "г";
inline constexpr const char* kTypeCyrillicZhe = "ж";
// Cyrillic с, у and х look like the Latin c, y and x. None of the Latin letters is in the
// register, so a literal typed with one of them is not found.
inline constexpr const char* kTypeCyrillicEs = "с";
// Cyrillic т and the Greek τ above both hold four members and keep two ends, so only the symbol
// distinguishes their entries.
inline constexpr const char* kTypeCyrillicTe = "т";
inline constexpr const char* kTypeCyrillicU = "у";
inline constexpr const char* kTypeCyrillicEf = "ф";
inline constexpr const char* kTypeCyrillicHa = "х";
inline constexpr const char* kTypeCyrillicTse = "ц";
inline constexpr const char* kTypeCyrillicE = "э";
inline constexpr const char* kTypeCyrillicYu = "ю";
inline constexpr const char* kTypeCyrillicYa = "я";
inline constexpr const char* kTypeBopomofoB = "ㄅ";
inline constexpr const char* kTypeBopomofoCh = "ㄔ";
inline constexpr const char* kTypeBopomofoZ = "ㄗ";
// ㄧ is a Bopomofo letter drawn as a single stroke, not the ASCII "-" of a series record. It holds
// exactly four members, where "-" holds two or more.
inline constexpr const char* kTypeBopomofoI = "ㄧ";
inline constexpr const char* kTypeBopomofoO = "ㄛ";
inline constexpr const char* kTypeBopomofoSh = "ㄕ";
inline constexpr const char* kTypeBopomofoC = "ㄘ";
inline constexpr const char* kTypeBopomofoS = "ㄙ";
// ㄩ resembles ∪, and both hold four members and keep two ends, but their makers differ: ㄩ comes
// from the pair rule, ∪ from reduce_three_terminal_to_two_terminal.
inline constexpr const char* kTypeBopomofoIu = "ㄩ";
inline constexpr const char* kTypeBopomofoEh = "ㄝ";
inline constexpr const char* kTypeBopomofoOu = "ㄡ";
// The light corners do not share a count: ┐ holds three members, └ and ┌ four, ┘ seven.
inline constexpr const char* kTypeBoxLightUpAndRight = "└";
inline constexpr const char* kTypeBoxLightDownAndRight = "┌";
inline constexpr const char* kTypeBoxUpLightAndLeftHeavy = "┙";
// The tee open to the right: ├ and ┝ hold four members, ┠ five and ┣ seven.
inline constexpr const char* kTypeBoxLightVerticalAndRight = "├";
inline constexpr const char* kTypeBoxVerticalLightAndLeftHeavy = "┥";
inline constexpr const char* kTypeBoxVerticalLightAndRightHeavy = "┝";
inline constexpr const char* kTypeBoxUpHeavyAndLeftDownLight = "┦";
// The tee pointing down: ┬ holds four members, ┳ five, ┯ six and ┰ seven.
inline constexpr const char* kTypeBoxLightDownAndHorizontal = "┬";
inline constexpr const char* kTypeBoxLeftHeavyAndRightUpLight = "┵";
// ┱ holds four members, its mirror image ┲ five.
inline constexpr const char* kTypeBoxRightLightAndLeftDownHeavy = "┱";
inline constexpr const char* kTypeBoxLeftLightAndRightUpHeavy = "┺";
// The run of five members: 41 symbols from д to ╄, the longest of the pair rule, all with two
// ends.
inline constexpr const char* kTypeCyrillicDe = "д";
inline constexpr const char* kTypeCyrillicZe = "з";
// и and й differ by one small mark, as do ш and щ below. All four hold five members, so the count
// does not reveal a wrong letter.
inline constexpr const char* kTypeCyrillicI = "и";
inline constexpr const char* kTypeCyrillicShortI = "й";
inline constexpr const char* kTypeCyrillicChe = "ч";
inline constexpr const char* kTypeCyrillicSha = "ш";
inline constexpr const char* kTypeCyrillicShcha = "щ";
inline constexpr const char* kTypeCyrillicHardSign = "ъ";
inline constexpr const char* kTypeBopomofoD = "ㄉ";
// The marks ˇ ˋ ˊ ˙ are characters that stand by themselves, not combining accents, so each makes
// a complete symbol. ˋ is not the ASCII backtick, which is in no entry.
inline constexpr const char* kTypeCaron = "ˇ";
inline constexpr const char* kTypeModifierLetterGraveAccent = "ˋ";
inline constexpr const char* kTypeBopomofoZh = "ㄓ";
inline constexpr const char* kTypeModifierLetterAcuteAccent = "ˊ";
inline constexpr const char* kTypeDotAbove = "˙";
inline constexpr const char* kTypeBopomofoEn = "ㄣ";
inline constexpr const char* kTypeBopomofoM = "ㄇ";
// ㄨ is easily taken for the Cyrillic х: ㄨ holds five members, х four.
inline constexpr const char* kTypeBopomofoU = "ㄨ";
inline constexpr const char* kTypeBopomofoE = "ㄜ";
inline constexpr const char* kTypeBopomofoAu = "ㄠ";
inline constexpr const char* kTypeBopomofoAng = "ㄤ";
inline constexpr const char* kTypeBopomofoEng = "ㄥ";
// Greek φ holds five members, the Cyrillic ф four.
inline constexpr const char* kTypeGreekPhi = "φ";
// ┕ and ┖ are the same corner with the heavy arm changed over: the right arm is heavy here, the
// upper arm there. Both hold five members, as ┍ and ┎ do, which differ in the same way.
inline constexpr const char* kTypeBoxUpLightAndRightHeavy = "┕";
inline constexpr const char* kTypeBoxDownLightAndRightHeavy = "┍";
inline constexpr const char* kTypeBoxUpHeavyAndRightLight = "┖";
inline constexpr const char* kTypeBoxDownHeavyAndRightLight = "┎";
inline constexpr const char* kTypeBoxDownLightAndLeftHeavy = "┑";
// ┞ and ┟ differ only in which vertical arm is heavy, the upper or the lower. Both hold five
// members.
inline constexpr const char* kTypeBoxUpHeavyAndRightDownLight = "┞";
inline constexpr const char* kTypeBoxDownHeavyAndLeftUpLight = "┧";
inline constexpr const char* kTypeBoxDownHeavyAndRightUpLight = "┟";
inline constexpr const char* kTypeBoxVerticalHeavyAndLeftLight = "┨";
inline constexpr const char* kTypeBoxVerticalHeavyAndRightLight = "┠";
inline constexpr const char* kTypeBoxDownLightAndLeftUpHeavy = "┩";
inline constexpr const char* kTypeBoxLeftHeavyAndRightDownLight = "┭";
inline constexpr const char* kTypeBoxRightHeavyAndLeftUpLight = "┶";
inline constexpr const char* kTypeBoxRightHeavyAndLeftDownLight = "┮";
inline constexpr const char* kTypeBoxUpLightAndHorizontalHeavy = "┷";
inline constexpr const char* kTypeBoxLeftLightAndRightDownHeavy = "┲";
inline constexpr const char* kTypeBoxHeavyUpAndHorizontal = "┻";
inline constexpr const char* kTypeBoxHeavyDownAndHorizontal = "┳";
// ╄ is a full cross like those of the attached-items rule, but it comes from the pair rule and
// keeps two ends, not three. The same holds for ┼, ╅ and ┽ below.
inline constexpr const char* kTypeBoxRightUpHeavyAndLeftDownLight = "╄";
// The run of six members: 22 symbols from е to ╅, all with two ends. This is the Cyrillic е; the
// Latin e is in no entry.
inline constexpr const char* kTypeCyrillicIe = "е";
inline constexpr const char* kTypeCyrillicKa = "к";
inline constexpr const char* kTypeCyrillicYeru = "ы";
inline constexpr const char* kTypeBopomofoA = "ㄚ";
inline constexpr const char* kTypeBopomofoAi = "ㄞ";
inline constexpr const char* kTypeBopomofoAn = "ㄢ";
inline constexpr const char* kTypeBopomofoEr = "ㄦ";
inline constexpr const char* kTypeBopomofoN = "ㄋ";
inline constexpr const char* kTypeBopomofoF = "ㄈ";
inline constexpr const char* kTypeBopomofoL = "ㄌ";
inline constexpr const char* kTypeGreekPsi = "ψ";
// Three of the heavy corners, ┗ ┏ ┛, hold six members. The fourth, ┓, stands in the next run with
// seven.
inline constexpr const char* kTypeBoxHeavyUpAndRight = "┗";
inline constexpr const char* kTypeBoxHeavyDownAndRight = "┏";
inline constexpr const char* kTypeBoxHeavyUpAndLeft = "┛";
inline constexpr const char* kTypeBoxDownLightAndRightUpHeavy = "┡";
inline constexpr const char* kTypeBoxUpLightAndLeftDownHeavy = "┪";
inline constexpr const char* kTypeBoxUpLightAndRightDownHeavy = "┢";
inline constexpr const char* kTypeBoxHeavyVerticalAndLeft = "┫";
inline constexpr const char* kTypeBoxDownLightAndHorizontalHeavy = "┯";
inline constexpr const char* kTypeBoxUpHeavyAndHorizontalLight = "┸";
inline constexpr const char* kTypeBoxLightVerticalAndHorizontal = "┼";
// ╅ is the mirror image of ╆, which comes from the attached-items rule with two members and three
// ends; ╅ holds six and keeps two.
inline constexpr const char* kTypeBoxLeftDownHeavyAndRightUpLight = "╅";
// The run of seven members, the most that any entry names: eight symbols from л to ┽, all with two
// ends.
inline constexpr const char* kTypeCyrillicEl = "л";
inline constexpr const char* kTypeBopomofoP = "ㄆ";
// ㄏ holds seven members; the similar Cyrillic г and the light corner ┌ hold four each.
inline constexpr const char* kTypeBopomofoH = "ㄏ";
inline constexpr const char* kTypeBoxLightUpAndLeft = "┘";
inline constexpr const char* kTypeBoxHeavyDownAndLeft = "┓";
inline constexpr const char* kTypeBoxHeavyVerticalAndRight = "┣";
inline constexpr const char* kTypeBoxDownHeavyAndHorizontalLight = "┰";
// ┽ is ┾ mirrored, and the two share little else: ┽ comes from the pair rule with seven members
// and two ends, ┾ from the attached-items rule with two members and three ends.
inline constexpr const char* kTypeBoxLeftHeavyAndRightVerticalLight = "┽";

// Which ends of a record stand in the node groups once its rule has folded it.
enum class SymbolEnds {
  // The usual case, 166 of the 181 entries.
  kTwo,     // 拟组件N∧ and 拟组件N∨
  // Six symbols: "@", "&", "^", "~", ∴ and ∵. No ∨ terminal of such a record is to be expected in
  // the groups.
  kUpOnly,  // 拟组件N∧ alone: the record hangs free by its ∧ end
  // Nine symbols: ≡, the seven of the attached-items rule, and 〓. The end marks are others than
  // those of the two cases above, so a search for ∧ or ∨ does not find these ends.
  kThree,   // 拟组件N◎, 拟组件N○ and 拟组件N●: folded further like a rheostat
};

// One row of the register. The rows are filled by position, so the order of the fields is fixed by
// every row: a new field goes last, or all of them change. The texts are string literals, so a
// copied entry stays valid and nothing has to be freed.
struct TypeSymbolEntry {
  // Never null and never repeated: find_type_symbol compares against it as a C string and returns
  // the first match, so a second row with the same symbol would not be reached.
  const char* symbol;
  // Plain text, not tied to the function by the compiler: when a rule is renamed, its rows here
  // have to be changed by hand.
  const char* maker;  // the rule that makes (or re-tags into) the symbol
  // From one, for "@", to seven. It is exact unless more_members is set: a record of "#" has five
  // members, neither fewer nor more.
  int members;        // entries the maker writes into members
  // Set for eight symbols, each with members at 2: "-", "|", "&", ≡, the two slashes, ∴ and ∵.
  // Two, three or ten members all fit a "-" record, so a check there must ask for at least two,
  // not for two.
  bool more_members;  // members is a least count: the maker gathers more
  SymbolEnds ends;
};

// Keep this equal to the number of rows: 41 from the other rules and 140 from the pair rule (7 +
// 23 + 39 + 41 + 22 + 8). One row too many does not compile. One too few does compile and leaves a
// last entry with a null symbol, which the scan in find_type_symbol would then compare against.
inline constexpr int kTypeSymbolCount = 181;

// In the order of the register: the source, series, parallel, bridge and
// hanging-item rules, then the single-item rule, then the pair rule by
// member count.
inline constexpr TypeSymbolEntry kTypeSymbolRegister[kTypeSymbolCount] = {
    {kTypeSource, "make_pseudo_source", 3, false, SymbolEnds::kTwo},
    {kTypeSeries, "reduce_series_chain", 2, true, SymbolEnds::kTwo},
    {kTypeParallel, "reduce_parallel_group", 2, true, SymbolEnds::kTwo},
    {kTypeBridge, "reduce_bridge", 5, false, SymbolEnds::kTwo},
    {kTypeAt, "reduce_self_loop_component", 1, false, SymbolEnds::kUpOnly},
    {kTypeAmpersand, "reduce_dangling_items_at_node", 2, true, SymbolEnds::kUpOnly},
    {kTypeExclamation, "reduce_three_terminal_with_dangling_items", 2, false, SymbolEnds::kTwo},
    {kTypeDollar, "reduce_three_terminal_with_dangling_items", 2, false, SymbolEnds::kTwo},
    {kTypeCircumflex, "reduce_three_terminal_with_dangling_items", 3, false, SymbolEnds::kUpOnly},
    {kTypeTilde, "reduce_three_terminal_with_dangling_items", 3, false, SymbolEnds::kUpOnly},
    {kTypeIdenticalTo, "reduce_parallel_three_terminal_pair", 2, true, SymbolEnds::kThree},
    {kTypeBackslash, "reduce_parallel_three_terminal_pair", 2, true, SymbolEnds::kTwo},
    {kTypeSlash, "reduce_parallel_three_terminal_pair", 2, true, SymbolEnds::kTwo},
    {kTypeTherefore, "reduce_parallel_three_terminal_pair", 2, true, SymbolEnds::kUpOnly},
    {kTypeBecause, "reduce_parallel_three_terminal_pair", 2, true, SymbolEnds::kUpOnly},
    {kTypeBoxVerticalLightAndHorizontalHeavy, "reduce_three_terminal_with_attached_items", 2, false,
     SymbolEnds::kThree},
    {kTypeBoxRightHeavyAndLeftVerticalLight, "reduce_three_terminal_with_attached_items", 2, false, SymbolEnds::kThree},
    {kTypeBoxRightDownHeavyAndLeftUpLight, "reduce_three_terminal_with_attached_items", 2, false, SymbolEnds::kThree},
    {kTypeBoxUpHeavyAndDownHorizontalLight, "reduce_three_terminal_with_attached_items", 3, false, SymbolEnds::kThree},
    {kTypeBoxDownHeavyAndUpHorizontalLight, "reduce_three_terminal_with_attached_items", 3, false, SymbolEnds::kThree},
    {kTypeBoxRightLightAndLeftVerticalHeavy, "reduce_three_terminal_with_attached_items", 3, false, SymbolEnds::kThree},
    {kTypeBoxVerticalHeavyAndHorizontalLight, "reduce_three_terminal_with_attached_items", 4, false,
     SymbolEnds::kThree},
    {kTypeGreekAlpha, "reduce_three_terminal_to_two_terminal", 2, false, SymbolEnds::kTwo},
    {kTypeGreekEpsilon, "reduce_three_terminal_to_two_terminal", 2, false, SymbolEnds::kTwo},
    {kTypeGreekGamma, "reduce_three_terminal_to_two_terminal", 2, false, SymbolEnds::kTwo},
    {kTypeGreekBeta, "reduce_three_terminal_to_two_terminal", 3, false, SymbolEnds::kTwo},
    {kTypeGreekZeta, "reduce_three_terminal_to_two_terminal", 3, false, SymbolEnds::kTwo},
    {kTypeWhiteStar, "reduce_three_terminal_to_two_terminal", 3, false, SymbolEnds::kTwo},
    {kTypeWhiteUpPointingTriangle, "reduce_three_terminal_to_two_terminal", 4, false, SymbolEnds::kTwo},
    {kTypeWhiteDiamond, "reduce_three_terminal_to_two_terminal", 5, false, SymbolEnds::kTwo},
    {kTypeBlackStar, "reduce_three_terminal_to_two_terminal", 4, false, SymbolEnds::kTwo},
    {kTypeBlackUpPointingTriangle, "reduce_three_terminal_to_two_terminal", 5, false, SymbolEnds::kTwo},
    {kTypeBlackDiamond, "reduce_three_terminal_to_two_terminal", 6, false, SymbolEnds::kTwo},
    {kTypeNotLessThan, "reduce_three_terminal_to_two_terminal", 3, false, SymbolEnds::kTwo},
    {kTypeProportionalTo, "reduce_three_terminal_to_two_terminal", 4, false, SymbolEnds::kTwo},
    {kTypeUnion, "reduce_three_terminal_to_two_terminal", 4, false, SymbolEnds::kTwo},
    {kTypeAllEqualTo, "reduce_three_terminal_to_two_terminal", 5, false, SymbolEnds::kTwo},
    {kTypeNotGreaterThan, "reduce_three_terminal_to_two_terminal", 4, false, SymbolEnds::kTwo},
    {kTypeInfinity, "reduce_three_terminal_to_two_terminal", 5, false, SymbolEnds::kTwo},
    {kTypeIntersection, "reduce_three_terminal_to_two_terminal", 5, false, SymbolEnds::kTwo},
    {kTypeReversedTilde, "reduce_three_terminal_to_two_terminal", 6, false, SymbolEnds::kTwo},
    {kTypeGreekEta, "reduce_three_terminal_pair", 2, false, SymbolEnds::kTwo},
    {kTypeGreekTheta, "reduce_three_terminal_pair", 2, false, SymbolEnds::kTwo},
    {kTypeGreekIota, "reduce_three_terminal_pair", 2, false, SymbolEnds::kTwo},
    {kTypeGreekKappa, "reduce_three_terminal_pair", 2, false, SymbolEnds::kTwo},
    {kTypeCyrillicEm, "reduce_three_terminal_pair", 2, false, SymbolEnds::kTwo},
    {kTypeBopomofoT, "reduce_three_terminal_pair", 2, false, SymbolEnds::kTwo},
    {kTypeGetaMark, "reduce_three_terminal_pair", 2, false, SymbolEnds::kThree},
    {kTypeGreekMu, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeGreekNu, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeGreekPi, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeGreekLamda, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeGreekOmicron, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeGreekXi, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeCyrillicIo, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeCyrillicSoftSign, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBopomofoQ, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeGreekOmega, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeCyrillicA, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeCyrillicEn, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeCyrillicO, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeCyrillicPe, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeCyrillicEr, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBopomofoG, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBopomofoJ, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBopomofoX, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBopomofoR, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBoxLightDownAndLeft, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBoxLightVerticalAndLeft, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBoxLightUpAndHorizontal, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeBoxRightLightAndLeftUpHeavy, "reduce_three_terminal_pair", 3, false, SymbolEnds::kTwo},
    {kTypeGreekSigma, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeGreekTau, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeGreekRho, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeGreekUpsilon, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicBe, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicVe, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicGhe, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicZhe, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicEs, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicTe, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicU, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicEf, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicHa, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicTse, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicE, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicYu, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicYa, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoB, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoCh, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoZ, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoI, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoO, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoSh, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoC, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoS, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoIu, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoEh, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBopomofoOu, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxLightUpAndRight, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxLightDownAndRight, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxUpLightAndLeftHeavy, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxLightVerticalAndRight, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxVerticalLightAndLeftHeavy, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxVerticalLightAndRightHeavy, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxUpHeavyAndLeftDownLight, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxLightDownAndHorizontal, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxLeftHeavyAndRightUpLight, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxRightLightAndLeftDownHeavy, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeBoxLeftLightAndRightUpHeavy, "reduce_three_terminal_pair", 4, false, SymbolEnds::kTwo},
    {kTypeCyrillicDe, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCyrillicZe, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCyrillicI, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCyrillicShortI, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCyrillicChe, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCyrillicSha, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCyrillicShcha, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCyrillicHardSign, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoD, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCaron, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeModifierLetterGraveAccent, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoZh, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeModifierLetterAcuteAccent, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeDotAbove, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoEn, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoM, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoU, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoE, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoAu, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoAng, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBopomofoEng, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeGreekPhi, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxUpLightAndRightHeavy, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxDownLightAndRightHeavy, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxUpHeavyAndRightLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxDownHeavyAndRightLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxDownLightAndLeftHeavy, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxUpHeavyAndRightDownLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxDownHeavyAndLeftUpLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxDownHeavyAndRightUpLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxVerticalHeavyAndLeftLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxVerticalHeavyAndRightLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxDownLightAndLeftUpHeavy, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxLeftHeavyAndRightDownLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxRightHeavyAndLeftUpLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxRightHeavyAndLeftDownLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxUpLightAndHorizontalHeavy, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxLeftLightAndRightDownHeavy, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxHeavyUpAndHorizontal, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxHeavyDownAndHorizontal, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeBoxRightUpHeavyAndLeftDownLight, "reduce_three_terminal_pair", 5, false, SymbolEnds::kTwo},
    {kTypeCyrillicIe, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeCyrillicKa, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeCyrillicYeru, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBopomofoA, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBopomofoAi, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBopomofoAn, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBopomofoEr, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBopomofoN, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBopomofoF, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBopomofoL, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeGreekPsi, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxHeavyUpAndRight, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxHeavyDownAndRight, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxHeavyUpAndLeft, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxDownLightAndRightUpHeavy, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxUpLightAndLeftDownHeavy, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxUpLightAndRightDownHeavy, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxHeavyVerticalAndLeft, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxDownLightAndHorizontalHeavy, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxUpHeavyAndHorizontalLight, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxLightVerticalAndHorizontal, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeBoxLeftDownHeavyAndRightUpLight, "reduce_three_terminal_pair", 6, false, SymbolEnds::kTwo},
    {kTypeCyrillicEl, "reduce_three_terminal_pair", 7, false, SymbolEnds::kTwo},
    {kTypeBopomofoP, "reduce_three_terminal_pair", 7, false, SymbolEnds::kTwo},
    {kTypeBopomofoH, "reduce_three_terminal_pair", 7, false, SymbolEnds::kTwo},
    {kTypeBoxLightUpAndLeft, "reduce_three_terminal_pair", 7, false, SymbolEnds::kTwo},
    {kTypeBoxHeavyDownAndLeft, "reduce_three_terminal_pair", 7, false, SymbolEnds::kTwo},
    {kTypeBoxHeavyVerticalAndRight, "reduce_three_terminal_pair", 7, false, SymbolEnds::kTwo},
    {kTypeBoxDownHeavyAndHorizontalLight, "reduce_three_terminal_pair", 7, false, SymbolEnds::kTwo},
    {kTypeBoxLeftHeavyAndRightVerticalLight, "reduce_three_terminal_pair", 7, false, SymbolEnds::kTwo},
};

// The register entry of a symbol, or nullptr when no rule makes it.
const TypeSymbolEntry* find_type_symbol(const std::string& symbol);
