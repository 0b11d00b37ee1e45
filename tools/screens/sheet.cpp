// Puts screenshots side by side on one sheet, each scaled to the same height under its number
// (1 for the first image given), so many scenes and shapes can be looked at in one picture.
//   screen_sheet OUT.png HEIGHT COLUMNS IMAGE...
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Sole owner of one SDL surface, freed on destruction. Copying is deleted and a move nulls the
// source, so when the vector grows and relocates its elements no surface is freed twice.
struct Surface {
  SDL_Surface* s = nullptr;
  explicit Surface(SDL_Surface* p) : s(p) {}
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  Surface(Surface&& o) noexcept : s(o.s) { o.s = nullptr; }
  ~Surface() {
    if (s) SDL_FreeSurface(s);
  }
};

// A 3 x 5 pixel font for the cells' numbers.
const char* Digit(char c) {
  static const char* digits[] = {"111101101101111", "010110010010111", "111001111100111",
                                 "111001111001111", "101101111001001", "111100111001111",
                                 "111100111101111", "111001010010010", "111101111101111",
                                 "111101111001111"};
  return digits[c - '0'];
}

void Number(SDL_Surface* sheet, int n, int x, int y, int px) {
  const Uint32 ink = SDL_MapRGB(sheet->format, 60, 30, 50);
  const std::string text = std::to_string(n);
  for (size_t i = 0; i < text.size(); ++i) {
    const char* g = Digit(text[i]);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (g[r * 3 + c] == '1') {
          // Digits advance by 4 * px: three columns of glyph and one blank. With px 4 a digit is
          // 12 by 20 pixels and the next starts 16 to the right.
          SDL_Rect d{x + static_cast<int>(i) * 4 * px + c * px, y + r * px, px, px};
          SDL_FillRect(sheet, &d, ink);
        }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: screen_sheet OUT.png HEIGHT COLUMNS IMAGE...\n");
    return 2;
  }
  // atoi yields 0 for text that is no number, so a bad COLUMNS becomes 1 and a bad HEIGHT fails
  // the range check below.
  const int height = std::atoi(argv[2]), columns = std::max(1, std::atoi(argv[3]));
  if (height < 16 || height > 4000) {
    std::fprintf(stderr, "screen_sheet: HEIGHT is 16 to 4000 pixels\n");
    return 2;
  }
  if (IMG_Init(IMG_INIT_PNG) == 0) return 1;
  std::vector<Surface> shots;
  int cellW = 0;
  for (int i = 4; i < argc; ++i) {
    SDL_Surface* s = IMG_Load(argv[i]);
    if (!s) {
      std::fprintf(stderr, "screen_sheet: %s: %s\n", argv[i], IMG_GetError());
      // A failed image is skipped and takes no cell, so later images move up and the numbers count
      // loaded images, not arguments.
      continue;
    }
    // The widest scaled image sets the width of all cells: 1920 x 1080 at HEIGHT 360 gives 1920 *
    // 360 / 1080 = 640.
    cellW = std::max(cellW, s->w * height / std::max(1, s->h));
    shots.emplace_back(s);
  }
  if (shots.empty()) return 1;
  const int labelH = 24, gap = 8;
  // Rounds up, so 7 shots in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
  const int cols = std::min(columns, static_cast<int>(shots.size()));
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, cols * (cellW + gap) + gap,
                                               rows * (height + labelH + gap) + gap, 24,
                                               SDL_PIXELFORMAT_RGB24));
  if (!sheet.s) return 1;
  SDL_FillRect(sheet.s, nullptr, SDL_MapRGB(sheet.s->format, 235, 235, 240));
  for (size_t i = 0; i < shots.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const int x = gap + col * (cellW + gap), y = gap + row * (height + labelH + gap);
    Number(sheet.s, static_cast<int>(i) + 1, x, y + 2, 4);
    SDL_Surface* s = shots[i].s;
    // Same width formula as for cellW, so no image overruns its cell; narrower ones sit at the
    // left.
    SDL_Rect dst{x, y + labelH, s->w * height / std::max(1, s->h), height};
    Surface conv(SDL_ConvertSurface(s, sheet.s->format, 0));
    // If the conversion failed, the cell keeps its number but stays background.
    if (conv.s) SDL_BlitScaled(conv.s, nullptr, sheet.s, &dst);
  }
  if (IMG_SavePNG(sheet.s, argv[1]) != 0) {
    std::fprintf(stderr, "screen_sheet: %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  IMG_Quit();
  return 0;
}
