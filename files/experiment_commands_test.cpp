#include "files/experiment_commands.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "model/model.h"
#include "base/gbk.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "files/testdata/permission_bits_held.h"
#include "files/testdata/test_folder.h"
#include "platform/cipher.h"
#include "platform/file_io.h"
#include "platform/testdata/planted_link.h"
#include "platform/testdata/file_size_limit.h"
#include "solver/solver.h"
#include "solver/solver_messages.h"
#include "solver/testdata/probe_runs.h"
#include "model/testdata/record_printers.h"

namespace {

std::vector<std::string> calls;
std::vector<FileDialogRequest> dialogs;
std::string dialog_answer;  // empty: the dialog is cancelled

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    calls.clear();
    dialogs.clear();
    dialog_answer.clear();
    last_file_message.clear();
    last_file_message_title.clear();
    file_hooks.file_dialog = [](const FileDialogRequest& request, std::string& path) {
      dialogs.push_back(request);
      path = dialog_answer;
      return dialog_answer.empty() ? 0 : 1;
    };
    file_hooks.solve_circuit = [] { calls.push_back("solve"); };
    file_hooks.reset_tool_to_select = [] { calls.push_back("select tool"); };
    file_hooks.select_power_supply_tool = [] { calls.push_back("power supply tool"); };
    file_hooks.before_clear_experiment = [] { calls.push_back("before clear"); };
    file_hooks.after_clear_experiment = [] { calls.push_back("after clear"); };
    file_hooks.clear_hand_drawing_board = [] {
      calls.push_back("clear board");
      board = BoardState{};
    };
    file_hooks.reset_board_tool_to_select = [] { calls.push_back("board select tool"); };
    file_hooks.redraw_hand_drawing_board = [] { calls.push_back("redraw board"); };
  }
  void TearDown() override {
    file_hooks.file_dialog = nullptr;
    file_hooks.solve_circuit = file_hooks.reset_tool_to_select = file_hooks.select_power_supply_tool = nullptr;
    file_hooks.before_clear_experiment = file_hooks.after_clear_experiment = nullptr;
    file_hooks.clear_hand_drawing_board = file_hooks.reset_board_tool_to_select = file_hooks.redraw_hand_drawing_board =
        nullptr;
  }

  static void put_resistor(const std::string& id) {
    Component c;
    c.id = id;
    c.kind = "电阻";
    c.label = "R1";
    c.label_is_ascii = 1;
    c.picture = 25;
    c.reading = 0;
    experiment.components.push_back(c);
  }

  TestFolder folder_;
};

TEST_F(FileCommandsTest, DialogsCarryTheirTitlesExtensionsAndFilters) {
  open_experiment_file(1);
  open_experiment_file(2);
  EXPECT_EQ(save_experiment_file(1), 0);
  EXPECT_EQ(save_experiment_file(2), 0);
  ASSERT_EQ(dialogs.size(), 4u);
  struct Expected {
    int kind;
    const char* title;
    const char* extension;
    const char* filter;
  };
  const Expected expected[] = {
      {1, "打开实验文件：", "aie", "电路实验文件(*.aie)|*.aie"},
      {1, "打开手绘文件：", "aip", "电路实验文件(*.aip)|*.aip"},
      {2, "保存实验文件：", "aie", "电路实验文件(*.aie)|*.aie"},
      {2, "保存手绘文件：", "aip", "电路手绘文件(*.aip)|*.aip"},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(dialogs[i].kind, expected[i].kind);
    EXPECT_EQ(dialogs[i].title, expected[i].title);
    EXPECT_EQ(dialogs[i].default_extension, expected[i].extension);
    EXPECT_EQ(dialogs[i].filter, expected[i].filter);
    EXPECT_EQ(dialogs[i].initial_name, "");
  }
  EXPECT_TRUE(calls.empty()) << "a cancelled dialog changes nothing";
}

