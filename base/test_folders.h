// For test programs: every test program works in a folder of its own, made in
// the temporary folder as the program starts and removed as it ends. HOME,
// the XDG folders and TMPDIR point into it, so that no test, nor the toolkit
// under it (its file dialogs keep their own settings), writes into the user's
// home or leaves anything in the temporary folder.
#pragma once
#include <string>
#include <vector>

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

// Changes environment variables for one test and puts each back as it was
// (set to its old value, or unset) when it goes.
class EnvironmentChange {
 public:
  EnvironmentChange() = default;
  ~EnvironmentChange();
  EnvironmentChange(const EnvironmentChange&) = delete;
  EnvironmentChange& operator=(const EnvironmentChange&) = delete;
  void set(const char* variable, const std::string& value);
  void unset(const char* variable);

 private:
  struct Saved {
    std::string variable;
    bool was_set = false;
    std::string value;
  };
  void keep(const char* variable);
  std::vector<Saved> saved_;
};

// Makes `folder` the working folder for one test and goes back to the one
// before when it goes.
class WorkingFolderChange {
 public:
  explicit WorkingFolderChange(const std::string& folder);
  ~WorkingFolderChange();
  WorkingFolderChange(const WorkingFolderChange&) = delete;
  WorkingFolderChange& operator=(const WorkingFolderChange&) = delete;

 private:
  std::string before_;
};
