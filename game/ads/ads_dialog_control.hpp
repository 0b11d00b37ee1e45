#pragma once
// The dialog that offers a rewarded video for a locked option (template "Ads/AdsDialog_0",
// tagged "AdsDialog"). Yes asks the hub for a video; when the native host reports it
// watched, the option is unlocked for good: its key is stored as 0 at once, a short unlocked
// picture bounces in and out, and the badge and the lock go. At most one dialog is open.
// The panel is the dialog's "bg": it pops in when the dialog starts and pops out on No,
// after which the dialog goes.
#include <string>

#include "engine/object.hpp"
#include "engine/ui_image.hpp"

namespace game {

class AdsDialogControl : public engine::Behaviour<AdsDialogControl> {
 public:
  static constexpr const char* kTag = "AdsDialog";
  // The child that darkens the scene under the panel; it fades with the pop.
  static constexpr const char* kVeil = "Background";

  // Template set-up: the panel with the text and the Yes and No buttons, and the unlocked
  // picture (at scale 0 until it is shown).
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> unlockedImg;
  // Set by the lock that opens the dialog: its badge and its option button.
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> obj;

  void Yes();
  // Pops the dialog out; it is gone when the pop-out ends. Taps and Yes are ignored meanwhile.
  void No();
  bool closing() const { return closing_; }

  // What the hub runs when the video was watched. The player watched it, so the key is
  // stored as 0 even if the dialog, the badge or the button are gone by then; the steps on
  // those are skipped when their objects are. The key goes into the store of `world`.
  static void Unlock(engine::World& world, engine::Ref<AdsDialogControl> dialog,
                     const std::string& key, engine::Ref<engine::GameObject> badge,
                     engine::Ref<engine::GameObject> button);

  // Whether a video asked for by this dialog may still be playing.
  bool videoAsked() const { return videoAsked_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void PlayUnlock();
  void Close();
  engine::Image* Veil() const;
  bool videoAsked_ = false;
  bool closing_ = false;
  long askedFrame_ = 0;
};

}  // namespace game
