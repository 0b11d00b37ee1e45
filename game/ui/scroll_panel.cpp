/*
 * Turns button presses, arrow keys, wheel notches and drags into one path: the page index is
 * settled first, then GoToCurrentGroup refreshes buttons, counter and pointer, works out the
 * target and starts a glide. Update advances that glide through SnapToGroup, one step a frame.
 * They share groupAnchoredPosition as the target, tempAnchoredPostion as the running position and
 * isLerping as the switch that lets Update write the content's position. Start has to run first,
 * because it collects the pages and the view that the others measure against.
 */
#include "game/ui/scroll_panel.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_event_trigger.hpp"

namespace game {

namespace {

// A page name as an index: decimal digits only, no sign, no spaces.
bool ParseIndex(const std::string& name, int& out) {
  if (name.empty()) return false;
  const char* end = name.data() + name.size();
  // from_chars stops at the first non-digit, so "2a" leaves p short of end and fails; a number too
  // big for int fails through ec, and "-1" parses but falls to the range test.
  auto [p, ec] = std::from_chars(name.data(), end, out);
  return ec == std::errc() && p == end && out >= 0;
}

}  // namespace

// Every Ref field of the class is listed here; a Ref added later has to join the list.
void ScrollPanel::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, scrollRect, scrollContent, rectTransform, nextButton, previousButton,
                callBackHolder, currentGroupText, groups, pointers);
}

void ScrollPanel::Start() {
  scrollRect = gameObject().GetComponent<engine::ScrollRect>();
  engine::GameObject* content = gameObject().Find("Viewport/Content");
  // Pages come from the content's children alone, in their sibling order; whatever the list held
  // before is dropped.
  groups.clear();
  if (content)
    for (const auto& child : content->children()) groups.emplace_back(child.get());
  scrollContent = content;
  rectTransform = &gameObject();
  isLerping = true;
  if (groups.empty()) engine::Log("No groups found");
  // A start page outside the pages would index nothing: bring it to the nearest page.
  if (!groups.empty() && (currentGroupIndex < 0 || currentGroupIndex >= groupCount())) {
    int clamped = std::clamp(currentGroupIndex, 0, groupCount() - 1);
    engine::Log("ScrollPanel: start page " + std::to_string(currentGroupIndex) +
                " is not one of the " + std::to_string(groupCount()) + " pages; page " +
                std::to_string(clamped) + " instead");
    currentGroupIndex = clamped;
  }
  // tempLerpSpeed is still 0 unless something set it, so this call's use is the canvas update
  // inside it: the page positions that GoToCurrentGroup reads next must already be laid out.
  SnapToGroup();
  GoToCurrentGroup();
  // GoToCurrentGroup returns early without pages, so this call is what writes the counter then
  // ("1/0" for start page 0).
  WriteCounter();
  // The buttons were set for the start page just above; the previous one only goes off when
  // there is no page before it.
  if (currentGroupIndex <= 0) DisablePreviousButton();
  // Must come after GoToCurrentGroup, which sets the speed back to lerpSpeed. At 256 the step
  // below reaches its cap of 1 for any frame of 1/256 s or longer; the next page change restores
  // the normal speed.
  tempLerpSpeed = kFirstLerpSpeed;
}

void ScrollPanel::Update() {
  if (isLerping) SnapToGroup();
  HandleInput();
}

void ScrollPanel::SnapToGroup() {
  if (groups.empty()) return;
  engine::Canvas::ForceUpdateCanvases(gameObject().world());
  // The share of the remaining distance covered this frame. At speed 8 and a 0.02 s frame it is
  // 0.16, so a gap of 1000 units shrinks to 840; the cap at 1 keeps a long frame from
  // overshooting.
  float t = std::clamp(tempLerpSpeed * gameObject().world().time.smoothDeltaTime, 0.0f, 1.0f);
  tempAnchoredPostion.x += (groupAnchoredPosition.x - tempAnchoredPostion.x) * t;
  tempAnchoredPostion.y = 0;
  if (scrollContent) scrollContent->transform().SetAnchoredPosition({tempAnchoredPostion.x, 0});
  // Each step covers only a share of the gap, so the glide is ended by distance; the content may
  // rest up to kSnapDistance short of the target.
  if (std::fabs(tempAnchoredPostion.x - groupAnchoredPosition.x) <= kSnapDistance)
    isLerping = false;
}

