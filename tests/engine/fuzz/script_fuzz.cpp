// libFuzzer entry for the input script reader: any text parses without a crash or an
// overflow, and every event it keeps lies within the frames a script may name and turns
// the wheel no further than a script may.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/log.hpp"
#include "engine/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::SetLogToStderr(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const engine::InputScript s = engine::InputScript::Parse(text);
  // A drag may add up to 100,001 frames after its start.
  constexpr long kLast = engine::InputScript::kMaxFrame + engine::InputScript::kMaxDragFrames + 1;
  if (s.lastFrame() < 0 || s.lastFrame() > kLast) std::abort();
  // The events of the first frames, where short inputs put them (drags are worked out frame
  // by frame, so expanding all of a long one would only cost time).
  for (const auto& [frame, step] : s.StepsUpTo(2000)) {
    if (frame < 0 || frame > 2000) std::abort();
    // A wheel turn is a number within the limit on both axes.
    if (!(std::fabs(step.wheel.x) <= engine::InputScript::kMaxWheel &&
          std::fabs(step.wheel.y) <= engine::InputScript::kMaxWheel))
      std::abort();
  }
  return 0;
}
