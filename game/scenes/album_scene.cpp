// The album ("Album"): the kept photos six to a page, the paging arrows and counter under
// them, the full view of a tapped photo and the held delete confirmation; home goes back to
// the menu.
#include <iterator>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui_event_trigger.hpp"
#include "engine/ui_mask.hpp"
#include "engine/ui_scroll.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/album_control.hpp"
#include "game/dressup/album_library.hpp"
#include "game/dressup/princess_stage.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/shell/load_scene.hpp"
#include "game/ui/scroll_panel.hpp"

namespace game {
namespace {

using engine::GameObject;

// Two 300-wide cards fit across 640 with 40 to spare, and three 270-high ones fit down 880 with 70
// to spare, which gives the page its six places. A larger card or a narrower page has to keep
// these sums.
constexpr float kPageWidth = 640, kPageGap = 60, kPageHeight = 880;
constexpr float kPagesTop = 630;  // centre of the pages, from the top
constexpr float kCardWidth = 300, kCardHeight = 270;
// With the pages centred on 630, their lower edge is at 630 + 880 / 2 = 1070. The 120-high control
// row centred here begins at 1090, just below them.
constexpr float kNavTop = 1150;
constexpr float kSwipeUnits = 120;  // how far a swipe on an open photo must go

// Every sprite the builders below name is listed here and goes to the registry with the scene, so
// a picture added to a builder belongs in this list too.
constexpr const char* kPictures[] = {
    "Menu/bgMain", "UI/card",     "UI/btnBack",   "UI/btnNext",      "UI/btnHome",
    "UI/btnClose", "Album/empty", "Album/broken", "Album/btnDelete", "Album/btnWear",
    "Ads/veil",    "UI/panel",    "Ads/btnYes",   "Ads/btnNo",       "UI/heart"};

// The card a photo's thumbnail sits on: a button whose first child shows the picture.
GameObject* MakeCardTemplate(GameObject* canvas) {
  engine::Button* card = kit::MakeButton(
      canvas, "PhotoCard", "UI/card", {.x = 0, .y = 0, .w = kCardWidth, .h = kCardHeight}, nullptr);
  GameObject* c = &card->gameObject();
  if (auto* img = c->GetComponent<engine::Image>()) img->type = engine::Image::Type::Sliced;
  // With both anchors at the parent's middle, a card's anchored position counts from the centre of
  // whatever holds it.
  c->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  GameObject* thumb = canvas->world().CreateUIObject("Thumb", c);
  thumb->transform().Stretch();
  // The margins are uneven: 18 on each side, 22 at the bottom and 16 at the top, which leaves 264
  // x 232 of the 300 x 270 card for the picture.
  thumb->transform().SetOffsetMin({18, 22});
  thumb->transform().SetOffsetMax({-18, -16});
  auto* img = thumb->AddComponent<engine::Image>();
  img->preserveAspect = true;
  // A press on the picture has to reach the card behind it, which is the button.
  img->raycastTarget = false;
  img->SetColor({1, 0.92f, 0.96f, 1});  // until the thumbnail comes
  c->SetActive(false);
  return c;
}

// Builds the open photo and the delete question on two canvases and stores what the control needs
// of them in its fields. The handlers hold an engine::Ref to the control and test it before each
// call, so a press after it has gone does nothing. Both canvases are hidden once they are
// complete, and the control keeps them in `viewer` and `confirm`.
void MakeViewer(engine::World& w, AlbumControl& album) {
  engine::Ref<AlbumControl> a(&album);
  // Canvases of their own: positions on them count on the reference width.
  GameObject* viewer = kit::MakeCanvas(w, "Viewer", 60);
  // Dark enough that the pages' arrows under it don't read as buttons.
  engine::Image* veil = kit::MakeBackdrop(viewer, "", {0.29f, 0.17f, 0.23f, 0.9f});
  veil->raycastTarget = true;  // nothing under the open photo takes a tap
  // A swipe across the photo goes to a neighbour: to the left the older one, as the pages do.
  auto* swipe = veil->gameObject().AddComponent<engine::EventTrigger>();
  swipe->Add(engine::EventKind::EndDrag, [a, &w](const engine::PointerEventData& d) {
    engine::Engine* e = w.services().engine;
    if (!a || !e) return;
    // The pointer moves in screen units, so the distance is divided by the canvas scale to make
    // the threshold equal on all screens. At scale 2, a drag of 300 to the left gives -150, which
    // passes -120 and steps to the next photo; one of 200 gives -100 and does nothing.
    const float dx = (d.position.x - d.pressPosition.x) / e->canvasScale();
    if (dx < -kSwipeUnits)
      a->Step(1);
    else if (dx > kSwipeUnits)
      a->Step(-1);
  });
  engine::Image* photo =
      kit::MakeImage(viewer, "OpenPhoto", "", {.x = 376, .y = 610, .w = 640, .h = 1000});
  photo->preserveAspect = true;
  // The drag has to land on the veil behind the photo, since the swipe trigger sits there.
  photo->raycastTarget = false;
  album.viewerImage = photo;

  // Makes a square button pinned to the side and returns its object, so that the arrows can be
  // kept in the control's fields while close and delete ignore the result.
  auto button = [&](const char* name, const char* sprite, float x, float y, float size,
                    std::function<void()> fn) {
    engine::Button* b = kit::MakeButton(
        viewer, name, sprite, {.x = x, .y = y, .w = size, .h = size}, kit::WithClick(w, fn));
    kit::PinToSide(&b->gameObject());
    return &b->gameObject();
  };
  // The arrows make the same Step calls as the swipes: this one matches a swipe to the right, the
  // next one a swipe to the left.
  album.previousPhoto = button("PreviousPhoto", "UI/btnBack", 70, 610, 100, [a] {
    if (a) a->Step(-1);
  });
  album.nextPhoto = button("NextPhoto", "UI/btnNext", 682, 610, 100, [a] {
    if (a) a->Step(1);
  });
  button("ClosePhoto", "UI/btnClose", 672, 80, 110, [a] {
    if (a) a->Close();
  });
  button("DeletePhoto", "Album/btnDelete", 100, 1210, 110, [a] {
    if (a) a->AskDelete();
  });
  // It stands at 376, the middle of the 752-wide reference, so it is not pinned to a side like the
  // buttons above.
  engine::Button* wear = kit::MakeButton(viewer, "WearLook", "Album/btnWear",
                                         {.x = 376, .y = 1210, .w = 150, .h = 150}, [a] {
                                           if (a) a->WearThisLook();
                                         });
  album.wearButton = &wear->gameObject();

  // The confirmation: a single tap does nothing, yes must be held.
  GameObject* confirm = kit::MakeCanvas(w, "DeleteConfirm", 70);
  engine::Image* shade = kit::MakeBackdrop(confirm, "Ads/veil", {0.29f, 0.17f, 0.23f, 0.5f});
  // Presses beside the panel stop here, so the photo's own buttons and swipe stay out of reach
  // while the question is open.
  shade->raycastTarget = true;
  engine::Image* panel =
      kit::MakeImage(confirm, "Panel", "UI/panel", {.x = 376, .y = 640, .w = 600, .h = 640});
  panel->type = engine::Image::Type::Sliced;
  GameObject* p = &panel->gameObject();
  kit::MakeImage(p, "Bin", "Album/btnDelete", {.x = 300, .y = 190, .w = 190, .h = 190})
      ->raycastTarget = false;
  kit::MakeText(p, "Hint", "Hold to delete",
                {.at = {.x = 300, .y = 360, .w = 540, .h = 60}, .size = 36, .color = kit::kInk});
  // A plain image with an event trigger instead of a button, because the hold needs the press and
  // the release as separate events.
  engine::Image* yes =
      kit::MakeImage(p, "Yes", "Ads/btnYes", {.x = 160, .y = 520, .w = 240, .h = 116});
  auto* trigger = yes->gameObject().AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventKind::PointerDown, [a](const engine::PointerEventData&) {
    if (a) a->HoldDelete(true);
  });
  // Leaving the button ends the hold as well. Without PointerExit, a finger that slid off while
  // still down would keep the deletion running.
  for (engine::EventKind k : {engine::EventKind::PointerUp, engine::EventKind::PointerExit})
    trigger->Add(k, [a](const engine::PointerEventData&) {
      if (a) a->HoldDelete(false);
    });
  // The bar fills the yes button from the left while it is held.
  GameObject* bar = w.CreateUIObject("HoldBar", &yes->gameObject());
  engine::Transform& bt = bar->transform();
  // Anchors and pivot share the lower left corner, so a growing width moves only the right end of
  // the bar. It starts with no width and is therefore invisible until the hold begins.
  bt.SetAnchors({0, 0}, {0, 0});
  bt.SetPivot({0, 0});
  bt.SetAnchoredPosition({20, 10});
  bt.SetSizeDelta({0, 14});
  auto* barImg = bar->AddComponent<engine::Image>();
  barImg->SetColor({1, 1, 1, 0.9f});
  // The growing bar must not come between the finger and the yes button that tracks the hold.
  barImg->raycastTarget = false;
  album.holdBar = bar;
  // The bar starts at 20, so at its full width it ends at 220 and leaves 20 free on the right of
  // the 240-wide button too.
  album.holdBarWidth = 200;
  kit::MakeButton(p, "No", "Ads/btnNo", {.x = 440, .y = 520, .w = 240, .h = 116},
                  kit::WithClick(p->world(), [a] {
                    if (a) a->CancelDelete();
                  }));
  album.confirm = confirm;
  confirm->SetActive(false);
  album.viewer = viewer;
  viewer->SetActive(false);
}

// Lists the photos first, because their number decides how many pages the page view gets. The
// AlbumControl is then added to that view and its fields are filled one by one as the objects they
// point to are made. MakeViewer comes last and adds its own objects to the same control.
void BuildAlbum(engine::World& w) {
  engine::Engine* eng = w.services().engine;
  GameObject* controller = w.CreateObject("AlbumController");
  auto* loader = controller->AddComponent<LoadScene>();
  kit::MakeEventSystem(w);

  const std::filesystem::path folder = album::PhotoFolder(w.services());
  album::Listing listing = album::ListPhotos(folder);
  // A listing problem is only logged; the scene is still built with whatever photos the listing
  // holds.
  if (!listing.problem.empty()) engine::Log("Album: " + listing.problem);

  GameObject* canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(canvas, "Menu/bgMain", {0.98f, 0.9f, 0.95f, 1});
  // Counted before the list is moved into the control below, because its size can't be relied on
  // after the move.
  const int pages = AlbumControl::PageCount(listing.photos.size());
  GameObject* view = kit::MakePageView(canvas, {.pages = pages,
                                                .top = kPagesTop,
                                                .pageWidth = kPageWidth,
                                                .gap = kPageGap,
                                                .height = kPageHeight});
  auto* album = view->AddComponent<AlbumControl>();
  album->photos = std::move(listing.photos);
  // Without an engine the path stays empty, and the sprite for broken photos is not loaded either.
  album->dataDir = eng ? eng->dataDir() : std::filesystem::path();
  album->content = view->Find("Viewport/Content");
  album->cardTemplate = MakeCardTemplate(canvas);
  // The control changes scenes through this function alone, and the Ref makes the call do nothing
  // if the loader has gone.
  album->goToScene = [load = engine::Ref<LoadScene>(loader)](const std::string& scene) {
    if (load) load->LoadSceneByName(scene);
  };
  if (eng) album->brokenSprite = eng->assets().LoadSprite("Album/broken");

  // The empty album: its picture says so before any word does.
  GameObject* empty =
      kit::MakePanel(canvas, "EmptyAlbum", {.x = 376, .y = 600, .w = 600, .h = 600});
  kit::MakeImage(empty, "Picture", "Album/empty", {.x = 300, .y = 250, .w = 480, .h = 0})
      ->raycastTarget = false;
  kit::MakeText(empty, "Label", "No photos yet",
                {.at = {.x = 300, .y = 540, .w = 560, .h = 60}, .size = 40, .color = kit::kInk});
  album->emptyNote = empty;

  GameObject* nav =
      kit::MakePanel(canvas, "PageControls", {.x = 376, .y = kNavTop, .w = 752, .h = 120});
  auto* panel = view->AddComponent<ScrollPanel>();
  engine::Ref<ScrollPanel> pager(panel);
  engine::Button* prev =
      kit::MakeButton(nav, "PreviousPage", "UI/btnBack", {.x = 166, .y = 60, .w = 110, .h = 110},
                      kit::WithClick(w, [pager] {
                        if (pager) pager->PreviousGroup();
                      }));
  engine::Button* next =
      kit::MakeButton(nav, "NextPage", "UI/btnNext", {.x = 586, .y = 60, .w = 110, .h = 110},
                      kit::WithClick(w, [pager] {
                        if (pager) pager->NextGroup();
                      }));
  panel->previousButton = &prev->gameObject();
  panel->nextButton = &next->gameObject();
  panel->currentGroupText =
      kit::MakeText(nav, "PageCounter", "",
                    {.at = {.x = 376, .y = 60, .w = 240, .h = 60}, .size = 40, .color = kit::kInk});
  // The view also carries the AlbumControl, so the pager's callback holder and the control are on
  // one object.
  panel->callBackHolder = view;
  panel->BindDrag();
  album->pager = panel;
  // The arrows and the counter share one parent, so the control can reach the whole row through
  // this field.
  album->pagerControls = nav;

  engine::Ref<LoadScene> load(loader);
  engine::Button* home =
      kit::MakeButton(canvas, "Home", "UI/btnHome", {.x = 672, .y = 80, .w = 110, .h = 110},
                      kit::WithClick(w, [load] {
                        if (load) load->LoadSceneByName(scenes::kMain);
                      }));
  kit::PinToSide(&home->gameObject());
  MakeViewer(w, *album);
}

}  // namespace

void RegisterAlbumScene() {
  // Copied into a vector because the list still has to grow by a path that is worked out at run
  // time.
  std::vector<std::string> assets(std::begin(kPictures), std::end(kPictures));
  // Wearing a look checks its make-up against the face's own attachments.
  assets.push_back(stage::LayerDataPath(stage::Layer::kFace, ""));
  engine::SceneRegistry::Get().Register(
      scenes::kAlbum, BuildAlbum, std::move(assets), [](const engine::World&) {
        // The door's assets are looked up when this function is called, not while the scene is
        // being registered.
        return engine::SceneRegistry::Get().TemplateAssets(LoadScene::kDoorTemplate);
      });
}

}  // namespace game
