// The power supply 电源: what its cells give, how many of each sort it
// holds, how its state code tells the sorts apart and what it holds when a
// sort is chosen. Each fact is written here once; its readers:
// - the catalogue, for a new supply (model/catalogue.cpp);
// - the double click's step through the sorts (interaction/double_click.cpp);
// - the parameter dialog: its openers (controls/parameter_dialog.cpp), the
//   typed cell counts with their limits and refusals
//   (controls/dialog_apply.cpp) and the kind list (controls/dialog_choices.cpp);
// - the settings panel: the sort's name, the cell count and the usage texts
//   that state a cell's volts (controls/panel.cpp);
// - the build-time picture generator, which prints a cell's volts on the
//   dry-cell and lead-acid pictures and draws up to the most cells
//   (tools/picture_fragments.cpp);
// - the help page, checked against the most cells by controls/help_test.cpp.
// Experiment files store the state code: changing the most dry cells moves
// the lead-acid codes, which a saved file would then read otherwise.
#pragma once

// Volts of one cell.
inline constexpr double kDryCellVolts = 1.5;
inline constexpr double kLeadAcidCellVolts = 2.0;

// The most cells of each sort the supply holds.
inline constexpr int kMostDryCells = 4;
inline constexpr int kMostLeadAcidCells = 3;

// The EMF a high-energy battery has when it is chosen; from then on the
// teacher sets it freely.
inline constexpr double kHighEnergyBatteryVolts = 6.0;

// The state code: 0 the high-energy battery, then the dry cells by their
// count (1 to 4), then the lead-acid cells by their count after them (5 to 7).
inline constexpr int kHighEnergyBatteryState = 0;
inline constexpr int dry_cells_state(int cells) { return cells; }
inline constexpr int lead_acid_cells_state(int cells) { return kMostDryCells + cells; }
inline constexpr bool holds_dry_cells(int state) {
  return state >= dry_cells_state(1) && state <= dry_cells_state(kMostDryCells);
}
inline constexpr bool holds_lead_acid_cells(int state) {
  return state >= lead_acid_cells_state(1) && state <= lead_acid_cells_state(kMostLeadAcidCells);
}
// The cells of a state that holds dry or lead-acid cells.
inline constexpr int cells_held(int state) {
  return holds_lead_acid_cells(state) ? state - lead_acid_cells_state(0) : state;
}

// The sorts, in the order of the kind list's entries, and their names there
// and in the settings panel.
enum class SupplySort { kDryCells, kLeadAcidCells, kHighEnergyBattery };
inline constexpr const char* kSupplySortNames[] = {"干电池", "蓄电池", "高能电池"};
inline constexpr const char* supply_sort_name(SupplySort sort) { return kSupplySortNames[static_cast<int>(sort)]; }

// The EMF of a number of cells of a sort in series.
inline constexpr double cells_emf(SupplySort sort, int cells) {
  return cells * (sort == SupplySort::kDryCells ? kDryCellVolts : kLeadAcidCellVolts);
}

// What a supply holds when its sort is chosen, by the palette, the double
// click or the kind list: all the cells a sort may have, or the battery.
struct SupplyStart {
  int state;
  double emf;
};
inline constexpr SupplyStart supply_sort_start(SupplySort sort) {
  switch (sort) {
    case SupplySort::kDryCells:
      return {dry_cells_state(kMostDryCells), cells_emf(SupplySort::kDryCells, kMostDryCells)};
    case SupplySort::kLeadAcidCells:
      return {lead_acid_cells_state(kMostLeadAcidCells), cells_emf(SupplySort::kLeadAcidCells, kMostLeadAcidCells)};
    case SupplySort::kHighEnergyBattery: break;
  }
  return {kHighEnergyBatteryState, kHighEnergyBatteryVolts};
}