TEST_F(FileCommandsTest, SaveAndOpenGiveTheExperimentBack) {
  put_resistor("电阻1");
  experiment.arrows = {Arrow{0, 1, 2, 3, 4, 5, 6, 7}};
  ExperimentState saved = experiment;
  dialog_answer = folder_.path("实验一.aie");
  ASSERT_EQ(save_experiment_file(1), 1);
  std::string bytes;
  ASSERT_EQ(read_whole_file(dialog_answer, bytes), 1);
  EXPECT_EQ(bytes.find("电阻"), std::string::npos) << "the file is enciphered";

  experiment.components.clear();
  put_resistor("电阻9");
  experiment.serial_counters[kSlotResistor] = 9;
  calls.clear();
  open_experiment_file(1);
  EXPECT_TRUE(same_records(experiment.components, saved.components));
  EXPECT_TRUE(same_records(experiment.arrows, saved.arrows));
  EXPECT_EQ(experiment.serial_counters[kSlotResistor], 1) << "the old experiment is gone";
  EXPECT_EQ(calls, (std::vector<std::string>{"before clear", "after clear", "select tool", "solve"}));
  EXPECT_EQ(last_file_message, "");
}

// A file whose texts the solve reads under names of their own, with the
// multimeter's probes on each kind of dial (probe_runs): opened, solved as
// the program solves it and saved again, the new file holds the wires the
// solve leaves, each text as the first file gave it.
class ProbeRunFiles : public FileCommandsTest, public ::testing::WithParamInterface<testing_circuit::ProbeRun> {};

TEST_P(ProbeRunFiles, ASolveBetweenTheOpenAndTheSaveKeepsTheWiresTexts) {
  const testing_circuit::ProbeRun& run = GetParam();
  testing_circuit::put_probe_run(run);
  dialog_answer = folder_.path("探针.aie");
  ASSERT_EQ(save_experiment_file(1), 1);
  file_hooks.solve_circuit = [] {
    SolveContext context;
    solve_circuit(experiment, context);
  };
  open_experiment_file(1);
  EXPECT_EQ(experiment.solver_message, kClosedCircuitMessage);
  dialog_answer = folder_.path("再存.aie");
  ASSERT_EQ(save_experiment_file(1), 1);
  std::string text;
  const char* refusal = nullptr;
  ASSERT_EQ(read_experiment_file(dialog_answer, kExperimentFile, text, refusal), 1);
  testing_circuit::expect_wire_ends(read_file_text(text, kExperimentFile).records.wires, run.left);
}

INSTANTIATE_TEST_SUITE_P(EveryDial, ProbeRunFiles, ::testing::ValuesIn(testing_circuit::probe_runs()),
                         [](const ::testing::TestParamInfo<testing_circuit::ProbeRun>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(FileCommandsTest, HandDrawingsGoToTheBoardOnly) {
  board.board_elements = {Component{}};
  board.board_elements[0].id = "电源1";
  board.board_elements[0].kind = "电源";
  board.board_elements[0].reading = 0;
  board.board_elements[0].label_is_ascii = 1;
  BoardState saved = board;
  dialog_answer = folder_.path("图.aip");
  ASSERT_EQ(save_experiment_file(2), 1);
  board = BoardState{};
  put_resistor("电阻1");
  open_experiment_file(2);
  EXPECT_TRUE(same_records(board.board_elements, saved.board_elements));
  EXPECT_EQ(experiment.components.size(), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"clear board", "board select tool", "redraw board"}));
}

