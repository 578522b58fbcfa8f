#pragma once

#include <filesystem>

#include "engine/log.h"
#include "engine/preferences.h"

namespace gates {

// One running game's sole right to a save file. It ends with the process, however that ends.
class SaveLock {
 public:
  // Throws a `std::runtime_error` with one line for the user if another copy has the file.
  explicit SaveLock(const std::filesystem::path& path);
  SaveLock(SaveLock&& other) noexcept;
  ~SaveLock();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int folder_ = -1;
};

// Keeps the preferences in a file that holds, at every moment, either the old state or the new.
class SaveFile {
 public:
  // Loads the file, if there is one. One that does not parse is kept under another name. One that
  // cannot be read is left alone, and so nothing is saved while it is there.
  SaveFile(SaveLock lock, Preferences& preferences, const Log& log);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile();

  // Saves if a value has changed. A write that fails is tried again about once a second.
  void end_frame();

 private:
  std::error_code load();
  void save();

  SaveLock lock_;
  Preferences& preferences_;
  const Log& log_;
  std::uint64_t saved_revision_ = 0;
  std::uint64_t tried_revision_ = 0;
  int frames_to_retry_ = 0;
  bool knows_file_ = false;  // it was read or written here, so replacing it loses nothing
  bool failing_ = false;
};

}  // namespace gates
