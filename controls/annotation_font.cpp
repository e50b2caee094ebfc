// Font controls of the annotation page and the fitting of annotation editors.
#include "controls/annotation_font.h"

#include "base/hooks.h"
#include "base/numbers.h"
#include "model/font_controls.h"
#include "platform/canvas.h"

AnnotationFontLabels annotation_font_labels;
FontSpec annotation_editor_font;
AnnotationEditorAccess annotation_editor_access;
REGISTER_HOOK(annotation_editor_access.text);
REGISTER_HOOK(annotation_editor_access.visible);
REGISTER_HOOK(annotation_editor_access.resize);
REGISTER_HOOK(annotation_editor_access.caret_offset);
Canvas* annotation_measure_canvas = nullptr;
DropDownList annotation_font_lists[2][2];

namespace {

void font_changed() { call_hook(controls_hooks.annotation_font_changed); }

// Without a canvas the sizes in mouse keep their last values, and fit_shown_editor goes on with
// those.
void measure_editor() {
  if (!annotation_measure_canvas) return;
  std::string text = call_hook(annotation_editor_access.text);
  measure_annotation_box(text, *annotation_measure_canvas, annotation_editor_font, mouse.annotation_editor_width,
                         mouse.annotation_editor_height, mouse.annotation_pad_width, mouse.annotation_line_height);
}

// The resize comes before the caret offset is read, because resizing the editor also stores that
// offset. With no caret_offset hook the old offset is passed back as the fallback.
void fit_shown_editor() {
  const AnnotationEditorAccess& e = annotation_editor_access;
  if (!call_hook(e.visible)) return;
  call_hook(e.resize, mouse.annotation_editor_width, mouse.annotation_editor_height);
  mouse.annotation_edit_offset = call_hook_or(mouse.annotation_edit_offset, e.caret_offset);
}

// The window hears of the new flag before the refit, so the editor already has the new font when
// it is resized to the new measure.
void toggle(std::string& label, int& flag, const std::string& caption) {
  flag = pressed_font_flag(caption, label);
  font_changed();
  refit_annotation_editor();
}

}  // namespace

const TextArray& annotation_font_sizes() {
  static const TextArray sizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "42", "48"};
  return sizes;
}

// start stands just past the last break found, and a break at start itself gives an empty piece.
// "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives "a" alone, so callers that count lines
// must look at the ending themselves.
TextArray split_annotation_lines(const std::string& text) {
  TextArray pieces;
  size_t start = 0;
  for (;;) {
    size_t at = gbk_find_at_boundary(text, "\r\n", start);
    if (at == std::string::npos) break;
    pieces.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

void measure_annotation_box(const std::string& text, Canvas& canvas, const FontSpec& font, int& width, int& height,
                            int& pad_width, int& line_height) {
  // The font must be set before the widths and heights are asked for, and it stays set on the
  // canvas afterwards.
  canvas.set_font(font);
  pad_width = canvas.text_width("aaa");
  line_height = canvas.text_height("f");
  if (text.empty()) {
    width = pad_width;
    height = line_height + 8;
    return;
  }
  TextArray pieces = split_annotation_lines(text);
  int n = static_cast<int>(pieces.size());
  // The size test comes first because size() - 2 is unsigned and would wrap round for a text of
  // one byte.
  bool ends_with_break = text.size() >= 2 && gbk_find(text, "\r\n", text.size() - 2) == text.size() - 2;
  // A closing break opens one more line, for which the split gives no piece: "a\r\n" is one piece
  // but two lines. With a line height of 16 the box is then 16 * 2 + 8 = 40 high.
  int lines = ends_with_break ? (n == 0 ? 2 : n + 1) : (n == 0 ? 1 : n);
  height = line_height * lines + 8;
  // Length is counted in bytes, so a two-byte GBK character counts double. On a tie the first
  // piece stays, and its width alone is measured.
  const std::string* longest = nullptr;
  for (const std::string& piece : pieces)
    if (!longest || piece.size() > longest->size()) longest = &piece;
  width = (longest ? canvas.text_width(*longest) : 0) + pad_width;
}

void refit_annotation_editor() {
  measure_editor();
  fit_shown_editor();
}

void toggle_annotation_bold(const std::string& caption) {
  toggle(annotation_font_labels.bold, annotation_editor_font.bold, caption);
}
void toggle_annotation_italic(const std::string& caption) {
  toggle(annotation_font_labels.italic, annotation_editor_font.italic, caption);
}
void toggle_annotation_underline(const std::string& caption) {
  toggle(annotation_font_labels.underline, annotation_editor_font.underline, caption);
}

// Measures first, then hides both twins' lists and tells the window, and resizes the editor last,
// when it already shows the new face.
void apply_annotation_font_name(const std::string& face) {
  annotation_editor_font.name = face;
  annotation_font_labels.face = face;
  measure_editor();
  hide_font_list(0, 0);
  hide_font_list(0, 1);
  font_changed();
  fit_shown_editor();
}

void apply_annotation_font_size(const std::string& size_text) {
  // A fraction is dropped, not rounded: "12.7" gives 12, and the label then shows the number taken
  // rather than the text typed.
  int size = cut_toward_zero(text_to_number(size_text));
  annotation_editor_font.size = size;
  annotation_font_labels.size = int_to_text(size);
  measure_editor();
  hide_font_list(1, 0);
  hide_font_list(1, 1);
  font_changed();
  fit_shown_editor();
}

void toggle_font_list(int list, int twin, int label_left, int label_top) {
  // The & 1 keeps both indices at 0 or 1, inside the 2 x 2 array.
  DropDownList& l = annotation_font_lists[list & 1][twin & 1];
  if (l.visible) {
    l.visible = 0;
  } else {
    // The position is worked out anew at each opening, so the list follows its label: a label at
    // (100, 50) puts it at (90, 70).
    const Point at = font_list_position(label_left, label_top);
    l.left = at.x;
    l.top = at.y;
    l.visible = 1;
  }
  font_changed();
}

// Sends no notice to the window; the two apply functions above call font_changed after hiding.
void hide_font_list(int list, int twin) { annotation_font_lists[list & 1][twin & 1].visible = 0; }
