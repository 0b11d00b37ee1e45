#pragma once
// Shared helpers of the artgen_ui tests: runs the families compiled into the test into a
// temporary folder, reads files back, and lists the resources the families promise.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/artgen_inprocess.hpp"

namespace artgen_ui_test {

// Runs every registered family's jobs into `root`, several jobs at a time.
void RunFamilies(const std::filesystem::path& root);
// A fresh run, made on first use and removed when the test process ends; Second() is an
// independent run for comparing bytes.
const std::filesystem::path& First();
const std::filesystem::path& Second();

using artgentest::Image;
using artgentest::LoadPng;
using artgentest::ReadFile;

struct Resource {
  std::string path;  // resource path
  std::string ext;   // ".png", ".wav", ".ogg", ".json", ".sprite.json"
};
// Everything the interface, wheel, ad, loading, door, music and sound families write.
const std::vector<Resource>& ExpectedResources();

}  // namespace artgen_ui_test
