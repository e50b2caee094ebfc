#include "files/experiment_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/hooks.h"
#include "model/model.h"
#include "base/gbk.h"
#include "base/numbers.h"
#include "base/symbols.h"
#include "model/apparatus.h"
#include "model/catalogue.h"
#include "model/meters.h"
#include "model/picture_geometry.h"

std::string last_file_message;
std::string last_file_message_title;

void show_file_message(const std::string& text, const std::string& title) {
  last_file_message = text;
  last_file_message_title = title;
  call_hook(file_hooks.message, text, title);
}

namespace {

// ---- Texts inside fields ----------------------------------------------------
//
// Older files wrote texts as they were, so a label or an annotation holding a
// separator broke its record. Texts are now written with every separator (and
// the escape character itself) replaced by "※" and one digit, and a text that
// needed any replacement starts with the record kEscapedMark. Texts without
// such characters are written exactly as before, and a text without the mark
// is read exactly as before, so every older file reads as it always did.
const std::string kEscape = "※";
const std::string kEscapedMark = "※转义";
constexpr const char* kEscapedChars[] = {"※",        kRecordEnd,       kComponentField, kWireField,   kOldWireField,
                                         kNodeField, kAnnotationField, kArrowField,     kListItemEnd, kPointCoordinates};
constexpr int kEscapedCount = sizeof kEscapedChars / sizeof kEscapedChars[0];

// The bytes that begin one of kEscapedChars: every other character is copied
// as it is without comparing it with them, so a text of megabytes is
// escaped at the speed of a copy.
constexpr std::array<bool, 256> kEscapedLeads = [] {
  std::array<bool, 256> leads{};
  for (const char* ch : kEscapedChars) leads[static_cast<unsigned char>(ch[0])] = true;
  return leads;
}();

// The number of the escaped character of `len` bytes at `at`; -1 for none.
int escaped_code(const char* at, size_t len) {
  for (int k = 0; k < kEscapedCount; ++k)
    if (std::char_traits<char>::length(kEscapedChars[k]) == len && std::memcmp(kEscapedChars[k], at, len) == 0)
      return k;
  return -1;
}

// Appends the text escaped to `out`; the runs between the characters it
// replaces are copied whole.
void append_escaped(std::string& out, const std::string& text, bool& escaped) {
  const size_t size = text.size();
  size_t copied = 0;  // the text before this is in `out`
  for (size_t i = 0; i < size;) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const size_t len = static_cast<size_t>(gbk_char_len(text, i));
    // A lead byte cut off at the end (only a damaged text has one) would take
    // the first byte of the following separator as its second half.
    const bool cut_lead = len == 1 && lead >= 0x81;
    const int code = cut_lead || !kEscapedLeads[lead] ? -1 : escaped_code(text.data() + i, len);
    if (!cut_lead && code < 0) {
      i += len;
      continue;
    }
    out.append(text, copied, i - copied);
    if (cut_lead) {
      out += '?';
    } else {
      out += kEscape;
      out += static_cast<char>('0' + code);
      escaped = true;
    }
    i += len;
    copied = i;
  }
  out.append(text, copied, size - copied);
}

std::string unescape_text(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const size_t size = text.size();
  size_t copied = 0;  // the text before this is in `out`
  for (size_t i = 0; i < size;) {
    const size_t len = static_cast<size_t>(gbk_char_len(text, i));
    if (text[i] == kEscape[0] && text.compare(i, len, kEscape) == 0 && i + len < size) {
      const char code = text[i + len];
      if (code >= '0' && code < '0' + kEscapedCount) {
        out.append(text, copied, i - copied);
        out += kEscapedChars[code - '0'];
        i += len + 1;
        copied = i;
        continue;
      }
    }
    i += len;
  }
  out.append(text, copied, size - copied);
  return out;
}

// ---- Numbers ----------------------------------------------------------------

// Integers from a file are kept within this bound so that coordinates, colours
// and serials can be added and compared without overflow.
constexpr double kFileIntLimit = 1000000000.0;

int read_int(const std::string& text) {
  double v = finite_or_zero(text_to_number(text));
  return cut_toward_zero(std::clamp(v, -kFileIntLimit, kFileIntLimit));
}

