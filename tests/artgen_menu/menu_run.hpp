#pragma once
// Shared helpers of the menu art tests: runs the menu family into temporary folders and reads
// the files back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/artgen_inprocess.hpp"
#include "job.hpp"

namespace artgen_menu_test {

// The jobs of the "Menu" family as registered.
std::vector<artgen::Job> MenuJobs();
// Runs the family's jobs into `root`, several at a time, as the generator does.
void RunMenu(const std::filesystem::path& root);
// A run made on first use and removed when the test process ends; Second() is an independent
// run for comparing bytes.
const std::filesystem::path& First();
const std::filesystem::path& Second();

using artgentest::Image;
using artgentest::LoadPng;
using artgentest::ReadFile;

struct Promised {
  const char* path;  // resource path of a PNG
  int width, height;
};
// Every image the family promises, with its size.
const std::vector<Promised>& PromisedImages();

}  // namespace artgen_menu_test
