#pragma once
// What a chooser scene remembers of this visit's picks, so that a child can take them back
// one at a time: before each pick (a card, a face, a colour turn, a whole surprise) the scene
// notes how it looks now (the stored look, the figure, where the marker sits) and "undo"
// brings the last of those back. Nothing of it is stored: leaving the scene ends it, and an
// undo never touches a lock or plays an ad.
#include <functional>
#include <string>
#include <vector>

#include "engine/object.hpp"

namespace engine {
class PreferenceStore;
}
namespace skeleton {
class Skeleton;
}

namespace game::pick {

// How the scene (or a part of it) looks now, and how to bring that back. Two snapshots
// with the same signature look the same.
struct Snapshot {
  std::string signature{};
  std::function<void()> restore{};
};
// Several parts in one, brought back in the order given.
Snapshot Joined(std::vector<Snapshot> parts);

// Every key of the look record as it is now: its kind and value, or absent.
Snapshot Record(engine::PreferenceStore& store);
// Where the marker sits: its parent and its place there (nothing for null).
Snapshot Marker(engine::GameObject* marker);
// Every slot's attachment and colour of a skeleton that is not rebuilt meanwhile (a rebuilt
// one is left as it is). Not in the signature: an idle animation changes them all the time.
Snapshot Slots(engine::GameObject* owner);
// The skin of each skeleton on these objects, by name (the pony's parts).
Snapshot Skins(const std::vector<engine::GameObject*>& parts);
// A wheel's turn; brought back with its icons upright and any settle turn stopped.
Snapshot WheelTurn(engine::GameObject* wheel);

// The history of one visit. The kit puts it on the canvas; rows and the kit's pick controls
// find it above themselves and note the look before they change it.
class History : public engine::Behaviour<History> {
 public:
  // How the scene looks now (the kit joins the record, the chooser's own part and the marker).
  std::function<Snapshot()> capture{};
  // Told after every change of the history (the undo button dims when there is nothing).
  std::function<void()> changed{};

  // Notes the look before a pick. Inside a batch only the first note counts.
  void BeforePick();
  // Brings back the look before the last pick that changed anything; false when there is
  // none (the scene is as it was entered).
  bool Undo();
  // Picks between Begin and End are one step (a surprise).
  void BeginBatch();
  void EndBatch();
  // Steps that can be taken back (a pick that changed nothing counts until an undo skips it).
  size_t steps() const { return steps_.size(); }
  bool CanUndo() const;
  void Clear();

  // The history of the scene `from` lies in, if any.
  static History* Of(const engine::GameObject* from);

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Changed();
  std::vector<Snapshot> steps_;
  int batch_ = 0;
  bool batchNoted_ = false;
};

}  // namespace game::pick
