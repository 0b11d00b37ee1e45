/*
 * Runs the album screen: pages of photo cards, a full-size viewer, wearing a photo's look and
 * deleting a photo. Pictures are asked of a loader by ticket, and Update collects the finished
 * ones each frame and matches them to the open photo or to waiting cards, so a picture appears
 * some time after its request. Start makes the loader and must run before a page is filled or a
 * photo opened. Cards and the viewer refer to photos by index, so a deletion rebuilds the filled
 * pages.
 */
#include "game/dressup/album_control.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/ui_button.hpp"
#include "engine/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/look_record.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/avatar_restore.hpp"
#include "game/dressup/look_wear.hpp"
#include "game/dressup/option_row.hpp"
#include "game/ui/scroll_panel.hpp"

namespace game {
namespace {

std::shared_ptr<engine::Sprite> SpriteOf(const engine::Engine* e, const album::Decoded& d) {
  // Null stands for any failure to make a picture; the callers then show the broken one.
  if (!e || !e->renderer() || d.rgba.empty()) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(e->renderer(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STATIC, d.width, d.height);
  if (!tex) {
    engine::Log(std::string("Album: no texture for a photo: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(tex, nullptr, d.rgba.data(), d.width * 4);
  auto s = std::make_shared<engine::Sprite>();
  s->texture = std::make_shared<engine::Texture>(tex, d.width, d.height);
  s->rect = {0, 0, static_cast<float>(d.width), static_cast<float>(d.height)};
  s->name = "photo";
  return s;
}

}  // namespace

int AlbumControl::PageCount(size_t photos) {
  // Rounds up: 7 photos give (7 + 5) / 6 = 2 pages, and none give 5 / 6 = 0.
  return static_cast<int>((photos + kPerPage - 1) / kPerPage);
}

void AlbumControl::OnCloned(const engine::CloneMap& map) {
  for (auto* r : {&content, &cardTemplate, &pagerControls, &emptyNote, &viewer, &wearButton,
                  &previousPhoto, &nextPhoto, &confirm, &holdBar})
    *r = map.Map(r->get());
  pager = map.Map(pager.get());
  viewerImage = map.Map(viewerImage.get());
  // The cards and the loader are not carried over: Start makes the clone its own loader, whose
  // tickets have nothing to do with the old cards.
  filled_.clear();
  loader_.reset();
}

void AlbumControl::Start() {
  Receive("OnChangeGroup", &AlbumControl::OnChangeGroup);
  // Must exist before ShowPages below, which asks it for thumbnails.
  loader_ = std::make_shared<album::Loader>(2);
  const bool empty = photos.empty();
  if (emptyNote) emptyNote->SetActive(empty);
  if (pagerControls) pagerControls->SetActive(!empty);
  engine::Log("Album: " + std::to_string(photos.size()) + " photos on " +
              std::to_string(PageCount(photos.size())) + " pages");
  ShowPages(pager ? pager->currentGroupIndex : 0);
}

void AlbumControl::OnChangeGroup(int page) {
  ShowPages(page);
}

std::vector<int> AlbumControl::filledPages() const {
  std::vector<int> out;
  for (const auto& [p, cards] : filled_) out.push_back(p);
  return out;
}

bool AlbumControl::pageReady() const {
  const auto it = filled_.find(page_);
  // A page without cards counts as ready only when the album itself is empty.
  if (it == filled_.end()) return photos.empty();
  return std::all_of(it->second.begin(), it->second.end(),
                     [](const Card& c) { return c.ticket == 0; });
}

void AlbumControl::ShowPages(int page) {
  // The page shown and one neighbour: the next one in the way the child is paging, or the
  // one behind at the end. Nothing else keeps its thumbnails.
  if (page != page_) ahead_ = page > page_ ? 1 : -1;
  page_ = page;
  const int count = PageCount(photos.size());
  int neighbour = page + ahead_;
  // On the last of three pages, going forward, 3 is out of range and page 1 is taken instead. With
  // a single page both choices are out of range, and the filling loop skips them.
  if (neighbour < 0 || neighbour >= count) neighbour = page - ahead_;
  for (auto it = filled_.begin(); it != filled_.end();) {
    const int p = it->first;
    // Moved on before ClearPage, which erases this entry and would leave the iterator dangling.
    ++it;
    if (p != page && p != neighbour) ClearPage(p);
  }
  // The page shown last: its requests are served first, as the newest asked.
  for (int p : {neighbour, page})
    if (p >= 0 && p < count && !filled_.count(p)) FillPage(p);
}

void AlbumControl::FillPage(int page) {
  // Returns before filled_ gets an entry, so a page that can't be filled yet is tried again by a
  // later ShowPages.
  if (!content || !cardTemplate || static_cast<size_t>(page) >= content->childCount()) return;
  engine::GameObject* pageObj = content->child(static_cast<size_t>(page));
  std::vector<Card>& cards = filled_[page];
  engine::World& w = gameObject().world();
  const int first = page * kPerPage;
  const int last = std::min<int>(first + kPerPage, static_cast<int>(photos.size()));
  for (int i = first; i < last; ++i) {
    engine::GameObject* card = w.Instantiate(*cardTemplate, pageObj);
    card->SetName("Photo_" + std::to_string(i));
    const int slot = i - first;
    // Two columns, three rows, filled row by row from the top left.
    const engine::Vec2 size = cardTemplate->transform().rectSize();
    const float gap = 24;
    // Slot 3 has remainder 1 and lands in the right column; 3 / 2 is 1, so its height is (1 - 1)
    // times the row step, the middle row.
    card->transform().SetAnchoredPosition({(slot % 2 == 0 ? -1.f : 1.f) * (size.x + gap) / 2,
                                           (1 - static_cast<float>(slot / 2)) * (size.y + gap)});
    card->SetActive(true);
    // The listener runs long after this loop, so it copies the index and tests the reference
    // before using the album.
    engine::Ref<AlbumControl> self(this);
    if (auto* b = card->GetComponent<engine::Button>())
      b->onClick.AddListener([self, i] {
        if (self) self->Open(i);
      });
    Card c;
    c.object = card;
    c.index = i;
    const album::PhotoEntry& e = photos[static_cast<size_t>(i)];
    // Naming a thumbnail path sends the request through the thumbnail cache. The ticket marks the
    // card as waiting until TakeResults clears it.
    c.ticket = loader_->Ask({e.file, album::ThumbnailOf(dataDir, e.file), album::kThumbSide});
    cards.push_back(std::move(c));
  }
}

void AlbumControl::ClearPage(int page) {
  auto it = filled_.find(page);
  if (it == filled_.end()) return;
  for (Card& c : it->second) {
    loader_->Cancel(c.ticket);
    if (c.object) gameObject().world().Destroy(c.object.get());
  }
  filled_.erase(it);
}

void AlbumControl::Update() {
  TakeResults();
  engine::Input* input = services().input;
  // With the confirmation open the keys are ignored, so they can't swap the photo that is about to
  // be deleted.
  if (viewerShown() && input && !(confirm && confirm->activeSelf())) {
    if (input->GetKeyDown(SDLK_RIGHT))
      Step(1);
    else if (input->GetKeyDown(SDLK_LEFT))
      Step(-1);
    else if (input->GetKeyDown(SDLK_ESCAPE))
      Close();
  }
  if (holding_) {
    // After 0.75 of the 1.5 seconds the bar has half its full width; the min below stops it there
    // at full width when a frame overshoots.
    held_ += gameObject().world().time.deltaTime;
    if (holdBar)
      holdBar->transform().SetSizeDelta(
          {holdBarWidth * std::min(1.f, held_ / kHoldSeconds), holdBar->transform().sizeDelta().y});
    if (held_ >= kHoldSeconds) DeleteOpen();
  }
}

void AlbumControl::TakeResults() {
  if (!loader_) return;
  for (auto& [ticket, d] : loader_->TakeDone()) {
    if (ticket == openTicket_) {
      // Cleared first, so that Open and Close no longer try to cancel a request that has been
      // served.
      openTicket_ = 0;
      ShowOpened(std::move(d));
      continue;
    }
    for (auto& [page, cards] : filled_)
      for (Card& c : cards) {
        if (c.ticket != ticket || !c.object) continue;
        // Cleared for a broken picture too, or pageReady would never become true.
        c.ticket = 0;
        const std::string& name = photos[static_cast<size_t>(c.index)].name;
        std::shared_ptr<engine::Sprite> s =
            d.problem.empty() ? SpriteOf(services().engine, d) : nullptr;
        if (!d.problem.empty())
          engine::Log("Album: \"" + name + "\" " + d.problem + "; shown as a broken photo");
        if (c.object->childCount() > 0)
          if (auto* img = c.object->child(0)->GetComponent<engine::Image>()) {
            img->sprite = s ? s : brokenSprite;
            img->SetColor(engine::Color::White());
          }
      }
  }
}

bool AlbumControl::viewerShown() const {
  return viewer && viewer->activeSelf();
}

void AlbumControl::Open(int index) {
  if (index < 0 || index >= static_cast<int>(photos.size())) return;
  PlayShortClip(gameObject().world(), "click");
  open_ = index;
  // Dropped at once, so the previous photo's look can't be worn while this one loads.
  openLook_.reset();
  if (viewer) viewer->SetActive(true);
  if (pager) pager->SetEnabled(false);  // its arrow keys are the viewer's now
  if (viewerImage) {
    viewerImage->sprite = nullptr;  // the previous photo goes now, not when the next arrives
    // Invisible until ShowOpened sets white again, as there is no sprite to draw meanwhile.
    viewerImage->SetColor(engine::Color::Clear());
  }
  if (wearButton) wearButton->SetActive(false);
  if (previousPhoto) previousPhoto->SetActive(index > 0);
  if (nextPhoto) nextPhoto->SetActive(index + 1 < static_cast<int>(photos.size()));
  if (openTicket_) loader_->Cancel(openTicket_);
  // The empty thumbnail path makes the loader read the photo itself, and the last flag makes it
  // search the file for a look.
  openTicket_ = loader_->Ask({photos[static_cast<size_t>(index)].file, {}, album::kFullSide, true});
}

void AlbumControl::ShowOpened(album::Decoded d) {
  if (open_ < 0) return;
  const std::string& name = photos[static_cast<size_t>(open_)].name;
  std::shared_ptr<engine::Sprite> s;
  if (d.problem.empty())
    s = SpriteOf(services().engine, d);
  else
    engine::Log("Album: \"" + name + "\" " + d.problem + "; shown as a broken photo");
  if (viewerImage) {
    viewerImage->sprite = s ? s : brokenSprite;
    viewerImage->SetColor(engine::Color::White());
  }
  if (!d.lookProblem.empty())
    engine::Log("Album: \"" + name + "\" has a look that can't be read (" + d.lookProblem +
                "); it can't be worn");
  else if (!d.look)
    engine::Log("Album: \"" + name + "\" carries no look");
  // A look of another kind leaves openLook_ empty, which keeps the wear button hidden.
  if (d.look && d.look->kind == photo::LookKind::kPrincess) openLook_ = std::move(d.look);
  if (wearButton) wearButton->SetActive(openLook_.has_value() && s);
}

const photo::PhotoLook* AlbumControl::openLook() const {
  return openLook_ ? &*openLook_ : nullptr;
}

void AlbumControl::Step(int delta) {
  const int next = open_ + delta;
  // With nothing open open_ is -1, and a step of +1 would otherwise open photo 0.
  if (open_ < 0 || next < 0 || next >= static_cast<int>(photos.size())) return;
  Open(next);
  // The pages follow, so closing shows the photo's own page.
  if (pager && next / kPerPage != pager->currentGroupIndex) {
    // Going from photo 5 to photo 6 crosses from page 5 / 6 = 0 to page 6 / 6 = 1.
    pager->currentGroupIndex = next / kPerPage;
    pager->GoToCurrentGroup();
  }
}

void AlbumControl::Close() {
  CancelDelete();
  // A picture still on its way is withdrawn, so it can't turn up in a closed viewer.
  if (openTicket_) loader_->Cancel(openTicket_);
  openTicket_ = 0;
  open_ = -1;
  openLook_.reset();
  if (viewerImage) viewerImage->sprite = nullptr;
  if (viewer) viewer->SetActive(false);
  if (pager) pager->SetEnabled(true);
}

void AlbumControl::WearThisLook() {
  // Tested before anything is written, so the stored look stays as it was when there is no way on
  // to the dress scene.
  if (!openLook_ || !goToScene) return;
  PlayShortClip(gameObject().world(), "click");
  // The report lists the keys that were written, and the dress is noted only if its key is among
  // them.
  photo::WearReport r = photo::WearLook(*openLook_, services(), photo::AdsOn(gameObject().world()));
  // The dress scene keeps the look's dress instead of starting from dress 0.
  if (std::find(r.written.begin(), r.written.end(), look::kDressId) != r.written.end())
    NoteWornLook(gameObject().world());
  goToScene(scenes::kDress);
}

void AlbumControl::AskDelete() {
  if (open_ < 0 || !confirm) return;
  PlayShortClip(gameObject().world(), "click");
  confirm->SetActive(true);
  // Empties the bar that an earlier, unfinished hold may have left.
  HoldDelete(false);
}

void AlbumControl::CancelDelete() {
  holding_ = false;
  held_ = 0;
  if (confirm) confirm->SetActive(false);
}

void AlbumControl::HoldDelete(bool down) {
  // Each press or release starts the time again from 0, so several short presses don't add up to a
  // delete.
  holding_ = down && confirm && confirm->activeSelf();
  held_ = 0;
  if (holdBar) holdBar->transform().SetSizeDelta({0, holdBar->transform().sizeDelta().y});
}

void AlbumControl::DeleteOpen() {
  holding_ = false;
  if (open_ < 0) return;
  const album::PhotoEntry photo = photos[static_cast<size_t>(open_)];
  const int at = open_;
  album::DeletePhoto(dataDir, photo);
  std::error_code ec;
  // The file's absence decides, not the result of the delete: a photo that had already vanished
  // leaves the list as well.
  const bool gone = !std::filesystem::exists(photo.file, ec);
  CancelDelete();
  if (!gone) return;  // logged; the photo stays in the album
  PlayShortClip(gameObject().world(), "whoosh");
  photos.erase(photos.begin() + at);
  // Comes after the erase and before Open, because the remaining cards still carry indexes into
  // the longer list.
  Relist();
  // The photo that moved into the gap opens next. After deleting index 4 of five, min(4, 3) gives
  // 3, the new last photo.
  if (photos.empty())
    Close();
  else
    Open(std::min(at, static_cast<int>(photos.size()) - 1));
}

void AlbumControl::Relist() {
  // Every card moves up one place after the deleted one: the filled pages are made again.
  std::vector<int> pages = filledPages();
  // Walks a separate list of page numbers, as ClearPage erases from filled_.
  for (int p : pages) ClearPage(p);
  const int count = PageCount(photos.size());
  engine::World& w = gameObject().world();
  if (content && pager) {
    while (static_cast<int>(content->childCount()) > std::max(count, 1)) {
      engine::GameObject* lastPage = content->child(content->childCount() - 1);
      // Detached first so that childCount drops now, whenever the destruction takes effect; the
      // loop's condition depends on it. One page object stays even for an empty album.
      lastPage->SetParent(nullptr);
      w.Destroy(lastPage);
      pager->groups.pop_back();
    }
    // Deleting the seventh of seven photos leaves one page, so index 1 becomes 0; an empty album
    // also gives 0 rather than -1.
    if (pager->currentGroupIndex >= count) pager->currentGroupIndex = std::max(0, count - 1);
    pager->GoToCurrentGroup();
  }
  if (emptyNote) emptyNote->SetActive(photos.empty());
  if (pagerControls) pagerControls->SetActive(!photos.empty());
  // Fills the cleared pages again even when the page number hasn't changed.
  ShowPages(pager ? pager->currentGroupIndex : 0);
}

}  // namespace game
