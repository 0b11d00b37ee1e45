// Compares two screenshots: how many pixels differ by more than a tolerance in any channel,
// and the largest difference. Exit status 1 when any pixel is over the tolerance.
//   look_diff A.png B.png [tolerance]
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: look_diff A.png B.png [tolerance]\n");
    return 2;
  }
  const int tolerance = argc > 3 ? std::atoi(argv[3]) : 2;
  SDL_Surface* a0 = IMG_Load(argv[1]);
  SDL_Surface* b0 = IMG_Load(argv[2]);
  if (!a0 || !b0) {
    std::fprintf(stderr, "look_diff: can't read %s\n", a0 ? argv[2] : argv[1]);
    return 2;
  }
  SDL_Surface* a = SDL_ConvertSurfaceFormat(a0, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(b0, SDL_PIXELFORMAT_RGBA32, 0);
  if (a->w != b->w || a->h != b->h) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
    return 1;
  }
  long over = 0;
  int worst = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x) {
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(ra[x * 4 + c] - rb[x * 4 + c]));
      worst = std::max(worst, d);
      if (d > tolerance) ++over;
    }
  }
  std::printf("%ld pixels over %d, largest difference %d\n", over, tolerance, worst);
  return over > 0 ? 1 : 0;
}
