// For test programs: every test program works in a folder of its own, made in
// the temporary folder as the program starts and removed as it ends. HOME,
// the XDG folders and TMPDIR point into it, so that no test, nor the toolkit
// under it (its file dialogs keep their own settings), writes into the user's
// home or leaves anything in the temporary folder.
#pragma once
#include <string>

class PrivateTestFolders {
 public:
  PrivateTestFolders();
  ~PrivateTestFolders();
  PrivateTestFolders(const PrivateTestFolders&) = delete;
  PrivateTestFolders& operator=(const PrivateTestFolders&) = delete;

  // Removes the folder now, for a program that ends without running its
  // destructors (std::_Exit).
  void remove();

 private:
  std::string root_;
  long owner_ = 0;  // the process that made the folder; a forked child leaves it
};
