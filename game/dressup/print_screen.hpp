#pragma once
// Photos of the finished princess and pony. `PrintScreen` sits on the object of the scene
// class that takes photos; it renders its camera's view into a picture 1336 pixels high
// whose width keeps the screen's aspect, and writes pictures as PNG files into the data
// folder's "Screenshot" folder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/capture.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/render.hpp"

namespace game {

// The layer of what a photo shows (the background layers and the character, below the
// scene's interface). Scenes put those objects on it; buttons, rows and dialogs stay off it.
inline constexpr int kPhotoLayer = 8;

// What a photo sees: the objects on the layers of `cullingMask`, over `background`.
struct PhotoCamera {
  uint32_t cullingMask = 1u << kPhotoLayer;
  engine::Color background{1, 1, 1, 1};
};

// A captured picture: its RGB pixels (top row first, 3 * width bytes a row), kept for
// writing, and the texture that shows them. Either may be let go on its own.
struct Texture2D {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  std::shared_ptr<engine::Texture> texture;
};

// A picture as PrintScreenAndShow hands it out: the sprite to show and its pixels.
struct Picture {
  std::shared_ptr<engine::Sprite> sprite;  // the whole texture, pivot at the lower left
  Texture2D texture;
};

class PrintScreen : public engine::Behaviour<PrintScreen> {
 public:
  static constexpr int kPhotoHeight = 1336;

  // Scene set-up: the camera whose view is captured.
  PhotoCamera _camera;

  // The picture width for a screen of w x h pixels: w * 1336 / h in single precision,
  // truncated toward zero (a 2340 x 1080 screen gives 2894); 0 for a screen without size.
  static int PhotoWidth(int screenWidth, int screenHeight);

  // Captures the camera into a new picture at 1336 pixels high and the screen's aspect.
  // The caller owns it; nothing here keeps it. Null sprite (logged) when nothing could be
  // captured.
  Picture PrintScreenAndShow();
  // Renders `camera` into a picture of the rectangle's size (x and y are 0). Logged, and
  // without texture, on failure.
  Texture2D CaptureCamera(const PhotoCamera& camera, engine::Rect rect);
  // Writes the pixels as "<data folder>/Screenshot/<name>.png" off the main thread: under a
  // temporary name first, renamed when complete; "保存了一张照片: <path>" is logged only then,
  // and a failure (unwritable folder, full disk) is logged while the game goes on. The
  // pixels are moved out of `screenShot`. A `look` (photo_look.hpp) is kept in the file's
  // look chunk.
  engine::PhotoHandle SaveTexture2D(Texture2D& screenShot, const std::string& name,
                                    const std::string& look = {});
};

}  // namespace game