// Applies currentGroupIndex to everything that depends on it. Callers set the index first; calling
// it with the index unchanged is valid and glides the content back to the same page, sending the
// callback again.
void ScrollPanel::GoToCurrentGroup() {
  if (groups.empty()) return;
  tempLerpSpeed = lerpSpeed;
  const int n = groupCount(), c = currentGroupIndex;
  if (n <= 1) {
    DisablePreviousButton();
    DisableNextButton();
  } else if (c == 0) {
    DisablePreviousButton();
    EnableNextButton();
  } else if (c == n - 1) {
    DisableNextButton();
    EnablePreviousButton();
  } else {
    EnablePreviousButton();
    EnableNextButton();
  }
  WriteCounter();
  // Stops the scroll view's leftover drag velocity, which would otherwise keep moving the content
  // during the glide.
  if (scrollRect) scrollRect->StopMovement();
  if (c >= 0 && c < n && groups[static_cast<size_t>(c)])
    CalcualteGroupAnchoredPosition(*groups[static_cast<size_t>(c)]);
  // The glide starts from where the content is now, for example where a drag left it, not from
  // where the last glide ended.
  if (scrollContent) {
    engine::Vec2 a = scrollContent->transform().anchoredPosition();
    tempAnchoredPostion = {a.x, a.y, 0};
  }
  EnableCurrentPointer();
  isLerping = true;
  if (callBackHolder && !changeGroupCallBack.empty())
    callBackHolder->SendMessage(changeGroupCallBack, c);
}

// Finds the content position that brings the page to the view's middle. Content and page scroll
// together, so their difference doesn't depend on the current scroll: with a page 600 units right
// of the content's pivot and a view 400 wide, x is -600 + 200 = -400. SnapToGroup uses only the x.
void ScrollPanel::CalcualteGroupAnchoredPosition(engine::GameObject& group) {
  if (!scrollContent || !rectTransform) return;
  engine::Transform& view = rectTransform->transform();
  engine::Affine toView = view.WorldToLocal();
  engine::Vec2 content = toView.Apply(scrollContent->transform().position().xy());
  engine::Vec2 page = toView.Apply(group.transform().position().xy());
  engine::Vec2 target = content - page + engine::Vec2{view.rectSize().x / 2, 0};
  groupAnchoredPosition = {target.x, target.y, 0};
}

void ScrollPanel::NextGroup() {
  if (groups.empty()) return;
  if (currentGroupIndex + 1 < groupCount()) {
    // The old page's pointer has to be switched off before the index moves, because SetPointer
    // works on currentGroupIndex.
    DisableCurrentPointer();
    currentGroupIndex += 1;
  } else if (loop) {
    DisableCurrentPointer();
    currentGroupIndex = 0;
  }
  // Also runs at the last page without loop, where the index stays: a swipe past the end then
  // glides back instead of leaving the content off its page.
  GoToCurrentGroup();
}

void ScrollPanel::PreviousGroup() {
  if (groups.empty()) return;
  if (currentGroupIndex - 1 >= 0) {
    DisableCurrentPointer();
    currentGroupIndex -= 1;
  } else if (loop) {
    DisableCurrentPointer();
    currentGroupIndex = groupCount() - 1;
  }
  GoToCurrentGroup();
}

void ScrollPanel::OnDragBegin() {
  engine::Log("begin");
  // Keeps Update from writing the content's position while the drag moves it.
  isLerping = false;
}

void ScrollPanel::OnDragEnd() {
  engine::Log("end");
  if (groups.empty()) return;
  float vx = scrollRect ? scrollRect->velocity().x : 0;
  // A negative velocity means the content is moving left, which brings in the page on the right.
  if (vx < -kSwipeSpeed) {
    NextGroup();
  } else if (vx > kSwipeSpeed) {
    PreviousGroup();
  } else {
    float viewX = rectTransform ? rectTransform->transform().position().x : 0;
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < groupCount(); ++i) {
      engine::GameObject* g = groups[static_cast<size_t>(i)].get();
      if (!g) continue;
      float d = std::fabs(g->transform().position().x - viewX);
      // Strictly less, so of two equally near pages the earlier one wins.
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
    if (nearest < 0) return;
    DisableCurrentPointer();
    // nearest is a place in the list; IndexOf turns it into a page index through the page's name,
    // so the two can differ.
    currentGroupIndex = IndexOf(nearest);
    GoToCurrentGroup();
  }
}

