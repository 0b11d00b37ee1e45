// Text chunks in PNG files: written around the encoder's bytes, read back, and refused when
// the file or the chunk is malformed.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/capture.hpp"
#include "engine/png_text.hpp"

namespace {

using engine::png::FindText;
using engine::png::WithText;

// Reads through stream buffer iterators in binary mode, so no byte is skipped or translated. A
// file that can't be opened gives an empty vector.
std::vector<uint8_t> ReadAll(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A real 3 x 2 PNG from the game's own encoder, with `text` chunks when given.
std::vector<uint8_t> SmallPng(const std::vector<engine::PngText>& text = {}) {
  // The encoder writes to a path, so the picture goes through a temporary file. The name is fixed:
  // each call replaces the file, reads it back and removes it.
  const auto file = std::filesystem::temp_directory_path() / "png-text-small.png";
  std::vector<uint8_t> rgb(3 * 2 * 3);
  // 18 different bytes, the largest 17 * 13 = 221, so none wraps around.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 13);
  EXPECT_TRUE(engine::PhotoWriter::WritePngFile(file, rgb.data(), 3, 2, text));
  std::vector<uint8_t> bytes = ReadAll(file);
  std::filesystem::remove(file);
  return bytes;
}

// PNG stores its numbers with the highest byte first: 3 becomes 0, 0, 0, 3. Overwrites in place,
// so `v` must already hold four bytes from `at` on.
void PutBe32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (24 - 8 * i));
}

// A chunk as bytes, with its CRC right.
std::vector<uint8_t> Chunk(const std::string& type, const std::string& data) {
  // Length (4), type (4), data, CRC (4). With 17 bytes of data the chunk takes 29 bytes and its
  // CRC starts at 25. `type` must have four letters.
  std::vector<uint8_t> c(8 + data.size() + 4);
  // The length field counts the data alone, not the type or the CRC.
  PutBe32(c, 0, static_cast<uint32_t>(data.size()));
  std::copy(type.begin(), type.end(), c.begin() + 4);
  std::copy(data.begin(), data.end(), c.begin() + 8);
  // The CRC covers type and data but not the length, hence the start at byte 4. It has to be
  // computed after both copies.
  PutBe32(c, 8 + data.size(),
          engine::png::Crc32(std::span<const uint8_t>(c).subspan(4, 4 + data.size())));
  return c;
}

// `png` with `chunk` before its IEND (the last 12 bytes).
std::vector<uint8_t> Insert(std::vector<uint8_t> png, const std::vector<uint8_t>& chunk) {
  // An IEND has no data, so it is 4 + 4 + 4 = 12 bytes. `png` is taken by value and the caller's
  // bytes stay as they were.
  png.insert(png.end() - 12, chunk.begin(), chunk.end());
  return png;
}

TEST(PngText, WrittenTextReadsBackAndThePictureStaysOrdinary) {
  const std::string text = "version=1\nkind=princess\nraceIndex=2\n";
  std::vector<uint8_t> png = SmallPng({{"princess-look", text}});
  engine::png::TextResult r = FindText(png, "princess-look");
  EXPECT_TRUE(r.found);
  EXPECT_TRUE(r.problem.empty()) << r.problem;
  EXPECT_EQ(r.text, text);
  EXPECT_FALSE(FindText(png, "other").found);
  // Any decoder still opens it, pixels unchanged.
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  // The 1 makes the loader close `rw`. The stream reads straight from `png`, which must outlive
  // it.
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 3);
  EXPECT_EQ(s->h, 2);
  SDL_FreeSurface(s);
  // The chunk sits right before IEND, which still ends the file.
  EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
  std::optional<engine::png::Header> h = engine::png::ReadHeader(png);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->width, 3u);
  EXPECT_EQ(h->height, 2u);
}