// Each refusal names its cause: a damaged file, no file of the name, a name
// too long for the system. A folder, or a file of ours that may not be read
// (its mode 000 binds the administrator too while the cases run), under a
// Chinese name is there, not missing: it is told as a file that cannot be read.
TEST_F(FileCommandsTest, AnUnusableFileLeavesTheModelAsItWas) {
  put_resistor("电阻1");
  ASSERT_EQ(write_experiment_file(folder_.path("good.aie"), 1, "电阻7■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R7■25■5.7■‖"),
            1);
  std::string bytes;
  ASSERT_EQ(read_whole_file(folder_.path("good.aie"), bytes), 1);
  ASSERT_EQ(write_whole_file(folder_.path("读不出.aie"), bytes), 1);
  bytes[bytes.size() / 2] ^= 0x20;
  ASSERT_EQ(write_whole_file(folder_.path("damaged.aie"), bytes), 1);
  ASSERT_EQ(write_whole_file(folder_.path("plain.aie"), "电阻7■电阻■0■0■‖"), 1);
  ASSERT_EQ(::mkdir(to_utf8(folder_.path("文件夹.aie")).c_str(), 0755), 0);
  ASSERT_EQ(::chmod(to_utf8(folder_.path("读不出.aie")).c_str(), 0), 0);
  const PermissionBitsHeld held;
  const bool unreadable = PermissionBitsHeld::cannot_read(to_utf8(folder_.path("读不出.aie")));
  ExperimentState before = experiment;
  const std::string damaged = "无法打开这个文件：它读不出来，或者不是本程序保存的文件，或者已经损坏。";
  const std::string no_such_file = "无法打开这个文件：没有这个名字的文件。请检查文件名和它所在的文件夹。";
  const std::string too_long = "文件名太长，系统存不下这样长的名字，所以没有打开。请检查文件名是否写对了。";
  const std::pair<std::string, const std::string&> cases[] = {{"damaged.aie", damaged},
                                                              {"plain.aie", damaged},
                                                              {"missing.aie", no_such_file},
                                                              {std::string(252, 'n') + ".aie", too_long},
                                                              // there under Chinese names, but not to be read
                                                              {"文件夹.aie", damaged},
                                                              {"读不出.aie", damaged}};
  for (const auto& [name, message] : cases) {
    if (name == "读不出.aie" && !unreadable) continue;
    last_file_message.clear();
    dialog_answer = folder_.path(name);
    open_experiment_file(1);
    EXPECT_EQ(last_file_message, message) << name;
    EXPECT_EQ(last_file_message_title, "提示");
    EXPECT_TRUE(same_records(experiment.components, before.components)) << name;
    EXPECT_TRUE(calls.empty()) << name;
  }
  if (!unreadable) GTEST_SKIP() << "a file of mode 000 can be read here: the unreadable file is not tried";
}

// Where there was no file, the message does not speak of one being kept.
TEST_F(FileCommandsTest, AFailedSaveOfANewFileSaysOnlyThat) {
  put_resistor("电阻1");
  dialog_answer = folder_.path("no_such_folder/x.aie");
  EXPECT_EQ(save_experiment_file(1), 0);
  EXPECT_EQ(last_file_message, kNewFileSaveFailedMessage);
  EXPECT_EQ(last_file_message_title, "提示");

  // A folder where the file should be is no file to save: refused, the folder stays.
  last_file_message.clear();
  dialog_answer = folder_.path("");
  EXPECT_EQ(save_experiment_file(1), 0);
  EXPECT_EQ(last_file_message, kNotAFileMessage);
}

// GBK of n characters 电 (three bytes each in the system's UTF-8) and then `tail`.
std::string chinese_name(int n, const std::string& tail) {
  std::string name;
  for (int i = 0; i < n; ++i) name += "电";
  return name + tail;
}

