// The circuit solver: node groups of terminal names, folding of the
// single-source network into pseudo components, back-substitution and the
// states shown after a solve. Also the rules and text helpers that the
// simplified-diagram builder runs in its own mode. No Qt here.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/model.h"
#include "base/gbk.h"

// ---- working-set records -------------------------------------------------

// The terminal names joined at one electrical node, in insertion order.
struct NodeGroup {
  TextArray terminals;
  bool operator==(const NodeGroup&) const = default;
};

// A folded sub-network: a record of one run's pseudo_table.
struct PseudoComponent {
  std::string name;                  // "拟组件" / "拟电源" + its 1-based place in the table
  std::string type_symbol;           // one character: "-", "|", "#" here, others from the diagram rules
  TextArray members;                 // each folded item written by its terminal on the ∧ side
  TextArray sides;                   // "左"/"右" per three-terminal member (diagram rules only)
  double equivalent_resistance = 0;  // modes 1 and 2
  double width = 0;                  // mode 4, grid units
  double height = 0;                 // mode 4, grid units
  bool operator==(const PseudoComponent&) const = default;
};

// One solved branch.
struct SolveResult {
  std::string name;
  double potential_a = 0;  // ∧ end
  double potential_b = 0;  // ∨ end
  double current = 0;      // from the ∧ end to the ∨ end
  int flag = 0;            // 0 source solve, 1 the multimeter's ohmmeter solve
  bool operator==(const SolveResult&) const = default;
};

// An item removed as dangling while the diagram is folded (mode 4).
struct FreeItem {
  std::string name;  // its remaining terminal
  double width = 0;
  double height = 0;
  bool operator==(const FreeItem&) const = default;
};

// A current found for a real ideal meter.
struct MeterCurrent {
  std::string name;
  double current = 0;
};

using NodeGroupList = std::vector<NodeGroup>;
using PseudoTable = std::vector<PseudoComponent>;
using ComponentList = std::vector<Component>;
using SolveResultList = std::vector<SolveResult>;

// ---- what the rules and solves keep from call to call -------------------------

struct KeptWorkingSet;  // solver/working_set.cpp
// The working sets the rules run on, one per mode, each with its terminal
// texts: a caller that holds these and hands them to rule after rule spares
// loading the same groups again (the rules load the groups only when they are
// not what the set of their mode holds). Each solve and each fold of the
// diagram holds its own in its context; the rules without them start afresh.
struct KeptWorkingSets {
  std::vector<std::unique_ptr<KeptWorkingSet>> sets;
  KeptWorkingSets();
  KeptWorkingSets(KeptWorkingSets&&) noexcept;
  KeptWorkingSets& operator=(KeptWorkingSets&&) noexcept;
  ~KeptWorkingSets();
};

// Never a terminal: what opposite_terminal gives for a text without a ∧/∨ end.
inline constexpr const char* kNoTerminal = "※§※";

// ---- hooks filled by the rendering and window code -------------------------

struct SolverHooks {
  // Redraws the experiment area; after_solve 1 also composes the circuit hint
  // and writes the hint box. nullptr: the solver skips the redraw.
  void (*experiment_redraw)(int after_solve) = nullptr;
  // Writes a text into the hint box 实物提示超级编辑框. nullptr: skipped.
  void (*hint_box_text)(const std::string& text) = nullptr;
};
extern SolverHooks solver_hooks;

// ---- terminal names and node-group text helpers ------------------------------

std::string component_of_terminal(const std::string& terminal);
std::string opposite_terminal(const std::string& terminal);
void replace_terminals_in_node_group(NodeGroup& group, const std::string& old1 = {}, const std::string& new1 = {},
                                     const std::string& old2 = {}, const std::string& new2 = {},
                                     const std::string& old3 = {}, const std::string& new3 = {},
                                     const std::string& old4 = {}, const std::string& new4 = {},
                                     const std::string& old5 = {}, const std::string& new5 = {});
int is_three_terminal_end(const std::string& text);
void fill_text_array(TextArray& array, const std::string& t1 = {}, const std::string& t2 = {},
                     const std::string& t3 = {}, const std::string& t4 = {}, const std::string& t5 = {},
                     const std::string& t6 = {}, const std::string& t7 = {});
