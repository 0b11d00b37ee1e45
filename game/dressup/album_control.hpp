#pragma once
// The album: every kept photo, newest first, six to a page of the snap scroller. Only the
// page shown and the next one hold thumbnails; they are read on the workers and cached in
// the data folder. A tap opens a photo full size, with its neighbours left and right; a
// princess photo can be worn again (its look written into the look record, then the dress
// scene), and any photo deleted after a held confirmation.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_text.hpp"
#include "game/dressup/album_library.hpp"

namespace game {

class ScrollPanel;

class AlbumControl : public engine::Behaviour<AlbumControl> {
 public:
  static constexpr int kPerPage = 6;
  // How long the delete confirmation must be held, in seconds.
  static constexpr float kHoldSeconds = 1.5f;

  // Scene set-up.
  engine::Ref<engine::GameObject> content;       // the pages' parent ("Viewport/Content")
  engine::Ref<engine::GameObject> cardTemplate;  // a hidden button; its child 0 shows the thumb
  engine::Ref<ScrollPanel> pager;
  engine::Ref<engine::GameObject> pagerControls;  // arrows and counter, hidden when empty
  engine::Ref<engine::GameObject> emptyNote;      // the empty album's picture
  engine::Ref<engine::GameObject> viewer;         // the full view, hidden until a tap
  engine::Ref<engine::Image> viewerImage;
  engine::Ref<engine::GameObject> wearButton, previousPhoto, nextPhoto;
  engine::Ref<engine::GameObject> confirm;  // the delete confirmation, hidden
  engine::Ref<engine::GameObject> holdBar;  // grows while the confirmation is held
  float holdBarWidth = 0;
  // Goes on to a scene (the scene sets it to its door transition); unset: "Wear this look"
  // does nothing.
  std::function<void(const std::string& scene)> goToScene;
  std::shared_ptr<engine::Sprite> brokenSprite;  // a photo that can't be shown
  std::filesystem::path dataDir;

  // The photos, newest first, as listed when the scene was built.
  std::vector<album::PhotoEntry> photos;
  static int PageCount(size_t photos);

  // The page-change message of the pager.
  void OnChangeGroup(int page);
  // Opens photo `index` full size; Step goes to a neighbour (nothing past the ends).
  void Open(int index);
  void Step(int delta);
  void Close();
  int openIndex() const { return open_; }
  bool viewerShown() const;
  // The open photo's look, when it carries a princess look the album can read.
  const photo::PhotoLook* openLook() const;
  // "Wear this look": the open photo's look into the store, then the dress scene.
  void WearThisLook();
  // Delete: the confirmation, then a hold of kHoldSeconds on its yes to delete.
  void AskDelete();
  void CancelDelete();
  void HoldDelete(bool down);
  // Which pages hold cards now.
  std::vector<int> filledPages() const;
  // Whether every card of the page shown has its thumbnail (or its broken picture).
  bool pageReady() const;

 protected:
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  struct Card {
    engine::Ref<engine::GameObject> object;
    uint64_t ticket = 0;
    int index = 0;
  };
  void FillPage(int page);
  void ClearPage(int page);
  void ShowPages(int page);
  void TakeResults();
  void ShowOpened(album::Decoded d);
  void DeleteOpen();
  void Relist();

  std::shared_ptr<album::Loader> loader_;  // made when the scene starts
  std::map<int, std::vector<Card>> filled_;
  int page_ = 0;
  int ahead_ = 1;  // the way the pages last turned: +1 on, -1 back
  int open_ = -1;
  uint64_t openTicket_ = 0;
  std::optional<photo::PhotoLook> openLook_;
  bool holding_ = false;
  float held_ = 0;
};

}  // namespace game