// The system holds names of 255 bytes of UTF-8: 84 Chinese characters and
// the ending are 256, refused with their own message before anything is
// written, for experiments and hand drawings alike; 255 are saved.
TEST_F(FileCommandsTest, ANameTooLongForTheSystemIsRefusedBeforeAnythingIsWritten) {
  const std::string native = to_utf8(folder_.path(""));
  ASSERT_EQ(::pathconf(native.c_str(), _PC_NAME_MAX), 255) << "the edges below are for names of 255 bytes";
  put_resistor("电阻1");
  const auto entries = [&native] { return std::distance(std::filesystem::directory_iterator(native), {}); };
  for (int type : {1, 2}) {
    const std::string ending = type == 1 ? ".aie" : ".aip";
    const auto saved = entries();
    last_file_message.clear();
    dialog_answer = folder_.path(chinese_name(84, ending));
    EXPECT_EQ(save_experiment_file(type), 0);
    EXPECT_EQ(last_file_message, kNameTooLongFileMessage);
    EXPECT_EQ(last_file_message_title, "提示");
    EXPECT_EQ(entries(), saved) << "nothing is written";

    last_file_message.clear();
    dialog_answer = folder_.path(chinese_name(83, "ab" + ending));
    EXPECT_EQ(save_experiment_file(type), 1);
    EXPECT_EQ(last_file_message, "");
    EXPECT_TRUE(std::filesystem::exists(to_utf8(dialog_answer)));
  }
}

// A name may pass and the system still refuse the write for a name's length
// (here the one a link names): that is what the message says, not the
// folder or the disk.
TEST_F(FileCommandsTest, AWriteRefusedForANamesLengthSaysTheNameIsTooLong) {
  const std::string native = to_utf8(folder_.path(""));
  std::filesystem::create_symlink(std::string(300, 'x') + ".aie", native + "link.aie");
  put_resistor("电阻1");
  dialog_answer = folder_.path("link.aie");
  EXPECT_EQ(save_experiment_file(1), 0);
  EXPECT_EQ(last_file_message, kNameTooLongFileMessage);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(native), {}), 1) << "the link alone";

  int error = 0;
  EXPECT_EQ(write_experiment_file(folder_.path(chinese_name(84, ".aie")), 1, "电阻", &error), 0);
  EXPECT_EQ(error, ENAMETOOLONG);
  EXPECT_EQ(write_failure(error, kNewFileSaveFailedMessage), kNameTooLongFileMessage);
  EXPECT_EQ(write_failure(ENOSPC, kSaveFailedMessage), kSaveFailedMessage);
  EXPECT_EQ(write_failure(0, kNewFileSaveFailedMessage), kNewFileSaveFailedMessage);
}