void ScrollPanel::OnWheel(engine::Vec2 turn) {
  // The axis with the larger turn decides, and y is negated: a turn of (0, -1) gives +1, one page
  // forward.
  const float on = std::fabs(turn.y) > std::fabs(turn.x) ? -turn.y : turn.x;
  if (on * wheelTurn_ < 0) wheelTurn_ = 0;  // turned back: what was left that way is gone
  wheelTurn_ += on;
  // Has to precede the truncation: an infinite or NaN remainder would stay in wheelTurn_ and spoil
  // every later turn.
  if (!std::isfinite(wheelTurn_)) wheelTurn_ = 0;
  // Whole notches turn pages and the fraction waits for the next event: three turns of 0.4 make
  // 1.2, which turns one page and keeps 0.2.
  const float whole = std::trunc(wheelTurn_);
  wheelTurn_ -= whole;
  // Past the first or last page the wheel does nothing (unless the pages loop).
  const int pages = static_cast<int>(std::min(std::fabs(whole), static_cast<float>(groupCount())));
  for (int i = 0; i < pages; ++i) {
    const bool forward = whole > 0;
    // Stopping here, rather than letting NextGroup or PreviousGroup run at the end, avoids
    // restarting the glide and sending the callback for a page that didn't change.
    if (!loop && (forward ? currentGroupIndex + 1 >= groupCount() : currentGroupIndex <= 0)) break;
    if (forward)
      NextGroup();
    else
      PreviousGroup();
  }
}

// `place` must be a valid position whose page still exists; OnDragEnd passes only such ones. With
// 5 pages, the name "3" gives 3 and "12" gives 4.
int ScrollPanel::IndexOf(int place) const {
  const std::string& name = groups[static_cast<size_t>(place)]->name();
  int index = 0;
  if (!ParseIndex(name, index)) {
    engine::Log("ScrollPanel: page name \"" + name + "\" is no page index; page " +
                std::to_string(place) + " by its place");
    return place;
  }
  if (index >= groupCount()) {
    int clamped = groupCount() - 1;
    engine::Log("ScrollPanel: page name \"" + name + "\" is past the last page; page " +
                std::to_string(clamped) + " instead");
    return clamped;
  }
  return index;
}

void ScrollPanel::EnableCurrentPointer() {
  SetPointer(pointerEnabled);
}
void ScrollPanel::DisableCurrentPointer() {
  SetPointer(pointerDisabled);
}

// The pointer list is filled separately from the pages and may be shorter or empty; a page without
// a pointer is passed over.
void ScrollPanel::SetPointer(const std::shared_ptr<engine::Sprite>& sprite) {
  if (pointers.empty() || currentGroupIndex < 0 ||
      currentGroupIndex >= static_cast<int>(pointers.size()))
    return;
  engine::GameObject* p = pointers[static_cast<size_t>(currentGroupIndex)].get();
  if (!p) return;
  if (auto* img = p->GetComponent<engine::Image>()) img->sprite = sprite;
}

void ScrollPanel::SetInteractable(const engine::Ref<engine::GameObject>& holder, bool value) {
  if (!holder) return;
  if (auto* b = holder->GetComponent<engine::Selectable>()) b->interactable = value;
}

void ScrollPanel::EnableChildern(engine::GameObject* parent, bool value) {
  if (!parent) return;
  for (const auto& child : parent->children()) child->SetActive(value);
}

void ScrollPanel::DisableFarGroups(int groupIndex) {
  if (groups.empty() || groupIndex < 0 || groupIndex >= groupCount()) return;
  for (int i = 0; i < groupCount(); ++i)
    EnableChildern(groups[static_cast<size_t>(i)].get(), std::abs(i - groupIndex) <= 1);
}

void ScrollPanel::HandleInput() {
  engine::Input* input = services().input;
  if (!input) return;
  // If both keys go down in the same frame, right wins and one page is turned.
  if (input->GetKeyDown(SDLK_RIGHT))
    NextGroup();
  else if (input->GetKeyDown(SDLK_LEFT))
    PreviousGroup();
}

void ScrollPanel::WriteCounter() {
  if (!currentGroupText) return;
  currentGroupText->text =
      std::to_string(currentGroupIndex + 1) + "/" + std::to_string(groupCount());
}

void ScrollPanel::BindDrag() {
  auto* trigger = gameObject().GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = gameObject().AddComponent<engine::EventTrigger>();
  // The handlers hold a Ref instead of a bare `this`, so each can test whether the panel still
  // exists before calling it.
  engine::Ref<ScrollPanel> self(this);
  // Pages turn by whole notches; the view's own wheel glide would leave one half shown.
  if (auto* rect = gameObject().GetComponent<engine::ScrollRect>()) rect->scrollSensitivity = 0;
  trigger->Add(engine::EventKind::Scroll, [self](const engine::PointerEventData& d) {
    if (self) self->OnWheel(d.scrollDelta);
  });
  trigger->Add(engine::EventKind::BeginDrag, [self](const engine::PointerEventData&) {
    if (self) self->OnDragBegin();
  });
  trigger->Add(engine::EventKind::EndDrag, [self](const engine::PointerEventData&) {
    if (self) self->OnDragEnd();
  });
}

}  // namespace game
