/*
 * Checks that saved preferences survive damage, failing disks, competing copies and sudden kills.
 * A SaveFile takes over a SaveLock, reads the file into the Preferences as it is made, and writes
 * changes back in end_frame. Tests change a value, end one or more frames, and then look at the
 * disk and at the log. Some lower limits of the whole process, and these must be restored before
 * the test opens or writes files of its own.
 */
#include "engine/save_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <bit>
#include <csignal>
#include <thread>

#include "support/temporary_folder.h"

namespace gates {
namespace {

class Saving : public testing::Test {
 protected:
  void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  long lines_logged() { return std::ranges::count(messages.str(), '\n'); }

  // Parses the file into fresh Preferences, so the answer comes from the disk and not from the
  // values in memory.
  int stored(std::string_view key) {
    Preferences loaded;
    EXPECT_TRUE(loaded.from_json(contents_of(path)));
    return loaded.get_int(key);
  }

  // Members are made in this order: path needs folder, and log needs messages.
  TemporaryFolder folder;
  std::filesystem::path path = folder / "save.json";
  std::ostringstream messages;
  Log log{messages};
  Preferences preferences;
};

TEST_F(Saving, FloatsComeBackBitForBit) {
  for (const float value : {0.6F, 0.6F + 0.1F, 1.0F, -0.0F, 1e-45F, 3.4028235e38F, 7.038531e-26F}) {
    Preferences written;
    written.set_float("value", value);
    ASSERT_TRUE(preferences.from_json(written.to_json()));
    // Bits are compared because -0.0F equals 0.0F, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<int>(preferences.get_float("value")), std::bit_cast<int>(value))
        << value;
  }
}

TEST_F(Saving, WrongTypesReadAsMissingAndUnknownKeysAreKept) {
  write(
      R"({"text": "7", "real": 1.5, "whole": 3, "huge": 4294967297, "vast": 1e300, "other": [1, {"a": null}]})");
  SaveFile file(SaveLock{path}, preferences, log);
  // No value is converted or cut down to fit: 4294967297 is 2^32 + 1 and would become 1 if its
  // upper bits were dropped.
  for (const char* key : {"text", "real", "huge", "other", "absent"}) {
    EXPECT_EQ(preferences.get_int(key), 0) << key;
  }
  for (const char* key : {"text", "vast", "other"}) EXPECT_EQ(preferences.get_float(key), 0) << key;
  EXPECT_EQ(preferences.get_string("whole"), "");
  EXPECT_EQ(preferences.get_float("whole"), 3);

  // A change is needed to force a write, which must carry along the entries that no getter could
  // read.
  preferences.set_int("whole", 4);
  file.end_frame();
  EXPECT_EQ(stored("whole"), 4);
  EXPECT_THAT(contents_of(path),
              testing::AllOf(testing::HasSubstr("4294967297"), testing::HasSubstr("\"a\": null")));
}

TEST_F(Saving, NothingIsWrittenUnlessAValueChanged) {
  // The unusual spacing would give a rewrite away.
  const std::string original = R"({"coins":   5})";
  write(original);
  SaveFile file(SaveLock{path}, preferences, log);
  preferences.set_int("coins", 5);
  file.end_frame();
  EXPECT_EQ(contents_of(path), original);
}

TEST_F(Saving, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // The zero byte needs an explicit length, or the string would end before it. "[1]" is valid JSON
  // but not an object, and the deep nesting could exhaust the stack of a recursive parser.
  const std::vector<std::string> broken{"", R"({"coins": 12)", std::string("\0\xFF\x01", 3), "[1]",
                                        deep};
  for (const std::string& text : broken) {
    write(text);
    Preferences fresh;
    SaveFile file(SaveLock{path}, fresh, log);
    fresh.set_int("coins", 1);
    file.end_frame();
    EXPECT_EQ(stored("coins"), 1);
  }
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    if (entry.path() != path) kept.push_back(contents_of(entry.path()));
  }
  // The match must be exact, so temporary or lock files left in the folder would fail it too.
  EXPECT_TRUE(std::ranges::is_permutation(kept, broken));
  EXPECT_EQ(lines_logged(), broken.size());
}

TEST_F(Saving, AFullDiskLeavesTheOldFileSaysSoOnceAndIsTriedAgain) {
  write(R"({"coins": 5})");
  SaveFile file(SaveLock{path}, preferences, log);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{4, roomy.rlim_max};
  // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // turns into a failed write.
  const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  preferences.set_int("coins", 6);
  for (int frame = 0; frame < 200; ++frame) file.end_frame();
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, usual_handler);