int read_grid_position(const std::string& text) {
  return std::clamp(read_int(text), -kBoardGridLimit, kBoardGridLimit);
}

double read_real(const std::string& text) { return finite_or_zero(text_to_number(text)); }

bool read_bool(const std::string& text) { return text == kTrue; }

std::string bool_text(int value) { return value ? kTrue : kFalse; }

// ---- Splitting --------------------------------------------------------------

// Pieces that end at a separator are kept even when empty; the rest after the
// last separator only when it is not empty; the empty text gives no pieces.
TextArray split_file_text(const std::string& text, const std::string& sep) {
  TextArray parts = gbk_split(text, sep);
  if (!parts.empty() && parts.back().empty()) parts.pop_back();
  return parts;
}

// A field by its 1-based number; a record cut short reads its missing fields as empty.
const std::string& field(const TextArray& fields, size_t number) {
  static const std::string kEmpty;
  return number >= 1 && number <= fields.size() ? fields[number - 1] : kEmpty;
}

// ---- Building ---------------------------------------------------------------

// The text being built, and whether some field text had to be escaped.
struct FileTextOut {
  std::string text;
  bool escaped = false;
};

void put_text(FileTextOut& b, const std::string& value) { append_escaped(b.text, value, b.escaped); }
void put_raw(FileTextOut& b, const std::string& value) { b.text += value; }
void put_int(FileTextOut& b, long long value) { b.text += int_to_text(value); }

const char* const kFlaskKind = "电热烧瓶";

void build_component(FileTextOut& b, const Component& c) {
  const std::string sep = kComponentField;
  bool flask = c.kind == kFlaskKind;
  put_text(b, c.id), put_raw(b, sep);
  put_text(b, c.kind), put_raw(b, sep);
  put_int(b, flask ? 0 : c.state), put_raw(b, sep);
  put_int(b, c.aux_state), put_raw(b, sep);
  put_int(b, c.x), put_raw(b, sep);
  put_int(b, c.y), put_raw(b, sep);
  for (double p : {c.param1, c.param2, c.param3, c.param4}) put_raw(b, number_to_text(p)), put_raw(b, sep);
  put_raw(b, number_to_text(flask ? kFlaskRoomTemperature : c.param5)), put_raw(b, sep);
  put_raw(b, bool_text(c.params_hidden)), put_raw(b, sep);
  for (int v : {c.probe1_x, c.probe1_y, c.probe2_x, c.probe2_y}) put_int(b, v), put_raw(b, sep);
  put_text(b, c.label), put_raw(b, sep);
  put_int(b, c.picture), put_raw(b, sep);
  put_raw(b, "5.7"), put_raw(b, sep), put_raw(b, kRecordEnd);
}

void build_wire(FileTextOut& b, const Wire& w) {
  const std::string sep = kWireField;
  put_text(b, w.end_a), put_raw(b, sep);
  put_text(b, w.end_b), put_raw(b, sep);
  for (const Point& p : w.points) {
    put_int(b, p.x), put_raw(b, kPointCoordinates), put_int(b, p.y), put_raw(b, kListItemEnd);
  }
  put_raw(b, sep);
  put_int(b, w.colour), put_raw(b, sep);
  put_int(b, w.id), put_raw(b, sep), put_raw(b, kRecordEnd);
}

void build_node(FileTextOut& b, const BoardNode& n) {
  const std::string sep = kNodeField;
  put_int(b, n.position.x), put_raw(b, kListItemEnd), put_int(b, n.position.y), put_raw(b, sep);
  put_raw(b, bool_text(n.junction)), put_raw(b, sep);
  for (int id : n.start_wire_ids) put_int(b, id), put_raw(b, kListItemEnd);
  put_raw(b, sep);
  for (int id : n.end_wire_ids) put_int(b, id), put_raw(b, kListItemEnd);
  put_raw(b, sep);
  for (const std::string& t : n.terminals) put_text(b, t), put_raw(b, kListItemEnd);
  put_raw(b, sep), put_raw(b, kRecordEnd);
}

