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

// Every event a script can hold.
std::vector<std::pair<long, InputScript::Step>> AllSteps(const InputScript& s) {
  // The latest event possible is the release of the longest drag begun on the last allowed frame,
  // one frame after its final move; hence the + 1. Every move is worked out here, so a drag of
  // 100,000 frames alone gives 100,002 events.
  return s.StepsUpTo(InputScript::kMaxFrame + InputScript::kMaxDragFrames + 1);
}

TEST(ScriptTest, FramesThatWouldOverflowAreRefusedAndTheRestKept) {
  engine::LogCapture log;
  // The first three lines hold frames that fit a 64-bit long but lie past the limit, the third by
  // just one. The row of nines doesn't fit a long at all. The drag on 1000000000 shows that the
  // limit itself is allowed.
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
  // Steps come sorted by frame, not by line: the click written last is the first event.
  EXPECT_EQ(AllSteps(s).begin()->first, 3);
  EXPECT_EQ(s.lastFrame(), 1000000000L + 100000 + 1);
}

TEST(ScriptTest, WheelLinesTurnTheirNotchesWhereTheySayAndBadOnesAreLogged) {
  engine::LogCapture log;
  // The vertical turn is written first and the horizontal one is optional, while the stored vector
  // is horizontal first: "0.25 1.5" becomes {1.5, 0.25}. Each axis has its own limit, and 100
  // either way is still accepted, whereas -101 on the second axis alone refuses the line.
  InputScript s = InputScript::Parse(
      "3 wheel 10 20 -2\n"
      "4 wheel 30 40 0.25 1.5\n"
      "5 wheel 1 2\n"
      "6 wheel 1 2 1000\n"
      "7 wheel 1 2 1 -101\n"
      "8 wheel 1 2 -100 100\n");
  // Script lines are counted from 1, so the third line is the one for frame 5.
  EXPECT_EQ(log.Count("Script line 3 ignored: wheel needs x y notches"), 1);
  EXPECT_EQ(log.Count("wheel turns too far"), 2);
  struct Want {
    long frame;
    float x, y;
    engine::Vec2 wheel;
  };
  const Want want[] = {{3, 10, 20, {0, -2}}, {4, 30, 40, {1.5f, 0.25f}}, {8, 1, 2, {100, -100}}};
  const auto steps = AllSteps(s);
  // Has to stop the test on a mismatch, since the loop below moves the iterator once for each
  // wanted step without checking for the end.
  ASSERT_EQ(steps.size(), std::size(want));
  auto it = steps.begin();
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

TEST(ScriptTest, LongDragsAreWorkedOutOnlyWhenTheirFrameComes) {
  // 300 drags of 100,000 frames each: a few kilobytes of text that once became 30 million
  // events the moment it was read.
  std::string text;
  for (int i = 0; i < 300; ++i) text += std::to_string(i) + " drag 10 10 710 1310 100000\n";
  InputScript s = InputScript::Parse(text);
  // The last drag presses on frame 299, moves on frames 300 to 100299 and lets go on 100300, which
  // is 299 + 100001.
  EXPECT_EQ(s.lastFrame(), 299 + 100001);
  using K = engine::InputEvent::Kind;
  struct Case {
    long frame;
    size_t count;
    K kind;
    float x;  // of the first event
  };
  // Drag i presses on frame i and makes its n-th move on frame i + n, each move 700 / 100000 =
  // 0.007 in x. On frame 50000 all 300 are under way and the first has made 50,000 moves, so it
  // stands at 10 + 350. On 100300 only the last drag is left, to let go.
  const Case cases[] = {
      {0, 1, K::PointerDown, 10},
      {1, 2, K::PointerMove, 10 + 700.0f / 100000},  // the first drag moves, the second starts
      {50000, 300, K::PointerMove, 10 + 350},
      {100001, 300, K::PointerUp, 710},  // the first ends, the others make their last move
      {100300, 1, K::PointerUp, 710},
      {100301, 0, K::PointerUp, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const auto steps = s.StepsAt(c.frame);
    ASSERT_EQ(steps.size(), c.count);
    if (c.count == 0) continue;
    EXPECT_EQ(steps[0].kind, c.kind);
    // The tolerance is smaller than one move of 0.007, so being a single move out still fails.
    EXPECT_NEAR(steps[0].x, c.x, 1e-3);
  }
}

TEST(ScriptTest, EventsOfOneFrameComeInTheOrderOfTheirLines) {
  InputScript s = InputScript::Parse(
      "5 click 1 1\n"
      "5 drag 2 2 3 3 1\n"
      "5 key back\n"
      "4 wheel 9 9 1\n");
  using K = engine::InputEvent::Kind;
  // A click and a key let go one frame after they go down, and a drag of one frame moves on the
  // next frame and lets go on the one after. Frame 6 therefore mixes the second halves of three
  // lines, which must keep the order of the lines and not be grouped by kind.
  const std::pair<long, std::vector<K>> want[] = {
      {4, {K::Wheel}},
      {5, {K::PointerDown, K::PointerDown, K::KeyDown}},
      {6, {K::PointerUp, K::PointerMove, K::KeyUp}},
      {7, {K::PointerUp}},
  };
  for (const auto& [frame, kinds] : want) {
    SCOPED_TRACE(frame);
    std::vector<K> got;
    for (const auto& step : s.StepsAt(frame)) got.push_back(step.kind);
    EXPECT_EQ(got, kinds);
  }
}

TEST(ScriptTest, ExpectLinesAreReadAndBadOnesLogged) {
  using K = InputScript::Expectation::Kind;
  struct Case {
    const char* line;
    bool kept;
    K kind;
    const char* name;
    const char* value;
  };
  // For a key the value is the rest of the line, inner spaces kept and trailing ones cut; for a
  // log the whole rest is the name. A # ends the line's content before that. In the refused rows
  // the kind is a filler that the loop doesn't read.
  const Case cases[] = {
      {"10 expect scene Princess_2", true, K::Scene, "Princess_2", ""},
      {"10 expect key hairColor Y", true, K::Key, "hairColor", "Y"},
      {"10 expect key title a long text  ", true, K::Key, "title", "a long text"},
      {"10 expect no-key dress1", true, K::NoKey, "dress1", ""},
      {"10 expect log photo saved: x # a comment", true, K::Log, "photo saved: x", ""},
      {"10 expect", false, K::Scene, "", ""},
      {"10 expect scene", false, K::Scene, "", ""},
      {"10 expect key hairColor", false, K::Scene, "", ""},
      {"10 expect log   ", false, K::Scene, "", ""},
      {"10 expect colour red", false, K::Scene, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::LogCapture log;
    engine::SetLogToStderr(false);
    // The comment line in front makes the tested line number 2, which shows that comments count
    // towards the numbers reported in the log and in Expectation::line.
    InputScript s = InputScript::Parse(std::string("# first\n") + c.line + "\n");
    engine::SetLogToStderr(true);
    // An assertion, because the first expectation is read below without another check.
    ASSERT_EQ(s.expectations().size(), c.kept ? 1u : 0u);
    EXPECT_EQ(log.Contains("Script line 2 ignored: expect"), !c.kept);
    if (!c.kept) continue;
    const auto& e = s.expectations()[0];
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.frame, 10);
    EXPECT_EQ(e.line, 2);
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.value, c.value);
    EXPECT_EQ(s.Unreached(10).size(), 1u);  // frames 0..9 ran: frame 10 never ended
    EXPECT_TRUE(s.Unreached(11).empty());
  }
}

TEST(ScriptTest, AFloodOfBadLinesIsCountedRatherThanLoggedLineByLine) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "1 fly 2 3\n";
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  InputScript::Parse(text);
  engine::SetLogToStderr(true);
  // The bad lines past the limit are summed up in one closing message: with a limit of 20 it would
  // speak of 480 more.
  EXPECT_EQ(log.Count("ignored: unknown verb"), InputScript::kMaxBadLinesLogged);
  EXPECT_TRUE(log.Contains(std::to_string(500 - InputScript::kMaxBadLinesLogged) +
                           " more bad lines ignored"));
}

class ScriptFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep runs side by side apart. Leftovers are removed first because
    // mkfifo fails if its path already exists.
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
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(good) << "4 click 10 20\n";
  {
    // The block closes the stream, so the file has its full size when Load looks at it.
    std::ofstream out(big);
    std::string line(1023, '#');
    // Each pass writes 1,024 bytes, and with <= there is one pass more than whole kilobytes in the
    // limit, so the file always ends up just above it. Its lines are plain comments, leaving size
    // as the only reason to refuse it.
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
    // A fresh script for each path, so that empty() speaks of this load and not of an earlier one.
    InputScript s;
    EXPECT_EQ(InputScript::Load(c.path.string(), s), c.ok);
    if (!c.ok) {
      EXPECT_TRUE(log.Contains(c.why));
      EXPECT_TRUE(s.empty());
    }
  }
  InputScript s;
  ASSERT_TRUE(InputScript::Load(good.string(), s));
  EXPECT_EQ(AllSteps(s).begin()->first, 4);
}

// Lines that name their object: what each becomes, and what is refused.
TEST(ScriptNamedTest, NamedLinesBecomeGesturesOnTheirObject) {
  using K = engine::InputEvent::Kind;
  struct Case {
    const char* line;
    std::vector<std::pair<long, K>> events;  // frame and kind, in order
    const char* bad;                         // the log's reason, or "" for a good line
  };
  // Frames are laid out as for gestures at a position: a drag of 2 presses on 3, moves on 4 and 5
  // and lets go on 6. Numbers where a name could stand make it a gesture at a position, which is
  // accepted but doesn't appear in namedSteps(). A drag needs at least one frame of movement, so 0
  // is refused.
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
  // The press on frame 1, four moves on frames 2 to 5 and the release on frame 6.
  ASSERT_EQ(s.namedSteps().size(), 6u);
  EXPECT_TRUE(s.namedSteps().begin()->second.first);
  // The first pair of numbers is where the drag begins, measured from the object.
  EXPECT_EQ(s.namedSteps().begin()->second.offset, (engine::Vec2{-60, -160}));
  EXPECT_FALSE(s.namedSteps().rbegin()->second.first);
  EXPECT_EQ(s.lastFrame(), 6);
}

}  // namespace
