// The annotation editor of the experiment area and the way back to the
// select tool.
#include "base/hooks.h"
#include "base/gbk.h"
#include "experiment_view/view.h"
#include "interaction/calls.h"
#include "interaction/interaction.h"

// Moves finished drawings from the mouse state into the experiment's lists: editor text becomes an
// annotation, a dragged arrow an arrow record. A right press and the return to the select tool
// both clear the editing flag and then commit, which does nothing while the editor is hidden.
void commit_annotation_editor() {
  const InteractionHooks& h = interaction_hooks;
  if (call_hook(h.editor_visible) == 0) return;
  call_hook(h.hide_editor);
  const std::string text = call_hook(h.editor_text);
  // Blanks are stripped only for this test: two spaces add no annotation, while " a b" is stored
  // with its spaces.
  const std::string bare = gbk_replace_all(gbk_replace_all(text, " ", ""), "　", "");
  if (!bare.empty()) {
    int left = 0, top = 0, width = 0, height = 0;
    call_hook(h.editor_geometry, left, top, width, height);
    Annotation& draft = mouse.annotation_draft;
    const Point offset = mouse.annotation_edit_offset;
    draft.x = left + offset.x;
    draft.y = top + offset.y;
    // With left 100, width 80, pad 10 and offset.x 3, x becomes 103 and the width 73.
    draft.width = width - mouse.annotation_pad_width + offset.x;
    draft.height = height - 8;
    draft.pad_width = mouse.annotation_pad_width;
    draft.line_height = mouse.annotation_line_height;
    draft.font = call_hook_or(mouse.annotation_font, h.editor_font);
    draft.colour = experiment.drawing_colour;
    draft.text = text;
    experiment.annotations.push_back(draft);
    redraw_experiment_area(0);
  }
  // Blank text is cleared too, so nothing carries over to the next commit.
  call_hook(h.set_editor_text, "");
}

void handle_annotation_editor_text_changed() {
  const InteractionHooks& h = interaction_hooks;
  const std::string text = call_hook(h.editor_text);
  call_hook(h.measure_annotation_box, text, mouse.annotation_editor_width, mouse.annotation_editor_height);
  call_hook(h.resize_editor, mouse.annotation_editor_width, mouse.annotation_editor_height);
}

void handle_annotation_editor_right_press() {
  mouse.annotation_editing = 0;
  commit_annotation_editor();
}

void reset_tool_to_select() {
  mouse.annotation_editing = 0;
  commit_annotation_editor();
  experiment.current_tool.clear();
  call_hook(interaction_hooks.set_select_cursors);
  turn_settings_pages(0);
  call_hook(interaction_hooks.check_select_tool_buttons);
  write_hint_box_text(compose_circuit_hint(experiment.hint_hidden, experiment.circuit_hint));
}

void store_arrow_draft(int x, int y) {
  Arrow a;
  a.type = prefs.arrow_type;
  a.colour = experiment.drawing_colour;
  a.blade_length = prefs.arrow_blade_length;
  a.shaft_width = prefs.arrow_shaft_width;
  a.x = mouse.arrow_draft[0];
  a.y = mouse.arrow_draft[1];
  // The end is kept relative to the start: from (10, 20) to (50, 5) gives dx 40, dy -15.
  a.dx = x - a.x;
  a.dy = y - a.y;
  experiment.arrows.push_back(a);
  mouse.arrow_draft = {0, 0, 0, 0};
}