void build_annotation(FileTextOut& b, const Annotation& a) {
  const std::string sep = kAnnotationField;
  for (int v : {a.x, a.y, a.width, a.height, a.pad_width, a.line_height}) put_int(b, v), put_raw(b, sep);
  put_text(b, a.font.name), put_raw(b, sep);
  put_int(b, a.font.size), put_raw(b, sep);
  for (int v : {a.font.bold, a.font.italic, a.font.strikeout, a.font.underline})
    put_raw(b, bool_text(v)), put_raw(b, sep);
  put_int(b, a.colour), put_raw(b, sep);
  put_text(b, a.text), put_raw(b, sep), put_raw(b, kRecordEnd);
}

void build_arrow(FileTextOut& b, const Arrow& a) {
  for (int v : {a.colour, a.blade_length, a.shaft_width, a.x, a.y, a.dx, a.dy}) put_int(b, v), put_raw(b, kArrowField);
  put_raw(b, kRecordEnd);
}

// ---- Reading ----------------------------------------------------------------

struct Reader {
  int type = kExperimentFile;
  bool escaped = false;
  FileTextReading& out;

  std::string text(const std::string& field_text) const { return escaped ? unescape_text(field_text) : field_text; }
  // The same for a field no longer needed, which an unescaped text becomes.
  std::string text(std::string&& field_text) const {
    return escaped ? unescape_text(field_text) : std::move(field_text);
  }
};

// What a record is, by the separators it holds.
enum class RecordKind { kNone, kComponent, kWire, kNode, kAnnotation, kArrow };

// The record separators, each with the kind of record it marks. Every one
// is a character of two bytes led by the same byte, so a record's kind is
// read off the second byte of the characters that byte leads.
struct RecordSeparator {
  const char* text;
  RecordKind kind;
};
constexpr RecordSeparator kRecordSeparators[] = {
    {kComponentField, RecordKind::kComponent}, {kWireField, RecordKind::kWire},
    {kOldWireField, RecordKind::kWire},        {kNodeField, RecordKind::kNode},
    {kAnnotationField, RecordKind::kAnnotation}, {kArrowField, RecordKind::kArrow}};
constexpr unsigned char kSeparatorLead = 0xA1;

constexpr bool separators_led_alike() {
  for (const RecordSeparator& sep : kRecordSeparators)
    if (std::char_traits<char>::length(sep.text) != 2 || static_cast<unsigned char>(sep.text[0]) != kSeparatorLead)
      return false;
  return true;
}
static_assert(separators_led_alike(), "a record separator of another lead or length needs another lookup");

// By the second byte of a character led by kSeparatorLead: the kind of
// record its separator marks (kNone for every other character).
constexpr std::array<RecordKind, 256> kSeparatorTrails = [] {
  std::array<RecordKind, 256> kinds{};
  for (const RecordSeparator& sep : kRecordSeparators) kinds[static_cast<unsigned char>(sep.text[1])] = sep.kind;
  return kinds;
}();

// The first of component, wire (of either separator), node (a hand drawing's
// only), annotation and arrow whose separator the piece holds anywhere, as
// the reader tries them, found in one pass over the piece's characters; a
// long text in a record is gone through once, not once for every kind.
RecordKind record_kind(const std::string& piece, int type) {
  bool wire = false, node = false, annotation = false, arrow = false;
  const size_t size = piece.size();
  for (size_t i = 0; i < size; ++i) {
    // A byte below 0x81, or the last, is a character of its own (gbk_char_len).
    const unsigned char lead = static_cast<unsigned char>(piece[i]);
    if (lead < 0x81 || i + 1 >= size) continue;
    const unsigned char trail = static_cast<unsigned char>(piece[++i]);
    if (lead != kSeparatorLead) continue;
    switch (kSeparatorTrails[trail]) {
      case RecordKind::kComponent: return RecordKind::kComponent;
      case RecordKind::kWire: wire = true; break;
      case RecordKind::kNode: node = true; break;
      case RecordKind::kAnnotation: annotation = true; break;
      case RecordKind::kArrow: arrow = true; break;
      case RecordKind::kNone: break;
    }
  }
  if (wire) return RecordKind::kWire;
  if (node && type == kHandDrawingFile) return RecordKind::kNode;
  if (annotation) return RecordKind::kAnnotation;
  if (arrow) return RecordKind::kArrow;
  return RecordKind::kNone;
}

