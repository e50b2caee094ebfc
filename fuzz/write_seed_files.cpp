// Writes the committed sample files (files/testdata/sample.aie, sample.aip)
// and the seed inputs of the fuzz corpus. Run once by hand when the samples or
// seeds are meant to change; each run gives new salts, so the enciphered files
// differ from the committed ones byte for byte while holding the same texts.
//   write_seed_files TESTDATA_DIR CORPUS_DIR
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"
#include "base/gbk.h"
#include "diagram/builder/build_driver.h"
#include "diagram/builder/testdata/model_circuit.h"
#include "diagram/end_to_end/random_circuits.h"
#include "files/experiment_text.h"
#include "files/file_container.h"
#include "fuzz/file_fuzz_entry.h"
#include "files/sample_model.h"
#include "platform/cipher.h"
#include "platform/file_io.h"

namespace {

struct Seed {
  const char* name;
  int type;
  std::string text;
};

// Fields 3-16 of a component record, every one of them written.
const std::string kSixteen = "■0■0■1■2■0■0■0■0■0■假■0■0■0■0■";

std::vector<Seed> text_seeds(const std::string& sample_experiment, const std::string& sample_board) {
  std::string serials;
  for (const char* id : {"电源1",   "开关4",       "电灯2",    "电阻测试3",   "电阻箱12",    "电阻5",   "变阻器6",
                         "电动机7", "理想电流表3", "电流表8",  "理想电压表9", "理想电流计2", "多用表",  "双掷开关2",
                         "电铃3",   "二极管1",     "接线柱11", "温变电灯1",   "电热烧瓶4",   "电阻2.9", "灯泡5"})
    serials += std::string(id) + "■x■0■0■0■0■0■0■0■0■0■假■0■0■0■0■L■1■5.7■‖";
  return {
      {"t1_sample", 1, sample_experiment},
      {"t2_sample", 2, sample_board},
      {"t1_as_t2", 2, sample_experiment},
      {"t2_as_t1", 1, sample_board},
      // Older component records: 16 fields (no label, no picture), 17, 18
      // (picture without the marker), and extra fields after the marker.
      {"t1_component_16_to_20_fields", 1,
       "电阻3■电阻" + kSixteen + "‖电动机2■电动机" + kSixteen + "‖电阻4■电阻" + kSixteen + "R4■‖电阻5■电阻" + kSixteen +
           "R5■25■‖电阻6■电阻" + kSixteen + "R6■25■5.7■more■‖"},
      {"t2_component_16_to_18_fields", 2, "电动机2■电动机" + kSixteen + "‖电阻5■电阻" + kSixteen + "R5■25■‖"},
      {"t1_old_kinds_and_needles", 1,
       "理想表1■单流计■0■0■0■0■0■0■0■0■0■假■0■0■0■0■G1■35■5.7■‖"
       "理想表2■单流表■0■0■0■0■12■0■0■0■0■假■0■0■0■0■A1■39■5.7■‖"
       "理想表3■双流表■0■2■0■0■0■0■0■0■0■假■0■0■0■0■A2■39■5.7■‖"
       "理想表4■单压表■0■3■0■0■5■0■0■0■0■假■0■0■0■0■V1■43■5.7■‖"
       "理想表5■双压表■0■0■0■0■230.8■0■0■0■0■假■0■0■0■0■V2■43■5.7■‖"
       "理想电流表6■流表双■0■1■0■0■232.3■0■0■0■0■假■0■0■0■0■A3■39■5.7■‖"},
      {"t1_old_version_stops", 1,
       "电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R1■25■5.7■‖1●2●3●4●5●6●7●‖"
       "电阻2■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■‖"
       "电阻3■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R3■25■5.7■‖"},
      {"t2_old_and_short_wires", 2, "a∧◎b∨◎1|2┇◎5◎‖⊙⊙⊙0⊙3⊙‖a∧⊙b∨⊙⊙1⊙9⊙x⊙‖a∧⊙b∨⊙‖a∧⊙⊙7┇8|┇|9┇⊙2⊙‖"},
      {"t2_short_records", 2, "1┇▲‖5★6★‖9●‖★‖▲‖"},
      {"t1_node_in_experiment", 1, "1┇2▲假▲▲▲▲‖"},
      {"t1_escaped_texts", 1,
       "※转义‖电阻1※0■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R※1※2※3※4※5※6※7※8※9※x※■25■5.7■‖"
       "0★0★0★0★0★0★宋体※6★9★假★假★假★假★0★A※6B※※※‖"},
      {"t1_escape_mark_not_first", 1, "0●0●0●0●0●0●0●‖※转义‖0★0★0★0★0★0★宋体★9★假★假★假★假★0★※6★‖"},
      {"t1_absurd_numbers", 1,
       "电源99999999999■电源■1e300■-99999999999■2147483648■-1e50■1e999■-1e999■nan■inf■1e308■"
       "假■１２■0x10■--3■.5■R■99999999999■5.7■‖a⊙b⊙99999999999|-99999999999┇⊙1e20⊙5⊙‖"
       "1e20★0★0★0★0★0★宋体★-1e20★假★假★假★假★0★t★‖"},
      {"t1_trail_bytes", 1,
       "电阻1■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■啊觥啊压啊铩啊瘛亅■25■5.7■‖亅∧⊙亅∨⊙⊙0⊙0⊙‖"
       "电阻2■电阻■0■0■0■0■0■0■0■0■0■假■0■0■0■0■R\xB0"},
      {"t1_serial_ids", 1, serials},
      {"t2_serial_ids", 2, serials},
      {"t1_line_breaks", 1, "\r\n‖0★0★0★0★0★0★宋体★9★假★假★假★假★0★第一行\r\n第二行\r\n★‖\r\n"},
  };
}

// The file text of the first random circuit of about parts parts, set up on
// the experiment area (type 1) or the board (type 2), whose simplified
// diagram is drawn: large circuits for the fuzzers to start from. With
// series_parallel only series and parallel parts and hanging items.
std::string random_circuit_text(int type, int parts, bool series_parallel) {
  RandomCircuitOptions options;
  options.parts = parts;
  options.cross_links = false;
  if (series_parallel) options.pairs = options.bridges = false;
  const int source = type == kHandDrawingFile ? 2 : 1;
  for (unsigned seed = 1; seed < 1000; ++seed) {
    init_global_data();
    const RandomCircuit circuit = make_random_circuit(seed, options);
    if (static_cast<int>(circuit.parts.size()) < parts) continue;
    if (source == 1) put_on_experiment_area(circuit, seed);
    else put_on_board(circuit, seed);
    if (diagram_fixture::fold_model(source).outcome == DiagramOutcome::kDrawn) return build_experiment_text(type);
  }
  return {};
}

int put(const std::string& path, const std::string& bytes) {
  if (write_whole_file(path, bytes)) return 1;
  std::fprintf(stderr, "cannot write %s\n", to_utf8(path).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TESTDATA_DIR CORPUS_DIR\n", argv[0]);
    return 2;
  }
  const std::string testdata = from_utf8(argv[1]);
  const std::string corpus = from_utf8(argv[2]);

  init_global_data();
  fill_sample_experiment();
  std::string experiment_text = build_experiment_text(kExperimentFile);
  init_global_data();
  fill_sample_board();
  std::string board_text = build_experiment_text(kHandDrawingFile);

  int ok = write_experiment_file(testdata + "/sample.aie", kExperimentFile, experiment_text) &&
           write_experiment_file(testdata + "/sample.aip", kHandDrawingFile, board_text);

  for (const Seed& seed : text_seeds(experiment_text, board_text))
    ok = ok && put(corpus + "/" + seed.name, fuzz_input(seed.type, false, seed.text));

  for (int type : {kExperimentFile, kHandDrawingFile}) {
    const std::string t = "t" + int_to_text(type);
    const std::string mixed = random_circuit_text(type, 40, false);
    const std::string large = random_circuit_text(type, 120, true);
    if (mixed.empty() || large.empty()) {
      std::fprintf(stderr, "no random circuit of that size is drawn\n");
      return 1;
    }
    ok = ok && put(corpus + "/" + t + "_random_40_parts", fuzz_input(type, false, mixed));
    ok = ok && put(corpus + "/" + t + "_random_120_parts", fuzz_input(type, false, large));
  }
  for (int type : {kExperimentFile, kHandDrawingFile}) {
    ok = ok && put(corpus + "/empty_text_t" + int_to_text(type), fuzz_input(type, false, ""));
    ok = ok && put(corpus + "/empty_file_t" + int_to_text(type), fuzz_input(type, true, ""));
  }
  // Enciphered: the samples, an old-format text, the empty text, and damaged copies.
  std::string sample = encipher_file_text(experiment_text, kExperimentFile);
  std::string flipped = sample;
  flipped[flipped.size() / 2] ^= 0x01;
  const std::pair<const char*, std::string> enciphered[] = {
      {"e1_sample", fuzz_input(1, true, sample)},
      {"e2_sample", fuzz_input(2, true, encipher_file_text(board_text, kHandDrawingFile))},
      {"e1_old_format", fuzz_input(1, true, encipher_file_text("电阻3■电阻" + kSixteen + "‖", kExperimentFile))},
      {"e2_empty_text", fuzz_input(2, true, encipher_file_text("", kHandDrawingFile))},
      {"e1_flipped_byte", fuzz_input(1, true, flipped)},
      {"e1_truncated", fuzz_input(1, true, sample.substr(0, sample.size() - 1))},
      {"e1_header_only", fuzz_input(1, true, sample.substr(0, 32))},
  };
  for (const auto& [name, bytes] : enciphered) ok = ok && put(corpus + "/" + name, bytes);
  return ok ? 0 : 1;
}
