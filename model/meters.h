// The meters: the galvanometer 流计单, the ammeters 流表单 and 流表双 and the
// voltmeters 压表单 and 压表双. What a pupil reads off them is written here
// once: the double-range meters' two ranges, the full scale each kind starts
// with, what a change between one and two ranges writes, the mark of an
// ideal meter and the zero screw a meter starts with.
//
// Readers: the catalogue (new meters), the press and the release (a wire or
// a probe on a plus post sets the range), the range update after unwiring,
// the double click and the kind list (meter changes), the parameter dialog
// and the solver (the ideal mark), the file reader and the zeroing menu (the
// screw), the settings panel and the range update (the figures in their
// usage texts; the panel and the dialog an ideal meter's resistance), the
// benchmarks' scenes, and the picture generator in tools/, which prints the scales
// and the post labels from these numbers, so that the posts, the printed
// scales, the panel and the needle always say the same.
#pragma once
#include <string>

#include "base/gbk.h"
#include "base/numbers.h"
#include "model/model.h"

// The two ranges of a double-range meter: its middle plus post (the first)
// is the small range, its right one (the second) the large range.
struct MeterRanges {
  double small;
  double large;
};

// 流表双, amperes, in param3.
inline constexpr MeterRanges kDoubleRangeAmmeter{0.6, 3.0};
// 压表双, volts, in param4.
inline constexpr MeterRanges kDoubleRangeVoltmeter{3.0, 15.0};

// A double-range meter's state, and the post code of its terminals' hit
// test: the plus post in use. With none wired the meter reads on its large
// range.
inline constexpr int kNoRangePost = 0;
inline constexpr int kSmallRangePost = 1;
inline constexpr int kLargeRangePost = 2;

inline constexpr double range_full_scale(const MeterRanges& ranges, int post) {
  return post == kSmallRangePost ? ranges.small : ranges.large;
}

// A new galvanometer's full scale, amperes; its face is numbered in
// milliamperes of it.
inline constexpr double kGalvanometerFullScale = 0.003;
// The full scale of a meter changed to one range: 流表单 amperes, 压表单 volts.
// (The face of a single-range meter numbers only its zero: the pupil sets
// the range.)
inline constexpr double kSingleRangeAmmeterFullScale = 1.0;
inline constexpr double kSingleRangeVoltmeterFullScale = 10.0;

// The zero screw's picture (1 to 10) of a new meter, of a meter changed in
// kind or zeroed by the menu, and of a single-range meter read from a file.
inline constexpr int kMeterFirstScrewPhase = 1;

// A meter whose id holds this mark is ideal: no internal resistance. Meters
// placed from the palette carry it (理想电流表1 ...).
inline constexpr const char* kIdealMeterMark = "理想";

// An ideal meter's internal resistance as the panel shows it, and as the
// dialog writes it there when it makes a meter ideal.
inline constexpr const char* kIdealCurrentMeterResistanceText = "≈0";  // galvanometer and ammeters
inline constexpr const char* kIdealVoltmeterResistanceText = "∞";

inline bool is_meter_kind(const std::string& kind) {
  return kind == "流计单" || kind == "流表单" || kind == "流表双" || kind == "压表单" || kind == "压表双";
}

inline bool is_double_range_meter_kind(const std::string& kind) { return kind == "流表双" || kind == "压表双"; }
inline bool is_double_range_meter(const Component& c) { return is_double_range_meter_kind(c.kind); }

// The ranges of a double-range kind: the ammeter's or the voltmeter's.
inline const MeterRanges& double_meter_ranges(const std::string& kind) {
  return kind == "流表双" ? kDoubleRangeAmmeter : kDoubleRangeVoltmeter;
}

// Puts a double-range meter on the range of a plus post (kSmallRangePost,
// kLargeRangePost), or with kNoRangePost back on none, where its full scale
// is the large range. The press, the release and the range update after
// unwiring all set the range here.
inline void set_meter_range(Component& c, int post) {
  c.state = post;
  const double full_scale = range_full_scale(double_meter_ranges(c.kind), post);
  if (c.kind == "流表双") c.param3 = full_scale;
  else c.param4 = full_scale;
}

// The id of a meter made ideal by a change of kind: exactly one leading mark.
inline std::string ideal_meter_id(const std::string& id) {
  return kIdealMeterMark + gbk_replace_all(id, kIdealMeterMark, "");
}

// What a change between a single-range and a double-range kind writes, the
// same for the double click and the kind list: the kind, no internal
// resistance, no range post, the new kind's full scale, the values shown.
// The id, and the double click's screw and rest angle, are each route's own.
inline void set_changed_meter_kind(Component& c, const std::string& kind) {
  c.kind = kind;
  c.param2 = 0.0;
  c.state = kNoRangePost;
  if (kind == "流表双") c.param3 = kDoubleRangeAmmeter.large;
  else if (kind == "流表单") c.param3 = kSingleRangeAmmeterFullScale;
  else if (kind == "压表双") c.param4 = kDoubleRangeVoltmeter.large;
  else if (kind == "压表单") c.param4 = kSingleRangeVoltmeterFullScale;
  c.params_hidden = 0;
}

// A usage text with its range figure put in: "{}" stands for the full
// scale, written as the panel writes numbers ("0.6", "3", "15").
inline std::string with_meter_range(const char* text, double full_scale) {
  return gbk_replace_all(text, "{}", number_to_text(full_scale));
}