// The known check value of this CRC-32. The other tests build chunks with the same Crc32 the
// engine offers, so an error in it could cancel itself out there; this number comes from outside.
TEST(PngText, CrcIsTheFormatsOwn) {
  const std::string check = "123456789";
  EXPECT_EQ(engine::png::Crc32(std::span<const uint8_t>(
                reinterpret_cast<const uint8_t*>(check.data()), check.size())),
            0xCBF43926u);
}

TEST(PngText, InsertingNeedsAWholePngAndAKeyword) {
  const std::vector<uint8_t> png = SmallPng();
  EXPECT_TRUE(WithText(png, "k", "v"));
  EXPECT_FALSE(WithText(png, "", "v"));
  // The format allows keywords of 1 to 79 bytes, so 80 is the first length too many.
  EXPECT_FALSE(WithText(png, std::string(80, 'k'), "v"));
  EXPECT_FALSE(WithText(png, " lead", "v"));
  EXPECT_FALSE(WithText(png, "two  spaces", "v"));
  // The length of 5 keeps the zero byte inside the keyword. Without it the string would end at
  // "nul", a valid keyword.
  EXPECT_FALSE(WithText(png, std::string("nul\0x", 5), "v"));
  std::vector<uint8_t> cut(png.begin(), png.end() - 12);  // no IEND
  EXPECT_FALSE(WithText(cut, "k", "v"));
  EXPECT_FALSE(WithText(std::vector<uint8_t>{1, 2, 3}, "k", "v"));
}

TEST(PngText, HostileFilesAndChunksAreRefused) {
  const std::vector<uint8_t> plain = SmallPng();
  const std::vector<uint8_t> good = SmallPng({{"princess-look", "hello"}});
  // 8 bytes of signature, then IHDR with 4 + 4 + 13 + 4 = 25, so the next chunk starts at byte 33.
  const size_t idat = 8 + 25;  // the chunk after IHDR

  std::vector<uint8_t> badCrc = good;
  // Skips IEND (12) and the text chunk's CRC (4) to reach the last letter of "hello". The 'o'
  // becomes 'n', still good text, so only the CRC can tell.
  badCrc[badCrc.size() - 12 - 5] ^= 1;  // a byte of the text chunk
  std::vector<uint8_t> hugeLength = good;
  // A sum in 32 bits would wrap: 33 + 12 + 0xFFFFFFF0 gives 29, which looks as if it lay inside
  // the file. The reader has to refuse the length all the same.
  PutBe32(hugeLength, idat, 0xFFFFFFF0u);
  std::vector<uint8_t> pastEnd = good;
  // A small, plausible length, but counted from byte 33 it must run past the end.
  PutBe32(pastEnd, idat, static_cast<uint32_t>(good.size()));
  std::vector<uint8_t> noIhdr = plain;
  // Byte 12 is the first letter of the first chunk's type, after the signature and the length. The
  // CRC no longer fits either, yet the type is what must be reported.
  noIhdr[12] = 'X';
  std::vector<uint8_t> badType = good;
  badType[idat + 4] = '1';
  const std::string big(70000, 'x');

  // The cut files fail in two ways. Cut at 40, only 7 bytes follow IHDR, too few for a length and
  // a type: "truncated". Cut 16 from the end, the text chunk's header is whole but its CRC is
  // gone: "past the end".
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* problem;  // a fragment of the reason
  } cases[] = {
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}, "not a PNG"},
      {"empty", {}, "not a PNG"},
      {"cut in the signature", {good.begin(), good.begin() + 5}, "not a PNG"},
      {"cut after IHDR", {good.begin(), good.begin() + 40}, "truncated"},
      {"cut before IEND", {good.begin(), good.end() - 6}, "truncated"},
      {"cut inside the text", {good.begin(), good.end() - 16}, "past the end"},
      {"wrong CRC", badCrc, "wrong CRC"},
      {"length over 2^31", hugeLength, "past the end"},
      {"length past the end", pastEnd, "past the end"},
      {"first chunk not IHDR", noIhdr, "not IHDR"},
      {"chunk type not letters", badType, "no type"},
      {"compressed iTXt",
       Insert(plain, Chunk("iTXt", std::string("princess-look\0\1\0\0\0xx", 19))), "compressed"},
      {"iTXt without its fields",
       Insert(plain, Chunk("iTXt", std::string("princess-look\0\0", 15))), "malformed"},
      {"two chunks", Insert(good, Chunk("tEXt", std::string("princess-look\0again", 19))),
       "two text chunks"},
      {"text too long", Insert(plain, Chunk("tEXt", "princess-look" + std::string(1, '\0') + big)),
       "more than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::png::TextResult r = FindText(c.bytes, "princess-look");
    EXPECT_FALSE(r.found);
    // A refusal hands out no partial text. With two chunks of our name, neither is chosen.
    EXPECT_TRUE(r.text.empty());
    EXPECT_NE(r.problem.find(c.problem), std::string::npos) << r.problem;
  }
  // A Latin-1 tEXt of ours is read too; a chunk of another name is no problem.
  engine::png::TextResult t = FindText(
      Insert(plain, Chunk("tEXt", std::string("princess-look\0abc", 17))), "princess-look");
  EXPECT_TRUE(t.found);
  EXPECT_EQ(t.text, "abc");
  engine::png::TextResult other =
      FindText(Insert(plain, Chunk("tEXt", std::string("Comment\0abc", 11))), "princess-look");
  EXPECT_FALSE(other.found);
  // Not found with an empty problem means the picture simply carries no such text; a damaged file
  // fills in the problem.
  EXPECT_TRUE(other.problem.empty());
}

