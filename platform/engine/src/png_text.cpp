/*
 * Puts a text into the bytes of a PNG and finds it again, without decoding the image. Walk checks
 * the chunk structure and hands each chunk to a callback: WithText uses it to locate IEND and
 * inserts an iTXt chunk before it, and FindText uses it to search by keyword. ReadHeader does not
 * walk and needs only the start of the file. Problems come back as values: an empty optional, or a
 * text that says what is wrong.
 */
#include "engine/png_text.hpp"

#include <array>
#include <cstring>

namespace engine::png {
namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kMaxLength = 0x7FFFFFFFu;  // the format's own limit on a chunk or a side

uint32_t Be32(const uint8_t* p) {
  // Highest byte first: 00 00 01 02 reads as 258. The caller must make sure that four bytes are
  // there.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

struct Chunk {
  size_t at = 0;  // offset of its length field
  uint32_t length = 0;
  // This and data are views into the caller's bytes, valid only as long as those are.
  std::string_view type;
  std::span<const uint8_t> data;
  // A wrong CRC does not stop the walk; the callback decides whether it matters.
  bool crcOk = false;
};

// Walks the chunks after the signature, calling `fn` for each until it returns false or IEND
// has been seen. Returns an empty text when the walk reached IEND inside the bytes, else why
// not.
template <class Fn>
std::string Walk(std::span<const uint8_t> png, Fn&& fn) {
  if (png.size() < kSignature.size() ||
      std::memcmp(png.data(), kSignature.data(), kSignature.size()) != 0)
    return "not a PNG";
  size_t at = kSignature.size();
  bool first = true;
  while (true) {
    // Twelve bytes are the length, type and CRC fields of an empty chunk. The test also keeps the
    // subtraction in the next check from wrapping below zero.
    if (png.size() - at < 12) return "truncated (no IEND)";
    const uint32_t length = Be32(png.data() + at);
    if (length > kMaxLength || length > png.size() - at - 12)
      return "a chunk runs past the end of the file";
    Chunk c;
    c.at = at;
    c.length = length;
    c.type = std::string_view(reinterpret_cast<const char*>(png.data() + at + 4), 4);
    for (char ch : c.type)
      if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return "a chunk has no type";
    if (first && c.type != "IHDR") return "the first chunk is not IHDR";
    first = false;
    c.data = png.subspan(at + 8, length);
    const uint32_t crc = Be32(png.data() + at + 8 + length);
    // The CRC covers the type and the data but not the length field.
    c.crcOk = Crc32(png.subspan(at + 4, length + 4)) == crc;
    // A callback that stops the walk gets the same empty text as success, so it must record its
    // reason itself.
    if (!fn(c)) return {};
    if (c.type == "IEND") return {};
    at += 12 + size_t{length};
  }
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  // The table is built once, on the first call.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting here undoes the inversion at the end of an earlier call, so passing that result as
  // crc continues over the next piece. From the usual start of 0, "123456789" gives 0xCBF43926.
  crc = ~crc;
  for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::optional<Header> ReadHeader(std::span<const uint8_t> bytes) {
  // 33 bytes are the 8 of the signature plus an IHDR chunk of 4 + 4 + 13 + 4.
  if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0)
    return std::nullopt;
  const uint8_t* p = bytes.data() + 8;
  if (Be32(p) != 13 || std::memcmp(p + 4, "IHDR", 4) != 0) return std::nullopt;
  // From offset 12 come 4 bytes of type and 13 of data; the stored CRC follows at offset 29.
  if (Crc32(bytes.subspan(12, 17)) != Be32(p + 21)) return std::nullopt;
  Header h;
  h.width = Be32(p + 8);
  h.height = Be32(p + 12);
  h.bitDepth = p[16];
  h.colorType = p[17];
  if (h.width == 0 || h.height == 0 || h.width > kMaxLength || h.height > kMaxLength)
    return std::nullopt;
  return h;
}

bool IsKeyword(std::string_view keyword) {
  if (keyword.empty() || keyword.size() > 79) return false;
  if (keyword.front() == ' ' || keyword.back() == ' ') return false;
  if (keyword.find("  ") != std::string_view::npos) return false;
  for (char ch : keyword) {
    // char may be signed, so a byte such as 0xE9 must become 233 before the range test.
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || (u > 126 && u < 161)) return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> WithText(std::span<const uint8_t> png, std::string_view keyword,
                                             std::string_view text) {
  if (!IsKeyword(keyword)) return std::nullopt;
  // keyword, NUL, compression flag 0, method 0, empty language, NUL, empty translation, NUL.
  const size_t length = keyword.size() + 5 + text.size();
  if (length > kMaxLength) return std::nullopt;
  std::optional<size_t> iend;
  // Going through to IEND refuses a file with a broken chunk structure. Chunks already bearing
  // this keyword are not looked for, and FindText reports two of them as a problem.
  const std::string problem = Walk(png, [&](const Chunk& c) {
    if (c.type == "IEND") iend = c.at;
    return true;
  });
  if (!problem.empty() || !iend) return std::nullopt;

  std::vector<uint8_t> chunk;
  chunk.reserve(length + 12);
  PutBe32(chunk, static_cast<uint32_t>(length));
  for (char ch : std::string_view("iTXt")) chunk.push_back(static_cast<uint8_t>(ch));
  for (char ch : keyword) chunk.push_back(static_cast<uint8_t>(ch));
  for (uint8_t b : {0, 0, 0, 0, 0}) chunk.push_back(b);
  for (char ch : text) chunk.push_back(static_cast<uint8_t>(ch));
  // Skips the four length bytes, which the CRC leaves out.
  PutBe32(chunk, Crc32(std::span<const uint8_t>(chunk).subspan(4)));

  std::vector<uint8_t> out;
  out.reserve(png.size() + chunk.size());
  // The old bytes are copied unchanged on both sides of the new chunk, including whatever follows
  // IEND.
  out.insert(out.end(), png.begin(), png.begin() + static_cast<std::ptrdiff_t>(*iend));
  out.insert(out.end(), chunk.begin(), chunk.end());
  out.insert(out.end(), png.begin() + static_cast<std::ptrdiff_t>(*iend), png.end());
  return out;
}

// A keyword that is absent from a well-formed file leaves both found false and problem empty.
TextResult FindText(std::span<const uint8_t> png, std::string_view keyword, size_t maxText) {
  TextResult r;
  std::string chunkProblem;
  const std::string problem = Walk(png, [&](const Chunk& c) {
    if (c.type != "tEXt" && c.type != "iTXt") return true;
    const auto* d = reinterpret_cast<const char*>(c.data.data());
    const std::string_view body(d, c.data.size());
    const size_t nul = body.find('\0');
    if (nul == std::string_view::npos || body.substr(0, nul) != keyword) return true;
    // Tested only once the keyword matches, so damage in other chunks does not hide the text.
    if (!c.crcOk) {
      chunkProblem = "its text chunk has a wrong CRC";
      return false;
    }
    if (r.found) {
      chunkProblem = "it has two text chunks named \"" + std::string(keyword) + "\"";
      return false;
    }
    std::string_view text = body.substr(nul + 1);
    if (c.type == "iTXt") {
      // compression flag, method, language NUL, translated keyword NUL, then the text.
      if (text.size() < 2 || text[0] != 0 || text[1] != 0) {
        chunkProblem = "its text chunk is compressed or malformed";
        return false;
      }
      text.remove_prefix(2);
      // Each pass drops one field and its NUL: first the language, then the translated keyword.
      for (int field = 0; field < 2; ++field) {
        const size_t end = text.find('\0');
        if (end == std::string_view::npos) {
          chunkProblem = "its text chunk is malformed";
          return false;
        }
        text.remove_prefix(end + 1);
      }
    }
    // The limit is checked before the text is copied.
    if (text.size() > maxText) {
      chunkProblem = "its text chunk holds " + std::to_string(text.size()) + " bytes, more than " +
                     std::to_string(maxText);
      return false;
    }
    r.found = true;
    r.text = std::string(text);
    // The walk goes on after a match, to notice a second one or a broken end.
    return true;
  });
  // A problem found after a match withdraws it, so a caller never gets a text and a problem
  // together.
  if (!chunkProblem.empty() || !problem.empty()) {
    r.found = false;
    r.text.clear();
    r.problem = !chunkProblem.empty() ? chunkProblem : problem;
  }
  return r;
}

}  // namespace engine::png
