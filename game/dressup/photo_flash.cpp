#include "game/dressup/photo_flash.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_image.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/init.hpp"
#include "game/dressup/photo_name.hpp"
#include "game/dressup/print_screen.hpp"

namespace game::photo {
namespace {

engine::Image* PhotoImage(engine::GameObject& dialog) {
  if (dialog.childCount() == 0) return nullptr;
  engine::GameObject* frame = dialog.child(0);
  if (frame->childCount() == 0) return nullptr;
  return frame->child(0)->GetComponent<engine::Image>();
}

// Runs at the end of each image's fade: the images that faded are opaque white again and
// the dialog is hidden. The fades end in one step, one after another, so each run sets all
// of them: the last one leaves them all opaque.
void Close(const engine::Ref<engine::GameObject>& dialog,
           const std::vector<engine::Ref<engine::Image>>& faded) {
  for (const engine::Ref<engine::Image>& img : faded)
    if (img) img->SetColor(engine::Color::White());
  if (engine::GameObject* d = dialog.get()) d->SetActive(false);
}

// The picture as the photo image shows it: cut to the image's own shape around its middle,
// so the frame's window is filled edge to edge (the screen and the window rarely share an
// aspect). The texture is the picture's; nothing is copied.
std::shared_ptr<engine::Sprite> FittedTo(const engine::Image& image,
                                         const std::shared_ptr<engine::Sprite>& picture) {
  const engine::Vec2 box = image.gameObject().transform().rectSize();
  const engine::Rect r = picture->rect;
  if (!(box.x > 0) || !(box.y > 0) || !(r.w > 0) || !(r.h > 0)) return picture;
  auto shown = std::make_shared<engine::Sprite>(*picture);
  const float want = box.x / box.y;
  if (r.w / r.h > want) {
    const float w = r.h * want;
    shown->rect = {r.x + (r.w - w) / 2, r.y, w, r.h};
  } else {
    const float h = r.w / want;
    shown->rect = {r.x, r.y + (r.h - h) / 2, r.w, h};
  }
  return shown;
}

}  // namespace

bool Showing(const engine::GameObject* dialog) {
  return dialog && dialog->activeSelf();
}

FlashResult Flash(engine::GameObject* dialog, PrintScreen* camera, const std::string& look) {
  FlashResult r;
  if (!dialog || !camera) {
    engine::Log("Photo: no dialog or no camera in this scene; no photo");
    return r;
  }
  if (Showing(dialog)) return r;  // the running preview ends on its own; no second one
  engine::Image* shown = PhotoImage(*dialog);
  if (!shown) {
    engine::Log("Photo: the dialog has no frame with a photo image; no photo");
    return r;
  }

  dialog->SetActive(true);
  Picture picture = camera->PrintScreenAndShow();
  if (!picture.sprite) {
    dialog->SetActive(false);
    return r;
  }
  dialog->child(0)->transform().SetSizeDelta(
      {Init::GetCanvasWidth(dialog->world().services().engine) * kFrameWidth /
           static_cast<float>(Init::preWidth),
       kFrameHeight});
  engine::Canvas::ForceUpdateCanvases(dialog->world());  // the photo image's size, now
  // The previous picture goes with the sprite it was on.
  shown->sprite = FittedTo(*shown, picture.sprite);

  engine::Ref<engine::GameObject> self(dialog);
  std::vector<engine::Ref<engine::Image>> images;
  for (engine::Image* img : dialog->GetComponentsInChildren<engine::Image>())
    images.emplace_back(img);
  for (const engine::Ref<engine::Image>& img : images)
    engine::ColorTo(*img, {1, 1, 1, 0}, kFadeSeconds)
        .SetDelay(kHoldSeconds)
        .OnComplete([self, images] { Close(self, images); });
  if (images.empty())
    engine::Delay(*dialog, kHoldSeconds + kFadeSeconds, [self] { Close(self, {}); });

  r.shown = true;
  PlayShortClip(dialog->world(), "shutter");
  engine::PhotoWriter* photos = dialog->world().services().photos;
  const std::string name = NewPhotoName(photos ? photos->folder() : std::filesystem::path());
  r.saved = camera->SaveTexture2D(picture.texture, name, look);
  return r;
}

}  // namespace game::photo