// Experiment positions are pixels; the board's are grid columns and rows.
int read_position(const Reader& r, const std::string& text) {
  return r.type == kExperimentFile ? read_int(text) : read_grid_position(text);
}

struct SerialRule {
  const char* test;
  bool anywhere;  // the id contains the test text (else: begins with it)
  int slot;
  const char* after;  // the number is the text after the first occurrence of this
};

// Tried in order; the first that fits decides (电阻测试 and 电阻箱 before 电阻).
const SerialRule kSerialRules[] = {
    {"电源", false, kSlotPowerSupply, "电源"},
    {"开关", false, kSlotSwitch, "开关"},
    {"电灯", false, kSlotLamp, "电灯"},
    {"电阻测试", false, kSlotTestStand, "电阻测试"},
    {"电阻箱", false, kSlotResistanceBox, "电阻箱"},
    {"电阻", false, kSlotResistor, "电阻"},
    {"变阻器", false, kSlotRheostat, "变阻器"},
    {"电动机", false, kSlotMotor, "电动机"},
    {"电流表", true, kSlotAmmeter, "表"},
    {"电压表", true, kSlotVoltmeter, "表"},
    {"电流计", true, kSlotGalvanometer, "计"},
    {"多用表", false, kSlotMultimeter, "多用表"},
    {"双掷", false, kSlotDoubleThrow, "关"},
    {"电铃", false, kSlotBell, "电铃"},
    {"二极管", false, kSlotDiode, "二极管"},
    {"接线柱", false, kSlotTerminalPost, "接线柱"},
    {"温变电灯", false, kSlotThermalLamp, "温变电灯"},
    {"电热烧瓶", false, kSlotFlask, "电热烧瓶"},
};

