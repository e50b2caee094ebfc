// The program's one set of number conventions: number <-> text, the 1e-7
// compare, rounding to places and the two conversions to integers.
#pragma once
#include <string>

// No value: a reading that is not defined, or an unbounded current.
constexpr double kNoValue = 91929394959.0;
constexpr double kTolerance = 1e-7;

// 13 significant digits, trailing zeros dropped, exponent form when the
// decimal exponent is below -4 or at least 13, three-digit exponent ("1e-007").
std::string number_to_text(double value);
std::string int_to_text(long long value);
// Full-width digits, point and signs are read as half-width; reads the longest
// prefix (after leading blanks) that forms a number; no number gives 0.
double text_to_number(const std::string& text);

bool nearly_equal(double a, double b);  // |a - b| <= 1e-7
bool nearly_greater_or_equal(double a, double b);
bool is_no_value(double value);  // within 1e-7 of +-kNoValue

// Rounds half away from zero after adding 1e-12 in the value's direction.
double round_to_places(double value, int places);
// Rounds down after moving a value whose fraction exceeds 0.999999999999 in
// magnitude to the next integer away from zero; saturates, NaN gives 0.
int to_int(double value);
// Cut toward zero, for pixel coordinates; saturates, NaN gives 0.
int cut_toward_zero(double value);
// The value cut toward zero, plus step, kept within [low, high]: the
// arithmetic of a spinner stepping a typed number, which no number however
// large can make overflow. NaN counts as 0.
int cut_step_within(double value, int step, int low, int high);
// Division that never yields NaN or infinity: x/0 is +-kNoValue, 0/0 is 0.
double safe_divide(double numerator, double denominator);
// Replaces NaN or infinity by 0 (numbers read from files).
double finite_or_zero(double value);
