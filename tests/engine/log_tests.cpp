// The log line by line: control bytes can't forge or hide lines, a huge value can't flood
// it, a link, pipe or folder in place of the log file is never written to, the file stays
// small, and a watch sees the lines a run promised.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"

namespace {

std::string Logged(std::string_view text) {
  engine::SetLogToStderr(false);
  engine::LogCapture log;
  engine::Log(text);
  engine::SetLogToStderr(true);
  return log.lines().empty() ? "" : log.lines().back();
}

TEST(LogTest, ControlBytesAreEscapedAndTextIsKept) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"plain line", "plain line"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"forged\nprefs: fine", "forged\\x0aprefs: fine"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"tab\tstays", "tab\tstays"},
      {"del\x7f", "del\\x7f"},
      {"设置的肤色id不对", "设置的肤色id不对"},
  };
  for (const Case& c : cases) EXPECT_EQ(Logged(c.in), c.out) << c.in;
}

TEST(LogTest, AHugeLineIsCutOnACharacterBoundaryAndSaysHowLongItWas) {
  const std::string huge = "value: " + std::string(1 << 20, 'x');
  const std::string line = Logged(huge);
  EXPECT_LT(line.size(), 2100u);
  EXPECT_NE(line.find("(1048583 bytes in all)"), std::string::npos);
  // Three-byte characters across the cut: no half character is left.
  std::string wide;
  while (wide.size() < 3000) wide += "照";
  const std::string cut = Logged(wide);
  const std::string kept = cut.substr(0, cut.find("..."));
  EXPECT_EQ(kept.size() % 3, 0u);
}

TEST(LogTest, ALinkInPlaceOfTheLogFileIsNotFollowed) {
  const auto dir = std::filesystem::temp_directory_path() / "log-link-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "victim") << "keep me\n";
  std::filesystem::create_symlink(dir / "victim", dir / "princess.log");
  EXPECT_FALSE(engine::OpenLogFile(dir / "princess.log"));
  engine::SetLogToStderr(false);
  engine::Log("should not reach the victim");
  engine::SetLogToStderr(true);
  engine::CloseLogFile();
  std::ifstream in(dir / "victim");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "keep me\n");
  // A plain file is opened and appended to.
  EXPECT_TRUE(engine::OpenLogFile(dir / "real.log"));
  engine::SetLogToStderr(false);
  engine::Log("hello");
  engine::SetLogToStderr(true);
  engine::CloseLogFile();
  std::ifstream real(dir / "real.log");
  std::string text((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "hello\n");
  std::filesystem::remove_all(dir);
}

std::filesystem::path FreshDir(const std::string& tag) {
  const auto dir =
      std::filesystem::temp_directory_path() / (tag + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(LogTest, OnlyARegularFileBecomesTheLogAndNothingWaits) {
  const auto dir = FreshDir("log-kind-test");
  ASSERT_EQ(::mkfifo((dir / "lonely.fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "read.fifo").c_str(), 0600), 0);
  // A reader on the other end: the open itself works, and the kind is what refuses it.
  const int reader = ::open((dir / "read.fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::filesystem::create_directories(dir / "folder.log");
  struct Case {
    const char* name;
    bool opens;
  };
  const Case cases[] = {
      {"lonely.fifo", false},  // opening it for writing used to wait for a reader for good
      {"read.fifo", false},
      {"folder.log", false},
      {"plain.log", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::OpenLogFile(dir / c.name), c.opens);
    engine::CloseLogFile();
  }
  char byte;
  EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written into the pipe
  ::close(reader);
  std::filesystem::remove_all(dir);
}

TEST(LogTest, AFullLogIsMovedAsideAndAFreshOneGoesOn) {
  const auto dir = FreshDir("log-rotate-test");
  const auto log = dir / "princess.log", old = dir / "princess.log.1";
  engine::SetLogToStderr(false);
  // Left full by an earlier run: moved aside when opened.
  std::ofstream(log) << std::string(engine::kMaxLogFileBytes, 'x') << '\n';
  ASSERT_TRUE(engine::OpenLogFile(log));
  EXPECT_EQ(std::filesystem::file_size(old), engine::kMaxLogFileBytes + 1);
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
  // Filled during the run: moved aside again, and the lines after it start a new file.
  const std::string line(999, 'y');
  for (std::uintmax_t n = 0; n <= engine::kMaxLogFileBytes / 1000; ++n) engine::Log(line);
  engine::Log("after the move");
  engine::CloseLogFile();
  engine::SetLogToStderr(true);
  EXPECT_GE(std::filesystem::file_size(old), engine::kMaxLogFileBytes);
  EXPECT_LT(std::filesystem::file_size(old), engine::kMaxLogFileBytes + 1000);
  std::ifstream in(log);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "after the move\n");
  std::filesystem::remove_all(dir);
}

TEST(LogTest, AWatchSeesOnlyItsFragmentsAndOnlyFromItsStart) {
  engine::SetLogToStderr(false);
  engine::Log("before: photo saved");
  {
    engine::LogWatch watch({"photo saved", "unlocked", "never"});
    engine::Log("prefs: the photo saved at last");
    engine::Log("dress 1 unlocked");
    EXPECT_TRUE(watch.Seen("photo saved"));
    EXPECT_TRUE(watch.Seen("unlocked"));
    EXPECT_FALSE(watch.Seen("never"));
    EXPECT_FALSE(watch.Seen("dress"));  // not one of its fragments
  }
  engine::LogWatch late({"photo saved"});
  EXPECT_FALSE(late.Seen("photo saved"));
  engine::SetLogToStderr(true);
}

}  // namespace
