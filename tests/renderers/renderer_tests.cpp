// Each renderer runs a scene of the real program headless; its screenshot must match the
// GLES one within a tolerance (edges and blending may differ by a little, nothing more).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
};

Picture ReadPng(const fs::path& file) {
  Picture p;
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return p;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(s);
  if (!c) return p;
  p.w = c->w;
  p.h = c->h;
  for (int y = 0; y < c->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(c->pixels) + y * c->pitch;
    p.rgb.insert(p.rgb.end(), row, row + c->w * 3);
  }
  SDL_FreeSurface(c);
  return p;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the program on one scene with one renderer and returns its last frame; `log` gets
// the game's log. The environment line may break the GL drivers on purpose.
Picture RunScene(const std::string& scene, const std::string& renderer, std::string* log = nullptr,
                 const std::string& env = "", const std::string& more = "") {
  const std::string tag = scene + "-" + (renderer.empty() ? "auto" : renderer) +
                          (env.empty() ? "" : "-env") + (more.empty() ? "" : "-more");
  const fs::path dir = fs::temp_directory_path() / ("princess-renderers-" + tag);
  fs::remove_all(dir);
  // Under the sanitizers the program's exit would report the GL driver's blocks as leaks
  // (it unloads the driver); these runs are about what is drawn.
  const std::string cmd =
      "ASAN_OPTIONS=detect_leaks=0 " + env + (env.empty() ? "" : " ") + "'" PRINCESS_BIN "'" +
      " --headless --fixed-dt --seed 7 --ads off --video none --frames 90" +
      " --size 752x1336 --scene " + scene + (renderer.empty() ? "" : " --renderer " + renderer) +
      (more.empty() ? "" : " " + more) + " --shots '" + (dir / "shots").string() +
      "' --shot-at 89 --data-dir '" + (dir / "data").string() + "' >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
  if (log) *log = ReadAll(dir / "data/princess.log");
  Picture p = ReadPng(dir / "shots/frame-89.png");
  fs::remove_all(dir);
  return p;
}

struct Difference {
  double meanAbs = 0;   // mean absolute channel difference, 0..255
  double farShare = 0;  // share of pixels with a channel off by more than 64
};

Difference Compare(const Picture& a, const Picture& b) {
  Difference d;
  if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return {255, 1};
  size_t far = 0;
  double sum = 0;
  for (size_t i = 0; i < a.rgb.size(); i += 3) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int diff = std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c]));
      sum += diff;
      worst = std::max(worst, diff);
    }
    if (worst > 64) ++far;
  }
  d.meanAbs = sum / static_cast<double>(a.rgb.size());
  d.farShare = static_cast<double>(far) / static_cast<double>(a.rgb.size() / 3);
  return d;
}

// Where two pictures differ by more than 64 in a channel, in red over a faded copy of `a`:
// written when a comparison fails, into PRINCESS_RENDER_DIFF_DIR if set (the test's own
// temporary folder goes when it ends).
fs::path WriteDifference(const Picture& a, const Picture& b, const std::string& name) {
  std::vector<uint8_t> out(a.rgb.size());
  for (size_t i = 0; i + 2 < a.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
    bool far = false;
    for (size_t c = 0; c < 3; ++c)
      far = far || std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c])) > 64;
    for (size_t c = 0; c < 3; ++c)
      out[i + c] = static_cast<uint8_t>(far ? (c == 0 ? 255 : 0) : 128 + a.rgb[i + c] / 2);
  }
  const char* keep = std::getenv("PRINCESS_RENDER_DIFF_DIR");
  const fs::path file = (keep && *keep ? fs::path(keep) : fs::temp_directory_path()) /
                        ("princess-renderers-" + name + "-difference.png");
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(out.data(), a.w, a.h, 24, a.w * 3, SDL_PIXELFORMAT_RGB24);
  if (s) {
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  }
  return file;
}

// Means of 4 x 4 blocks: edges one pixel apart (whole-pixel corners, nearest texels) agree,
// a torn row or column or a wrong block still stands out.
Picture Blocks(const Picture& p) {
  Picture out;
  out.w = p.w / 4;
  out.h = p.h / 4;
  out.rgb.resize(static_cast<size_t>(out.w) * static_cast<size_t>(out.h) * 3);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 4; ++dy)
          for (int dx = 0; dx < 4; ++dx)
            sum += p.rgb[(static_cast<size_t>(y * 4 + dy) * static_cast<size_t>(p.w) +
                          static_cast<size_t>(x * 4 + dx)) *
                             3 +
                         static_cast<size_t>(c)];
        out.rgb[(static_cast<size_t>(y) * static_cast<size_t>(out.w) + static_cast<size_t>(x)) * 3 +
                static_cast<size_t>(c)] = static_cast<uint8_t>(sum / 16);
      }
  return out;
}