void collect_component_names(const NodeGroupList& node_groups, TextArray& names);
int text_array_contains(const TextArray& array, const std::string& text);

// ---- names of their own ---------------------------------------------------------
// The marks the solver and the diagram's fold read in terminal texts: 拟 (the
// records' names 拟组件N and 拟电源N), ※ (kNoTerminal, the far end of a text
// without an end mark), the three-terminal ends ○ ◎ ● and the halves' 左 and
// 右. The program's own ids hold none of them; a file may give a part any
// id, and a wire any end, these among them. The work then gives every part
// a name of its own, and each text joining terminals its part's, so that no
// part is taken for a record, a far end, a three-terminal end or another's
// half; a part's label stays its own.
enum class OwnMarks {
  kAll,
  kAllButRecords,  // 拟 kept: a test of the diagram's fold reaches the rules' ways with records' names
};
// The name of its own of an id: "_" after every 拟 and ※, and ○ ◎ ● 左 右
// written as ※ and a digit 1 to 5. It holds no mark but 拟 and ※, each with
// what the program never puts after it, and two ids keep two names; an id of
// no mark is its own name.
std::string own_name(std::string_view id, OwnMarks marks = OwnMarks::kAll);
bool holds_own_mark(std::string_view text, OwnMarks marks = OwnMarks::kAll);
// The id or text a name of its own (of all the marks) was made of, where it
// stands; a text of no ※ and no 拟, which every such name holds where it
// differs, is left as it is.
void read_back_own_name(std::string& text);
// Whether some part's id holds a mark.
bool ids_hold_own_marks(const ComponentList& parts, OwnMarks marks = OwnMarks::kAll);

// How a text joining terminals (a wire's end, a board node's) reads.
enum class TextReading {
  kItself,        // as it stands
  kRenamed,       // under a name of its own
  kJoinsNothing,  // a text without an end ∧ or ∨ is no terminal: its wire ends nowhere
};
// Texts joining terminals as the parts' names of their own read them. A
// part's terminal is its id and an end ∧ or ∨, or a half's end: a part's
// id, 左 or 右, and ∧ or ∨ (a rheostat's or a double-throw switch's; where
// the whole is no part's id, any part's). Its id is written under its own
// name, the half and the end as they stand. Any other text with such an end
// is the end of an item of no part: all its marks are written as an id's
// are, the 左 or 右 of a half of no part among them, so that it is never a
// half, a three-terminal end, a record or another part's end. A text
// without such an end joins nothing, as a free end does. Two texts keep two
// names, and a text of the program's own making reads as itself when no
// part's id holds a mark.
class OwnTerminalNames {
 public:
  // Of the parts as the file gave them. It reads the list and their ids
  // where they stand: they outlive it, and are renamed after the texts.
  explicit OwnTerminalNames(const ComponentList& parts, OwnMarks marks = OwnMarks::kAll);
  // Whether some part's id holds a mark.
  bool ids_marked() const { return ids_marked_; }
  // How the text reads; kRenamed puts its name of its own in `own`.
  TextReading read(std::string_view terminal, std::string& own) const;
  // Its name of its own: the text itself, or empty where it joins nothing.
  std::string operator()(const std::string& terminal) const;

 private:
  bool is_halved(std::string_view id) const;
  bool is_id(std::string_view text) const;
  const ComponentList& parts_;
  OwnMarks marks_;
  bool ids_marked_ = false;
  std::unordered_set<std::string_view> halved_;       // the ids of rheostats and double-throw switches
  mutable std::unordered_set<std::string_view> ids_;  // every part's, made when first asked
};

// ---- node groups from components and wires -----------------------------------

// From the experiment's wires and components.
void build_node_groups(const ExperimentState& circuit, int ideal_meter_flag, NodeGroupList& meter_node_groups,
                       NodeGroupList& node_groups);
void collect_wire_terminal_pairs(const std::vector<Wire>& wires, NodeGroupList& node_groups);
void merge_node_groups(NodeGroupList& node_groups);
void merge_node_groups(NodeGroupList& node_groups, KeptWorkingSets& kept);

