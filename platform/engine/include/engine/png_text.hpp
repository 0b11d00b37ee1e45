#pragma once
// Text kept inside a PNG file: one chunk per keyword, written before the file's end so the
// picture stays an ordinary PNG any viewer opens, and read back with every length checked
// against the bytes there are (the file may come from anywhere).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::png {

// The CRC-32 of the PNG format (and zlib), continued from `crc` (0 to start).
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

// What the first chunk (IHDR) says, read without decoding anything.
struct Header {
  uint32_t width = 0, height = 0;
  int bitDepth = 0, colorType = 0;
};
// The header of a PNG: the signature and an IHDR of 13 bytes with its CRC right; nullopt for
// anything else (too short, another format, a zero or over-2^31 side).
std::optional<Header> ReadHeader(std::span<const uint8_t> bytes);

// Whether `keyword` may name a text chunk: 1..79 printable Latin-1 bytes, no leading,
// trailing or doubled space.
bool IsKeyword(std::string_view keyword);

// `png` with an uncompressed international text chunk (iTXt: UTF-8 text, no language)
// inserted right before its IEND. Nullopt when `png` is not a whole PNG (a chunk runs past
// the end, no IEND) or the keyword is not one.
std::optional<std::vector<uint8_t>> WithText(std::span<const uint8_t> png, std::string_view keyword,
                                             std::string_view text);

// The text of the chunk named `keyword` (tEXt, or iTXt without compression), or why there
// is none: `found` false and `problem` empty when the file is a sound PNG without such a
// chunk; `problem` set when the file or the chunk is malformed (truncated, a length past the
// end, a wrong CRC, a compressed or doubled chunk, text over `maxText` bytes).
struct TextResult {
  bool found = false;
  std::string text;
  std::string problem;
};
TextResult FindText(std::span<const uint8_t> png, std::string_view keyword,
                    size_t maxText = 64 * 1024);

}  // namespace engine::png
