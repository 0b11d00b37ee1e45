#pragma once
// The photo flash that the pose and pony scenes run from their photo control: the picture
// appears in the framed photo dialog, stays 1 s, fades out over 2 s, and the dialog is gone
// 3 s after the press with its images opaque again. The picture is also kept as a PNG file
// in the data folder's "Screenshot" folder.
//
// The dialog is hidden while no photo shows. Its first child is the frame (sized here), and
// the frame's first child is the image that shows the picture; every active image of the
// dialog fades, so they are all drawn in white (their sprites carry the colours).
#include <string>

#include "engine/capture.hpp"
#include "engine/object.hpp"

namespace game {

class PrintScreen;

namespace photo {

inline constexpr float kHoldSeconds = 1;
inline constexpr float kFadeSeconds = 2;
inline constexpr float kFrameWidth = 675;  // on the 752-unit reference width
inline constexpr float kFrameHeight = 1100;

// Whether the dialog is showing a photo now.
bool Showing(const engine::GameObject* dialog);

// What one flash did.
struct FlashResult {
  bool shown = false;         // false: ignored (a photo still showing) or nothing captured
  engine::PhotoHandle saved;  // the file being written (failed when not shown)
};

// Runs the flash with `dialog` and the capture component `camera`. The image shows the middle
// of the picture in its own shape, filling the frame's window; the file keeps all of it. A request
// while the dialog is still showing is ignored, so photos never stack; the new picture replaces the
// previous one on the image and the old one is let go. The file is asked for at once, so
// leaving the scene during the preview loses nothing. `look` (photo_look.hpp) goes into the
// file as its look chunk; empty: none.
FlashResult Flash(engine::GameObject* dialog, PrintScreen* camera, const std::string& look = {});

}  // namespace photo
}  // namespace game