bool begins_with(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// The serial slot and number an id stands for; 0 when it fits no rule.
int serial_of_id(const std::string& id, int& number) {
  for (const SerialRule& rule : kSerialRules) {
    bool fits = rule.anywhere ? gbk_contains(id, rule.test) : begins_with(id, rule.test);
    if (!fits) continue;
    size_t at = gbk_find(id, rule.after);
    number = at == std::string::npos ? 0 : read_int(id.substr(at + std::string(rule.after).size()));
    return rule.slot;
  }
  return 0;
}

void raise_to_number(CounterRead& counter, int number) {
  counter.number = counter.found ? std::max(counter.number, number) : number;
  counter.found = 1;
}

void raise_serial_counter(Reader& r, const std::string& id) {
  int number = 0;
  int slot = serial_of_id(id, number);
  if (slot == 0) return;
  CounterRead& counter = r.out.serial_counters[slot];
  // An experiment's multimeter counter is its serial; a read multimeter
  // exists, so the one-multimeter guard must see a non-zero counter whatever
  // its id says.
  if (r.type == kExperimentFile && slot == kSlotMultimeter) {
    counter.number = number == 0 ? 1 : number;
    counter.found = 1;
  } else {
    raise_to_number(counter, number);
  }
}

std::string current_kind_text(const std::string& kind) {
  static const std::pair<const char*, const char*> kOldKinds[] = {
      {"单流计", "流计单"}, {"单流表", "流表单"}, {"双流表", "流表双"}, {"单压表", "压表单"}, {"双压表", "压表双"}};
  for (const auto& [old_kind, kind_now] : kOldKinds)
    if (kind == old_kind) return kind_now;
  return kind;
}


// 0 when the record is of a format too old to read: reading stops there.
int read_component(Reader& r, const std::string& piece) {
  TextArray f = split_file_text(piece, kComponentField);
  size_t n = f.size();
  if (n < 16) {
    r.out.stopped_at_old_record = 1;
    return 0;
  }
  Component c;
  c.id = r.text(f[0]);
  c.kind = current_kind_text(r.text(f[1]));
  c.state = read_int(f[2]);
  c.aux_state = read_int(f[3]);
  c.x = read_position(r, f[4]);
  c.y = read_position(r, f[5]);
  c.param1 = read_real(f[6]);
  c.param2 = read_real(f[7]);
  c.param3 = read_real(f[8]);
  c.param4 = read_real(f[9]);
  c.param5 = read_real(f[10]);
  c.params_hidden = read_bool(f[11]) ? 1 : 0;
  c.probe1_x = read_int(f[12]);
  c.probe1_y = read_int(f[13]);
  c.probe2_x = read_int(f[14]);
  c.probe2_y = read_int(f[15]);
  c.label = n >= 17 ? r.text(std::move(f[16])) : c.id;
  c.label_is_ascii = is_single_byte_text(c.label);
  if (n < 18) c.picture = 0;
  // Pictures were numbered two lower then; the sum stays within the bound of
  // every read integer, so a save writes what a read gives back.
  else if (n == 18 && r.type == kExperimentFile)
    c.picture = std::min(read_int(f[17]) + 2, static_cast<int>(kFileIntLimit));
  else c.picture = read_int(f[17]);
  c.current = 0;
  c.voltage = 0;
  c.reading = 0;
  c.in_circuit = 0;
  raise_serial_counter(r, c.id);

  std::vector<Component>& components = r.out.records.components;
  if (r.type != kExperimentFile) {
    components.push_back(std::move(c));
    return 1;
  }
  if (begins_with(c.id, "电动机") && c.picture == 0) c.picture = kMotorFirstPicture;
  if (c.kind == "流计单" || c.kind == "流表双" || c.kind == "压表双") {
    if (c.aux_state == 0) c.aux_state = kMeterFirstScrewPhase;
    if (nearly_equal(c.param1, 0)) c.param1 = picture_geometry::kMeterRestAngle;
    else if (!nearly_equal(c.param1, picture_geometry::kMeterRestAngle)) r.out.meters_need_zeroing = 1;
  } else if (c.kind == "流表单" || c.kind == "压表单") {
    c.aux_state = kMeterFirstScrewPhase;
    c.param1 = picture_geometry::kMeterRestAngle;
  }
  if (c.kind == "温变电灯") r.out.thermal_lamp_present = 1;
  const bool multimeter = c.kind == "多用表";
  components.push_back(std::move(c));
  if (multimeter) r.out.multimeter_index = static_cast<int>(components.size());
  return 1;
}

Point read_point(const Reader& r, const std::string& piece) {
  TextArray xy = split_file_text(piece, kPointCoordinates);
  return Point{read_position(r, field(xy, 1)), read_position(r, field(xy, 2))};
}

void read_wire(Reader& r, const std::string& piece) {
  const char* sep = gbk_contains(piece, kWireField) ? kWireField : kOldWireField;
  TextArray f = split_file_text(piece, sep);
  if (f.size() < 4) return;
  Wire w;
  w.end_a = r.text(f[0]);
  w.end_b = r.text(f[1]);
  for (const std::string& p : split_file_text(f[2], kListItemEnd)) w.points.push_back(read_point(r, p));
  w.colour = read_int(f[3]);
  w.id = f.size() == 5 ? read_int(f[4]) : 0;
  raise_to_number(r.out.wire_counter, w.id);
  r.out.records.wires.push_back(std::move(w));
}

void read_node(Reader& r, const std::string& piece) {
  TextArray f = split_file_text(piece, kNodeField);
  BoardNode node;
  Point position = read_point(r, gbk_replace_all(field(f, 1), kListItemEnd, kPointCoordinates));
  node.position = position;
  node.junction = read_bool(field(f, 2)) ? 1 : 0;
  for (const std::string& id : split_file_text(field(f, 3), kListItemEnd))
    if (!id.empty()) node.start_wire_ids.push_back(read_int(id));
  for (const std::string& id : split_file_text(field(f, 4), kListItemEnd))
    if (!id.empty()) node.end_wire_ids.push_back(read_int(id));
  for (const std::string& t : split_file_text(field(f, 5), kListItemEnd))
    if (!t.empty()) node.terminals.push_back(r.text(t));
  r.out.records.nodes.push_back(std::move(node));
}

void read_annotation(Reader& r, const std::string& piece) {
  TextArray f = split_file_text(piece, kAnnotationField);
  Annotation a;
  int* ints[] = {&a.x, &a.y, &a.width, &a.height, &a.pad_width, &a.line_height};
  for (size_t i = 0; i < 6; ++i) *ints[i] = read_int(field(f, i + 1));
  // A record cut short keeps the default font rather than an empty one.
  if (f.size() >= 7) a.font.name = r.text(f[6]);
  if (f.size() >= 8) a.font.size = read_int(f[7]);
  a.font.bold = read_bool(field(f, 9)) ? 1 : 0;
  a.font.italic = read_bool(field(f, 10)) ? 1 : 0;
  a.font.strikeout = read_bool(field(f, 11)) ? 1 : 0;
  a.font.underline = read_bool(field(f, 12)) ? 1 : 0;
  a.font.angle = 0;
  a.colour = read_int(field(f, 13));
  if (f.size() >= 14) a.text = r.text(std::move(f[13]));
  r.out.records.annotations.push_back(std::move(a));
}

void read_arrow(Reader& r, const std::string& piece) {
  TextArray f = split_file_text(piece, kArrowField);
  Arrow a;
  a.type = 0;
  int* ints[] = {&a.colour, &a.blade_length, &a.shaft_width, &a.x, &a.y, &a.dx, &a.dy};
  for (size_t i = 0; i < 7; ++i) *ints[i] = read_int(field(f, i + 1));
  r.out.records.arrows.push_back(a);
}

}  // namespace

