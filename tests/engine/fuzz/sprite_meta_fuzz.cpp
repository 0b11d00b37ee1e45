// libFuzzer entry for sprite metadata: any bytes are read without a crash, and what is
// applied is a finite, non-negative border and a finite pivot.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  engine::Sprite sprite;
  engine::Assets::ReadSpriteMetadata(std::string_view(reinterpret_cast<const char*>(bytes), size),
                                     sprite);
  for (float b : sprite.border)
    if (!std::isfinite(b) || b < 0) std::abort();
  if (!std::isfinite(sprite.pivot.x) || !std::isfinite(sprite.pivot.y)) std::abort();
  return 0;
}
