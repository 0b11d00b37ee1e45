#pragma once
// Shared helpers of the artgen_ui tests: runs the families compiled into the test into a
// temporary folder, reads files back, and lists the resources the families promise.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen_ui_test {

// Runs every registered family's jobs into `root`, several jobs at a time.
void RunFamilies(const std::filesystem::path& root);
// A fresh run, made on first use and removed when the test process ends; Second() is an
// independent run for comparing bytes.
const std::filesystem::path& First();
const std::filesystem::path& Second();

std::string ReadFile(const std::filesystem::path& file);

// Pixels of a PNG as straight (not premultiplied) RGBA bytes.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* At(int x, int y) const { return &rgba[4 * (y * width + x)]; }
};
bool LoadPng(const std::filesystem::path& file, Image& out);

struct Resource {
  std::string path;  // resource path
  std::string ext;   // ".png", ".wav", ".json", ".sprite.json"
};
// Everything the interface, wheel, ad, loading, door, music and sound families write.
const std::vector<Resource>& ExpectedResources();

}  // namespace artgen_ui_test
