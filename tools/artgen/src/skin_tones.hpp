#pragma once
// The game's skin-tone tints by "raceIndex" (fair, deep, light, tan), as it multiplies them
// over the near-white skin; kept equal to the game's tint table.
namespace artgen {
inline constexpr unsigned kToneTintHex[4] = {0xFFEDE3, 0x9A6246, 0xF0BD94, 0xD6946A};
// The tint of the single skeleton's light golden hairdo by tone.
inline constexpr unsigned kToneHairHex[4] = {0xFFFFFF, 0x4C384D, 0x542900, 0xC95800};
}  // namespace artgen
