// The input script reader against hostile input: lines whose numbers would overflow, wheel
// lines, and files that are not plain scripts (folders, pipes, endless devices, huge files).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "engine/script.hpp"

namespace {

namespace fs = std::filesystem;
using engine::InputScript;

TEST(ScriptTest, FramesThatWouldOverflowAreRefusedAndTheRestKept) {
  engine::LogCapture log;
  InputScript s = InputScript::Parse(
      "9223372036854775807 click 1 2\n"
      "9223372036854775807 drag 0 0 10 10 5\n"
      "1000000001 key back\n"
      "99999999999999999999999 click 1 2\n"
      "1000000000 drag 0 0 10 10 100000\n"
      "3 click 5 6\n");
  EXPECT_EQ(log.Count("frame too large"), 3);
  // The last drag is at the limit and its moves stay countable; the click at 3 is kept.
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.steps().begin()->first, 3);
  EXPECT_EQ(s.lastFrame(), 1000000000L + 100000 + 1);
}

TEST(ScriptTest, WheelLinesTurnTheirNotchesWhereTheySayAndBadOnesAreLogged) {
  engine::LogCapture log;
  InputScript s = InputScript::Parse(
      "3 wheel 10 20 -2\n"
      "4 wheel 30 40 0.25 1.5\n"
      "5 wheel 1 2\n"
      "6 wheel 1 2 1000\n"
      "7 wheel 1 2 1 -101\n"
      "8 wheel 1 2 -100 100\n");
  EXPECT_EQ(log.Count("Script line 3 ignored: wheel needs x y notches"), 1);
  EXPECT_EQ(log.Count("wheel turns too far"), 2);
  struct Want {
    long frame;
    float x, y;
    engine::Vec2 wheel;
  };
  const Want want[] = {{3, 10, 20, {0, -2}}, {4, 30, 40, {1.5f, 0.25f}}, {8, 1, 2, {100, -100}}};
  ASSERT_EQ(s.steps().size(), std::size(want));
  auto it = s.steps().begin();
  for (const Want& w : want) {
    SCOPED_TRACE(w.frame);
    EXPECT_EQ(it->first, w.frame);
    EXPECT_EQ(it->second.kind, engine::InputEvent::Kind::Wheel);
    EXPECT_EQ(it->second.x, w.x);
    EXPECT_EQ(it->second.y, w.y);
    EXPECT_EQ(it->second.wheel, w.wheel);
    ++it;
  }
}

class ScriptFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("script-test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(ScriptFileTest, OnlyARegularFileOfSaneSizeIsRead) {
  const fs::path good = dir / "good.script", big = dir / "big.script", fifo = dir / "fifo";
  std::ofstream(good) << "4 click 10 20\n";
  {
    std::ofstream out(big);
    std::string line(1023, '#');
    for (std::uintmax_t n = 0; n <= InputScript::kMaxFileBytes / 1024; ++n) out << line << '\n';
  }
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    fs::path path;
    bool ok;
    const char* why;
  };
  const Case cases[] = {
      {good, true, ""},
      {dir / "missing.script", false, "no such file"},
      {dir, false, "not a regular file"},
      {fifo, false, "not a regular file"},         // opening it would wait for a writer for good
      {"/dev/zero", false, "not a regular file"},  // would never end
      {big, false, "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    engine::LogCapture log;
    InputScript s;
    EXPECT_EQ(InputScript::Load(c.path.string(), s), c.ok);
    if (!c.ok) {
      EXPECT_TRUE(log.Contains(c.why));
      EXPECT_TRUE(s.empty());
    }
  }
  InputScript s;
  ASSERT_TRUE(InputScript::Load(good.string(), s));
  EXPECT_EQ(s.steps().begin()->first, 4);
}

// Lines that name their object: what each becomes, and what is refused.
TEST(ScriptNamedTest, NamedLinesBecomeGesturesOnTheirObject) {
  using K = engine::InputEvent::Kind;
  struct Case {
    const char* line;
    std::vector<std::pair<long, K>> events;  // frame and kind, in order
    const char* bad;                         // the log's reason, or "" for a good line
  };
  const Case cases[] = {
      {"3 click dressBtn_3", {{3, K::PointerDown}, {4, K::PointerUp}}, ""},
      {"3 click Canvas/Row/Content/bag_1", {{3, K::PointerDown}, {4, K::PointerUp}}, ""},
      {"3 drag Row 100 0 -100 0 2",
       {{3, K::PointerDown}, {4, K::PointerMove}, {5, K::PointerMove}, {6, K::PointerUp}},
       ""},
      {"3 wheel Row -2", {{3, K::Wheel}}, ""},
      {"3 click 10 20", {}, ""},  // a position, not a name
      {"3 click dress$3", {}, "not an object's name"},
      {"3 drag Row 1 2 3", {}, "drag NAME needs"},
      {"3 drag Row 1 2 3 4 0", {}, "drag NAME needs"},
      {"3 wheel Row", {}, "wheel NAME needs notches"},
      {"3 wheel Row 500", {}, "wheel turns too far"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::LogCapture log;
    InputScript s = InputScript::Parse(c.line);
    std::vector<std::pair<long, K>> got;
    for (const auto& [f, step] : s.namedSteps()) got.push_back({f, step.kind});
    EXPECT_EQ(got, c.events);
    if (*c.bad)
      EXPECT_TRUE(log.Contains(c.bad));
    else
      EXPECT_FALSE(log.Contains("ignored"));
  }
  // Only the first event of a gesture looks for its object and scrolls it into view.
  InputScript s = InputScript::Parse("1 drag Wheel -60 -160 60 -160 4");
  ASSERT_EQ(s.namedSteps().size(), 6u);
  EXPECT_TRUE(s.namedSteps().begin()->second.first);
  EXPECT_EQ(s.namedSteps().begin()->second.offset, (engine::Vec2{-60, -160}));
  EXPECT_FALSE(s.namedSteps().rbegin()->second.first);
  EXPECT_EQ(s.lastFrame(), 6);
}

}  // namespace
