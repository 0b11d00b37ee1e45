#include "menu_run.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

namespace artgen_menu_test {

namespace fs = std::filesystem;

std::vector<artgen::Job> MenuJobs() {
  std::vector<artgen::Job> jobs;
  for (const artgen::Family& f : artgen::Families()) {
    if (std::string_view(f.name) != "Menu") continue;
    for (artgen::Job& j : f.make()) jobs.push_back(std::move(j));
  }
  return jobs;
}

void RunMenu(const fs::path& root) {
  const std::vector<artgen::Job> jobs = MenuJobs();
  const artgen::Context ctx{root, root / "sheets"};
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  const unsigned n = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < n; ++t) {
    pool.emplace_back([&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].run(ctx);
    });
  }
  for (std::thread& th : pool) th.join();
}

namespace {
// cairo keeps process-wide caches; empty them at the end so the leak checker of the sanitizer
// build sees a clean exit.
class CairoCaches : public ::testing::Environment {
 public:
  void TearDown() override {
    cairo_debug_reset_static_data();
    FcFini();
  }
};
[[maybe_unused]] ::testing::Environment* const kCairoCaches =
    ::testing::AddGlobalTestEnvironment(new CairoCaches);

struct Run {
  fs::path dir;
  explicit Run(const char* tag) {
    dir = fs::temp_directory_path() /
          ("artgen_menu_" + std::string(tag) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    RunMenu(dir);
  }
  ~Run() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};
}  // namespace

const fs::path& First() {
  static const Run run("a");
  return run.dir;
}

const fs::path& Second() {
  static const Run run("b");
  return run.dir;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool LoadPng(const fs::path& file, Image& out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  cairo_surface_flush(s);
  out.width = cairo_image_surface_get_width(s);
  out.height = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(s);
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      std::uint32_t p;
      std::memcpy(&p, data + y * stride + 4 * x, 4);
      const std::uint32_t a = alpha ? p >> 24 : 255;
      auto un = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(
            a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
      };
      std::uint8_t* o = &out.rgba[4 * (static_cast<std::size_t>(y) * out.width + x)];
      o[0] = un((p >> 16) & 0xFF);
      o[1] = un((p >> 8) & 0xFF);
      o[2] = un(p & 0xFF);
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  cairo_surface_destroy(s);
  return true;
}

const std::vector<Promised>& PromisedImages() {
  static const std::vector<Promised> list = {
      {"Menu/bgMain", 752, 1336},      {"Menu/bgLoading", 752, 1336},
      {"Menu/iconPrincess", 220, 220}, {"Menu/iconFairy", 220, 220},
      {"Menu/iconCrown", 220, 220},    {"Menu/iconNecklace", 220, 220},
      {"Menu/iconEarrings", 220, 220}, {"Menu/iconPony", 220, 220},
      {"Menu/iconPrivacy", 120, 120},  {"Menu/entryCard", 300, 300},
      {"Menu/ribbon", 600, 140},
  };
  return list;
}

}  // namespace artgen_menu_test
