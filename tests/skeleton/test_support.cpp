/*
 * Turns fixture and document files into strings, atlases and skeleton data for the tests, and
 * collects log messages. The loaders all read through ReadFile, and LoadDressup loads its atlas
 * first because the skeleton data is built on it.
 */
#include "test_support.hpp"

#include <fstream>
#include <sstream>

#include "skeleton/log.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace skeleton::testing {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ReadData(std::string_view name) {
  return ReadFile(std::string(SKELETON_TEST_DATA_DIR) + "/" + std::string(name));
}

std::vector<std::string> JsonBlocksOf(std::string_view docName) {
  std::string doc = ReadFile(std::string(SKELETON_DOCS_DIR) + "/" + std::string(docName));
  std::vector<std::string> blocks;
  const std::string open = "```json\n", close = "\n```";
  // Resuming at the closing fence keeps the blocks in document order. With an opening fence at 0,
  // a body "{}" runs from 8 to 10; an unclosed block is dropped.
  for (size_t at = doc.find(open); at != std::string::npos; at = doc.find(open, at)) {
    size_t start = at + open.size();
    size_t end = doc.find(close, start);
    if (end == std::string::npos) break;
    blocks.push_back(doc.substr(start, end - start));
    at = end;
  }
  return blocks;
}

std::shared_ptr<Atlas> LoadDataAtlas(std::string_view name) {
  return LoadAtlas(ReadData(name), name);
}

std::shared_ptr<const SkeletonData> LoadDressup(float scale) {
  return LoadSkeletonData(ReadData("dressup.json"), LoadDataAtlas("dressup_atlas.json"), scale,
                          "dressup.json");
}

LogCapture::LogCapture() : lines_(std::make_shared<std::vector<std::string>>()) {
  // The handler shares ownership of the vector, so it never refers to the LogCapture itself.
  SetLogHandler(
      [lines = lines_](LogLevel, std::string_view message) { lines->emplace_back(message); });
}

LogCapture::~LogCapture() {
  // Installs an empty handler rather than the previous one, so captures must not be nested.
  SetLogHandler({});
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const std::string& line : *lines_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace skeleton::testing
