#include "engine/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace gates {
namespace {

namespace fs = std::filesystem;

constexpr int frames_between_tries = 60;

std::error_code last_error() { return {errno, std::generic_category()}; }

// Through links, so that replacing the file does not replace a link to it.
fs::path resolved(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? path : real;
}

// A folder that cannot be looked into may still hold a file.
bool is_surely_absent(const fs::path& path) {
  std::error_code ignored;
  return fs::status(path, ignored).type() == fs::file_type::not_found;
}

std::error_code write_to_disk(const fs::path& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return last_error();
  std::error_code error;
  while (!bytes.empty() && !error) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      error = last_error();
    }
  }
  if (!error && ::fsync(file) != 0) error = last_error();
  if (::close(file) != 0 && !error) error = last_error();
  return error;
}

std::error_code replace(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  const fs::path temporary = path.string() + ".tmp";
  std::error_code error = write_to_disk(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

SaveFile::SaveFile(const fs::path& path, Preferences& preferences, const Log& log)
    : path_(resolved(path)), preferences_(preferences), log_(log) {
  unreadable_in_place_ = !is_surely_absent(path_) && !load();
  if (unreadable_in_place_ && set_aside()) {
    log_.notice("cannot read the save file " + path_.string() + "; it is left as it is");
  }
  saved_revision_ = tried_revision_ = preferences_.revision();
}

SaveFile::~SaveFile() {
  if (preferences_.revision() != saved_revision_) save();
}

void SaveFile::end_frame() {
  const std::uint64_t revision = preferences_.revision();
  if (revision == saved_revision_) return;
  if (revision != tried_revision_ || --frames_to_retry_ <= 0) save();
}

bool SaveFile::load() {
  std::error_code ignored;
  if (!fs::is_regular_file(path_, ignored)) return false;
  std::ostringstream text;
  text << std::ifstream(path_, std::ios::binary).rdbuf();
  return preferences_.from_json(text.str());
}

void SaveFile::save() {
  tried_revision_ = preferences_.revision();
  frames_to_retry_ = frames_between_tries;

  if (unreadable_in_place_ && is_surely_absent(path_)) unreadable_in_place_ = false;
  std::error_code error = unreadable_in_place_ ? set_aside() : std::error_code();
  if (!error) error = replace(path_, preferences_.to_json());
  if (!error) {
    saved_revision_ = tried_revision_;
  } else if (!failing_) {
    log_.notice("cannot save to " + path_.string() + " (" + error.message() + "); will try again");
  }
  failing_ = static_cast<bool>(error);
}

std::error_code SaveFile::set_aside() {
  std::error_code error;
  // A folder or a device is not ours to move.
  if (!fs::is_regular_file(path_, error)) return std::make_error_code(std::errc::invalid_argument);

  fs::path aside = path_.string() + ".unreadable";
  for (int copy = 2; fs::exists(aside, error); ++copy) {
    aside = path_.string() + ".unreadable-" + std::to_string(copy);
  }
  fs::rename(path_, aside, error);
  if (!error) {
    log_.notice("cannot read the save file; it is kept as " + aside.string());
    unreadable_in_place_ = false;
  }
  return error;
}

}  // namespace gates
