#include "game/shell/door_cover.hpp"

#include <algorithm>

#include "engine/world.hpp"
#include "skeleton/animation_state.hpp"
#include "skeleton/skeleton.hpp"

namespace game {

namespace {
void Span(engine::Image* img, float x0, float x1, float height) {
  if (!img) return;
  engine::GameObject& o = img->gameObject();
  const bool shown = x1 - x0 >= 0.5f;
  if (o.activeSelf() != shown) o.SetActive(shown);
  if (!shown) return;
  engine::Transform& t = o.transform();
  t.SetSizeDelta({x1 - x0, height});
  t.SetAnchoredPosition({(x0 + x1) / 2, 0});
}
}  // namespace

void DoorCover::MakeBackings(engine::GameObject* canvas, DoorCover& cover) {
  engine::Ref<engine::Image>* sides[] = {&cover.left, &cover.right};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* o =
        canvas->world().CreateUIObject(i == 0 ? "DoorBackingL" : "DoorBackingR", canvas);
    o->SetLayer(canvas->layer());
    engine::Transform& t = o->transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    auto* img = o->AddComponent<engine::Image>();
    img->SetColor(kWood);
    img->raycastTarget = false;
    *sides[i] = img;
    o->SetActive(false);  // the doors start open
  }
}

void DoorCover::Fit() {
  skeleton::Skeleton* sk = door ? door->skeleton() : nullptr;
  if (!sk) return;
  skeleton::Bone* l = sk->FindBone("doorL");
  skeleton::Bone* r = sk->FindBone("doorR");
  if (!l || !r) return;
  // The left door reaches right from its hinge, the right one left from its own.
  const float lx0 = l->worldX, lx1 = l->worldX + l->a * doorWidth;
  const float rx1 = r->worldX, rx0 = r->worldX - r->a * doorWidth;
  // The doors' meeting edges are soft and they bounce a little when they meet: within a few
  // units of each other they count as shut.
  constexpr float kMeet = 8;
  if (lx1 + kMeet >= rx0) {
    // Shut: one backing over both, which hides the whole scene under it.
    Span(left.get(), std::min(lx0, rx0), std::max(lx1, rx1), doorHeight);
    Span(right.get(), 0, 0, doorHeight);
  } else {
    Span(left.get(), lx0, lx1, doorHeight);
    Span(right.get(), rx0, rx1, doorHeight);
  }
}

void DoorCover::StayForNextScene() {
  engine::GameObject* root = &gameObject();
  while (root->transform().parent()) root = &root->transform().parent()->gameObject();
  gameObject().world().DontDestroyOnLoad(root);
  root_ = root;
}

void DoorCover::OpenOverNewScene() {
  engine::World& world = gameObject().world();
  skeleton::AnimationState* state = door ? door->state() : nullptr;
  skeleton::TrackEntry* open = state ? state->SetAnimation(0, "open", false) : nullptr;
  if (!open) {
    if (root_) world.Destroy(root_.get());
    return;
  }
  engine::Ref<engine::GameObject> root = root_;
  open->AddListener([root, &world](skeleton::TrackEntry&, skeleton::EventType t) {
    if (t == skeleton::EventType::kComplete && root) world.Destroy(root.get());
  });
}

void DoorCover::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, door, left, right, root_);
}

}  // namespace game