TEST(PngText, HeadersAreReadStrictly) {
  const std::vector<uint8_t> png = SmallPng();
  std::vector<uint8_t> zeroWide = png;
  // In the file the width is at 16, the height at 20 and the CRC at 29.
  PutBe32(zeroWide, 16, 0);
  // The CRC is made right again over type and fields (4 + 13 = 17 bytes from byte 12), so the zero
  // width is the only thing left to refuse.
  PutBe32(zeroWide, 29, engine::png::Crc32(std::span<const uint8_t>(zeroWide).subspan(12, 17)));
  std::vector<uint8_t> huge = png;
  PutBe32(huge, 16, 100000);
  PutBe32(huge, 20, 100000);
  PutBe32(huge, 29, engine::png::Crc32(std::span<const uint8_t>(huge).subspan(12, 17)));
  std::vector<uint8_t> badCrc = png;
  // Changes the height and leaves the old CRC, the reverse of the case above.
  badCrc[20] ^= 1;
  EXPECT_FALSE(engine::png::ReadHeader(zeroWide));
  EXPECT_FALSE(engine::png::ReadHeader(badCrc));
  // A full header needs 33 bytes; 30 stops inside the CRC.
  EXPECT_FALSE(engine::png::ReadHeader({png.begin(), png.begin() + 30}));
  std::optional<engine::png::Header> h = engine::png::ReadHeader(huge);
  ASSERT_TRUE(h);  // a sound header: the reader decides what is too large
  EXPECT_EQ(h->width, 100000u);
}

TEST(PngText, ThePhotoWriterPutsTheTextInAndLeavesBadKeywordsOut) {
  const auto dir = std::filesystem::temp_directory_path() / "png-text-writer";
  // Clears what an earlier run may have left. The writer then has to make the folder itself.
  std::filesystem::remove_all(dir);
  {
    engine::PhotoWriter writer(dir);
    std::vector<uint8_t> rgb(4 * 4 * 3, 200);
    engine::PhotoHandle h =
        writer.Save("p", rgb, 4, 4, {{"princess-look", "version=1\n"}, {"", "dropped"}});
    // The save must have finished before the handle is asked and the file read.
    writer.Wait();
    // The empty keyword costs only its own text; the photo is still saved, with the good text in
    // it.
    ASSERT_TRUE(h.ok());
    std::vector<uint8_t> bytes = ReadAll(h.path());
    EXPECT_EQ(FindText(bytes, "princess-look").text, "version=1\n");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
