// Family "Background": the 31 places of the background and pony scenes,
//   NewImage/BgChoose/bg0 .. bg30   752 x 1336, one per job
//   NewImage/BgThumb/bg0 .. bg30    188 x 334, the same shrunk for the rows' cards (shown
//                                   150 high on the reference screen, sharp up to twice that)
#include <stdexcept>
#include <string>
#include <vector>

#include "bg_draw.hpp"
#include "bg_scenes.hpp"
#include "job.hpp"
#include "thumbnail.hpp"

namespace artgen::bg {

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = [] {
    std::vector<Scene> all = IndoorAndGardenScenes();
    for (const Scene& s : FarAwayScenes()) all.push_back(s);
    return all;
  }();
  return scenes;
}

namespace {

void BackgroundJob(const Context& ctx, int n) {
  const Scene& scene = Scenes()[static_cast<std::size_t>(n)];
  const std::string path = "NewImage/BgChoose/bg" + std::to_string(n);
  Canvas c(kW, kH);
  Rng rng(path);
  // An opaque ground first: a place must never let the scene behind show through.
  SetColour(c.cr(), pal::kWhite);
  cairo_paint(c.cr());
  scene.draw(c.cr(), rng);
  if (!WriteImage(ctx, path, c)) throw std::runtime_error(path);
  const std::string thumb = "NewImage/BgThumb/bg" + std::to_string(n);
  if (!WriteThumbnail(ctx, thumb, c, 4)) throw std::runtime_error(thumb);
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  const int count = static_cast<int>(Scenes().size());
  for (int n = 0; n < count; ++n) {
    const std::string i = std::to_string(n);
    jobs.push_back({"background " + i,
                    [n](const Context& ctx) { BackgroundJob(ctx, n); },
                    {{"Background", i + " " + Scenes()[static_cast<std::size_t>(n)].name,
                      "NewImage/BgChoose/bg" + i}}});
  }
  return jobs;
}

const bool registered = RegisterFamily("Background", &Jobs);

}  // namespace

}  // namespace artgen::bg
