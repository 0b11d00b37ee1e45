/*
 * Sizes and places the children of layout groups in two passes over an object tree. The first
 * works from the leaves up: a group stores its minimum, preferred and flexible size per axis, and
 * a size fitter then resizes its own object from such sizes. The second works from the root down:
 * a group turns its stored totals and its current size into positions and lengths for its
 * children. Both passes skip inactive or dying objects along with everything below them.
 */
#include "engine/ui_layout.hpp"

#include <algorithm>

#include "engine/ui_graphic.hpp"

namespace engine {
namespace {
float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// Like a clamp, but a minimum above the maximum wins (a child's minimum beats the room).
float ClampMinWins(float v, float lo, float hi) {
  // std::clamp can't be used here, as its behaviour is undefined when `lo` is above `hi`.
  return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

LayoutSizes GetLayoutSizes(const GameObject& object, int axis) {
  LayoutSizes s;
  for (const auto& c : object.components()) {
    if (!c->enabled() || c->destroyPending()) continue;
    if (auto* g = dynamic_cast<const LayoutGroup*>(c.get())) {
      const LayoutSizes& gs = g->sizes(axis);
      s.min = std::max(s.min, gs.min);
      s.preferred = std::max(s.preferred, gs.preferred);
      s.flexible = std::max(s.flexible, gs.flexible);
    } else if (auto* gr = dynamic_cast<const Graphic*>(c.get())) {
      Vec2 p;
      if (gr->PreferredSize(p)) s.preferred = std::max(s.preferred, At(p, axis));
    }
  }
  if (auto* e = object.GetComponent<LayoutElement>(); e && e->enabled()) {
    float mn = axis == 0 ? e->minWidth : e->minHeight;
    float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float flex = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // A negative value means unset. A set one replaces what the components reported, even when it
    // is smaller, whereas the components among themselves are combined by maximum.
    if (mn >= 0) s.min = mn;
    if (pref >= 0) s.preferred = pref;
    if (flex >= 0) s.flexible = flex;
  }
  // Keeps preferred at or above the minimum: a preferred 80 with an element minimum of 100 becomes
  // 100.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

// Copies the settings only. The stored sizes_ and placed_ stay behind, since placed_ names the
// other group's children by id and the copy has to place its own.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other),
      padding(other.padding),
      spacing(other.spacing),
      childAlignment(other.childAlignment),
      childControlWidth(other.childControlWidth),
      childControlHeight(other.childControlHeight),
      childForceExpandWidth(other.childForceExpandWidth),
      childForceExpandHeight(other.childForceExpandHeight) {}

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
  std::vector<GameObject*> out;
  const GameObject& o = gameObject();
  for (size_t i = 0; i < o.childCount(); ++i) {
    GameObject* c = o.child(i);
    if (!c->activeInHierarchy() || c->destroyPending() || !c->transform().isRect()) continue;
    if (auto* e = c->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(c);
  }
  return out;
}

LayoutSizes LayoutGroup::ChildSizes(const GameObject& child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = GetLayoutSizes(child, axis);
  } else {
    // A child whose size the group doesn't control reports its current size as both minimum and
    // preferred, so it is never planned smaller than it is.
    s.min = s.preferred = At(child.transform().rectSize(), axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void LayoutGroup::CalculateLayoutInputs() {
  std::vector<GameObject*> kids = LayoutChildren();
  for (int axis = 0; axis < 2; ++axis) {
    // True for the axis across the stacking direction, x in a vertical group. There the largest
    // child decides the size; along the stack the children add up.
    bool cross = (axis == 1) != isVertical();
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float tmin = pad, tpref = pad, tflex = 0;
    for (GameObject* k : kids) {
      LayoutSizes s = ChildSizes(*k, axis);
      if (cross) {
        tmin = std::max(s.min + pad, tmin);
        tpref = std::max(s.preferred + pad, tpref);
        tflex = std::max(s.flexible, tflex);
      } else {
        tmin += s.min + spacing;
        tpref += s.preferred + spacing;
        tflex += s.flexible;
      }
    }
    if (!cross && !kids.empty()) {
      // The loop added a spacing after every child, the last included. Three children of 20 with
      // spacing 5 and padding 10 give 10 + 75 - 5 = 80.
      tmin -= spacing;
      tpref -= spacing;
    }
    sizes_[axis] = {tmin, std::max(tmin, tpref), tflex};
  }
}

void LayoutGroup::SetChildrenAlongAxis(const std::vector<GameObject*>& kids, int axis,
                                       std::vector<Placed>& out) const {
  float size = At(transform().rectSize(), axis);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float align = At(AnchorFractions(childAlignment), axis);
  bool cross = (axis == 1) != isVertical();
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  float padStart = axis == 0 ? padding.left : padding.top;
  // Where something `required` long starts when aligned in the padded room.
  auto startOffset = [&](float required) { return padStart + (size - (required + pad)) * align; };
  // Positions run from the left (x) or down from the top (y) of the group's rect.
  auto place = [&](size_t i, float pos, float length) {
    Vec2 pivot = kids[i]->transform().pivot();
    At(out[i].size, axis) = length;
    // Anchored positions refer to the pivot and y points up, hence the signs. In y, pos 10, length
    // 20 and pivot 0.5 give -10 - 10 = -20.
    At(out[i].anchoredPosition, axis) =
        axis == 0 ? pos + length * pivot.x : -pos - length * (1 - pivot.y);
  };
  if (cross) {
    float inner = size - pad;
    for (size_t i = 0; i < kids.size(); ++i) {
      LayoutSizes s = ChildSizes(*kids[i], axis);
      // A flexible child fills the padded room, others stop at their preferred size. With 90
      // inside, minimum 20 and preferred 50, the result is 90 or 50.
      float required = ClampMinWins(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = startOffset(required);
      if (control) {
        place(i, start, required);
      } else {
        float own = At(kids[i]->transform().rectSize(), axis);
        place(i, start + (required - own) * align, own);
      }
    }
    return;
  }
  const LayoutSizes& total = sizes_[axis];
  float pos = padStart;
  float perFlexible = 0;
  // Room beyond the preferred total is shared among flexible children; if none is flexible, the
  // whole run is shifted by the alignment instead.
  float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0)
      pos = startOffset(total.preferred - pad);
    else if (total.flexible > 0)
      perFlexible = surplus / total.flexible;
  }
  float minToPreferred = 0;
  // Below the preferred total, children shrink toward their minimums by one common share. Size 70
  // between totals of 40 and 100 gives 0.5, so a child with minimum 10 and preferred 30 gets 20.
  // Equal totals would divide by zero and are left out.
  if (total.min != total.preferred)
    minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (size_t i = 0; i < kids.size(); ++i) {
    LayoutSizes s = ChildSizes(*kids[i], axis);
    float length = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
    if (control) {
      place(i, pos, length);
    } else {
      float own = At(kids[i]->transform().rectSize(), axis);
      place(i, pos + (length - own) * align, own);
    }
    // Advances by the planned length, not the child's own size, so an uncontrolled child still
    // takes up its whole slot.
    pos += length + spacing;
  }
}

void LayoutGroup::SetLayoutChildren() {
  std::vector<GameObject*> kids = LayoutChildren();
  std::vector<Placed> next(kids.size());
  for (size_t i = 0; i < kids.size(); ++i) next[i].id = kids[i]->id();
  for (int axis = 0; axis < 2; ++axis) SetChildrenAlongAxis(kids, axis, next);
  for (size_t i = 0; i < kids.size(); ++i) {
    const Placed& p = next[i];
    auto same = [&](const Placed& q) {
      return q.id == p.id && q.anchoredPosition == p.anchoredPosition && q.size == p.size;
    };
    // The search through the whole list covers children whose index shifted, because one before
    // them came or went, while their place stayed the same.
    bool unchanged = (i < placed_.size() && same(placed_[i])) ||
                     std::any_of(placed_.begin(), placed_.end(), same);
    if (unchanged) continue;  // leaves alone whatever moved it since (an animation)
    Transform& t = kids[i]->transform();
    // With both anchors on the parent's top left corner, the size delta is the full size and
    // positions count from that corner, as the values in `next` assume.
    t.SetAnchors({0, 1}, {0, 1});
    t.SetSizeDelta(p.size);
    t.SetAnchoredPosition(p.anchoredPosition);
  }
  placed_ = std::move(next);
}

void ContentSizeFitter::Apply() {
  Transform& t = transform();
  if (!t.isRect()) return;
  Vec2 size = t.rectSize();
  Vec2 want = size;
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    // This reads the sizes stored by a group on the same object, so that group must have
    // calculated its inputs first.
    LayoutSizes s = GetLayoutSizes(gameObject(), axis);
    At(want, axis) = mode == FitMode::MinSize ? s.min : s.preferred;
  }
  if (!(want == size)) t.SetSize(want);
}

namespace {
void CalculateInputs(GameObject& o) {
  if (!o.activeInHierarchy() || o.destroyPending()) return;
  // Children come first because a group adds up what its children report. On one object, groups
  // run before fitters, which read the groups' fresh sizes.
  for (size_t i = 0; i < o.childCount(); ++i) CalculateInputs(*o.child(i));
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && c->enabled() && !c->destroyPending())
      g->CalculateLayoutInputs();
  for (const auto& c : o.components())
    if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get());
        f && c->enabled() && !c->destroyPending())
      f->Apply();
}

void PlaceChildren(GameObject& o) {
  if (!o.activeInHierarchy() || o.destroyPending()) return;
  // An object's own children are placed before descending, since a nested group divides the size
  // its parent has just given it.
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && c->enabled() && !c->destroyPending())
      g->SetLayoutChildren();
  for (size_t i = 0; i < o.childCount(); ++i) PlaceChildren(*o.child(i));
}
}  // namespace

void RebuildLayout(GameObject& root) {
  CalculateInputs(root);
  PlaceChildren(root);
}

}  // namespace engine
