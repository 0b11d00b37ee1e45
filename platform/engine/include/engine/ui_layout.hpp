#pragma once
// Automatic layout: a row (or column) of children, a container that grows with its content,
// and per-object size overrides. All sizes in canvas units.
//
// A layout pass (RebuildLayout) first works out, children before parents, what every layout
// group needs (the sum of its children plus spacing and padding) and applies every content
// size fitter; then, parents before children, every group places its active children. A
// group writes a child only when the child's computed place changed since it last wrote it,
// so an animation that moves a laid-out child is left alone until the layout changes.
// Canvases run a pass before drawing and in Canvas::ForceUpdateCanvases.
#include <cstdint>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui_alignment.hpp"

namespace engine {

struct RectPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides what a layout group reads from an object; a value below 0 is unset.
class LayoutElement : public Behaviour<LayoutElement> {
 public:
  bool ignoreLayout = false;  // the groups above leave this object out entirely
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;  // share of the space left over
};

// What an object asks of a layout along one axis (0 = x, 1 = y).
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};
// From the object's layout group, image or text and its LayoutElement; zero when none.
LayoutSizes GetLayoutSizes(const GameObject& object, int axis);

class LayoutGroup : public Component {
 public:
  RectPadding padding;
  float spacing = 0;  // between neighbouring children along the main axis
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Off (the default): children keep the size the scene gave them. On: the group sizes
  // them from what they ask for (image size, text size, LayoutElement), or expands them.
  bool childControlWidth = false, childControlHeight = false;
  // Spreads the space left over among the children (their cells; with control, their sizes).
  bool childForceExpandWidth = false, childForceExpandHeight = false;

  // Of the last layout pass: what the group needs along an axis, padding included.
  const LayoutSizes& sizes(int axis) const { return sizes_[axis & 1]; }

  // The two steps of a layout pass (RebuildLayout runs them in order over a tree).
  void CalculateLayoutInputs();
  void SetLayoutChildren();

  virtual bool isVertical() const = 0;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

 private:
  struct Placed {
    uint64_t id;
    Vec2 anchoredPosition, size;
  };
  std::vector<GameObject*> LayoutChildren() const;
  LayoutSizes ChildSizes(const GameObject& child, int axis) const;
  void SetChildrenAlongAxis(const std::vector<GameObject*>& kids, int axis,
                            std::vector<Placed>& out) const;

  LayoutSizes sizes_[2];
  std::vector<Placed> placed_;  // what was last written to each child
};

class HorizontalLayoutGroup : public Behaviour<HorizontalLayoutGroup, LayoutGroup> {
 public:
  bool isVertical() const override { return false; }
};

class VerticalLayoutGroup : public Behaviour<VerticalLayoutGroup, LayoutGroup> {
 public:
  bool isVertical() const override { return true; }
};

// Sizes its own rect (along its anchors) to what its content asks for: a row container
// with a layout group grows to the sum of its children, spacing and padding.
class ContentSizeFitter : public Behaviour<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Apply();
};

// A layout pass over `root` and everything below it (active objects only).
void RebuildLayout(GameObject& root);

}  // namespace engine
