#include "engine/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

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

std::error_code read_from_disk(const fs::path& path, std::string& bytes) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    return error ? error : std::make_error_code(std::errc::invalid_argument);
  }
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return last_error();
  std::array<char, 4096> block{};
  for (ssize_t count = -1; count != 0 && !error;) {
    count = ::read(file, block.data(), block.size());
    if (count >= 0) {
      bytes.append(block.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      error = last_error();
    }
  }
  ::close(file);
  return error;
}

// Always as a new file: what lies at that name may be a link to another.
std::error_code write_to_disk(const fs::path& path, std::string_view bytes) {
  ::unlink(path.c_str());
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

fs::path unused_name_beside(const fs::path& path) {
  std::error_code ignored;
  fs::path name = path.string() + ".unreadable";
  for (int copy = 2; fs::exists(name, ignored); ++copy) {
    name = path.string() + ".unreadable-" + std::to_string(copy);
  }
  return name;
}

}  // namespace

// The file itself is replaced with every save, so the lock is on its folder: on one byte, chosen by
// the file's name. That needs no right to write, and leaves nothing on the disk. A folder can only
// be locked for reading, so each copy takes its lock and then asks whether anyone else has one.
SaveLock::SaveLock(const fs::path& path) : path_(resolved(path)) {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  folder_ = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

  struct flock claim {};
  claim.l_type = F_RDLCK;
  claim.l_start = static_cast<off_t>(std::hash<std::string>()(path_.filename().string()) >> 2U);
  claim.l_len = 1;
  if (::fcntl(folder_, F_OFD_SETLK, &claim) != 0) return;  // The game runs where it cannot lock.
  claim.l_type = F_WRLCK;
  if (::fcntl(folder_, F_OFD_GETLK, &claim) == 0 && claim.l_type != F_UNLCK) {
    ::close(folder_);
    throw std::runtime_error("another copy of the game is already using " + path_.string());
  }
}

SaveLock::SaveLock(SaveLock&& other) noexcept
    : path_(std::move(other.path_)), folder_(std::exchange(other.folder_, -1)) {}

SaveLock::~SaveLock() {
  if (folder_ >= 0) ::close(folder_);
}

SaveFile::SaveFile(SaveLock lock, Preferences& preferences, const Log& log)
    : lock_(std::move(lock)), preferences_(preferences), log_(log) {
  if (const std::error_code error = load()) {
    log_.notice("cannot load " + lock_.path().string() + " (" + error.message() +
                "); it is left as it is, and this run's progress will not be saved");
    failing_ = true;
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

std::error_code SaveFile::load() {
  const fs::path& path = lock_.path();
  if (is_surely_absent(path)) return {};
  std::string text;
  std::error_code error = read_from_disk(path, text);
  if (error) return error;
  knows_file_ = preferences_.from_json(text);
  if (knows_file_) return {};

  const fs::path aside = unused_name_beside(path);
  fs::rename(path, aside, error);
  if (!error) log_.notice("the save file is damaged; it is kept as " + aside.string());
  return error;
}

void SaveFile::save() {
  const fs::path& path = lock_.path();
  tried_revision_ = preferences_.revision();
  frames_to_retry_ = frames_between_tries;

  const std::error_code error = knows_file_ || is_surely_absent(path)
                                    ? replace(path, preferences_.to_json())
                                    : std::make_error_code(std::errc::file_exists);
  if (!error) {
    saved_revision_ = tried_revision_;
    knows_file_ = true;
  } else if (!failing_) {
    log_.notice("cannot save to " + path.string() + " (" + error.message() + "); will try again");
  }
  failing_ = static_cast<bool>(error);
}

}  // namespace gates
