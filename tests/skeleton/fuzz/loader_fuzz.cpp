// libFuzzer entry for both loaders: the first byte picks the loader, the rest is the file.
// Loaded skeletons are posed and drawn so that what the loader accepts is exercised too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "skeleton/animation_state.hpp"
#include "skeleton/draw_list.hpp"
#include "skeleton/log.hpp"
#include "skeleton/skeleton.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace {

// The atlas of the skeleton-format example, so mutated examples can resolve their regions.
constexpr std::string_view kAtlas = R"({"format": "princess-atlas", "version": 1,
  "pages": [{"file": "p.png", "width": 256, "height": 128}],
  "regions": [{"name": "face", "x": 0, "y": 0, "width": 100, "height": 120},
    {"name": "lip0", "x": 102, "y": 0, "width": 20, "height": 50, "rotated": true},
    {"name": "gem", "x": 124, "y": 0, "width": 30, "height": 20, "offsetX": 6, "offsetY": 12,
     "originalWidth": 40, "originalHeight": 40}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = [] {
    skeleton::SetLogHandler([](skeleton::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  static const std::shared_ptr<const skeleton::Atlas> atlas = skeleton::LoadAtlas(kAtlas, "fuzz");
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);
  if (bytes[0] & 1) {
    skeleton::LoadAtlas(text, "fuzz");
    return 0;
  }
  auto data = skeleton::LoadSkeletonData(text, atlas, 1, "fuzz");
  if (!data) return 0;
  skeleton::Skeleton s(data);
  for (const auto& skin : data->skins()) s.SetSkin(skin.get());
  s.SetSlotsToSetupPose();
  skeleton::AnimationState state(data);
  skeleton::DrawList list;
  for (const skeleton::Animation& a : data->animations()) {
    state.SetAnimation(0, a, true);
    state.Update(0.7f);
    state.Apply(s);
    s.UpdateWorldTransform();
    list.Clear();
    skeleton::AppendSkeleton(s, list);
  }
  return 0;
}