class EveryScene : public ::testing::TestWithParam<const char*> {};

// Every renderer the game offers draws what the OpenGL ES 2 one draws.
TEST_P(EveryScene, EveryRendererDrawsWhatGlesDraws) {
  const Picture gl = RunScene(GetParam(), "gles2");
  ASSERT_GT(gl.w, 0);
  for (const char* renderer : {"opengl", "software"}) {
    SCOPED_TRACE(renderer);
    const Picture other = RunScene(GetParam(), renderer);
    ASSERT_EQ(gl.w, other.w);
    ASSERT_EQ(gl.h, other.h);
    const Difference d = Compare(Blocks(gl), Blocks(other));
    // Thin outlines land a pixel apart and cost up to about 1.5 % of the blocks; a torn seam
    // across the screen or a white block costs more.
    EXPECT_LT(d.meanAbs, 6.0) << GetParam();
    EXPECT_LT(d.farShare, 0.025) << GetParam();
    std::printf("%s, %s: mean %.2f, far %.4f\n", GetParam(), renderer, d.meanAbs, d.farShare);
    if (HasFailure())
      ADD_FAILURE() << "differences: "
                    << WriteDifference(gl, other, std::string(GetParam()) + "-" + renderer);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene,
                         ::testing::Values("Main", "Princess_0", "Princess_1", "Princess_2",
                                           "Princess_3", "Princess_3_Fairy", "Princess_4",
                                           "Princess_5", "Princess_6", "Princess_7", "Crown",
                                           "Pony"),
                         [](const auto& param) { return std::string(param.param); });

// The drawing that leaves blending out where nothing shows through (opaque pictures, the
// opaque middles of character parts) and hidden pictures out altogether looks like the
// plain drawing that blends everything, to within rounding, on the renderer chosen here.
TEST(Renderers, LessBlendingLooksLikeThePlainDrawing) {
  for (const char* scene : {"Princess_7", "Pony", "Princess_3_Fairy"}) {
    SCOPED_TRACE(scene);
    const Picture plain = RunScene(scene, "", nullptr, "", "--plain-drawing");
    const Picture fast = RunScene(scene, "");
    ASSERT_GT(plain.w, 0);
    ASSERT_EQ(plain.rgb.size(), fast.rgb.size());
    size_t off = 0;
    for (size_t i = 0; i < plain.rgb.size(); ++i)
      if (std::abs(int(plain.rgb[i]) - int(fast.rgb[i])) > 2) ++off;
    EXPECT_EQ(off, 0u);
    if (off > 0)
      ADD_FAILURE() << "differences: "
                    << WriteDifference(plain, fast, std::string(scene) + "-plain");
  }
}

TEST(Renderers, DesktopOpenGlDrawsTheMenu) {
  const Difference d = Compare(RunScene("Main", "gles2"), RunScene("Main", "opengl"));
  EXPECT_LT(d.meanAbs, 4.0);
  EXPECT_LT(d.farShare, 0.01);
}

// Without a renderer asked for, the game names its choice and why in the log.
TEST(Renderers, TheChoiceByMeasurementIsLogged) {
  std::string log;
  const Picture chosen = RunScene("Main", "", &log);
  // Measured on llvmpipe only: there desktop OpenGL, anywhere else the default.
  if (log.find("draws faster through it") != std::string::npos)
    EXPECT_NE(log.find("Renderer: opengl (chosen: llvmpipe"), std::string::npos) << log;
  else
    EXPECT_NE(log.find("Renderer: opengles2 (chosen: the default)"), std::string::npos) << log;
  const Difference d = Compare(RunScene("Main", "gles2"), chosen);
  EXPECT_LT(d.meanAbs, 4.0);
}

TEST(Renderers, WithoutGlTheGameFallsBackToSoftwareAndSaysWhy) {
  std::string log;
  // EGL that can't be loaded: no GL context can be made.
  const Picture fallback =
      RunScene("Main", "gles2", &log, "SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so");
  EXPECT_NE(log.find("falling back to the software renderer"), std::string::npos) << log;
  EXPECT_NE(log.find("Renderer: software"), std::string::npos) << log;
  const Difference d = Compare(RunScene("Main", "software"), fallback);
  EXPECT_LT(d.meanAbs, 1.0);
}

}  // namespace
