#include "files/fuzz/file_fuzz_entry.h"

#include "app/model.h"
#include "files/experiment_text.h"
#include "platform/cipher.h"

uint8_t fuzz_selector(int type, bool enciphered) {
  return static_cast<uint8_t>((type == kHandDrawingFile ? kFuzzHandDrawing : 0) |
                              (enciphered ? kFuzzEnciphered : 0));
}

std::string fuzz_input(int type, bool enciphered, const std::string& payload) {
  return std::string(1, static_cast<char>(fuzz_selector(type, enciphered))) + payload;
}

std::string run_file_fuzz_input(const uint8_t* data, size_t size) {
  init_global_data();
  file_message_hook = nullptr;
  meter_zeroing_menu_hook = nullptr;
  last_file_message.clear();
  if (size == 0) return {};
  int type = (data[0] & kFuzzHandDrawing) ? kHandDrawingFile : kExperimentFile;
  std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::string text;
  if (data[0] & kFuzzEnciphered) {
    if (!decipher_file_bytes(payload, text)) {
      if (!text.empty()) return "a refused file left text behind";
      return {};
    }
  } else {
    text = payload;
  }

  // Whatever the text held, the model read from it must be saved and read
  // back to the same text: nothing read may be lost or changed by a save.
  parse_experiment_text(text, type);
  std::string saved = build_experiment_text(type);
  init_global_data();
  last_file_message.clear();
  parse_experiment_text(saved, type);
  if (!last_file_message.empty()) return "a saved text was taken for an old file";
  std::string saved_again = build_experiment_text(type);
  if (saved_again != saved) return "a saved text reads back differently";
  return {};
}
