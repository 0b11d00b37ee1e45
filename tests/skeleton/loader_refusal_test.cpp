// Files the loaders must refuse, each with a log line that says why, and without a crash.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "skeleton/skeleton_loader.hpp"
#include "test_support.hpp"

namespace skeleton {
namespace {

using Json = nlohmann::json;
using testing::LogCapture;
using testing::ReadData;

// One row of a refusal table. The test parses a good fixture afresh, lets `change` break one thing
// in the tree, turns the tree back into text and hands that to a loader, which must return null
// and log a single line containing `logged`. Cases therefore never see each other's edits, and a
// new rule of a loader needs just a new row here. `what` becomes both the test's name and the text
// of its failure messages.
struct Bad {
  const char* what;
  // Takes the whole root by reference, so a case can replace the root itself, as "root not an
  // object" does, and not just edit inside it.
  std::function<void(Json&)> change;
  // Kept to the part that identifies the reason. Where the fragment also holds a path, such as
  // "bones[1].y: expected a number", the case checks that the log points at the right entry too.
  const char* logged;  // a fragment the refusal's log line contains
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. Without
// it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Bad& bad, std::ostream* out) {
  *out << bad.what;
}

// Test names from the case descriptions: "parent unknown" becomes parent_unknown.
std::string CaseName(const ::testing::TestParamInfo<Bad>& info) {
  // GoogleTest accepts only letters, digits and underscores here, and names must differ within a
  // suite. "parent after child (a cycle)" becomes parent_after_child__a_cycle_. Two descriptions
  // that differ only in punctuation would collide, so keep them distinct within a table.
  std::string name;
  for (const char* c = info.param.what; *c; ++c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

// Returns a reference into `root`, so what a case assigns through it ends up in the text that is
// loaded. It takes skins[0] to be the default skin; the fixture has to keep that order.
Json& DefaultSkinSlot(Json& root, const char* slot) {
  for (Json& entry : root["skins"][0]["slots"]) {
    if (entry["slot"] == slot) return entry["attachments"];
  }
  // A renamed fixture slot must stop the case here. Carrying on would test a file in which nothing
  // had been changed.
  throw std::runtime_error("fixture has no such slot");
}

// The mesh with plain "vertices". Together with GlowMesh, whose vertices are given by "weights",
// it lets a case break the rule that a mesh has exactly one of the two.
Json& LipMesh(Json& root) {
  return DefaultSkinSlot(root, "xoa_lip_up")[0];
}
Json& GlowMesh(Json& root) {
  return DefaultSkinSlot(root, "glow")[0];
}
// The key list of one rotate timeline. Cases index keys 0 to 2, so the fixture needs at least
// three keys here: indexing past the end of a JSON array would silently add null entries.
Json& HeadRotate(Json& root) {
  return root["animations"][0]["bones"][0]["rotate"];
}

// Each case should break one rule only, because the loader logs just one reason. The indices rely
// on the fixture's order: bones[1] is "body" and "hand" comes after it. Since a parent has to be
// an earlier bone, that one order check also refuses a bone that is its own parent and any cycle.
// Mind the spelling of keys in a change: `[]` on a JSON object adds a missing key without
// complaint.
const Bad kBadSkeletons[] = {
    {"parent unknown", [](Json& j) { j["bones"][1]["parent"] = "nope"; }, "is not an earlier bone"},
    {"parent after child (a cycle)", [](Json& j) { j["bones"][1]["parent"] = "hand"; },
     "is not an earlier bone"},
    {"own parent", [](Json& j) { j["bones"][1]["parent"] = "body"; }, "is not an earlier bone"},
    {"parent not text", [](Json& j) { j["bones"][1]["parent"] = 0; }, "expected text"},
    {"no bones", [](Json& j) { j["bones"] = Json::array(); }, "at least one bone"},
    {"bones not a list", [](Json& j) { j["bones"] = Json::object(); }, "expected an array"},
    {"too many bones",
     [](Json& j) {
       // The names b0 to b10000 are all different, so the number of entries is the fault and not a
       // duplicate name.
       for (int i = 0; i < 10001; ++i) j["bones"].push_back({{"name", "b" + std::to_string(i)}});
     },
     "too many entries"},
    {"duplicate bone", [](Json& j) { j["bones"][2]["name"] = "body"; }, "duplicate bone"},
    {"empty name", [](Json& j) { j["slots"][0]["name"] = ""; }, "empty name"},
    {"number as text", [](Json& j) { j["bones"][1]["y"] = "300"; },
     "bones[1].y: expected a number"},
    {"huge number", [](Json& j) { j["bones"][1]["y"] = 1e30; }, "out of range"},
    {"slot on unknown bone", [](Json& j) { j["slots"][0]["bone"] = "tail"; }, "no bone \"tail\""},
    {"short colour", [](Json& j) { j["slots"][0]["color"] = "FFF"; }, "RRGGBBAA"},
    {"colour as number", [](Json& j) { j["slots"][0]["color"] = 12; }, "RRGGBBAA"},
    {"colour with bad digit", [](Json& j) { j["slots"][0]["color"] = "FFFFFFFG"; }, "RRGGBBAA"},
    {"duplicate slot", [](Json& j) { j["slots"][1]["name"] = "back"; }, "duplicate slot"},
    {"unknown blend", [](Json& j) { j["slots"][0]["blend"] = "darken"; }, "unknown blend"},
    {"setup attachment in no skin", [](Json& j) { j["slots"][0]["attachment"] = "ghost"; },
     "is in no skin"},
    {"no default skin", [](Json& j) { j["skins"][0]["name"] = "plain"; }, "no skin named"},
    {"duplicate skin", [](Json& j) { j["skins"][2]["name"] = "dress1"; }, "duplicate skin"},
    {"skin slot unknown", [](Json& j) { j["skins"][1]["slots"][0]["slot"] = "tail"; },
     "no slot \"tail\""},
    {"skin lists a slot twice",
     [](Json& j) { j["skins"][1]["slots"].push_back(j["skins"][1]["slots"][0]); }, "listed twice"},
    {"duplicate attachment in a slot",
     [](Json& j) { DefaultSkinSlot(j, "xoa_lip_up")[2]["name"] = "lip10"; },
     "duplicate attachment name"},
    {"region missing from atlas", [](Json& j) { DefaultSkinSlot(j, "back")[0]["path"] = "cape"; },
     "has no region \"cape\""},
    {"unknown attachment type", [](Json& j) { DefaultSkinSlot(j, "back")[0]["type"] = "sprite"; },
     "unknown attachment type"},
    {"zero width", [](Json& j) { DefaultSkinSlot(j, "back")[0]["width"] = 0; }, "must be above 0"},
    {"negative height", [](Json& j) { DefaultSkinSlot(j, "back")[0]["height"] = -5; },
     "must be above 0"},
    {"region without size", [](Json& j) { DefaultSkinSlot(j, "back")[0].erase("width"); },
     "missing key \"width\""},
    {"mesh key on a region", [](Json& j) { DefaultSkinSlot(j, "back")[0]["uvs"] = Json::array(); },
     "unknown key \"uvs\""},
    {"triangle index too big", [](Json& j) { LipMesh(j)["triangles"][0] = 99; },
     "integer out of range"},
    {"negative triangle index", [](Json& j) { LipMesh(j)["triangles"][0] = -1; },
     "integer out of range"},
    {"fractional triangle index", [](Json& j) { LipMesh(j)["triangles"][0] = 0.5; },
     "expected an integer"},
    {"triangles not in threes", [](Json& j) { LipMesh(j)["triangles"].push_back(1); },
     "three indices"},
    {"odd uv count", [](Json& j) { LipMesh(j)["uvs"].push_back(0.5); }, "even count"},
    {"two vertices",
     [](Json& j) {
       // Two u, v pairs: the count is even, so the "even count" rule is met and the minimum of
       // three vertices is what fails. The vertices no longer match the uvs either, so this case
       // also fixes which of the two is reported.
       LipMesh(j)["uvs"] = {0, 0, 1, 1};
     },
     "at least three"},
    {"uv not a number", [](Json& j) { LipMesh(j)["uvs"][3] = nullptr; },
     "uvs[3]: expected a number"},
    {"vertex count mismatch", [](Json& j) { LipMesh(j)["vertices"].push_back(1); },
     "one x, y pair per uv pair"},
    {"vertices and weights", [](Json& j) { LipMesh(j)["weights"] = GlowMesh(j)["weights"]; },
     "exactly one of"},
    {"neither vertices nor weights", [](Json& j) { LipMesh(j).erase("vertices"); },
     "exactly one of"},
    {"weight bone out of range", [](Json& j) { GlowMesh(j)["weights"][0][0] = 99; },
     "integer out of range"},
    {"weights not summing to 1", [](Json& j) { GlowMesh(j)["weights"][0][3] = 0.7; }, "sum to 1"},
    {"weight groups not in fours", [](Json& j) { GlowMesh(j)["weights"][0].push_back(1); },
     "groups of four"},
    {"weights per vertex mismatch", [](Json& j) { GlowMesh(j)["weights"].erase(0); },
     "one entry per vertex"},
    {"weight group not a list", [](Json& j) { GlowMesh(j)["weights"][0] = 1; },
     "expected an array"},
    {"keys out of time order", [](Json& j) { HeadRotate(j)[1]["time"] = 5; }, "out of time order"},
    {"negative key time", [](Json& j) { HeadRotate(j)[0]["time"] = -1; }, "before 0"},
    {"key without time", [](Json& j) { HeadRotate(j)[0].erase("time"); }, "missing key \"time\""},
    {"empty timeline", [](Json& j) { HeadRotate(j) = Json::array(); }, "at least one key"},
    {"bezier x outside 0..1",
     [](Json& j) {
       // Of the four numbers only the 2 lies outside 0..1, so it has to be the one refused.
       HeadRotate(j)[2]["curve"] = {2, 0, 0.5, 1};
     },
     "within 0..1"},
    {"bezier with three numbers",
     [](Json& j) {
       // Three numbers are no curve form at all, so the message lists what is expected, unlike the
       // "unknown curve" given for a wrong word.
       HeadRotate(j)[2]["curve"] = {0.2, 0, 0.5};
     },
     "expected \"linear\""},
    {"unknown curve", [](Json& j) { HeadRotate(j)[0]["curve"] = "smooth"; }, "unknown curve"},
    {"timeline on unknown bone", [](Json& j) { j["animations"][0]["bones"][0]["bone"] = "tail"; },
     "no bone \"tail\""},
    {"timeline on unknown slot", [](Json& j) { j["animations"][3]["slots"][0]["slot"] = "tail"; },
     "no slot \"tail\""},
    {"attachment key in no skin",
     [](Json& j) { j["animations"][3]["slots"][0]["attachment"][0]["name"] = "ghost"; },
     "is in no skin for this slot"},
    {"duration before last key", [](Json& j) { j["animations"][1]["duration"] = 0.5; },
     "ends before the last key"},
    {"duplicate animation", [](Json& j) { j["animations"][1]["name"] = "curves"; },
     "duplicate animation"},
    {"unknown top-level key", [](Json& j) { j["bonez"] = Json::array(); }, "unknown key \"bonez\""},
    {"wrong format", [](Json& j) { j["format"] = "princess-atlas"; }, "not a skeleton file"},
    {"future version", [](Json& j) { j["version"] = 2; }, "version: integer out of range"},
    {"no atlas", [](Json& j) { j.erase("atlas"); }, "missing key \"atlas\""},
    {"zero scale", [](Json& j) { j["scale"] = 0; }, "scale must be above 0"},
    {"root not an object", [](Json& j) { j = Json::array(); }, "expected an object"},
};

class SkeletonRefusal : public ::testing::TestWithParam<Bad> {};

// Changes the skeleton file only; the atlas stays good, so a refusal can't come from there.
TEST_P(SkeletonRefusal, IsRefusedWithAClearLogLine) {
  const Bad& bad = GetParam();
  Json root = Json::parse(ReadData("dressup.json"));
  bad.change(root);
  // Loaded before the LogCapture exists, so that the line count below covers the skeleton loader
  // alone.
  auto atlas = testing::LoadDataAtlas("dressup_atlas.json");
  ASSERT_TRUE(atlas);
  LogCapture log;
  EXPECT_EQ(LoadSkeletonData(root.dump(), atlas, 1, "Test/dressup"), nullptr) << bad.what;
  // Exactly one line means that the loader stops at the first fault and doesn't report its
  // after-effects. This is an ASSERT because the checks below read lines()[0], which doesn't exist
  // when nothing was logged.
  ASSERT_EQ(log.lines().size(), 1u) << bad.what;
  EXPECT_TRUE(log.Contains("skeleton \"Test/dressup\" refused")) << log.lines()[0];
  EXPECT_TRUE(log.Contains(bad.logged)) << bad.what << ": " << log.lines()[0];
}

// The full names look like Skeleton/SkeletonRefusal.IsRefusedWithAClearLogLine/parent_unknown,
// which is what a test filter has to match.
INSTANTIATE_TEST_SUITE_P(Skeleton, SkeletonRefusal, ::testing::ValuesIn(kBadSkeletons), CaseName);

// The parameterised suite is registered with the prefix "Skeleton/", so this plain TEST can use
// the bare name without clashing over the fixture class.
TEST(SkeletonRefusal, FixtureItselfLoads) {
  // The table above only means something if the unchanged fixture is accepted.
  Json root = Json::parse(ReadData("dressup.json"));
  // Captures before the atlas is loaded as well: neither file may log anything when it is good.
  LogCapture log;
  EXPECT_TRUE(LoadSkeletonData(root.dump(), testing::LoadDataAtlas("dressup_atlas.json"), 1, "x"));
  EXPECT_TRUE(log.lines().empty());
}

// Gives the first region (64 x 64) a shape.
void Shape(Json& root, std::vector<double> vertices, std::vector<int> triangles) {
  // The vertices are doubles so that a case can hold 0.5. Whole ones are therefore written as
  // 65.0, and the cases below count on the loader taking such a number as an integer.
  root["regions"][0]["shape"] = {{"vertices", vertices}, {"triangles", triangles}};
}

// Gives the first region an opaque middle and the rest as one triangle.
void Opaque(Json& root, int x, int y, int w, int h,
            std::vector<double> vertices = {0, 0, 64, 0, 0, 64}) {
  // The defaults are valid for the 64 x 64 image, so a case breaks only what it passes in. For
  // example, x 40 with width 25 ends at 65, one past the edge, while width 24 would just fit.
  root["regions"][0]["opaque"] = {{"x", x},
                                  {"y", y},
                                  {"width", w},
                                  {"height", h},
                                  {"vertices", vertices},
                                  {"triangles", {0, 1, 2}}};
}

// Works like the skeleton table, on the atlas file. A page must be a bare .png name, so
// "../x.png", "a/b.png" and "/etc/x.png" all fail by the same rule.
const Bad kBadAtlases[] = {
    {"page outside the folder", [](Json& j) { j["pages"][0]["file"] = "../x.png"; }, "plain .png"},
    {"page in a sub-folder", [](Json& j) { j["pages"][0]["file"] = "a/b.png"; }, "plain .png"},
    {"page not png", [](Json& j) { j["pages"][0]["file"] = "b.jpg"; }, "plain .png"},
    {"absolute page path", [](Json& j) { j["pages"][0]["file"] = "/etc/x.png"; }, "plain .png"},
    {"page width 0", [](Json& j) { j["pages"][0]["width"] = 0; }, "integer out of range"},
    {"page too big", [](Json& j) { j["pages"][0]["height"] = 20000; }, "integer out of range"},
    {"no pages", [](Json& j) { j["pages"] = Json::array(); }, "at least one page"},
    {"region past the page edge", [](Json& j) { j["regions"][0]["width"] = 513; },
     "regions[0].width: integer out of range"},
    {"region starting outside", [](Json& j) { j["regions"][0]["x"] = 600; },
     "integer out of range"},
    {"region on a missing page", [](Json& j) { j["regions"][0]["page"] = 5; },
     "integer out of range"},
    {"duplicate region", [](Json& j) { j["regions"][1]["name"] = "back"; }, "duplicate region"},
    {"original smaller than stored", [](Json& j) { j["regions"][0]["originalWidth"] = 10; },
     "integer out of range"},
    {"negative offset", [](Json& j) { j["regions"][0]["offsetX"] = -1; }, "integer out of range"},
    {"rotated not boolean", [](Json& j) { j["regions"][0]["rotated"] = 1; }, "true or false"},
    {"region without name", [](Json& j) { j["regions"][0].erase("name"); }, "missing key \"name\""},
    {"unknown region key", [](Json& j) { j["regions"][0]["trim"] = true; }, "unknown key \"trim\""},
    {"shape vertex past the image",
     [](Json& j) {
       // Entry 2 is the x of the second vertex. 64, the image's far edge, is still allowed, as the
       // other cases show; 65 is the first value refused.
       Shape(j, {0, 0, 65, 0, 0, 64}, {0, 1, 2});
     },
     "regions[0].shape.vertices[2]: integer out of range"},
    {"shape vertex fractional",
     [](Json& j) {
       Shape(j, {0, 0.5, 64, 0, 0, 64}, {0, 1, 2});
     },
     "expected an integer"},
    {"shape vertices not in pairs",
     [](Json& j) {
       Shape(j, {0, 0, 64, 0, 0}, {});
     },
     "x, y pairs"},
    {"shape triangle index out of range",
     [](Json& j) {
       // Three vertices allow the indices 0 to 2, so the 3 is one too many.
       Shape(j, {0, 0, 64, 0, 0, 64}, {0, 1, 3});
     },
     "shape.triangles[2]: integer out of range"},
    {"shape triangle cut short",
     [](Json& j) {
       // Both indices are valid in themselves; only their count is wrong.
       Shape(j, {0, 0, 64, 0, 0, 64}, {0, 1});
     },
     "threes"},
    {"shape without triangles key",
     [](Json& j) {
       j["regions"][0]["shape"] = {{"vertices", Json::array()}};
     },
     "missing key \"triangles\""},
    {"unknown shape key",
     [](Json& j) {
       // Both known keys are present, if empty, which leaves "quads" as the odd one out.
       Shape(j, {}, {});
       j["regions"][0]["shape"]["quads"] = 1;
     },
     "unknown key \"quads\""},
    {"opaque middle past the image", [](Json& j) { Opaque(j, 40, 8, 25, 16); },
     "regions[0].opaque.width: integer out of range"},
    {"opaque middle of no size", [](Json& j) { Opaque(j, 8, 8, 16, 0); },
     "regions[0].opaque.height: integer out of range"},
    {"opaque middle without its rest",
     [](Json& j) {
       Opaque(j, 8, 8, 16, 16);
       j["regions"][0]["opaque"].erase("triangles");
     },
     "missing key \"triangles\""},
    {"opaque rest vertex past the image",
     [](Json& j) {
       // Entry 5 is the y of the third vertex, so this covers the height where the shape case
       // covers the width.
       Opaque(j, 8, 8, 16, 16, {0, 0, 64, 0, 0, 65});
     },
     "regions[0].opaque.vertices[5]: integer out of range"},
    {"unknown opaque key",
     [](Json& j) {
       Opaque(j, 8, 8, 16, 16);
       j["regions"][0]["opaque"]["alpha"] = 1;
     },
     "unknown key \"alpha\""},
    {"wrong format", [](Json& j) { j["format"] = "princess-skeleton"; }, "not an atlas file"},
    {"no regions", [](Json& j) { j.erase("regions"); }, "missing key \"regions\""},
};

class SkeletonAtlasRefusal : public ::testing::TestWithParam<Bad> {};

// The fixture is known to be good without a test of its own: the skeleton tests assert that the
// unchanged atlas loads.
TEST_P(SkeletonAtlasRefusal, IsRefusedWithAClearLogLine) {
  const Bad& bad = GetParam();
  Json root = Json::parse(ReadData("dressup_atlas.json"));
  bad.change(root);
  LogCapture log;
  EXPECT_EQ(LoadAtlas(root.dump(), "Test/atlas"), nullptr) << bad.what;
  ASSERT_EQ(log.lines().size(), 1u) << bad.what;
  EXPECT_TRUE(log.Contains("atlas \"Test/atlas\" refused")) << log.lines()[0];
  EXPECT_TRUE(log.Contains(bad.logged)) << bad.what << ": " << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Skeleton, SkeletonAtlasRefusal, ::testing::ValuesIn(kBadAtlases),
                         CaseName);

// Holds the complete text instead of a change, because most of these inputs can't be written as a
// JSON tree and dumped again.
struct BadText {
  const char* what;
  std::string text;
  const char* logged;
};

std::vector<BadText> BadTexts() {
  std::string full = ReadData("dressup.json");
  // Several rows depend on the order of the loaders' checks. 17 MiB of spaces would be "not valid
  // JSON" if parsed, so the size has to be checked first. The 100000 nested arrays are balanced
  // and thus valid JSON, so only a depth limit can refuse them. "null" parses as well and fails
  // later, for not being an object.
  return {
      {"empty", "", "not valid JSON"},
      {"half a file", full.substr(0, full.size() / 2), "not valid JSON"},
      {"a lone brace", "{", "not valid JSON"},
      {"null", "null", "expected an object"},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "nesting deeper"},
      {"number overflow", R"({"format": "princess-skeleton", "version": 1e999})", "JSON"},
      {"bad UTF-8", "{\"format\": \"\xff\xfe\"}", "not valid JSON"},
      {"too large", std::string(17u << 20, ' '), "file too large"},
      {"trailing garbage", full + "x", "not valid JSON"},
  };
}

TEST(SkeletonTextRefusal, BrokenTextIsRefusedByBothLoaders) {
  auto atlas = testing::LoadDataAtlas("dressup_atlas.json");
  ASSERT_TRUE(atlas);
  for (const BadText& bad : BadTexts()) {
    // Made anew in each round, so the count below starts from zero for every text.
    LogCapture log;
    EXPECT_EQ(LoadSkeletonData(bad.text, atlas, 1, "s"), nullptr) << bad.what;
    EXPECT_EQ(LoadAtlas(bad.text, "a"), nullptr) << bad.what;
    ASSERT_EQ(log.lines().size(), 2u) << bad.what;
    // Lines arrive in call order, so the first is the skeleton loader's. The atlas loader's line
    // is only counted.
    EXPECT_NE(log.lines()[0].find(bad.logged), std::string::npos)
        << bad.what << ": " << log.lines()[0];
  }
}

// Covers the overload that gets its atlas through a callback, then the refusals that come from the
// other arguments and not from the file's text.
TEST(SkeletonLoaderAtlasProvider, AsksForTheFilesAtlasAndRefusesWhenItIsMissing) {
  std::string text = ReadData("dressup.json");
  std::shared_ptr<const Atlas> atlas = testing::LoadDataAtlas("dressup_atlas.json");
  std::string asked;
  auto data = LoadSkeletonData(
      text,
      [&](std::string_view path) {
        // Copied into a string because the view need not stay valid after the callback returns.
        asked = path;
        return atlas;
      },
      1, "Test/dressup");
  ASSERT_TRUE(data);
  EXPECT_EQ(asked, "Test/dressup_atlas");

  // Begins after the successful load and stays for all three refusals. The lines pile up, so each
  // check looks for a fragment of its own.
  LogCapture log;
  EXPECT_EQ(LoadSkeletonData(
                text, [](std::string_view) { return nullptr; }, 1, "Test/dressup"),
            nullptr);
  EXPECT_TRUE(log.Contains("atlas \"Test/dressup_atlas\" is not available"));
  // The typed empty pointer selects the overload that takes an atlas directly.
  EXPECT_EQ(LoadSkeletonData(text, std::shared_ptr<const Atlas>(), 1, "x"), nullptr);
  EXPECT_TRUE(log.Contains("no atlas given"));
  // Text and atlas are both good here, so the scale of 0 is the only thing left to refuse.
  EXPECT_EQ(LoadSkeletonData(text, atlas, 0, "x"), nullptr);
  EXPECT_TRUE(log.Contains("load scale"));
}

}  // namespace
}  // namespace skeleton
