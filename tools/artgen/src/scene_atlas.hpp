#pragma once
// A small atlas writer for the scene animations (loading, door): packs a handful of images on
// one page in rows and writes the page PNG and the atlas JSON of docs/atlas-format.md.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ui_draw.hpp"

namespace artgen::scene {

using Json = nlohmann::ordered_json;  // keys in insertion order: byte-stable files

struct Region {
  std::string name;
  std::unique_ptr<ui::Canvas> image;  // drawn upright, packed untrimmed
};

// Writes the page <leaf>.png and the atlas <atlasResource>.json, <leaf> being the last part of
// `atlasResource`. Returns false when a file cannot be written.
bool WriteAtlas(const std::filesystem::path& root, const std::string& atlasResource,
                const std::vector<Region>& regions);

// Writes `json` as <resource>.json with one-space indentation.
bool WriteJson(const std::filesystem::path& root, const std::string& resource, const Json& json);

// Colour text "RRGGBBAA" of the skeleton format.
std::string ColorText(unsigned rgb, unsigned alpha = 0xFF);

// Keys of the skeleton timelines.
Json Key2(double time, double x, double y, const Json& curve = "linear");
Json Key1(double time, const char* field, const Json& value, const Json& curve = "linear");
// Cubic-Bezier curves of the format; EaseOut decelerates, EaseIn accelerates.
Json Bezier(double x1, double y1, double x2, double y2);
Json EaseOut();
Json EaseIn();
Json EaseInOut();

}  // namespace artgen::scene
