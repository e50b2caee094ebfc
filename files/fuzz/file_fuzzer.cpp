// libFuzzer targets of the file reader: arbitrary bytes go to the text parser
// of both file types and through the decipher path (see README.md). Built
// twice: file_fuzzer runs the whole entry (the read, then solving, drawing and
// the simplified diagram); file_read_fuzzer, built with
// MARVOLANT_FUZZ_READER_ONLY, runs the read alone and so runs far faster.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/symbols.h"
#include "files/fuzz/file_fuzz_entry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The clang build compiles GBK copies of the sources; if a literal came out
  // in another encoding, every separator would be wrong and the run worthless.
  if (std::string(kRecordEnd) != "\xA1\xAC" || std::string(kTrue) != "\xD5\xE6") {
    std::fprintf(stderr, "file_fuzzer: the program's literals are not GBK; see files/fuzz/README.md\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#ifdef MARVOLANT_FUZZ_READER_ONLY
  std::string fault = run_file_read_fuzz_input(data, size);
#else
  std::string fault = run_file_fuzz_input(data, size);
#endif
  if (!fault.empty()) {
    std::fprintf(stderr, "file_fuzzer: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
