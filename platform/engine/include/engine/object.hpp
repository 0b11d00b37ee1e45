#pragma once
// Scene objects and their components.
//
// Ownership: the world owns root objects, an object owns its children and components.
// Raw pointers handed out stay valid until the end of the frame in which the object or
// component is destroyed (destruction is queued and applied at the end of a frame), so
// they may be used freely inside one frame. Keep `Ref<T>` across frames: it reads as
// null once its target is gone.
//
// Component hooks, in the order they run (each documented on its declaration below):
//   Awake -> OnEnable -> Start -> (Update -> LateUpdate)* -> OnDisable -> OnDestroy
// For a tree that becomes active, objects are visited parent first, components in the
// order they were added; each component gets Awake then OnEnable before the next one.
// Objects built by a scene or template set-up function, and components a set-up adds to
// objects that already existed, wake only after the whole set-up has run, so their fields
// are already set when Awake runs.
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/message.hpp"
#include "engine/transform.hpp"

namespace engine {

class Component;
class GameObject;
class Routine;
class RoutineHandle;
struct Services;
class World;

// Originals to copies, handed to Component::OnCloned after Instantiate.
struct CloneMap {
  std::map<const GameObject*, GameObject*> objects;
  std::map<const Component*, Component*> components;
  // The copy of `original` if it was inside the copied tree, else `original` itself.
  GameObject* Map(GameObject* original) const {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
  }
  template <class T>
  T* Map(T* original) const {
    auto it = components.find(original);
    return it == components.end() ? original : static_cast<T*>(it->second);
  }
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  uint64_t id() const { return id_; }
  // Layer 0..31, for camera masks. Interface objects use kUiLayer by convention.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer & 31; }
  static constexpr int kUiLayer = 5;
  World& world() const { return world_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True once Destroy was called on it or on an ancestor it is still under (it goes at the
  // end of the frame). Moving it out from under a destroyed ancestor clears it again.
  bool destroyPending() const { return destroyPending_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world position and z angle are kept.
  // Null makes it a root of the active scene.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return children_[index].get(); }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // Finds a descendant by a path of names ("Viewport/Content"); null if none.
  GameObject* Find(std::string_view path) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Searches this object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Runs `method` on every component of this object that registered it. Nothing
  // registered is not an error. Inactive objects receive nothing.
  void SendMessage(std::string_view method, const MessageArg& arg = {});
  // Whether some component of this object registered `method`.
  bool HasMessageReceiver(std::string_view method) const;

  // Expires when the object is gone; tweens and callbacks hold it to die silently.
  std::weak_ptr<const void> lifeToken() const { return weak_from_this(); }

 private:
  friend class World;
  friend class Component;
  Component* AttachComponent(std::shared_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);
  // Re-derives the destroy mark of this subtree from its parent's after a move.
  void UpdateDestroyPending(bool parentPending);

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  uint64_t id_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool destroyRequested_ = false;  // Destroy was called on this very object
  bool persistent_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

namespace detail {
// While a world copies a tree (World::Instantiate), every Ref made by copying or moving one
// is noted here, with where each component copy lies, so that a field of a copy left
// pointing into the original after OnCloned is found: one its class forgot to remap. Only
// Refs held in the component itself count (plain fields, arrays of them): those in vectors,
// maps and lambdas live elsewhere, and a lambda's are not the class's to remap. One per
// thread at a time; nested ones stack.
class RefCopies {
 public:
  using Token = std::weak_ptr<const void>;
  RefCopies() : previous_(current_) { current_ = this; }
  ~RefCopies() { current_ = previous_; }
  RefCopies(const RefCopies&) = delete;
  RefCopies& operator=(const RefCopies&) = delete;
  static RefCopies* current() { return current_; }
  void Add(const Token* token) { tokens_.insert(token); }
  void Remove(const Token* token) { tokens_.erase(token); }
  // A component copy of `size` bytes at `at`.
  void AddCopy(const void* at, size_t size) {
    copies_.push_back({static_cast<const char*>(at), size});
  }
  bool InsideACopy(const void* p) const {
    const char* c = static_cast<const char*>(p);
    for (const auto& [at, size] : copies_)
      if (c >= at && c < at + size) return true;
    return false;
  }
  // The live copies' targets, as their tokens.
  const std::unordered_set<const Token*>& tokens() const { return tokens_; }

 private:
  static thread_local RefCopies* current_;
  RefCopies* previous_;
  std::unordered_set<const Token*> tokens_;
  std::vector<std::pair<const char*, size_t>> copies_;
};
}  // namespace detail

// A reference that survives frames and reads as null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target);  // NOLINT: implicit on purpose, fields are assigned from raw pointers
  Ref(const Ref& other) : raw_(other.raw_), token_(other.token_) { NoteCopy(); }
  Ref(Ref&& other) noexcept : raw_(other.raw_), token_(std::move(other.token_)) { NoteCopy(); }
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;
  ~Ref() {
    if (detail::RefCopies* copies = detail::RefCopies::current()) copies->Remove(&token_);
  }
  T* get() const { return token_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  void NoteCopy() {
    if (detail::RefCopies* copies = detail::RefCopies::current()) copies->Add(&token_);
  }
  T* raw_ = nullptr;
  std::weak_ptr<const void> token_;
};

// A copy's references onto the copied tree: each of `fields` is a Ref, or a range of them
// (array, vector, the values of a map, nested). One call lists what a class must remap in
// its OnCloned.
template <class T>
void RemapField(const CloneMap& map, Ref<T>& ref) {
  ref = map.Map(ref.get());
}
template <class K, class V>
void RemapField(const CloneMap& map, std::pair<const K, V>& entry) {
  RemapField(map, entry.second);
}
template <class R>
requires requires(R& r) {
  r.begin();
  r.end();
}
void RemapField(const CloneMap& map, R& range) {
  for (auto& element : range) RemapField(map, element);
}
template <class... Fields>
void Remap(const CloneMap& map, Fields&... fields) {
  (RemapField(map, fields), ...);
}

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  const std::string& name() const { return owner_->name(); }
  // The services of its object's world.
  Services& services() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }
  bool destroyPending() const { return destroyPending_ || (owner_ && owner_->destroyPending()); }

  // A deep copy for Instantiate. Components made with `Behaviour<T>` get one from their
  // copy constructor; components that hold references into their own object tree
  // override `OnCloned` to remap them.
  virtual std::shared_ptr<Component> Clone() const { return nullptr; }
  // After Instantiate, on every copy: remap references to objects of the copied tree.
  virtual void OnCloned(const CloneMap& map) { (void)map; }

  // Starts a step routine owned by this component; it runs at once up to its first wait.
  // It is stopped when the object is deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // Expires when the component is gone.
  std::weak_ptr<const void> lifeToken() const { return self_; }

 protected:
  friend class GameObject;
  friend class World;

  // Once, before anything else: when the object is first active in the hierarchy (for a
  // component added at run time to an active object, inside AddComponent).
  virtual void Awake() {}
  // Each time the component becomes enabled on an active object (after Awake).
  virtual void OnEnable() {}
  // Once, at the beginning of the first frame in which it is active and enabled, before
  // the Update of any component in that frame.
  virtual void Start() {}
  // Every frame while active and enabled, in hierarchy order.
  virtual void Update() {}
  // Every frame after all Updates, step routines and tweens.
  virtual void LateUpdate() {}
  // Each time it stops being enabled on an active object, and before OnDestroy.
  virtual void OnDisable() {}
  // Once, at the end of the frame in which it (or its object) was destroyed; only for
  // components that woke.
  virtual void OnDestroy() {}

  // Registers a receiver for a named message.
  void Receive(std::string method, std::function<void(Component&, const MessageArg&)> fn);
  template <class D>
  void Receive(std::string method, void (D::*fn)());
  template <class D>
  void Receive(std::string method, void (D::*fn)(int));
  template <class D>
  void Receive(std::string method, void (D::*fn)(float));
  template <class D>
  void Receive(std::string method, void (D::*fn)(const std::string&));

  Component(const Component& other);  // copies settings and receivers, not the lifecycle

 private:
  struct Receiver {
    std::string method;
    std::function<void(Component&, const MessageArg&)> fn;
  };
  GameObject* owner_ = nullptr;
  std::shared_ptr<int> self_ = std::make_shared<int>(0);
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;  // OnDestroy ran (or was skipped): never again
  std::vector<Receiver> receivers_;
};

// Base for components that copy themselves with their copy constructor. `Base` lets a
// family share a base component (Behaviour<Image, Graphic>) and still clone as itself.
template <class Derived, class Base = Component>
class Behaviour : public Base {
  static_assert(std::derived_from<Base, Component>);

 public:
  std::shared_ptr<Component> Clone() const override {
    auto copy = std::make_shared<Derived>(static_cast<const Derived&>(*this));
    if (detail::RefCopies* copies = detail::RefCopies::current())
      copies->AddCopy(copy.get(), sizeof(Derived));
    return copy;
  }
};

// --- template definitions ---

template <class T>
Ref<T>::Ref(T* target) : raw_(target) {
  if (target) token_ = target->lifeToken();
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::derived_from<T, Component>);
  return static_cast<T*>(AttachComponent(std::make_shared<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (const auto& ch : children_)
    for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class D>
void Component::Receive(std::string method, void (D::*fn)()) {
  Receive(std::move(method), [fn](Component& c, const MessageArg&) { (static_cast<D&>(c).*fn)(); });
}
template <class D>
void Component::Receive(std::string method, void (D::*fn)(int)) {
  Receive(std::move(method), [fn](Component& c, const MessageArg& a) {
    if (auto* v = std::get_if<int>(&a))
      (static_cast<D&>(c).*fn)(*v);
    else if (auto* f = std::get_if<float>(&a))
      (static_cast<D&>(c).*fn)(static_cast<int>(*f));
  });
}
template <class D>
void Component::Receive(std::string method, void (D::*fn)(float)) {
  Receive(std::move(method), [fn](Component& c, const MessageArg& a) {
    if (auto* v = std::get_if<float>(&a))
      (static_cast<D&>(c).*fn)(*v);
    else if (auto* i = std::get_if<int>(&a))
      (static_cast<D&>(c).*fn)(static_cast<float>(*i));
  });
}
template <class D>
void Component::Receive(std::string method, void (D::*fn)(const std::string&)) {
  Receive(std::move(method), [fn](Component& c, const MessageArg& a) {
    if (auto* v = std::get_if<std::string>(&a)) (static_cast<D&>(c).*fn)(*v);
  });
}

}  // namespace engine