std::string build_file_text(const std::vector<Component>& components, const std::vector<Wire>& wires,
                            const std::vector<BoardNode>& nodes, const std::vector<Annotation>& annotations,
                            const std::vector<Arrow>& arrows, int type) {
  if (type != kExperimentFile && type != kHandDrawingFile) return {};
  FileTextOut b;
  for (const Component& c : components) build_component(b, c);
  for (const Wire& w : wires) build_wire(b, w);
  if (type == kHandDrawingFile)
    for (const BoardNode& n : nodes) build_node(b, n);
  for (const Annotation& a : annotations) build_annotation(b, a);
  for (const Arrow& a : arrows) build_arrow(b, a);
  if (b.escaped) b.text.insert(0, kEscapedMark + kRecordEnd);
  return std::move(b.text);
}

std::string build_file_text(const FileRecords& records, int type) {
  return build_file_text(records.components, records.wires, records.nodes, records.annotations, records.arrows, type);
}

FileTextReading read_file_text(const std::string& text, int type, FileRecords records) {
  FileTextReading reading;
  reading.records = std::move(records);
  if (type != kExperimentFile && type != kHandDrawingFile) return reading;
  Reader r{type, false, reading};
  TextArray pieces = split_file_text(text, kRecordEnd);
  size_t first = 0;
  if (!pieces.empty() && pieces[0] == kEscapedMark) {
    r.escaped = true;
    first = 1;
  }
  for (size_t i = first; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    const RecordKind kind = record_kind(piece, type);
    if (kind == RecordKind::kComponent) {
      if (!read_component(r, piece)) break;
    } else if (kind == RecordKind::kWire) {
      read_wire(r, piece);
    } else if (kind == RecordKind::kNode) {
      read_node(r, piece);
    } else if (kind == RecordKind::kAnnotation) {
      read_annotation(r, piece);
    } else if (kind == RecordKind::kArrow) {
      read_arrow(r, piece);
    }
  }
  return reading;
}

// ---- The model's lists ------------------------------------------------------

