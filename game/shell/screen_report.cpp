/*
 * Keeps the upright switch in step between the stored preferences and the engine, and writes the
 * engine's collected layout as JSON. WriteLayoutReport names the file by frame and gets its text
 * from LayoutReport, which adds the banner's band.
 */
#include "game/shell/screen_report.hpp"

#include <cstdio>
#include <fstream>

#include "engine/engine.hpp"
#include "engine/layout_dump.hpp"
#include "engine/log.hpp"
#include "game/ads/banner_band.hpp"

namespace game::screen {

void ApplyStoredUpright(engine::Engine& e) {
  // Only a stored 1 turns the form on; other values count as off.
  e.SetUpright(e.prefs().GetInt(kUprightKey) == 1);
}

void SetUpright(engine::Engine& e, bool upright) {
  e.prefs().SetInt(kUprightKey, upright ? 1 : 0);
  e.SetUpright(upright);
}

std::string LayoutReport(engine::Engine& e, long frame) {
  const engine::ScreenLayout l = engine::CollectLayout(e);
  const float band = BannerBand(e.world());
  std::string banner = "null";
  if (band > 0) {
    char buf[128];
    // The band sits at the canvas bottom. With canvas height 1336, band 100, scale 0.5 and
    // viewport y 0, its top is (1336 - 100) * 0.5 = 618 and its height 50.
    std::snprintf(buf, sizeof buf, "[%.1f,%.1f,%.1f,%.1f]", static_cast<double>(l.viewport.x),
                  static_cast<double>(l.viewport.y + (l.canvasHeight - band) * l.scale),
                  static_cast<double>(l.viewport.w), static_cast<double>(band * l.scale));
    banner = buf;
  }
  return engine::LayoutJson(l, frame, "\"banner\":" + banner);
}

bool WriteLayoutReport(engine::Engine& e, const std::filesystem::path& dir, long frame) {
  std::error_code ec;
  // The error_code form reports failure without throwing; a folder that can't be made shows up
  // below as a failed write.
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path path = dir / ("layout-" + std::to_string(frame) + ".json");
  std::ofstream out(path);
  if (!(out << LayoutReport(e, frame))) {
    engine::Log("Layout report " + path.string() + " couldn't be written");
    return false;
  }
  return true;
}

}  // namespace game::screen
