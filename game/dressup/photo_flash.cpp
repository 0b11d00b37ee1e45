#include "game/dressup/photo_flash.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_image.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/dressup/photo_name.hpp"
#include "game/dressup/print_screen.hpp"
#include "game/shell/init.hpp"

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

}  // namespace

bool Showing(const engine::GameObject* dialog) {
  return dialog && dialog->activeSelf();
}

FlashResult Flash(engine::GameObject* dialog, PrintScreen* camera) {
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
  // The previous picture goes with the sprite it was on.
  shown->sprite = picture.sprite;
  dialog->child(0)->transform().SetSizeDelta(
      {Init::GetCanvasWidth() * kFrameWidth / static_cast<float>(Init::preWidth), kFrameHeight});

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
  if (AudioManager* am = AudioManager::instance()) am->PlayShortClip("shutter");
  const std::string name = NewPhotoName(engine::Engine::Get()->photos().folder());
  r.saved = PrintScreen::SaveTexture2D(picture.texture, name);
  return r;
}

}  // namespace game::photo
