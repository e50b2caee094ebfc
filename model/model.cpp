/*
 * Defines the global records and the operations that reset them or remove wires. A removal
 * compacts the list while noting where each wire went; for the experiment's own list, that note
 * then corrects the indices and copies held in the mouse state. Removing by index goes through the
 * same path, so both keep those references in step.
 */
#include "model/model.h"

#include "platform/pictures.h"

ExperimentState experiment;
BoardState board;
Preferences prefs;
InstrumentWindows instruments;
MouseState mouse;

void init_global_data() {
  experiment = ExperimentState{};
  board = BoardState{};
  prefs = Preferences{};
  instruments = InstrumentWindows{};
  mouse = MouseState{};
}

// The built-in pictures go with the model: they were loaded for this run only.
void free_global_data() {
  init_global_data();
  pictures = BuiltinPictures{};
}

void forget_current_wire() {
  CanvasDragState& d = mouse.canvas_drag_state;
  d.current_wire = 0;
  d.wire_end_drag = 0;
  d.wire_vertex = 0;
  d.wire_reshaped = 0;
  d.wire_snapshot.clear();
}

namespace {
// new_index[k] is the new 1-based place of the wire that was at k, 0 if it went.
void renumber_wire_indices(const std::vector<int>& new_index) {
  auto renumbered = [&new_index](int k) {
    return k >= 1 && static_cast<size_t>(k) < new_index.size() ? new_index[k] : 0;
  };
  CanvasDragState& d = mouse.canvas_drag_state;
  if (d.current_wire != 0) {
    const int now = renumbered(d.current_wire);
    if (now == 0) forget_current_wire();
    d.current_wire = now;
  }
  // The copies carry no index and match the list by position, so they are filtered only when their
  // count equals the count before the removal.
  if (d.snapshot_wires.size() + 1 == new_index.size()) {
    std::vector<Wire> kept;
    for (size_t k = 1; k < new_index.size(); ++k)
      if (new_index[k] != 0) kept.push_back(std::move(d.snapshot_wires[k - 1]));
    d.snapshot_wires = std::move(kept);
  }
  for (auto& set : mouse.probe_curve_sets) {
    std::vector<SavedWire> kept;
    for (SavedWire& s : set) {
      s.wire_index = renumbered(s.wire_index);
      if (s.wire_index != 0) kept.push_back(std::move(s));
    }
    set = std::move(kept);
  }
}
}  // namespace

int remove_wires(std::vector<Wire>& wires, const std::function<bool(const Wire&)>& drop) {
  std::vector<int> new_index(wires.size() + 1, 0);
  std::vector<Wire> kept;
  for (size_t k = 0; k < wires.size(); ++k) {
    if (drop(wires[k])) continue;
    kept.push_back(std::move(wires[k]));
    // Dropping the second and fourth of four wires leaves {0, 1, 0, 2, 0}.
    new_index[k + 1] = static_cast<int>(kept.size());
  }
  const bool removed = kept.size() != wires.size();
  // The survivors were moved out of `wires`, so they must go back even when nothing was dropped.
  wires = std::move(kept);
  if (!removed) return 0;
  if (&wires == &experiment.wires) renumber_wire_indices(new_index);
  return 1;
}

int remove_wire(int index) {
  const Wire* target = at_index(experiment.wires, index);
  if (!target) return 0;
  // Comparing addresses spares a second wire with equal contents.
  return remove_wires(experiment.wires, [target](const Wire& w) { return &w == target; });
}
