/*
 * Takes a photo by rendering the camera's view into RGB bytes, and hands the bytes to the photo
 * writer when asked. PrintScreenAndShow gets its picture from CaptureCamera, which keeps both the
 * bytes and a texture; the texture is for showing, the bytes are for SaveTexture2D, which uses
 * them up.
 */
#include "game/dressup/print_screen.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/dressup/photo_look.hpp"

namespace game {

// Keeps the screen's proportions at the fixed photo height, cutting off any fraction: a 1000 x 500
// screen gives twice kPhotoHeight. An empty screen gives 0, which CaptureCamera refuses.
int PrintScreen::PhotoWidth(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 0;
  const float w = static_cast<float>(screenWidth) * static_cast<float>(kPhotoHeight) /
                  static_cast<float>(screenHeight);
  return static_cast<int>(w);
}

Picture PrintScreen::PrintScreenAndShow() {
  Picture p;
  engine::Engine* e = services().engine;
  if (!e) {
    engine::Log("PrintScreen: no engine, no photo");
    return p;
  }
  const int w = PhotoWidth(e->screenWidth(), e->screenHeight());
  p.texture = CaptureCamera(_camera, {0, 0, static_cast<float>(w), kPhotoHeight});
  // A failed capture returns a picture without a sprite.
  if (!p.texture.texture) return p;
  p.sprite = std::make_shared<engine::Sprite>(engine::PhotoSprite(p.texture.texture));
  return p;
}

Texture2D PrintScreen::CaptureCamera(const PhotoCamera& camera, engine::Rect rect) {
  Texture2D t;
  engine::Engine* e = services().engine;
  const int w = static_cast<int>(rect.w), h = static_cast<int>(rect.h);
  if (!e || w <= 0 || h <= 0) {
    engine::Log("PrintScreen: nothing to capture at " + std::to_string(w) + " x " +
                std::to_string(h));
    return t;
  }
  if (!e->RenderToRgb(w, h, camera.cullingMask, camera.background, t.rgb)) {
    engine::Log("PrintScreen: the camera could not be rendered");
    t.rgb.clear();
    return t;
  }
  // If this fails, the bytes and the size are still filled in, so success of the upload shows only
  // in `texture`.
  t.texture = engine::TextureFromRgb(e->renderer(), t.rgb, w, h);  // logs its own failure
  t.width = w;
  t.height = h;
  return t;
}

engine::PhotoHandle PrintScreen::SaveTexture2D(Texture2D& screenShot, const std::string& name,
                                               const std::string& look) {
  engine::PhotoWriter* photos = services().photos;
  if (!photos) {
    engine::Log("PrintScreen: no engine to save photo \"" + name + "\"");
    return {};
  }
  // The writer checks the name and the size, and logs what it refuses.
  std::vector<engine::PngText> text;
  if (!look.empty()) text.push_back({photo::kLookKeyword, look});
  engine::PhotoHandle h = photos->Save(name, std::move(screenShot.rgb), screenShot.width,
                                       screenShot.height, std::move(text));
  // Leaves the bytes empty for certain after the move, so one capture serves one save; the texture
  // stays usable. Without a writer the early return above keeps them.
  screenShot.rgb = {};
  return h;
}

}  // namespace game
