// The log line by line: control bytes can't forge or hide lines, a huge value can't flood
// it, and a link in place of the log file is never followed.
#include <gtest/gtest.h>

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

}  // namespace
