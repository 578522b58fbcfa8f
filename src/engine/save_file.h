#pragma once

#include <filesystem>

#include "engine/log.h"
#include "engine/preferences.h"

namespace gates {

// Keeps the preferences in a file that holds, at every moment, either the old state or the new.
class SaveFile {
 public:
  // Loads the file, if there is one. One that cannot be read is kept under another name.
  SaveFile(const std::filesystem::path& path, Preferences& preferences, const Log& log);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile();

  // Saves if a value has changed. A write that fails is tried again about once a second.
  void end_frame();

 private:
  bool load();
  void save();
  std::error_code set_aside();

  std::filesystem::path path_;
  Preferences& preferences_;
  const Log& log_;
  std::uint64_t saved_revision_ = 0;
  std::uint64_t tried_revision_ = 0;
  int frames_to_retry_ = 0;
  bool unreadable_in_place_ = false;
  bool failing_ = false;
};

}  // namespace gates
