// For the tests of saves: a link that another user planted in a shared folder,
// the way anyone may plant one in /tmp under a name someone else will save to.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <string>

// The user the planted links belong to (nobody).
inline constexpr uid_t kPlantingUser = 65534;

// Makes the folder (a file-system path) sticky and writable by everyone, as
// /tmp is, and plants the link name -> target in it, owned by kPlantingUser.
// false when this run may not give a link away: only the administrator may.
inline bool plant_other_users_link(const std::string& folder, const std::string& name, const std::string& target) {
  if (::chmod(folder.c_str(), 01777) != 0) return false;
  const std::string link = folder + "/" + name;
  if (::symlink(target.c_str(), link.c_str()) != 0) return false;
  return ::lchown(link.c_str(), kPlantingUser, kPlantingUser) == 0;
}