  EXPECT_EQ(stored("coins"), 5);
  EXPECT_EQ(lines_logged(), 1);
  // No value is set again, so the 6 reaches the disk through a retry within these 60 frames.
  for (int frame = 0; frame < 60; ++frame) file.end_frame();
  EXPECT_EQ(stored("coins"), 6);
}

TEST_F(Saving, APathThatCannotBeAFileIsLeftAlone) {
  write("not a folder");
  std::filesystem::create_directory(folder / "folder");
  for (const auto& bad : {path / "save.json", folder / "folder"}) {
    SaveFile file(SaveLock{bad}, preferences, log);
    preferences.set_int("coins", preferences.get_int("coins") + 1);
    file.end_frame();
  }
  EXPECT_EQ(contents_of(path), "not a folder");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder"));
  EXPECT_THAT(messages.str(), testing::HasSubstr("cannot save"));
}

TEST_F(Saving, OnlyOneCopyHasAFileAtATimeByWhateverName) {
  write("{}");
  std::filesystem::create_symlink(path, folder / "link.json");
  {
    SaveFile file(SaveLock{path}, preferences, log);
    // Saving first shows that the lock still holds once the file has been written.
    preferences.set_int("coins", 1);
    file.end_frame();
    EXPECT_THROW(SaveLock{path}, std::runtime_error);
    EXPECT_THROW(SaveLock{folder / "link.json"}, std::runtime_error);
    EXPECT_NO_THROW(SaveLock{folder / "other.json"});
  }
  EXPECT_NO_THROW(SaveLock{path});
}

TEST_F(Saving, AFileThatWasNotReadIsNeitherMovedNorReplaced) {
  const auto play = [&](SaveFile& file) {
    // Gives each SaveFile a change it would want to write. The 200 frames leave room for retries,
    // yet the file must keep its 5 and the log gain a single line.
    preferences.set_int("coins", preferences.get_int("coins") + 1);
    for (int frame = 0; frame < 200; ++frame) file.end_frame();
    EXPECT_EQ(stored("coins"), 5);
    EXPECT_EQ(lines_logged(), 1);
    messages.str("");
  };
  {
    SaveFile file(SaveLock{path}, preferences, log);
    write(R"({"coins": 5})");  // as when a disk is mounted late
    play(file);
  }

  // The lock is taken while files can still be opened. With the limit at 0 the SaveFile then meets
  // a save that exists but cannot be read.
  SaveLock lock(path);
  rlimit usual{};
  getrlimit(RLIMIT_NOFILE, &usual);
  const rlimit no_more_files{0, usual.rlim_max};
  setrlimit(RLIMIT_NOFILE, &no_more_files);
  SaveFile file(std::move(lock), preferences, log);
  setrlimit(RLIMIT_NOFILE, &usual);
  play(file);
}

TEST_F(Saving, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
  std::ofstream(folder / "precious") << "precious";
  std::filesystem::create_symlink(folder / "precious", folder / "save.json.tmp");
  SaveFile file(SaveLock{path}, preferences, log);
  preferences.set_int("coins", 1);
  file.end_frame();
  EXPECT_EQ(contents_of(folder / "precious"), "precious");
  EXPECT_EQ(stored("coins"), 1);
}

// The child raises both values before each end_frame, so unequal values on disk would mean that a
// state was saved in part. At least 25 rounds run, and more until something has been saved.
TEST_F(Saving, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
  write(R"({"paid": 0, "bought": 0})");
  for (int round = 0; round < 25 || stored("paid") == 0; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveFile file(SaveLock{path}, preferences, log);
      // Runs until the kill, so the child never returns into the test framework.
      while (true) {
        for (const char* key : {"paid", "bought"}) {
          preferences.set_int(key, preferences.get_int(key) + 1);
        }
        file.end_frame();
      }
    }
    // The delay grows each round to hit different moments of a save: 2000 microseconds in round 0,
    // 9310 in round 10.
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 731 * round));
    kill(child, SIGKILL);
    // Waits until the child is gone, so nothing writes or holds the lock when the file is read and
    // the next child starts.
    waitpid(child, nullptr, 0);
    ASSERT_EQ(stored("paid"), stored("bought"));
    ASSERT_LT(round, 200) << "nothing was ever saved";
  }
}

}  // namespace
}  // namespace gates