namespace {

// The model's lists of that type are lent to the read, which appends the
// file's records to them, in the room they already have, and gives them back.
FileRecords lend_lists(int type) {
  if (type == kExperimentFile)
    return FileRecords{std::move(experiment.components),
                       std::move(experiment.wires),
                       {},
                       std::move(experiment.annotations),
                       std::move(experiment.arrows)};
  return FileRecords{std::move(board.board_elements), std::move(board.board_wires), std::move(board.board_nodes),
                     std::move(board.board_annotations), std::move(board.board_arrows)};
}

void raise_counter(int& counter, const CounterRead& read) {
  if (read.found) counter = std::max(counter, read.number);
}

void store_experiment_reading(FileTextReading& reading) {
  experiment.components = std::move(reading.records.components);
  experiment.wires = std::move(reading.records.wires);
  experiment.annotations = std::move(reading.records.annotations);
  experiment.arrows = std::move(reading.records.arrows);
  for (size_t slot = 1; slot < reading.serial_counters.size(); ++slot) {
    const CounterRead& read = reading.serial_counters[slot];
    if (slot == kSlotMultimeter && read.found) experiment.serial_counters[slot] = read.number;
    else raise_counter(experiment.serial_counters[slot], read);
  }
  if (reading.multimeter_index) experiment.multimeter_index = reading.multimeter_index;
  if (reading.thermal_lamp_present) experiment.thermal_lamp_present = 1;
}

void store_board_reading(FileTextReading& reading) {
  board.board_elements = std::move(reading.records.components);
  board.board_wires = std::move(reading.records.wires);
  board.board_nodes = std::move(reading.records.nodes);
  board.board_annotations = std::move(reading.records.annotations);
  board.board_arrows = std::move(reading.records.arrows);
  // The board has no counters for the kinds it does not place.
  for (size_t slot = 1; slot < board.board_serial_counters.size(); ++slot)
    raise_counter(board.board_serial_counters[slot], reading.serial_counters[slot]);
  raise_counter(board.board_wire_counter, reading.wire_counter);
}

}  // namespace

std::string build_experiment_text(int type) {
  if (type == kExperimentFile)
    return build_file_text(experiment.components, experiment.wires, {}, experiment.annotations, experiment.arrows,
                           type);
  return build_file_text(board.board_elements, board.board_wires, board.board_nodes, board.board_annotations,
                         board.board_arrows, type);
}

void parse_experiment_text(std::string& text, int type) {
  if (type != kExperimentFile && type != kHandDrawingFile) return;
  FileTextReading reading = read_file_text(text, type, lend_lists(type));
  if (type == kExperimentFile) store_experiment_reading(reading);
  else store_board_reading(reading);
  if (reading.meters_need_zeroing) {
    prefs.meters_need_zeroing = 1;
    call_hook(file_hooks.meter_zeroing_menu, 1);
  }
  if (reading.stopped_at_old_record) show_file_message("这是以前版本的实验文件，3.7版后不再兼容。", "提示");
}

int holds_board_nodes(const std::string& text) {
  for (const std::string& piece : split_file_text(text, kRecordEnd)) {
    // The reader tries the other record kinds first, so only a record that
    // holds none of their separators is a node.
    bool other_kind = false;
    for (const char* sep : {kComponentField, kWireField, kOldWireField, kAnnotationField, kArrowField})
      other_kind = other_kind || gbk_contains(piece, sep);
    if (!other_kind && gbk_contains(piece, kNodeField)) return 1;
  }
  return 0;
}

int holds_experiment_records(const std::string& text) {
  for (const std::string& piece : split_file_text(text, kRecordEnd)) {
    if (gbk_contains(piece, kComponentField)) {
      TextArray f = split_file_text(piece, kComponentField);
      // Records older than the picture field say nothing either way.
      if (f.size() < 18) continue;
      // The board places only its own kinds, each with its own shape codes,
      // which never lie below the kind's first code nor above the last code
      // an element can carry; the experiment's picture numbers of the same
      // kinds do.
      const int first_code = board_first_shape_code(current_kind_text(f[1]));
      const int picture = read_int(f[17]);
      if (first_code == 0 || picture < first_code || picture > kBoardMaxShapeCode) return 1;
    } else if (gbk_contains(piece, kWireField) || gbk_contains(piece, kOldWireField)) {
      // Every wire on the board has its number from 1 on; the experiment's are 0.
      TextArray f = split_file_text(piece, gbk_contains(piece, kWireField) ? kWireField : kOldWireField);
      if (f.size() != 5 || read_int(f[4]) == 0) return 1;
    }
  }
  return 0;
}
