/*
 * Keeps a stack of scene states so that picks can be undone one at a time. A Snapshot pairs a
 * signature, compared to tell whether anything changed, with a closure that puts the state back;
 * the builders each cover one part of the scene and Joined merges them. History captures before a
 * pick, and an undo pops until it finds a state that differs from the present one. BeforePick must
 * run before the look changes, or the note would hold the new state.
 */
#include "game/dressup/pick_history.hpp"

#include <cstdio>
#include <optional>

#include "engine/skeleton_player.hpp"
#include "game/base/look_record.hpp"
#include "game/dressup/option_wheel.hpp"

namespace game::pick {
namespace {

// The keys that make up the look, each once.
std::vector<const char*> LookKeys() {
  std::vector<const char*> keys = {look::kRaceIndex, look::kFaceIndex, look::kPink,
                                   look::kHairType,  look::kHairColor, look::kDressId,
                                   look::kShoesId,   look::kIsFairy,   look::kWingId,
                                   look::kBagType,   look::kGloveType, look::kBgType};
  keys.insert(keys.end(), look::kMakeupKeys.begin(), look::kMakeupKeys.end());
  return keys;
}

// One stored value with its kind, as the store hands it back.
struct Stored {
  enum class Kind { kAbsent, kText, kInt, kFloat } kind = Kind::kAbsent;
  std::string text{};
  std::int32_t number = 0;
  float real = 0;
};

// The kind is kept with the value so that Write puts it back through the matching setter: an
// integer 3 returns as an integer, not as text.
Stored Read(const engine::PreferenceStore& store, const char* key) {
  Stored s;
  using ValueKind = engine::PreferenceStore::ValueKind;
  switch (store.KindOf(key)) {
    case ValueKind::kNone:
      break;
    case ValueKind::kText:
      s.kind = Stored::Kind::kText;
      s.text = store.GetString(key);
      break;
    case ValueKind::kInt:
      s.kind = Stored::Kind::kInt;
      s.number = store.GetInt(key);
      break;
    case ValueKind::kFloat:
      s.kind = Stored::Kind::kFloat;
      s.real = store.GetFloat(key);
      break;
  }
  return s;
}

void Write(engine::PreferenceStore& store, const char* key, const Stored& s) {
  switch (s.kind) {
    case Stored::Kind::kAbsent:
      if (store.HasKey(key)) store.DeleteKey(key);
      return;
    case Stored::Kind::kText:
      store.SetString(key, s.text);
      return;
    case Stored::Kind::kInt:
      store.SetInt(key, s.number);
      return;
    case Stored::Kind::kFloat:
      store.SetFloat(key, s.real);
      return;
  }
}

std::string Signed(const Stored& s) {
  switch (s.kind) {
    case Stored::Kind::kAbsent:
      return "-";
    case Stored::Kind::kText:
      // The length in front keeps signatures apart when a text holds a separator: a;b becomes
      // t3:a;b. The letter tells text 3 (t1:3) from integer 3 (i3).
      return "t" + std::to_string(s.text.size()) + ":" + s.text;
    case Stored::Kind::kInt:
      return "i" + std::to_string(s.number);
    case Stored::Kind::kFloat:
      return "f" + std::to_string(s.real);
  }
  return {};
}

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  return buf;
}

}  // namespace

Snapshot Joined(std::vector<Snapshot> parts) {
  Snapshot s;
  std::vector<std::function<void()>> restores;
  for (Snapshot& p : parts) {
    s.signature += p.signature;
    s.signature += '|';
    // A part without a restore, such as Marker gives for null, still adds its signature and
    // separator above, so the parts after it keep their place.
    if (p.restore) restores.push_back(std::move(p.restore));
  }
  s.restore = [restores = std::move(restores)] {
    for (const auto& r : restores) r();
  };
  return s;
}

Snapshot Record(engine::PreferenceStore& store) {
  std::vector<std::pair<const char*, Stored>> values;
  Snapshot s;
  for (const char* key : LookKeys()) {
    values.emplace_back(key, Read(store, key));
    s.signature += Signed(values.back().second) + ";";
  }
  // The store is held by pointer, so it must outlive the snapshot.
  s.restore = [values = std::move(values), st = &store] {
    for (const auto& [key, v] : values) Write(*st, key, v);
  };
  return s;
}

Snapshot Marker(engine::GameObject* marker) {
  if (!marker) return {};
  engine::Ref<engine::GameObject> parent(marker->parent());
  const engine::Vec3 at = marker->transform().localPosition();
  Snapshot s;
  s.signature = std::to_string(parent ? parent->id() : 0) + "@" + Number(at.x) + "," +
                Number(at.y) + "," + Number(at.z);
  s.restore = [m = engine::Ref<engine::GameObject>(marker), parent, at] {
    if (!m) return;
    // A parent gone meanwhile (the pony's options after next): out of sight.
    if (!parent) {
      m->transform().SetPosition({100, 100, 100});
      return;
    }
    // The position was noted relative to this parent, so it is set once the marker is back under
    // it.
    m->SetParent(parent.get(), false);
    m->transform().SetLocalPosition(at);
  };
  return s;
}