// ---- pseudo components, modes, layout sizes --------------------------------------

int is_foldable_in_mode(const std::string& terminal, int mode, int include_multimeter);
double component_layout_width(const std::string& item, const PseudoTable& pseudo_table);
double component_layout_height(const std::string& item, const PseudoTable& pseudo_table);
double max_of_two_reals(double a, double b);

// ---- reduction rules -------------------------------------------------------------
// Modes: 1 source solve, 2 multimeter reading, 3 ideal-meter currents,
// 4 simplified diagram (pass an empty component list). Each returns 1 when
// it changed anything. Those with `kept` run on the working set of their
// mode kept there.

int reduce_series_chain(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                        PseudoTable& pseudo_table, int& pseudo_count);
int reduce_series_chain(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                        PseudoTable& pseudo_table, int& pseudo_count, KeptWorkingSets& kept);
int reduce_parallel_group(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                          PseudoTable& pseudo_table, int& pseudo_count);
int reduce_parallel_group(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                          PseudoTable& pseudo_table, int& pseudo_count, KeptWorkingSets& kept);
int reduce_bridge(NodeGroupList& node_groups, int mode, int include_multimeter, const ComponentList& components,
                  PseudoTable& pseudo_table, int& pseudo_count);
int reduce_dangling_components(NodeGroupList& node_groups, int mode, int include_multimeter, PseudoTable& pseudo_table,
                               int& pseudo_count, std::vector<FreeItem>* free_items = nullptr);
int reduce_dangling_components(NodeGroupList& node_groups, int mode, int include_multimeter, PseudoTable& pseudo_table,
                               int& pseudo_count, std::vector<FreeItem>* free_items, KeptWorkingSets& kept);
int drop_empty_node_groups(NodeGroupList& node_groups);

// ---- equivalent resistance ---------------------------------------------------------

int member_resistance(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                      double& value);
double equivalent_resistance(const ComponentList& components, const PseudoTable& pseudo_table, const TextArray& members,
                             const std::string& type_symbol);
double solve_bridge(double r1, double r2, double r3, double r4, double r5, double voltage = 0, double* u1 = nullptr,
                    double* u2 = nullptr, double* u3 = nullptr, double* u4 = nullptr, double* u5 = nullptr);

// ---- solves --------------------------------------------------------------------------

// The power supply 电源1 as the source solve sees it: solve_circuit copies its
// param1 (EMF, volts) and param2 (internal resistance, ohms) at the start of
// every run and hands them to the solve.
struct SourceValues {
  double source_emf = 0;
  double source_internal_resistance = 0;
};

void back_substitute(const ComponentList& components, const PseudoTable& pseudo_table, const std::string& item,
                     double potential_a, double potential_b, int flag, SolveResultList& results);
// The solves write their hint into circuit.solver_message (the source's
// short also sets circuit.source_shorted) and read the multimeter at
// circuit.multimeter_index; the lists they work on are handed in apart.
void solve_source_circuit(ExperimentState& circuit, const NodeGroupList& node_groups, ComponentList& components,
                          const SourceValues& source, SolveResultList& solve_results);
void solve_multimeter_reading(ExperimentState& circuit, const NodeGroupList& node_groups, ComponentList& components,
                              std::vector<Wire>& wires, SolveResultList& results);
void item_contains_source(const std::string& item, const ComponentList& components, const PseudoTable& pseudo_table,
                          int& found);
// The currents of the ideal ammeters, galvanometers and the multimeter on a
// current range, from the source solve's results. Returns 0 when they would
// take more than `limit` steps past their linear part (see SolveWork): then
// circuit.solver_message says the circuit is beyond the solver and no meter
// gets a current. `steps` is set to what they take, or would.
int solve_ideal_meter_currents(ExperimentState& circuit, const NodeGroupList& meter_node_groups,
                               ComponentList& components, const SolveResultList& solve_results);
