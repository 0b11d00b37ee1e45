#pragma once
// Running generator families inside a test (their sources compiled into it): the jobs on a
// few threads into a scratch folder, and reading the files back. Include it from one source
// file of a test program: it also empties cairo's caches at exit for the leak checker.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "job.hpp"

namespace artgentest {

namespace fs = std::filesystem;

// The jobs of every registered family that `keep` accepts (all when empty).
inline std::vector<artgen::Job> CollectJobs(const std::function<bool(const char*)>& keep = {}) {
  std::vector<artgen::Job> jobs;
  for (const artgen::Family& f : artgen::Families()) {
    if (keep && !keep(f.name)) continue;
    for (artgen::Job& j : f.make()) jobs.push_back(std::move(j));
  }
  return jobs;
}

// Runs the jobs into `root`, several at a time, as the generator does.
inline void RunJobs(const std::vector<artgen::Job>& jobs, const fs::path& root) {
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

// A run into a fresh scratch folder, removed when the object goes.
struct ScratchRun {
  fs::path dir;
  ScratchRun(const std::string& tag, const std::function<void(const fs::path&)>& run) {
    dir = fs::temp_directory_path() / (tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    run(dir);
  }
  ~ScratchRun() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  ScratchRun(const ScratchRun&) = delete;
  ScratchRun& operator=(const ScratchRun&) = delete;
};

inline std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Pixels of a PNG as straight (not premultiplied) RGBA bytes.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* At(int x, int y) const {
    return &rgba[4 * (static_cast<std::size_t>(y) * width + x)];
  }
};

inline bool LoadPng(const fs::path& file, Image& out) {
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

// cairo keeps font faces (and the font lookups under them) in process-wide caches; empty them
// at the end so the leak checker of the sanitizer build sees a clean exit.
class CairoCaches : public ::testing::Environment {
 public:
  void TearDown() override {
    cairo_debug_reset_static_data();
    FcFini();
  }
};
[[maybe_unused]] inline ::testing::Environment* const kCairoCaches =
    ::testing::AddGlobalTestEnvironment(new CairoCaches);

}  // namespace artgentest