Snapshot Slots(engine::GameObject* owner) {
  std::vector<std::pair<engine::Ref<engine::SkeletonPlayer>, const skeleton::Skeleton*>> players;
  std::vector<std::vector<std::pair<const skeleton::Attachment*, skeleton::Color>>> slots;
  if (owner)
    for (engine::SkeletonPlayer* p : owner->GetComponentsInChildren<engine::SkeletonPlayer>(true)) {
      skeleton::Skeleton* sk = p->skeleton();
      // Skipped before either list grows, so players[i] and slots[i] stay a pair.
      if (!sk) continue;
      players.emplace_back(p, sk);
      auto& list = slots.emplace_back();
      for (const skeleton::Slot& slot : sk->slots()) list.emplace_back(slot.attachment, slot.color);
    }
  Snapshot s;
  s.restore = [players = std::move(players), slots = std::move(slots)] {
    for (size_t i = 0; i < players.size(); ++i) {
      engine::SkeletonPlayer* p = players[i].first.get();
      // The attachments may belong to the skeleton they were taken from: only that one.
      skeleton::Skeleton* sk = p ? p->skeleton() : nullptr;
      // The noted skeleton may be gone by now, so its pointer is only compared and not followed.
      // The slot counts must match as well, since the loop below indexes both lists together.
      if (!sk || sk != players[i].second || sk->slots().size() != slots[i].size()) continue;
      for (size_t k = 0; k < slots[i].size(); ++k) {
        sk->slots()[k].attachment = slots[i][k].first;
        sk->slots()[k].color = slots[i][k].second;
      }
    }
  };
  return s;
}

Snapshot Skins(const std::vector<engine::GameObject*>& parts) {
  std::vector<std::pair<engine::Ref<engine::SkeletonPlayer>, std::string>> skins;
  Snapshot s;
  for (engine::GameObject* o : parts) {
    auto* p = o ? o->GetComponent<engine::SkeletonPlayer>() : nullptr;
    skeleton::Skeleton* sk = p ? p->skeleton() : nullptr;
    if (!sk) continue;
    std::string skin = sk->skin() ? sk->skin()->name() : std::string();
    s.signature += skin + ",";
    skins.emplace_back(p, std::move(skin));
  }
  s.restore = [skins = std::move(skins)] {
    for (const auto& [player, skin] : skins) {
      skeleton::Skeleton* sk = player ? player->skeleton() : nullptr;
      if (!sk) continue;
      const std::string now = sk->skin() ? sk->skin()->name() : std::string();
      // A part already in its noted skin is left alone, so its slots aren't sent back to the setup
      // pose for nothing.
      if (now == skin) continue;
      sk->SetSkin(skin);
      sk->SetSlotsToSetupPose();
    }
  };
  return s;
}

Snapshot WheelTurn(engine::GameObject* wheel) {
  if (!wheel) return {};
  const float z = wheel->transform().localEulerAngles().z;
  Snapshot s;
  s.signature = Number(z);
  s.restore = [w = engine::Ref<engine::GameObject>(wheel), z] {
    if (w) wheel::OptionWheel::TurnTo(w.get(), z);
  };
  return s;
}

void History::BeforePick() {
  if (batch_ > 0) {
    if (batchNoted_) return;
    batchNoted_ = true;
  }
  if (!capture) return;
  Snapshot now = capture();
  // The last pick changed nothing: its note is the same look, kept once.
  if (!steps_.empty() && steps_.back().signature == now.signature) return;
  steps_.push_back(std::move(now));
  Changed();
}

// When the look went A, B, C, the steps are A and B: the first undo sees C and restores B, the
// second sees B and restores A. If the second pick had left the look at B, the first undo would
// drop the note B and restore A at once.
bool History::Undo() {
  if (!capture) return false;
  const std::string now = capture().signature;
  // Picks that changed nothing are skipped: an undo always shows.
  while (!steps_.empty() && steps_.back().signature == now) steps_.pop_back();
  if (steps_.empty()) {
    // The loop above may just have dropped the last steps, so the listener is told although
    // nothing was restored.
    Changed();
    return false;
  }
  Snapshot last = std::move(steps_.back());
  steps_.pop_back();
  if (last.restore) last.restore();
  Changed();
  return true;
}

bool History::CanUndo() const {
  return !steps_.empty();
}

void History::BeginBatch() {
  // Batches nest: only the outermost Begin clears the flag, so an inner one can't cause a second
  // note.
  if (batch_++ == 0) batchNoted_ = false;
}

void History::EndBatch() {
  // An extra End is ignored. At a depth of -1 the next Begin would only climb back to 0 and open
  // no batch.
  if (batch_ > 0) --batch_;
}

void History::Clear() {
  steps_.clear();
  Changed();
}

void History::Changed() {
  if (changed) changed();
}

History* History::Of(const engine::GameObject* from) {
  return from ? from->GetComponentInParent<History>() : nullptr;
}

// The restores hold refs to the original's objects, so steps kept in a copy would change that
// other scene.
void History::OnCloned(const engine::CloneMap&) {
  // A copy belongs to another scene: it starts without this one's picks.
  steps_.clear();
  // A batch open in the original is ended there, so a depth copied along would leave this one
  // inside a batch.
  batch_ = 0;
}

}  // namespace game::pick
