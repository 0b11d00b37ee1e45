#include "game/dressup/option_row.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "engine/ui_scroll.hpp"
#include "engine/world.hpp"
#include "game/ads/item_lock.hpp"
#include "game/dressup/option_image.hpp"
#include "game/dressup/pick_feedback.hpp"

namespace game::option {
namespace {

// Sizes the object that shows the picture; no picture keeps the template's size.
void Size(engine::GameObject& target, engine::Image* img, const SizeRule& rule) {
  switch (rule.kind) {
    case SizeRule::Kind::kFixed:
      target.transform().SetSizeDelta(rule.fixed);
      break;
    case SizeRule::Kind::kImagePixels:
      if (img && img->sprite) img->SetNativeSize();
      break;
    case SizeRule::Kind::kAtHeight:
      if (auto size = SizeAtHeight(img ? img->sprite : nullptr, rule.height))
        target.transform().SetSizeDelta(*size);
      break;
  }
}

// The picture on a card: the button's own image stays (what the chooser reads) but is not
// drawn; a card `width` wide is drawn first and a copy of the picture, a little inset, on it.
void Back(engine::GameObject& button, engine::Image* own, float width) {
  engine::World& world = button.world();
  const engine::Vec2 size = button.transform().rectSize();
  auto child = [&](const char* name) {
    engine::GameObject* o = world.CreateUIObject(name, &button);
    o->SetLayer(button.layer());
    engine::Transform& t = o->transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetAnchoredPosition({0, 0});
    return o->AddComponent<engine::Image>();
  };
  engine::Image* card = child(ItemLock::kCardName);
  card->sprite = LoadImage(world.services().assets, "UI/card");
  card->type = engine::Image::Type::Sliced;
  card->gameObject().transform().SetSizeDelta({std::max(width, size.x), size.y});
  engine::Image* picture = child("Picture");
  picture->sprite = own ? own->sprite : nullptr;
  picture->raycastTarget = false;
  picture->gameObject().transform().SetSizeDelta(size);
  // Inside the card's border, like the pictures painted on the other rows' cards.
  picture->gameObject().transform().SetLocalScale({0.84f, 0.84f, 1});
  if (own) own->SetColor(engine::Color::Clear());
  if (auto* b = button.GetComponent<engine::Button>()) b->targetGraphic = card;
}

// Null when the picture should be on a first child and the button has none; BuildRow then sets
// neither image nor size.
engine::GameObject* PictureOf(engine::GameObject& button, bool onFirstChild) {
  if (!onFirstChild) return &button;
  return button.childCount() ? button.child(0) : nullptr;
}

}  // namespace

float FittedLength(const RowMetrics& m, float spacing, float length) {
  const float upToLast =
      m.padding + m.widths + spacing * static_cast<float>(std::max(m.count - 1, 0));
  return std::clamp(length, upToLast, upToLast + (m.count > 0 ? spacing : 0));
}

LayoutRule Pitched(float pitch, float tail, int repeats) {
  return [pitch, tail, repeats](const RowMetrics& m) -> std::optional<RowLayout> {
    // An empty row has no first width to subtract, so the container is left alone.
    if (m.count == 0) return std::nullopt;
    // With Pitched(277, 166, 40) and a first button 150 wide, spacing is 127 and length (127 +
    // 166) x 40 + 166 = 11886, before the cap.
    const float spacing = pitch - m.firstWidth;
    const float length = (spacing + tail) * static_cast<float>(repeats) + tail;
    return RowLayout{spacing, FittedLength(m, spacing, length)};
  };
}

LayoutRule CellsAfterSpacing(float cell) {
  return [cell](const RowMetrics& m) -> std::optional<RowLayout> {
    const float length = (m.spacing + cell) * static_cast<float>(m.count);
    // No spacing in the answer, so the group keeps the one the length was computed from.
    return RowLayout{std::nullopt, FittedLength(m, m.spacing, length)};
  };
}

std::function<std::string(int)> Numbered(std::string prefix, int offset) {
  return
      [prefix = std::move(prefix), offset](int i) { return prefix + std::to_string(i + offset); };
}

bool OddPosition(int i) {
  return i % 2 == 1;
}

Buttons BuildRow(engine::GameObject* content, engine::GameObject* tmpl, const RowDesc& desc,
                 std::string_view who) {
  Buttons row;
  if (!content || !tmpl) {
    engine::Log(std::string(who) + ": no row container or button template; no option buttons");
    return row;
  }
  engine::World& world = content->world();
  // The loaded pictures (null where missing: such a button keeps the template's picture).
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  for (int i = 0; i < desc.count; ++i) {
    std::shared_ptr<engine::Sprite> sprite =
        desc.image ? LoadImage(world.services().assets, desc.image(i)) : nullptr;
    pictures.push_back(sprite);
    engine::GameObject* b = world.Instantiate(*tmpl, content);
    // The lock reads the button's name when it starts, by then it is set.
    if (desc.locked ? desc.locked(i) : OddPosition(i)) b->AddComponent<ItemLock>();
    if (desc.name) b->SetName(desc.name(i));
    engine::GameObject* picture = PictureOf(*b, desc.imageOnFirstChild);
    engine::Image* img = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (img && sprite) img->sprite = sprite;
    if (picture) Size(*picture, img, desc.size);
    if (desc.backing > 0) Back(*b, img, desc.backing);
    b->SetActive(desc.shown);
    row.emplace_back(b);
    if (auto* button = b->GetComponentInChildren<engine::Button>(true)) {
      if (desc.onPress)
        button->onClick.AddListener(
            [on = desc.onPress, card = engine::Ref<engine::GameObject>(b), who = std::string(who)] {
              // The name as it is at the press: what the locks and stored files know it by.
              if (std::optional<Pick> p = press::Of(card.get(), who)) on(*p);
            });
      // After the handler: the card's pop and the scene's pick feedback, found above the
      // container when it is pressed (the kit puts it on the canvas).
      button->onClick.AddListener([card = engine::Ref<engine::GameObject>(b),
                                   row = engine::Ref<engine::GameObject>(content), pop = desc.pop] {
        if (!card) return;
        feel::PickFeedback* f = row ? row->GetComponentInParent<feel::PickFeedback>() : nullptr;
        if (pop && !(f && f->pops())) Pop(*card);
        if (f) f->Picked(card.get());
      });
    }
  }
  for (int index : desc.turned) {
    if (index < 0 || static_cast<size_t>(index) >= row.size()) continue;
    engine::GameObject* b = row[static_cast<size_t>(index)].get();
    b->transform().SetLocalRotationZ(b->transform().localEulerAngles().z - 90);
    // Turned, a wide picture stands `height` high: its rect is that wide and as tall as
    // its aspect keeps.
    const auto& s = pictures[static_cast<size_t>(index)];
    if (SizeAtHeight(s, desc.size.height))
      b->transform().SetSizeDelta({desc.size.height, s->rect.h / s->rect.w * desc.size.height});
  }
  if (desc.layout) {
    RowMetrics m = Measure(*content, row);
    m.lastImageWidth.reset();
    for (const auto& s : pictures)
      if (s) m.lastImageWidth = s->rect.w;
    if (std::optional<RowLayout> l = desc.layout(m)) ApplyLayout(*content, *l);
  }
  return row;
}

RowMetrics Measure(const engine::GameObject& content, const Buttons& buttons) {
  RowMetrics m;
  m.count = static_cast<int>(buttons.size());
  for (const auto& b : buttons) {
    if (!b) continue;
    const float w = b->transform().rectSize().x;
    // Compared by address, so if the first button is gone the width stays 0 instead of being taken
    // from the second. A gone button still counts in count.
    if (&b == &buttons.front()) m.firstWidth = w;
    m.widths += w;
  }
  if (auto* group = content.GetComponent<engine::HorizontalLayoutGroup>()) {
    m.spacing = group->spacing;
    m.padding = group->padding.left + group->padding.right;
  }
  return m;
}

void ApplyLayout(engine::GameObject& content, const RowLayout& layout) {
  if (layout.spacing)
    if (auto* group = content.GetComponent<engine::HorizontalLayoutGroup>())
      group->spacing = *layout.spacing;
  content.transform().SetSizeDelta({layout.width, layout.height});
}

void ShowRow(Buttons& row, bool shown) {
  for (auto& b : row)
    if (b) b->SetActive(shown);
}

void Switched(engine::GameObject* content, const Buttons& shownRow, const SwitchRule& rule,
              engine::GameObject* marker) {
  // An empty row, or one whose first button is gone, gives no width to lay out from, so the
  // container stays as it is. The marker is still parked below.
  if (content && !shownRow.empty() && shownRow.front()) {
    if (rule.layout)
      if (std::optional<RowLayout> l = rule.layout(Measure(*content, shownRow)))
        ApplyLayout(*content, *l);
    if (rule.scrollBack) {
      // A swipe still gliding would fight the scroll back.
      if (auto* scroll = content->GetComponentInParent<engine::ScrollRect>())
        scroll->StopMovement();
      engine::LocalMoveXTo(*content, 0, 0.5f);
    }
  }
  if (rule.parkMarker) ParkMarker(marker);
}

void MoveMarker(engine::GameObject* marker, engine::GameObject* button, bool adopt) {
  if (!marker || !button) return;
  // Position first, then parent: the marker is already on the button when SetParent is told to
  // keep its world position.
  marker->transform().SetPosition(button->transform().position());
  if (adopt) marker->SetParent(button, true);
}

void ParkMarker(engine::GameObject* marker) {
  if (marker) marker->transform().SetPosition({100, 100, 100});
}

void Pop(engine::GameObject& card) {
  // Killing a running pop can leave the card at a scale in between, so the scale is reset before
  // the new one starts from 1.
  engine::KillTweens(&card);
  card.transform().SetLocalScale({1, 1, 1});
  // A third of the time goes up and the rest comes back: about 0.07 s and 0.15 s of the 0.22 s.
  const float up = kPopSeconds / 3;
  engine::NewSequence(card)
      .Append(engine::ScaleTo(card, {kPopScale, kPopScale, 1}, up).SetEase(tween::Ease::kOutQuad))
      .Append(engine::ScaleTo(card, {1, 1, 1}, kPopSeconds - up).SetEase(tween::Ease::kOutBack));
}

}  // namespace game::option
