#pragma once

namespace skeleton {

// How a slot's pixels combine with what is already drawn.
enum class BlendMode { kNormal, kAdditive, kMultiply, kScreen };

}  // namespace skeleton
