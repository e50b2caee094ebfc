// Guards of the stored file format: committed sample files that must keep
// opening, a golden text written byte for byte, and damaged files refused.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/model.h"
#include "base/gbk.h"
#include "files/experiment_commands.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "files/sample_model.h"
#include "files/testdata/test_folder.h"
#include "platform/cipher.h"
#include "platform/file_io.h"
#include "model/testdata/record_printers.h"

namespace {

std::string sample_path(const char* name) { return from_utf8(MARVOLANT_TESTDATA) + "/" + name; }

class FileGuardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_global_data();
    file_hooks.message = nullptr;
    file_hooks.meter_zeroing_menu = nullptr;
    last_file_message.clear();
    last_file_message_title.clear();
  }
  void TearDown() override { file_hooks.file_dialog = nullptr; }
};

// The committed files were enciphered once; a change of the pass phrase, the
// key derivation, the cipher or the container layout stops them opening.
TEST_F(FileGuardsTest, TheCommittedSampleExperimentStillOpens) {
  std::string text;
  const char* refusal = nullptr;
  ASSERT_EQ(read_experiment_file(sample_path("sample.aie"), kExperimentFile, text, refusal), 1)
      << "sample.aie no longer deciphers";
  parse_experiment_text(text, kExperimentFile);

  const std::vector<std::string> ids = {"电源1",       "开关1",       "电阻1",   "变阻器1",  "电灯1",
                                        "理想电流表1", "理想电压表2", "多用表1", "电热烧瓶1"};
  ASSERT_EQ(experiment.components.size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(experiment.components[i].id, ids[i]);
  const Component& source = experiment.components[0];
  EXPECT_EQ(source.kind, "电源");
  EXPECT_EQ(source.state, 4);
  EXPECT_EQ(source.param1, 6) << "four dry cells of 1.5 V each, as the file was saved";
  EXPECT_EQ((Point{source.x, source.y}), (Point{60, 300}));
  const Component& rheostat = experiment.components[3];
  EXPECT_EQ(rheostat.state, 37);
  EXPECT_EQ(rheostat.param2, 50);
  EXPECT_EQ(rheostat.param3, 18.5);
  EXPECT_EQ(experiment.components[5].label, "A1");
  EXPECT_EQ(experiment.components[6].param1, 232.6);
  EXPECT_EQ(prefs.meters_need_zeroing, 1) << "the voltmeter carries a zero error";
  EXPECT_EQ(experiment.multimeter_index, 8);
  EXPECT_EQ(experiment.components[7].probe2_x, 777);
  EXPECT_EQ(experiment.serial_counters[kSlotVoltmeter], 2);

  ASSERT_EQ(experiment.wires.size(), 5u);
  EXPECT_TRUE(same_record(experiment.wires[0], Wire{0, {{120, 320}, {220, 320}}, 255, "电源1∧", "开关1∨"}));
  EXPECT_EQ(experiment.wires[2].end_b, "变阻器1左∧");
  EXPECT_EQ(experiment.wires[2].points.size(), 4u);
  EXPECT_TRUE(same_record(experiment.wires[4], Wire{0, {}, 65280, "电灯1∧", ""}));
  ASSERT_EQ(experiment.annotations.size(), 2u);
  EXPECT_EQ(experiment.annotations[0].text, "串联电路\r\nU=6V★I=?") << "an escaped text";
  EXPECT_EQ(experiment.annotations[1].text, "R1 = 5Ω");
  ASSERT_EQ(experiment.arrows.size(), 1u);
  EXPECT_EQ(experiment.arrows[0].dy, -60);

  // And the whole model, field by field, is the one the file was written from.
  ExperimentState read = experiment;
  init_global_data();
  fill_sample_experiment();
  EXPECT_TRUE(same_records(read.components, experiment.components));
  EXPECT_TRUE(same_records(read.wires, experiment.wires));
  EXPECT_TRUE(same_records(read.annotations, experiment.annotations));
  EXPECT_TRUE(same_records(read.arrows, experiment.arrows));
  EXPECT_TRUE(same_gbk_text(build_experiment_text(kExperimentFile), text))
      << "the text reads and writes back unchanged: the file was written with a flask's oil at room temperature, "
         "20 degrees";
}

TEST_F(FileGuardsTest, TheCommittedSampleHandDrawingStillOpens) {
  std::string text;
  const char* refusal = nullptr;
  ASSERT_EQ(read_experiment_file(sample_path("sample.aip"), kHandDrawingFile, text, refusal), 1)
      << "sample.aip no longer deciphers";
  parse_experiment_text(text, kHandDrawingFile);
  ASSERT_EQ(board.board_elements.size(), 4u);
  EXPECT_EQ(board.board_elements[0].id, "电源1");
  EXPECT_EQ(board.board_elements[3].id, "电灯2");
  EXPECT_EQ(board.board_elements[3].state, 3);
  EXPECT_EQ(board.board_elements[2].param2, 5);
  ASSERT_EQ(board.board_wires.size(), 3u);
  EXPECT_EQ(board.board_wires[2].id, 5);
  EXPECT_EQ(board.board_wire_counter, 5);
  ASSERT_EQ(board.board_nodes.size(), 3u);
  EXPECT_EQ(board.board_nodes[1].terminals, (std::vector<std::string>{"开关1∧", "电灯2∨"}));
  EXPECT_EQ(board.board_nodes[1].end_wire_ids, std::vector<int>{1});
  EXPECT_EQ(board.board_serial_counters[kSlotLamp], 2);
  EXPECT_TRUE(experiment.components.empty());

  BoardState read = board;
  init_global_data();
  fill_sample_board();
  EXPECT_TRUE(same_records(read.board_elements, board.board_elements));
  EXPECT_TRUE(same_records(read.board_wires, board.board_wires));
  EXPECT_TRUE(same_records(read.board_nodes, board.board_nodes));
  EXPECT_TRUE(same_records(read.board_annotations, board.board_annotations));
  EXPECT_TRUE(same_records(read.board_arrows, board.board_arrows));
}

// The committed files were written before files named their type; a hand
// drawing among them is still told apart by its nodes and refused as an
// experiment, with the experiment kept.
TEST_F(FileGuardsTest, TheCommittedHandDrawingIsNoExperiment) {
  fill_sample_experiment();
  const ExperimentState before = experiment;
  std::string text = "stale";
  const char* refusal = nullptr;
  EXPECT_EQ(read_experiment_file(sample_path("sample.aip"), kExperimentFile, text, refusal), 0);
  EXPECT_EQ(text, "");
  EXPECT_STREQ(refusal, kHandDrawingNotExperimentMessage);

  static std::string answer;
  answer = sample_path("sample.aip");
  file_hooks.file_dialog = [](const FileDialogRequest&, std::string& path) {
    path = answer;
    return 1;
  };
  open_experiment_file(kExperimentFile);
  EXPECT_EQ(last_file_message, kHandDrawingNotExperimentMessage);
  EXPECT_TRUE(same_records(experiment.components, before.components));
  EXPECT_TRUE(same_records(experiment.wires, before.wires));
}

// The committed experiment, too, names no type; its records (wires numbered
// 0, a multimeter, pictures that are no board shape codes) tell it apart, so
// it is refused on the board and the drawing is kept.
TEST_F(FileGuardsTest, TheCommittedExperimentIsNoHandDrawing) {
  fill_sample_board();
  const BoardState before = board;
  std::string text = "stale";
  const char* refusal = nullptr;
  EXPECT_EQ(read_experiment_file(sample_path("sample.aie"), kHandDrawingFile, text, refusal), 0);
  EXPECT_EQ(text, "");
  EXPECT_STREQ(refusal, kExperimentNotHandDrawingMessage);

  static std::string answer;
  answer = sample_path("sample.aie");
  file_hooks.file_dialog = [](const FileDialogRequest&, std::string& path) {
    path = answer;
    return 1;
  };
  open_experiment_file(kHandDrawingFile);
  EXPECT_EQ(last_file_message, kExperimentNotHandDrawingMessage);
  EXPECT_TRUE(same_records(board.board_elements, before.board_elements));
  EXPECT_TRUE(same_records(board.board_wires, before.board_wires));
  EXPECT_TRUE(same_records(board.board_nodes, before.board_nodes));
}

// A file of ours from a later release is not called damaged; a version byte
// no release writes is.
TEST_F(FileGuardsTest, ALaterVersionIsToldApartFromADamagedOne) {
  std::string sample;
  ASSERT_EQ(read_whole_file(sample_path("sample.aie"), sample), 1);
  TestFolder folder;
  const std::pair<int, const char*> cases[] = {
      {3, kNewerVersionFileMessage}, {9, kNewerVersionFileMessage}, {0, kUnreadableFileMessage},
      {10, kUnreadableFileMessage},  {255, kUnreadableFileMessage},
  };
  for (const auto& [version, message] : cases) {
    std::string bytes = sample;
    bytes[3] = static_cast<char>(version);
    const std::string path = folder.path("v" + std::to_string(version) + ".aie");
    ASSERT_EQ(write_whole_file(path, bytes), 1);
    std::string text = "stale";
    const char* refusal = nullptr;
    EXPECT_EQ(read_experiment_file(path, kExperimentFile, text, refusal), 0) << version;
    EXPECT_STREQ(refusal, message) << version;
    EXPECT_EQ(text, "");
  }
}

// A file far above the size any experiment has is refused by its size before
// a byte is read: read in a child that may use at most 512 MB (outside ASan
// builds) and is ended after 20 s, a reader that takes it in fails the test.
TEST_F(FileGuardsTest, AFileAboveTheLargestSizeIsRefusedUnread) {
  TestFolder folder;
  const std::string path = folder.path("big.aie");
  ASSERT_EQ(write_whole_file(path, "MVL\x02\x01"), 1);
  for (size_t size : {size_t{1} << 30, kLargestFileSize + 1}) {
    std::filesystem::resize_file(to_utf8(path), size);  // sparse: no disk is used
    pid_t child = ::fork();
    if (child == 0) {
#ifndef __SANITIZE_ADDRESS__
      struct rlimit memory {
        512u << 20, 512u << 20
      };
      ::setrlimit(RLIMIT_AS, &memory);
#endif
      ::alarm(20);
      try {
        std::string text;
        const char* refusal = nullptr;
        int result = read_experiment_file(path, kExperimentFile, text, refusal);
        ::_exit(result == 0 && refusal == kUnreadableFileMessage ? 0 : 1);
      } catch (...) {
        ::_exit(2);
      }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << size;
    EXPECT_EQ(WEXITSTATUS(status), 0) << size;
  }
}

// A power supply, a resistor and the wire between them, as the format lays
// them down: 18 fields and the 5.7 marker per component, five per wire, every
// field followed by its separator, every record by "‖".
TEST_F(FileGuardsTest, GoldenTextOfASmallCircuit) {
  Component source;
  source.id = "电源1", source.kind = "电源", source.label = "电源";
  source.state = 4, source.x = 60, source.y = 300, source.param1 = 6, source.param2 = 0.1;
  source.picture = 28;
  Component resistor;
  resistor.id = "电阻1", resistor.kind = "电阻", resistor.label = "R1";
  resistor.aux_state = 0, resistor.x = 200, resistor.y = -20, resistor.param2 = 5;
  resistor.param3 = 0.0000001, resistor.param4 = -2.5, resistor.params_hidden = 1, resistor.picture = 13;
  resistor.probe2_y = 7;
  resistor.current = 1.2, resistor.reading = 3;  // solve results are not written
  experiment.components = {source, resistor};
  experiment.wires = {Wire{0, {{120, 320}, {200, 320}}, 255, "电源1∧", "电阻1∨"}};

  const std::string golden =
      "电源1■电源■4■0■60■300■6■0.1■0■0■0■假■0■0■0■0■电源■28■5.7■‖"
      "电阻1■电阻■0■0■200■-20■0■5■1e-007■-2.5■0■真■0■0■0■7■R1■13■5.7■‖"
      "电源1∧⊙电阻1∨⊙120|320┇200|320┇⊙255⊙0⊙‖";
  // The same text as GBK bytes, so a change of the literals' encoding is seen too.
  const std::string golden_bytes =
      "\xB5\xE7\xD4\xB4"
      "1\xA1\xF6\xB5\xE7\xD4\xB4\xA1\xF6"
      "4\xA1\xF6"
      "0\xA1\xF6"
      "60\xA1\xF6"
      "300\xA1\xF6"
      "6\xA1\xF6"
      "0.1\xA1\xF6"
      "0\xA1\xF6"
      "0\xA1\xF6"
      "0\xA1\xF6\xBC\xD9\xA1\xF6"
      "0\xA1\xF6"
      "0\xA1\xF6"
      "0\xA1\xF6"
      "0\xA1\xF6\xB5\xE7\xD4\xB4\xA1\xF6"
      "28\xA1\xF6"
      "5.7\xA1\xF6\xA1\xAC"
      "\xB5\xE7\xD7\xE8"
      "1\xA1\xF6\xB5\xE7\xD7\xE8\xA1\xF6"
      "0\xA1\xF6"
      "0\xA1\xF6"
      "200\xA1\xF6"
      "-20\xA1\xF6"
      "0\xA1\xF6"
      "5\xA1\xF6"
      "1e-007\xA1\xF6"
      "-2.5\xA1\xF6"
      "0\xA1\xF6\xD5\xE6\xA1\xF6"
      "0\xA1\xF6"
      "0\xA1\xF6"
      "0\xA1\xF6"
      "7\xA1\xF6"
      "R1\xA1\xF6"
      "13\xA1\xF6"
      "5.7\xA1\xF6\xA1\xAC"
      "\xB5\xE7\xD4\xB4"
      "1\xA1\xC4\xA1\xD1\xB5\xE7\xD7\xE8"
      "1\xA1\xC5\xA1\xD1"
      "120|320\xA9\xAB"
      "200|320\xA9\xAB\xA1\xD1"
      "255\xA1\xD1"
      "0\xA1\xD1\xA1\xAC";
  ASSERT_EQ(golden, golden_bytes);
  EXPECT_TRUE(same_gbk_text(build_experiment_text(kExperimentFile), golden));
  EXPECT_EQ(build_experiment_text(kHandDrawingFile), "") << "the board is empty";

  init_global_data();
  std::string text = golden;
  parse_experiment_text(text, kExperimentFile);
  ASSERT_EQ(experiment.components.size(), 2u);
  EXPECT_EQ(experiment.components[1].param3, 0.0000001);
  EXPECT_EQ(experiment.components[1].y, -20);
  EXPECT_EQ(experiment.components[1].reading, 0);
  EXPECT_TRUE(
      same_records(experiment.wires, std::vector<Wire>{Wire{0, {{120, 320}, {200, 320}}, 255, "电源1∧", "电阻1∨"}}));
  EXPECT_TRUE(same_gbk_text(build_experiment_text(kExperimentFile), golden));
}

// Opening a damaged file shows the message and keeps the model as it was,
// whichever part of the file is hurt and whichever type is opened.
TEST_F(FileGuardsTest, DamagedFilesAreRefusedAndTheModelStays) {
  std::string sample;
  ASSERT_EQ(read_whole_file(sample_path("sample.aie"), sample), 1);
  const size_t size = sample.size();
  struct Damage {
    const char* name;
    std::string bytes;
  };
  auto flipped = [&](size_t at) {
    std::string b = sample;
    b[at] = static_cast<char>(b[at] ^ 0x01);
    return b;
  };
  const Damage damages[] = {
      {"flipped magic", flipped(0)},
      {"flipped version", flipped(3)},
      {"flipped salt", flipped(4)},
      {"flipped nonce", flipped(20)},
      {"flipped text", flipped(40)},
      {"flipped tag", flipped(size - 1)},
      {"cut by one byte", sample.substr(0, size - 1)},
      {"cut in half", sample.substr(0, size / 2)},
      {"header only", sample.substr(0, 32)},
      {"one byte more", sample + '\0'},
      {"empty", ""},
  };

  TestFolder folder;
  static std::string answer;
  file_hooks.file_dialog = [](const FileDialogRequest&, std::string& path) {
    path = answer;
    return 1;
  };
  for (int type : {kExperimentFile, kHandDrawingFile}) {
    init_global_data();
    fill_sample_experiment();
    fill_sample_board();
    ExperimentState experiment_before = experiment;
    BoardState board_before = board;
    for (const Damage& d : damages) {
      answer = folder.path(std::string(d.name) + (type == 1 ? ".aie" : ".aip"));
      ASSERT_EQ(write_whole_file(answer, d.bytes), 1) << d.name;
      last_file_message.clear();
      open_experiment_file(type);
      EXPECT_EQ(last_file_message, kUnreadableFileMessage) << d.name << " type " << type;
      EXPECT_EQ(last_file_message_title, "提示");
      EXPECT_TRUE(same_records(experiment.components, experiment_before.components)) << d.name;
      EXPECT_TRUE(same_records(experiment.wires, experiment_before.wires)) << d.name;
      EXPECT_TRUE(same_records(experiment.annotations, experiment_before.annotations)) << d.name;
      EXPECT_TRUE(same_records(board.board_elements, board_before.board_elements)) << d.name;
      EXPECT_TRUE(same_records(board.board_nodes, board_before.board_nodes)) << d.name;
    }
    // The intact file at the same place does open, so the refusals above were
    // the damage and not the way the file was offered.
    answer = sample_path(type == kExperimentFile ? "sample.aie" : "sample.aip");
    last_file_message.clear();
    open_experiment_file(type);
    EXPECT_EQ(last_file_message, "");
  }
}

// Whatever a file held, what was read is saved so that the next read gives
// the same: the older picture numbering must not push a picture past the bound
// of read integers, which the next read would cut back.
TEST_F(FileGuardsTest, AnOlderPictureNumberStaysWithinTheBound) {
  const std::string sixteen = "■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R1■";
  std::string text = "电阻1■电阻" + sixteen + "99999999999■‖电阻2■电阻" + sixteen + "999999999■‖";
  parse_experiment_text(text, kExperimentFile);
  ASSERT_EQ(experiment.components.size(), 2u);
  EXPECT_EQ(experiment.components[0].picture, 1000000000);
  EXPECT_EQ(experiment.components[1].picture, 1000000000);
  std::string saved = build_experiment_text(kExperimentFile);
  init_global_data();
  parse_experiment_text(saved, kExperimentFile);
  EXPECT_TRUE(same_gbk_text(build_experiment_text(kExperimentFile), saved));
}

}  // namespace
