#pragma once
// A paged horizontal scroll view: each child of "Viewport/Content" is a page, named by its
// index ("0", "1", ...). The content glides to the current page and rests there; the
// previous and next buttons, the left and right arrow keys and a swipe change pages. The
// counter text ("2/5"), one pointer image per page and the buttons' interactivity follow the
// page, and every page change sends `changeGroupCallBack` with the page index to
// `callBackHolder`.
//
// Scene set-up: put it on the object carrying the ScrollRect, set the optional fields, and
// bind NextGroup/PreviousGroup to the buttons and OnDragBegin/OnDragEnd to the view's drag
// events (BindDrag does the latter with an event trigger). A page comes to rest with its pivot
// on the view's pivot when the content is anchored to the view's left edge: give the view and
// the pages their pivot in the middle. BindDrag also gives the wheel to the pages: a notch
// turns a page.
#include <memory>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_scroll.hpp"
#include "engine/ui_text.hpp"

namespace game {

class ScrollPanel : public engine::Behaviour<ScrollPanel> {
 public:
  // A release faster than this (canvas units per second) turns the page.
  static constexpr float kSwipeSpeed = 350;
  // The glide ends this close to the target (canvas units).
  static constexpr float kSnapDistance = 5;
  // The first glide's speed: it lands on the start page at once.
  static constexpr float kFirstLerpSpeed = 256;

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> scrollContent;
  engine::Ref<engine::GameObject> rectTransform;    // the view's own object
  engine::Ref<engine::GameObject> nextButton;       // scene, optional
  engine::Ref<engine::GameObject> previousButton;   // scene, optional
  engine::Ref<engine::Text> currentGroupText;       // scene, optional
  std::shared_ptr<engine::Sprite> pointerEnabled;   // scene
  std::shared_ptr<engine::Sprite> pointerDisabled;  // scene
  float lerpSpeed = 8;                              // scene
  bool loop = false;                                // scene
  std::vector<engine::Ref<engine::GameObject>> groups;
  std::vector<engine::Ref<engine::GameObject>> pointers;  // scene, optional
  engine::Ref<engine::GameObject> callBackHolder;         // scene, optional
  std::string changeGroupCallBack = "OnChangeGroup";      // scene
  int currentGroupIndex = 0;                              // scene: the start page
  engine::Vec3 tempAnchoredPostion;
  engine::Vec3 groupAnchoredPosition;
  bool isLerping = false;
  float tempLerpSpeed = 0;

  void NextGroup();
  void PreviousGroup();
  void OnDragBegin();
  void OnDragEnd();
  // A wheel turn (notches): on (to the right or toward the person) or back a page a notch.
  void OnWheel(engine::Vec2 turn);
  void GoToCurrentGroup();
  void SnapToGroup();
  void CalcualteGroupAnchoredPosition(engine::GameObject& group);
  void EnableCurrentPointer();
  void DisableCurrentPointer();
  void EnableNextButton() { SetInteractable(nextButton, true); }
  void DisableNextButton() { SetInteractable(nextButton, false); }
  void EnablePreviousButton() { SetInteractable(previousButton, true); }
  void DisablePreviousButton() { SetInteractable(previousButton, false); }
  void EnableLerping() { isLerping = true; }
  void DisableLerping() { isLerping = false; }
  // Shows or hides every direct child of `parent`; nothing without one.
  static void EnableChildern(engine::GameObject* parent, bool value);

  // Binds OnDragBegin and OnDragEnd to the drags of the view (an event trigger on it).
  void BindDrag();
  int groupCount() const { return static_cast<int>(groups.size()); }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void DisableFarGroups(int groupIndex);
  void HandleInput();
  void WriteCounter();
  void SetPointer(const std::shared_ptr<engine::Sprite>& sprite);
  static void SetInteractable(const engine::Ref<engine::GameObject>& holder, bool value);
  // The page index a page stands for: its name, or (logged) its place when the name is no
  // index of a page.
  int IndexOf(int place) const;
  float wheelTurn_ = 0;  // a touchpad's fractions of a notch, until they make one
};

}  // namespace game
