#pragma once
// Fixture loading and log capture shared by the skeleton tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_data.hpp"

namespace skeleton::testing {

// Contents of a file in tests/skeleton/data (empty when missing; the test then fails).
std::string ReadData(std::string_view name);
std::string ReadFile(const std::string& path);

// The ```json blocks of a document in docs/, in order.
std::vector<std::string> JsonBlocksOf(std::string_view docName);

std::shared_ptr<Atlas> LoadDataAtlas(std::string_view name);
// tests/skeleton/data/dressup.json on dressup_atlas.json.
std::shared_ptr<const SkeletonData> LoadDressup(float scale = 1);

// Collects log lines while alive instead of printing them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return *lines_; }
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_->clear(); }

 private:
  std::shared_ptr<std::vector<std::string>> lines_;
};

}  // namespace skeleton::testing
