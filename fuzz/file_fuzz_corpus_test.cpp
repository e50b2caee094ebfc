// Replays every input of the fuzz corpus through the fuzzer's own entry, so a
// crash or a faulty read the fuzzer once found stays fixed without a fuzzer,
// and checks that the entry reports what it must.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "diagram/builder/build_driver.h"
#include "diagram/drawer/draw_diagram_node.h"
#include "fuzz/file_fuzz_entry.h"
#include "platform/cipher.h"

namespace {

struct CorpusInput {
  std::string name;
  std::string bytes;
};

std::vector<CorpusInput> corpus_inputs() {
  std::vector<CorpusInput> inputs;
  for (const auto& entry : std::filesystem::directory_iterator(MARVOLANT_FUZZ_CORPUS)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.push_back({entry.path().filename().string(),
                      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return inputs;
}

TEST(FileFuzzCorpus, EveryInputIsReadSoundly) {
  std::vector<CorpusInput> inputs = corpus_inputs();
  ASSERT_GE(inputs.size(), 20u) << "the corpus is missing: " << MARVOLANT_FUZZ_CORPUS;
  std::set<int> selectors;
  int intact_files = 0;
  for (const CorpusInput& input : inputs) {
    const auto* data = reinterpret_cast<const uint8_t*>(input.bytes.data());
    EXPECT_EQ(run_file_fuzz_input(data, input.bytes.size()), "") << input.name;
    EXPECT_EQ(run_file_read_fuzz_input(data, input.bytes.size()), "") << input.name;
    if (input.bytes.empty()) continue;
    int selector = data[0] & (kFuzzHandDrawing | kFuzzEnciphered);
    selectors.insert(selector);
    std::string text;
    if ((selector & kFuzzEnciphered) && decipher_file_bytes(input.bytes.substr(1), text)) ++intact_files;
  }
  // Both file types by both paths, and enciphered files that really open, so
  // the replay reaches the parser through the decipher path too.
  EXPECT_EQ(selectors.size(), 4u);
  EXPECT_GE(intact_files, 3);
}

TEST(FileFuzzCorpus, TheEntryChecksWhatItReads) {
  // A sound text passes; the same text by the other path is refused quietly.
  const std::string text = "电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R1■25■5.7■‖";
  for (int type : {1, 2}) {
    for (bool enciphered : {false, true}) {
      std::string input = fuzz_input(type, enciphered, text);
      EXPECT_EQ(run_file_fuzz_input(reinterpret_cast<const uint8_t*>(input.data()), input.size()), "");
    }
  }
  EXPECT_EQ(fuzz_selector(1, false), 0);
  EXPECT_EQ(fuzz_selector(2, true), 3);
  EXPECT_EQ(run_file_fuzz_input(nullptr, 0), "");
}

// The samples of both types fold into a diagram that is drawn; a drawer that
// leaves out what it was given, or draws past the diagram, is reported.
TEST(FileFuzzCorpus, TheEntryChecksTheDiagram) {
  std::vector<CorpusInput> samples;
  for (const CorpusInput& input : corpus_inputs())
    if (input.name == "t1_sample" || input.name == "t2_sample") samples.push_back(input);
  ASSERT_EQ(samples.size(), 2u);
  auto run = [](const CorpusInput& input, DiagramNodeDrawer node_drawer = draw_diagram_node) {
    return run_file_fuzz_input(reinterpret_cast<const uint8_t*>(input.bytes.data()), input.bytes.size(), node_drawer);
  };
  struct BrokenDrawer {
    DiagramNodeDrawer drawer;
    const char* fault;
  };
  const BrokenDrawer broken[] = {
      {[](Canvas&, const std::string&, NodeGroupList&, const ComponentList&, const PseudoTable&,
          const DiagramDrawInputs&, int, int, double, double, int, int, const std::string&) {},
       "a drawn diagram does not show the supply"},
      {[](Canvas& canvas, const std::string& terminal, NodeGroupList& groups, const ComponentList& records,
          const PseudoTable& table, const DiagramDrawInputs& inputs, int x, int y, double w, double h, int mark,
          int lead, const std::string& side) {
         draw_diagram_node(canvas, terminal, groups, records, table, inputs, x, y, w, h, mark, lead, side);
         canvas.line(x, y, x + static_cast<int>(w) + 1000, y);
       },
       "a drawn diagram reaches past its canvas"},
  };
  for (const CorpusInput& sample : samples) {
    EXPECT_EQ(run(sample), "") << sample.name;
    for (const BrokenDrawer& b : broken) {
      EXPECT_EQ(run(sample, b.drawer), b.fault) << sample.name;
      // The reader's own fuzzer stops after the read.
      EXPECT_EQ(run_file_read_fuzz_input(reinterpret_cast<const uint8_t*>(sample.bytes.data()), sample.bytes.size()),
                "")
          << sample.name;
    }
  }
}

}  // namespace
