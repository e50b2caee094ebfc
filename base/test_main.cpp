// The main of the test programs without widgets: GoogleTest in a folder of
// the program's own (test_folders.h), failures in UTF-8 (test_output.h).
#include <gtest/gtest.h>

#include "base/test_folders.h"
#include "base/test_output.h"

// Made before, and removed after, every other object of the program.
__attribute__((init_priority(101))) PrivateTestFolders private_test_folders;

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  report_failures_in_utf8();
  return RUN_ALL_TESTS();
}