int solve_ideal_meter_currents(ExperimentState& circuit, const NodeGroupList& meter_node_groups,
                               ComponentList& components, const SolveResultList& solve_results, KeptWorkingSets& kept,
                               uint64_t limit, uint64_t& steps);
void short_other_ideal_items(const std::string& item, const TextArray& ideal_items, const NodeGroupList& groups,
                             NodeGroupList& result);
void short_other_ideal_items(const std::string& item, const TextArray& ideal_items, const NodeGroupList& groups,
                             NodeGroupList& result, KeptWorkingSets& kept);
void distribute_ideal_current(const std::string& item, double current, const PseudoTable& pseudo_table,
                              std::vector<MeterCurrent>& meter_currents);

// ---- node potentials and diode conduction ---------------------------------------------

void build_potential_groups(const SolveResultList& solve_results, const ComponentList& components,
                            const NodeGroupList& node_groups, NodeGroupList& potential_groups);
int measure_open_voltages(const NodeGroupList& potential_groups, ComponentList& components,
                          const SolveResultList& solve_results, int mode);

// ---- appliance and meter states ----------------------------------------------------------

void update_appliance_states(const SolveResultList& solve_results, ComponentList& components);
int lamp_level(double rated_voltage, double potential_a, double potential_b, int state);
void update_bell_state(int index, ComponentList& components, double potential_a, double potential_b);
void update_motor_state(int index, ComponentList& components, double potential_a, double potential_b);

// ---- the driver ------------------------------------------------------------------------

// The work of the steps of a solve that can grow faster than the circuit,
// counted in steps, never in time, so that whether a circuit is beyond the
// solver does not depend on the machine.
struct SolveWork {
  // The ideal meters' currents past their linear part: groups taken, links
  // read and terms added where a current is summed over an order found
  // again or over the groups left of a far side, and, where the graph of the
  // groups does not stand for them, the estimate of the shorting (items x
  // (items + results) x (groups + terminals)), made before it starts.
  uint64_t meter_steps = 0;
  // The solves again after lamps burn: each costs the circuit's parts and
  // wires once for every solve of the source it makes at most (two with the
  // diode, twice that with the temperature-dependent lamp), counted before
  // it starts.
  uint64_t resolve_steps = 0;
};
// The most a solve spends on each, a fraction of a second of work: past it
// the solve says the circuit is beyond it rather than keep the user
// waiting. The meters' is far above what the currents of any circuit the
// solver handled in a minute before took (parts named like records aside);
// the re-solves' lets a bank of some 2,200 lamps burn one by one.
inline constexpr SolveWork kSolveLimits{180'000'000, 15'000'000};

// The work of a run that the kept context and the parallel rule's lists of
// candidates keep in proportion to the circuit, counted as SolveWork counts
// its steps, for the benchmarks and the tests (no limit reads it): the texts
// the run made (a context that kept a circuit's texts makes none for it
// again), and what the source solve's parallel rule read looking for
// partners (WorkingSet::pair_reads).
struct SolveCounts {
  uint64_t texts_made = 0;
  uint64_t pair_reads = 0;
};

struct SolveGroups;  // solver/solve_driver.cpp
// What solve_circuit keeps from one run to the next: the node groups with
// their terminal texts and the source solve's working set (a drag re-solves
// the same circuit, whose texts are then known and whose groups reuse their
// room), and the working sets of the other solves. Whoever solves an
// experiment again and again holds one and hands it to every run; one
// context serves one solve at a time.
struct SolveContext {
  std::unique_ptr<SolveGroups> groups;
  KeptWorkingSets working_sets;
  SolveWork limits = kSolveLimits;  // a test may lower them
  SolveWork spent;                  // what the last run spent
  SolveCounts counted;              // what the last run did
  SolveContext();
  SolveContext(SolveContext&&) noexcept;
  SolveContext& operator=(SolveContext&&) noexcept;
  ~SolveContext();
};

// Recomputes every result field of circuit.components from the circuit's
// lists and ends with the redraw hook. Not re-entrant for one
// context. The experiment area's solve_circuit() (experiment_view/view.h)
// hands over the model's experiment and the context it keeps.
void solve_circuit(ExperimentState& circuit, SolveContext& context);