// A name that no file can be saved under (a pipe, a device directly or
// through a link, a folder, or a name ending in a slash, which names a folder
// even where there is none) is refused with its own message before anything
// is written, for experiments and hand drawings alike, and what stands there
// stays; the pipe is never opened, so nothing waits on it.
TEST_F(FileCommandsTest, ANameThatIsNoFileIsRefusedWithItsOwnMessage) {
  const std::string native = to_utf8(folder_.path(""));
  ASSERT_EQ(::mkfifo((native + to_utf8("管道.aie")).c_str(), 0644), 0);
  ASSERT_EQ(::mkdir((native + to_utf8("文件夹")).c_str(), 0755), 0);
  std::filesystem::create_symlink("/dev/zero", native + to_utf8("零.aie"));
  put_resistor("电阻1");
  for (const std::string& name : {folder_.path("管道.aie"), std::string("/dev/null"), folder_.path("零.aie"),
                                  folder_.path("文件夹"), folder_.path("新文件夹/")}) {
    for (int type : {1, 2}) {
      last_file_message.clear();
      dialog_answer = name;
      EXPECT_EQ(save_experiment_file(type), 0) << to_utf8(name);
      EXPECT_EQ(last_file_message, kNotAFileMessage) << to_utf8(name);
      EXPECT_EQ(last_file_message_title, "提示");
    }
  }
  struct stat info {};
  ASSERT_EQ(::lstat((native + to_utf8("管道.aie")).c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_TRUE(std::filesystem::is_empty(native + to_utf8("文件夹")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(native), {}), 3) << "nothing is made";
}

// The program may run as the administrator, who may write any file; a file
// marked read-only for its owner is refused all the same, and kept.
TEST_F(FileCommandsTest, AReadOnlyFileIsNotSavedOver) {
  put_resistor("电阻1");
  dialog_answer = folder_.path("只读.aie");
  ASSERT_EQ(save_experiment_file(1), 1);
  std::string before;
  ASSERT_EQ(read_whole_file(dialog_answer, before), 1);
  const std::string native = to_utf8(dialog_answer);
  ASSERT_EQ(::chmod(native.c_str(), 0444), 0);
  put_resistor("电阻2");
  EXPECT_EQ(save_experiment_file(1), 0);
  EXPECT_EQ(last_file_message, kReadOnlyFileMessage);
  EXPECT_EQ(last_file_message_title, "提示");
  std::string after;
  ASSERT_EQ(read_whole_file(dialog_answer, after), 1);
  EXPECT_EQ(after, before);
  struct stat info {};
  ASSERT_EQ(::stat(native.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
}

// A link that another user planted in a shared folder, as the file's name or
// as a folder of its path standing for someone else's own folder: refused
// with its own message, and the file the link leads to stays as it was.
TEST_F(FileCommandsTest, ALinkAnotherUserPlantedIsNotSavedThrough) {
  struct Case {
    const char* link;    // planted in shared/
    const char* target;  // the folder's file or folder the link stands for
    const char* saved;   // the name the dialog gives
    const char* kept;    // the file that must stay as it was
  };
  const Case cases[] = {
      {"实验.aie", "secret", "shared/实验.aie", "secret"},
      {"maldir", "她的", "shared/maldir/实验.aie", "她的/实验.aie"},
  };
  ASSERT_EQ(::mkdir(to_utf8(folder_.path("她的")).c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(to_utf8(folder_.path("shared")).c_str(), 0755), 0);
  put_resistor("电阻1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    ASSERT_EQ(write_whole_file(folder_.path(c.kept), "hers"), 1);
    if (!plant_other_users_link(to_utf8(folder_.path("shared")), to_utf8(c.link), to_utf8(folder_.path(c.target))))
      GTEST_SKIP() << "only the administrator may give a link another owner";
    for (int type : {1, 2}) {
      last_file_message.clear();
      dialog_answer = folder_.path(c.saved);
      EXPECT_EQ(save_experiment_file(type), 0);
      EXPECT_EQ(last_file_message, kPlantedLinkFileMessage);
      EXPECT_EQ(last_file_message_title, "提示");
    }
    std::string after;
    ASSERT_EQ(read_whole_file(folder_.path(c.kept), after), 1);
    EXPECT_EQ(after, "hers");
  }
}

// In a sticky shared folder only a file's owner, the folder's owner or the
// administrator may replace the file. Anyone else (here nobody, saving a
// file of the administrator's that everyone may write) is told so before
// anything is written, and the old file stays; a file of the saver's own in
// the same folder is saved and saved over as before. The child's exit code
// has a bit for each fault.
TEST_F(FileCommandsTest, AnotherUsersFileInASharedFolderIsNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
  ASSERT_EQ(::chmod(to_utf8(folder_.path("")).c_str(), 0755), 0);
  const std::string shared = to_utf8(folder_.path("shared"));
  ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  for (const char* name : {"shared/实验.aie", "shared/手绘.aip"}) {
    ASSERT_EQ(write_whole_file(folder_.path(name), "root's"), 1);
    ASSERT_EQ(::chmod(to_utf8(folder_.path(name)).c_str(), 0666), 0);
  }
  put_resistor("电阻1");
  pid_t child = ::fork();
  if (child == 0) {
    ::alarm(20);
    if (::setegid(65534) != 0 || ::seteuid(65534) != 0) ::_exit(64);
    int code = 0;
    for (int type : {1, 2}) {
      last_file_message.clear();
      dialog_answer = folder_.path(type == 1 ? "shared/实验.aie" : "shared/手绘.aip");
      if (save_experiment_file(type) != 0) code |= 1;
      if (last_file_message != kOtherUsersFileMessage) code |= 2;
      dialog_answer = folder_.path("shared/自己的.aie");
      if (save_experiment_file(type) != 1 || save_experiment_file(type) != 1) code |= 4;
    }
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (const char* name : {"shared/实验.aie", "shared/手绘.aip"}) {
    std::string after;
    ASSERT_EQ(read_whole_file(folder_.path(name), after), 1);
    EXPECT_EQ(after, "root's") << name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 3) << "no temporary is left";
}

// A save would split a file from its other names: refused with its own
// message, and both names keep the old content.
TEST_F(FileCommandsTest, AFileWithOtherNamesIsNotSavedOver) {
  put_resistor("电阻1");
  dialog_answer = folder_.path("一.aie");
  ASSERT_EQ(save_experiment_file(1), 1);
  std::string before;
  ASSERT_EQ(read_whole_file(dialog_answer, before), 1);
  ASSERT_EQ(::link(to_utf8(dialog_answer).c_str(), to_utf8(folder_.path("二.aie")).c_str()), 0);
  put_resistor("电阻2");
  EXPECT_EQ(save_experiment_file(1), 0);
  EXPECT_EQ(last_file_message, kOtherNamesFileMessage);
  EXPECT_EQ(last_file_message_title, "提示");
  std::string after;
  ASSERT_EQ(read_whole_file(folder_.path("二.aie"), after), 1);
  EXPECT_EQ(after, before);
  ASSERT_EQ(read_whole_file(dialog_answer, after), 1);
  EXPECT_EQ(after, before);
}

// Opening the other type's file would put a hand drawing's records into the
// experiment or the other way round: refused, and nothing is emptied.
TEST_F(FileCommandsTest, AFileOfTheOtherTypeIsRefused) {
  put_resistor("电阻1");
  dialog_answer = folder_.path("实验.aie");
  ASSERT_EQ(save_experiment_file(1), 1);
  board.board_elements = experiment.components;
  board.board_wires = {Wire{3, {{1, 2}, {1, 4}}, 0, "", ""}};
  dialog_answer = folder_.path("手绘.aip");
  ASSERT_EQ(save_experiment_file(2), 1);

  put_resistor("电阻2");
  board.board_elements[0].id = "电阻9";
  const ExperimentState experiment_before = experiment;
  const BoardState board_before = board;
  calls.clear();
  dialog_answer = folder_.path("手绘.aip");
  open_experiment_file(1);
  EXPECT_EQ(last_file_message, kHandDrawingNotExperimentMessage);
  EXPECT_EQ(last_file_message_title, "提示");
  dialog_answer = folder_.path("实验.aie");
  open_experiment_file(2);
  EXPECT_EQ(last_file_message, kExperimentNotHandDrawingMessage);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(same_records(experiment.components, experiment_before.components));
  EXPECT_TRUE(same_records(board.board_elements, board_before.board_elements));
  EXPECT_TRUE(same_records(board.board_wires, board_before.board_wires));

  // Each opens as its own type.
  last_file_message.clear();
  open_experiment_file(1);
  EXPECT_EQ(last_file_message, "");
  EXPECT_EQ(experiment.components.size(), 1u);
}

TEST_F(FileCommandsTest, ASaveThatBreaksOffKeepsTheOlderExperimentFileOpenable) {
  put_resistor("电阻1");
  ExperimentState first = experiment;
  dialog_answer = folder_.path("实验.aie");
  ASSERT_EQ(save_experiment_file(1), 1);

  // A bigger experiment whose write breaks off part-way (a file-size limit
  // stops it even for root), saved over the same name.
  for (int i = 2; i <= 200; ++i) put_resistor("电阻" + std::to_string(i));
  int saved = 1;
  {
    const FileSizeLimit limit(200);
    ASSERT_TRUE(limit.set());
    saved = save_experiment_file(1);
  }
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(last_file_message, kSaveFailedMessage);

  last_file_message.clear();
  open_experiment_file(1);
  EXPECT_EQ(last_file_message, "");
  EXPECT_TRUE(same_records(experiment.components, first.components)) << "the older file is whole";
}

TEST_F(FileCommandsTest, ClearExperimentResetsOneExperimentsState) {
  put_resistor("电阻1");
  experiment.wires = {Wire{}};
  experiment.annotations = {Annotation{}};
  experiment.arrows = {Arrow{}};
  experiment.serial_counters.fill(3);
  experiment.multimeter_index = 1;
  experiment.selected_component = 1;
  experiment.toolbox_scroll = 2;
  experiment.circuit_hint = kClosedCircuitMessage;
  experiment.source_shorted = experiment.solving = experiment.bell_sound_on = 1;
  experiment.thermal_lamp_present = 1;
  mouse.press_active = mouse.wire_drawing = mouse.probe_dragged = 1;
  mouse.canvas_drag_points = {Point{1, 2}};
  mouse.canvas_drag_state.component_drag = 1;
  instruments.meter_window1_open = instruments.meter_window2_open = 1;
  instruments.resistance_box_window_open = instruments.multimeter_window_open = 1;
  instruments.meter_window_slot = 2;
  instruments.meter_window1_component = "理想电流表1";
  instruments.meter_window2_component = "理想电压表1";
  instruments.resistance_box_id = "电阻箱1";
  // Kept: the tool, colour, hint flag, preferences and the board.
  experiment.current_tool = "导线";
  experiment.drawing_colour = 255;
  experiment.hint_hidden = 1;
  prefs.meters_need_zeroing = 1;
  board.board_elements = {Component{}};

  start_new_experiment();
  EXPECT_EQ(calls, (std::vector<std::string>{"before clear", "after clear", "power supply tool"}));
  EXPECT_TRUE(experiment.components.empty() && experiment.wires.empty());
  EXPECT_TRUE(experiment.annotations.empty() && experiment.arrows.empty());
  for (int slot = 0; slot <= 18; ++slot) EXPECT_EQ(experiment.serial_counters[slot], 0);
  EXPECT_EQ(experiment.multimeter_index, 0);
  EXPECT_EQ(experiment.selected_component, 0);
  EXPECT_EQ(experiment.toolbox_scroll, 0);
  EXPECT_EQ(experiment.circuit_hint, "");
  EXPECT_EQ(experiment.source_shorted + experiment.solving + experiment.bell_sound_on, 0);
  EXPECT_EQ(experiment.thermal_lamp_present, 0);
  EXPECT_EQ(mouse.press_active + mouse.wire_drawing + mouse.probe_dragged, 0);
  EXPECT_TRUE(mouse.canvas_drag_points.empty());
  EXPECT_EQ(mouse.canvas_drag_state.component_drag, 0);
  EXPECT_EQ(instruments.meter_window1_open + instruments.meter_window2_open, 0);
  EXPECT_EQ(instruments.resistance_box_window_open + instruments.multimeter_window_open, 0);
  EXPECT_EQ(instruments.meter_window_slot, 0);
  EXPECT_EQ(instruments.meter_window1_component + instruments.meter_window2_component, "");
  EXPECT_EQ(instruments.resistance_box_id, "");
  EXPECT_EQ(experiment.current_tool, "导线");
  EXPECT_EQ(experiment.drawing_colour, 255);
  EXPECT_EQ(experiment.hint_hidden, 1);
  EXPECT_EQ(prefs.meters_need_zeroing, 1);
  EXPECT_EQ(board.board_elements.size(), 1u);
}

TEST_F(FileCommandsTest, WithoutWindowsTheCommandsStillWork) {
  TearDown();  // every hook null
  put_resistor("电阻1");
  EXPECT_EQ(save_experiment_file(1), 0) << "no dialog, no save";
  start_new_experiment();
  open_experiment_file(1);
  EXPECT_TRUE(experiment.components.empty());
}

}  // namespace
