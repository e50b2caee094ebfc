// The annotation page's font controls (face, size, bold, italic, underline)
// and the rule that fits an annotation editor to its text.
#pragma once
#include <string>

#include "model/font_controls.h"
#include "model/model.h"
#include "base/gbk.h"
#include "controls/controls_hooks.h"

class Canvas;

// The captions of the page (both twins show the same).
struct AnnotationFontLabels {
  std::string face;              // 实物字体名标签
  std::string size;              // 实物字体大小标签
  std::string bold = kFontFlagOffCaption;       // 粗体标签
  std::string italic = kFontFlagOffCaption;     // 倾斜标签
  std::string underline = kFontFlagOffCaption;  // 下划线标签
};
extern AnnotationFontLabels annotation_font_labels;
// The font of the editor 实物注释编辑框: the page's controls change it and a
// committed annotation takes it. mouse.annotation_font stays the start-up
// font, which the redraw gives the component labels, so choosing a face or
// underline for annotations must not restyle every label on the area.
extern FontSpec annotation_editor_font;
// The editor on the experiment area: its text, whether it shows, resizing it
// (which also focuses it and stores the caret offset). nullptr: no editor.
struct AnnotationEditorAccess {
  std::string (*text)() = nullptr;
  int (*visible)() = nullptr;
  void (*resize)(int width, int height) = nullptr;
  Point (*caret_offset)() = nullptr;
};
extern AnnotationEditorAccess annotation_editor_access;
// The canvas the editor is measured on (显示画板).
extern Canvas* annotation_measure_canvas;

// The sizes of the size lists.
const TextArray& annotation_font_sizes();
// Splits at "\r\n": every piece that ends at a break is kept, even empty; the
// rest after the last break only when not empty; the empty text gives none.
TextArray split_annotation_lines(const std::string& text);
void measure_annotation_box(const std::string& text, Canvas& canvas, const FontSpec& font, int& width, int& height,
                            int& pad_width, int& line_height);
// Measures the editor's text into the annotation_editor_* globals and, when
// the editor shows, resizes it to fit.
void refit_annotation_editor();

// caption: the caption of the clicked twin's value label ("是" or "否").
void toggle_annotation_bold(const std::string& caption);
void toggle_annotation_italic(const std::string& caption);
void toggle_annotation_underline(const std::string& caption);
void apply_annotation_font_name(const std::string& face);
void apply_annotation_font_size(const std::string& size_text);

// The drop-down lists of the page: list 0 face names, 1 sizes; twin 0 small,
// 1 large. Opening puts the list at the label's left - 10, top + 20.
struct DropDownList {
  int visible = 0;
  int left = 0;
  int top = 0;
};
extern DropDownList annotation_font_lists[2][2];
void toggle_font_list(int list, int twin, int label_left, int label_top);
void hide_font_list(int list, int twin);
