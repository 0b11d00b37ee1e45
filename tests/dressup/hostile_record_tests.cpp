// Every scene opened over a look record, lock keys and sound switches full of hostile values
// (empty, negative, huge, paths out of the asset folder, NUL bytes, non-digits, 10,000
// characters, and numbers where text belongs): each scene comes up, runs and takes taps.
#include <climits>
#include <optional>

#include "game/ads/item_lock.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/scene_names.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

struct Value {
  std::optional<std::string> text;
  std::optional<int> number;
};

const Value kValues[] = {
    {std::string(), {}},
    {std::string("-1"), {}},
    {std::string("99999999999999999999"), {}},
    {std::string("../../../etc/passwd"), {}},
    {std::string("3\0../x", 6), {}},
    {std::string("abc_7"), {}},
    {std::string(10000, '7'), {}},
    {{}, INT_MIN},
    {{}, INT_MAX},
    {{}, -1},
};
constexpr int kValueCount = static_cast<int>(std::size(kValues));

// Each case hands key k the value (k * step + shift) % count: over the cases every key
// meets text and numbers, empty and huge, at once with other keys' different values.
struct Hostile {
  const char* name;
  int step, shift;
};
// Readable, stable test names (the default prints the case's raw bytes).
void PrintTo(const Hostile& h, std::ostream* out) {
  *out << h.name;
}

const Hostile kHostile[] = {
    {"rotated", 1, 0}, {"rotated_back", 3, 5}, {"spread", 7, 2}, {"offset", 1, 7}};

const char* const kScenes[] = {
    game::scenes::kMain,     game::scenes::kRaceFace, game::scenes::kMakeup,
    game::scenes::kHair,     game::scenes::kDress,    game::scenes::kWings,
    game::scenes::kShoes,    game::scenes::kBag,      game::scenes::kBackground,
    game::scenes::kPose,     game::scenes::kCrown,    game::scenes::kNecklace,
    game::scenes::kEarrings, game::scenes::kPony,
};

class HostileRecordTest : public chaintest::ChainTest,
                          public ::testing::WithParamInterface<Hostile> {
 protected:
  void Fill(const std::vector<std::string>& keys) {
    const Hostile& h = GetParam();
    for (size_t k = 0; k < keys.size(); ++k) {
      const Value& v = kValues[(static_cast<int>(k) * h.step + h.shift) % kValueCount];
      if (v.text)
        prefs().SetString(keys[k], *v.text);
      else
        prefs().SetInt(keys[k], *v.number);
    }
  }
};

TEST_P(HostileRecordTest, EveryScenePlaysOverHostileValues) {
  engine::SetLogToStderr(false);
  std::vector<std::string> keys = {game::look::kRaceIndex,
                                   game::look::kFaceIndex,
                                   game::look::kPink,
                                   game::look::kHairType,
                                   game::look::kHairColor,
                                   game::look::kDressId,
                                   game::look::kShoesId,
                                   game::look::kIsFairy,
                                   game::look::kWingId,
                                   game::look::kBagType,
                                   game::look::kGloveType,
                                   game::look::kBgType,
                                   game::AudioManager::kShortClipKey,
                                   game::AudioManager::kLongClipKey,
                                   game::AudioManager::kBgmKey};
  for (const char* k : game::look::kMakeupKeys) keys.emplace_back(k);
  for (const char* scene : kScenes) {
    if (!engine::SceneRegistry::Get().Has(scene)) continue;
    SCOPED_TRACE(scene);
    // Once plainly, to learn the scene's lock keys, then over the hostile values.
    Restart();
    Enter(scene);
    ASSERT_TRUE(WaitForScene(scene));
    std::vector<std::string> locks;
    world().ForEachObject(
        [&](engine::GameObject& o) {
          if (o.GetComponent<game::ItemLock>()) locks.push_back(game::ItemLock::KeyFor(o.name()));
        },
        true);
    std::vector<std::string> all = keys;
    all.insert(all.end(), locks.begin(), locks.end());
    Fill(all);
    ASSERT_TRUE(world().LoadSceneNow(scene));
    Frames(10);
    // Taps across the screen: options, tabs, wheels and navigation all meet the values.
    for (float y : {700.0f, 900.0f, 1270.0f})
      for (float x : {100.0f, 376.0f, 650.0f}) Tap(x, y);
    // Surprise me and undo meet them too, twice over.
    for (const char* name : {"Surprise", "Undo", "Surprise", "Surprise", "Undo", "Undo"})
      if (engine::GameObject* o = world().Find(name); o && o->activeInHierarchy()) TapObject(*o);
    Frames(10);
    EXPECT_TRUE(eng->ok());
  }
}

INSTANTIATE_TEST_SUITE_P(Values, HostileRecordTest, ::testing::ValuesIn(kHostile),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
