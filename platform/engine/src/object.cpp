/*
 * Keeps a tree of objects, each owned through a shared pointer in its parent's children_ or in the
 * world's roots_. Two flags, activeInHierarchy_ and destroyPending_, are cached per object and
 * pushed down the subtree when a switch or a parent changes, so readers need no walk upwards. The
 * world is told of an activation or deactivation only after the whole subtree has its new flags.
 * Components hang on an object, receive its messages by method name and reach the world through
 * owner_.
 */
#include "engine/object.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), id_(world.nextId_++), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only activeSelf_ changes: activeInHierarchy_ is false before and
  // after, so neither world callback runs.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  bool was = activeInHierarchy_;
  UpdateActiveInHierarchy(parentActive);
  if (!was && activeInHierarchy_) world_.OnObjectActivated(*this);
  if (was && !activeInHierarchy_) world_.OnObjectDeactivated(*this);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  // Each child adds its own activeSelf_, so one that was switched off itself stays off when its
  // parent comes back.
  for (auto& c : children_) c->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::UpdateDestroyPending(bool parentPending) {
  // The object's own request is kept apart from the inherited one, so leaving a doomed parent
  // clears only the inherited part.
  destroyPending_ = destroyRequested_ || parentPending;
  for (auto& c : children_) c->UpdateDestroyPending(destroyPending_);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so making an object its own parent is refused too.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Log("SetParent refused: an object can't become its own descendant");
      return;
    }
  // The pose and the active state must be read before the detach, while the old parent still
  // applies.
  Vec3 worldPos = transform_.position();
  float worldRot = transform_.rotationZ();
  bool was = activeInHierarchy_;
  // This local pointer owns the object while it is in neither list.
  auto self = world_.DetachFromParent(this);
  if (!self) return;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    world_.AddRoot(std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotationZ(worldRot);
  }
  // The end of the frame destroys the subtree as it is then: moving out from under a
  // destroyed ancestor rescues it, moving under one dooms it.
  UpdateDestroyPending(parent && parent->destroyPending_);
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  if (!was && activeInHierarchy_) world_.OnObjectActivated(*this);
  if (was && !activeInHierarchy_) world_.OnObjectDeactivated(*this);
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_.roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_.roots_;
  int current = siblingIndex();
  if (current < 0) return;
  // The copied pointer keeps the object alive across the erase. The index counts places after the
  // removal: in A, B, C, moving A to 1 gives B, A, C. A negative or too large index puts it last.
  auto self = list[static_cast<size_t>(current)];
  list.erase(list.begin() + current);
  size_t at = (index < 0 || static_cast<size_t>(index) > list.size()) ? list.size()
                                                                      : static_cast<size_t>(index);
  list.insert(list.begin() + static_cast<long>(at), std::move(self));
}

// Takes one name per level and the first child that bears it, without going back to try a later
// namesake. An empty path gives null, and "a/" gives the same as "a".
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

Component* GameObject::AttachComponent(std::shared_ptr<Component> c) {
  // The owner is set before the component can wake, since its methods reach the world through it.
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (world_.buildDepth_ > 0)
    world_.built_.push_back(weak_from_this());  // wakes with the set-up
  else if (activeInHierarchy_)
    world_.WakeComponent(*raw);
  return raw;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  if (!activeInHierarchy_) return;
  // Receivers may add components; walk a snapshot.
  std::vector<Component*> list;
  for (auto& c : components_) list.push_back(c.get());
  for (Component* c : list) {
    // Tested just before each component's turn, as an earlier receiver may have doomed a later
    // one.
    if (c->destroyPending_) continue;
    for (size_t i = 0; i < c->receivers_.size(); ++i)
      if (c->receivers_[i].method == method) {
        // The function is copied because it may call Receive on this component, which can
        // reallocate receivers_ under the running entry.
        auto fn = c->receivers_[i].fn;
        fn(*c, arg);
      }
  }
}

bool GameObject::HasMessageReceiver(std::string_view method) const {
  for (const auto& c : components_)
    for (const auto& r : c->receivers_)
      if (r.method == method && !c->destroyPending_) return true;
  return false;
}

thread_local detail::RefCopies* detail::RefCopies::current_ = nullptr;

// --- Component ---

Component::Component(const Component& other)
    : enabled_(other.enabled_), receivers_(other.receivers_) {}

Services& Component::services() const {
  return owner_->world().services();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before waking, or in an inactive object, only the wish is stored.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (enabled) {
    // enableCalled_ pairs the callbacks: OnDisable runs here only after an OnEnable. It changes
    // before the callback, so a nested SetEnabled sees the new state.
    if (!enableCalled_) {
      enableCalled_ = true;
      OnEnable();
      owner_->world().QueueStart(*this);
    }
  } else if (enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

void Component::Receive(std::string method, std::function<void(Component&, const MessageArg&)> fn) {
  receivers_.push_back({std::move(method), std::move(fn)});
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return owner_->world().StartRoutine(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
  owner_->world().StopRoutines(*this);
}

}  // namespace engine
