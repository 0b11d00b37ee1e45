// Deterministic mutations of valid files fed through the loaders: any result is fine except a
// crash, a hang, an exception or (for files that still load) output that is not finite.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "skeleton/animation_state.hpp"
#include "skeleton/draw_list.hpp"
#include "skeleton/skeleton.hpp"
#include "skeleton/skeleton_loader.hpp"
#include "test_support.hpp"

namespace skeleton {
namespace {

using testing::LogCapture;
using testing::ReadData;

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }

 private:
  std::uint64_t state_;
};

const char* const kTokens[] = {
    "{",           "}",          "[",        "]",        ",",        ":",
    "\"",          "-1",         "0",        "1e9",      "-1e38",    "65536",
    "null",        "true",       "\"root\"", "\"lip0\"", "\"mesh\"", "[0.5, 2, 0.5, 1]",
    "\"stepped\"", "4294967296", "0.0000001"};

std::string Mutate(const std::string& base, Random& rng) {
  std::string s = base;
  int edits = 1 + static_cast<int>(rng.Below(4));
  for (int e = 0; e < edits && !s.empty(); ++e) {
    size_t at = rng.Below(s.size());
    switch (rng.Below(6)) {
      case 0:  // flip one byte
        s[at] = static_cast<char>(rng.Below(256));
        break;
      case 1:  // replace a digit by another (keeps the JSON valid, changes a value or index)
        for (size_t i = at; i < s.size(); ++i) {
          if (s[i] >= '0' && s[i] <= '9') {
            s[i] = static_cast<char>('0' + rng.Below(10));
            break;
          }
        }
        break;
      case 2:  // delete a range
        s.erase(at, 1 + rng.Below(40));
        break;
      case 3:  // duplicate a range
        s.insert(at, s.substr(rng.Below(s.size()), 1 + rng.Below(80)));
        break;
      case 4:  // insert a token
        s.insert(at, kTokens[rng.Below(std::size(kTokens))]);
        break;
      case 5:  // truncate
        s.resize(at);
        break;
    }
  }
  return s;
}

// Exercises everything a loaded file feeds: poses, every animation, triangle output.
void Exercise(const std::shared_ptr<const SkeletonData>& data) {
  Skeleton skeleton(data);
  for (const auto& skin : data->skins()) skeleton.SetSkin(skin.get());
  skeleton.SetSlotsToSetupPose();
  AnimationState state(data);
  DrawList list;
  for (const Animation& a : data->animations()) {
    state.SetAnimation(0, a, true);
    for (float dt : {0.0f, 0.37f, 1.1f}) {
      state.Update(dt);
      state.Apply(skeleton);
      skeleton.UpdateWorldTransform();
      list.Clear();
      AppendSkeleton(skeleton, list);
      for (const Vertex& v : list.vertices) {
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u) &&
                    std::isfinite(v.v));
      }
      for (const Batch& b : list.batches) {
        for (int i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
          ASSERT_LT(list.indices[static_cast<size_t>(i)], b.vertexCount);
        }
      }
    }
  }
}

TEST(SkeletonLoaderMutation, EveryTruncationOfAValidFileIsRefused) {
  LogCapture log;
  std::string skeletonText = ReadData("dressup.json");
  std::string atlasText = ReadData("dressup_atlas.json");
  auto atlas = LoadAtlas(atlasText, "a");
  ASSERT_TRUE(atlas);
  size_t end = skeletonText.rfind('}');
  for (size_t n = 0; n < end; n += 3) {
    ASSERT_EQ(LoadSkeletonData(skeletonText.substr(0, n), atlas, 1, "s"), nullptr) << n;
  }
  end = atlasText.rfind('}');
  for (size_t n = 0; n < end; ++n) ASSERT_EQ(LoadAtlas(atlasText.substr(0, n), "a"), nullptr) << n;
}

TEST(SkeletonLoaderMutation, MutatedFilesNeverCrashTheLoadersOrWhatTheyFeed) {
  LogCapture log;
  const std::string skeletons[] = {ReadData("dressup.json"),
                                   testing::JsonBlocksOf("skeleton-format.md").at(0)};
  const std::string atlasText = ReadData("dressup_atlas.json");
  std::shared_ptr<const Atlas> atlases[] = {
      LoadAtlas(atlasText, "a"), LoadAtlas(testing::JsonBlocksOf("atlas-format.md").at(0), "d")};
  ASSERT_TRUE(atlases[0] && atlases[1]);
  Random rng(20240611);
  int loaded = 0;
  for (int i = 0; i < 3000; ++i) {
    size_t which = rng.Below(2);
    std::string text = Mutate(skeletons[which], rng);
    auto data = LoadSkeletonData(text, atlases[which], 1, "mutated");
    if (data) {
      ++loaded;
      Exercise(data);
    }
    std::shared_ptr<Atlas> atlas = LoadAtlas(Mutate(atlasText, rng), "mutated");
    if (atlas) {
      for (const AtlasRegion& r : atlas->regions()) {
        float u, v;
        r.OriginalUV(0.5f, 0.5f, u, v);
        ASSERT_TRUE(std::isfinite(u) && std::isfinite(v));
      }
    }
  }
  // Some mutations (a changed digit) keep the file valid; the run must have exercised them.
  EXPECT_GT(loaded, 50);
}

TEST(SkeletonLoaderHostile, ManySkinsOverManySlotsStaySmall) {
  // Valid but extreme: 10000 slots and 10000 skins. Storage per skin and slot pair would take
  // gigabytes; only what a skin holds may cost memory.
  nlohmann::json root = nlohmann::json::parse(ReadData("dressup.json"));
  for (int i = 0; i < 9990; ++i)
    root["slots"].push_back({{"name", "x" + std::to_string(i)}, {"bone", "root"}});
  for (int i = 0; i < 9990; ++i) {
    root["skins"].push_back(
        {{"name", "k" + std::to_string(i)}, {"slots", nlohmann::json::array()}});
  }
  root["skins"].back()["slots"].push_back(
      {{"slot", "x9989"},
       {"attachments", {{{"name", "a"}, {"path", "back"}, {"width", 1}, {"height", 1}}}}});
  root["slots"].back()["attachment"] = "a";
  auto data = LoadSkeletonData(root.dump(), testing::LoadDataAtlas("dressup_atlas.json"), 1, "big");
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  EXPECT_TRUE(skeleton.SetSkin("k9989"));
  ASSERT_TRUE(skeleton.FindSlot("x9989")->attachment);
  EXPECT_EQ(skeleton.FindSlot("x9989")->attachment->name(), "a");
}

}  // namespace
}  // namespace skeleton
