#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace engine {

std::shared_ptr<skeleton::Atlas> Assets::LoadAtlas(std::string_view path) {
  if (auto it = atlases_.find(path); it != atlases_.end()) return it->second;
  auto text = LoadText(path, ".json");
  if (!text) return nullptr;
  auto atlas = skeleton::LoadAtlas(*text, path);
  if (!atlas) return nullptr;  // the loader logged why
  AdoptAtlas(path, atlas);
  return atlas;
}

void Assets::AdoptAtlas(std::string_view path, const std::shared_ptr<skeleton::Atlas>& atlas) {
  // Pages sit next to the atlas file.
  std::string folder;
  if (auto slash = path.rfind('/'); slash != std::string_view::npos)
    folder = std::string(path.substr(0, slash + 1));
  std::vector<std::shared_ptr<Texture>>& pages = atlasPages_[std::string(path)];
  pages.clear();
  for (auto& page : atlas->pages()) {
    std::string file = page.file;
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0)
      file.resize(file.size() - 4);
    auto tex = LoadTexture(folder + file, ".png");
    // Region bounds count in the page's pixels: a PNG of another size would put every region
    // in the wrong place.
    if (tex && (tex->width() != page.width || tex->height() != page.height)) {
      Log("Atlas \"" + std::string(path) + "\": page \"" + page.file + "\" is " +
          std::to_string(tex->width()) + "x" + std::to_string(tex->height()) + ", the atlas says " +
          std::to_string(page.width) + "x" + std::to_string(page.height) +
          "; its regions are not drawn");
      tex = nullptr;
    }
    // Skeleton parts turn and sit between pixels: sampled smoothly, their outlines (long hair
    // above all) show no stair-steps. Regions carry transparent margins, so nothing bleeds.
    if (tex && tex->sdl()) SDL_SetTextureScaleMode(tex->sdl(), SDL_ScaleModeLinear);
    page.rendererObject = tex ? tex->sdl() : nullptr;
    if (tex) pages.push_back(tex);
  }
  atlases_[std::string(path)] = atlas;
}

std::string Assets::SkeletonKey(std::string_view path, float scale) {
  return std::string(path) + "@" + std::to_string(scale);
}

std::shared_ptr<const skeleton::SkeletonData> Assets::LoadSkeletonData(std::string_view path,
                                                                       float scale) {
  std::string key = SkeletonKey(path, scale);
  if (auto it = skeletons_.find(key); it != skeletons_.end()) return it->second;
  auto text = LoadText(path, ".json");
  if (!text) return nullptr;
  auto data = skeleton::LoadSkeletonData(
      *text,
      [this](std::string_view atlasPath) -> std::shared_ptr<const skeleton::Atlas> {
        return LoadAtlas(atlasPath);
      },
      scale, path);
  if (data) skeletons_[key] = data;
  return data;
}

}  // namespace engine
