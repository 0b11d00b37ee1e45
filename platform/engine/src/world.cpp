#include "engine/world.hpp"

#include <algorithm>
#include <set>

#include "engine/log.hpp"
#include "engine/prefs.hpp"

namespace engine {
namespace {
// Worlds nest: each remembers the one before it and puts it back on destruction, which works when
// they are destroyed in reverse order of creation.
World* g_current = nullptr;

// Counts the frame phases running (and the other places that walk objects or run hooks),
// so a scene can't be swapped under their loops: LoadSceneNow waits for the end of the frame.
struct PhaseGuard {
  explicit PhaseGuard(int& depth) : depth_(depth) { ++depth_; }
  ~PhaseGuard() { --depth_; }
  // A copy would lower the count twice for one raise.
  PhaseGuard(const PhaseGuard&) = delete;
  PhaseGuard& operator=(const PhaseGuard&) = delete;
  int& depth_;
};
}  // namespace

SceneRegistry& SceneRegistry::Get() {
  // Created on first use, so registering during static initialisation works whatever the order of
  // the source files.
  static SceneRegistry registry;
  return registry;
}

void SceneRegistry::Register(std::string name, SceneSetup setup, std::vector<std::string> assets,
                             std::function<std::vector<std::string>(const World&)> more) {
  scenes_[std::move(name)] = {std::move(setup), std::move(assets), std::move(more)};
}

void SceneRegistry::RegisterTemplate(std::string path, TemplateSetup setup,
                                     std::vector<std::string> assets) {
  // The path is copied here and moved in the next line; the other way round this map would get a
  // moved-from key.
  templateAssets_[path] = std::move(assets);
  templates_[std::move(path)] = std::move(setup);
}

std::vector<std::string> SceneRegistry::TemplateAssets(std::string_view path) const {
  auto it = templateAssets_.find(path);
  return it == templateAssets_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> SceneRegistry::AssetsOf(std::string_view name, const World& world) const {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return {};
  std::vector<std::string> list = it->second.assets;
  if (it->second.more)
    for (std::string& p : it->second.more(world))
      if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(std::move(p));
  return list;
}

bool SceneRegistry::Has(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

std::vector<std::string> SceneRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : scenes_) out.push_back(name);
  return out;
}

World::World() : previous_(g_current), ownPrefs_(std::make_unique<PreferenceStore>()) {
  services_.prefs = ownPrefs_.get();
  g_current = this;
}

World::~World() {
  // Everything goes, persistent objects too, with their hooks. A scene asked for by a
  // destroy hook is never built.
  PhaseGuard guard(phaseDepth_);
  // A destroy hook can create new root objects, so this repeats until a pass leaves none.
  while (!roots_.empty()) {
    for (auto& r : roots_) r->destroyPending_ = true;
    // DestroyNow takes roots out of roots_, so the loop needs a list of its own.
    std::vector<GameObject*> all;
    for (auto& r : roots_) all.push_back(r.get());
    for (GameObject* r : all) DestroyNow(r);
  }
  routines_.clear();
  g_current = previous_;
}

World* World::Current() {
  return g_current;
}

// The object is in no list yet. The caller must attach it, because built_ holds it weakly and
// wouldn't keep it alive.
std::shared_ptr<GameObject> World::NewObject(std::string name, GameObject* parent, bool rect) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  if (rect) obj->transform_.MakeRect();
  obj->parent_ = parent;
  obj->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  if (buildDepth_ > 0) built_.push_back(obj);
  return obj;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto obj = NewObject(std::move(name), parent, false);
  GameObject* raw = obj.get();
  if (parent)
    parent->children_.push_back(std::move(obj));
  else
    AddRoot(std::move(obj));
  return raw;
}

GameObject* World::CreateUIObject(std::string name, GameObject* parent) {
  GameObject* o = CreateObject(std::move(name), parent);
  o->transform_.MakeRect();
  return o;
}

void World::AddRoot(std::shared_ptr<GameObject> obj) {
  obj->parent_ = nullptr;
  roots_.push_back(std::move(obj));
}

// Hands over the list's ownership and runs no hooks: dropping the result frees the object unless
// someone else holds it. Null means it was not in the list where it should be.
std::shared_ptr<GameObject> World::DetachFromParent(GameObject* obj) {
  auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == obj; });
  if (it == list.end()) return nullptr;
  auto self = std::move(*it);
  list.erase(it);
  obj->parent_ = nullptr;
  return self;
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyRequested_) return;
  // Queued even under a destroyed ancestor: it still goes if it is moved out of it.
  object->destroyRequested_ = true;
  object->UpdateDestroyPending(true);
  // Held weakly, so an object that is gone before the queue is drained is passed over.
  destroyQueue_.push_back(object->weak_from_this());
}

void World::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  // The raw pointer is paired with its owner so that the drain can look it up in the owner's list
  // before using it.
  componentDestroyQueue_.push_back({component->owner_->weak_from_this(), component});
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    Log("DontDestroyOnLoad only works for root objects: " + object->name());
    return;
  }
  // ActivateScene looks at this flag on roots, so the children stay along with their root.
  object->persistent_ = true;
}

// --- hooks ---

void World::WakeComponent(Component& c) {
  if (c.destroyPending_) return;
  // Awake runs once in a component's life and OnEnable once per enabling. Each flag is set before
  // its hook, so a hook that leads back here doesn't run twice.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have deactivated the object or disabled the component.
  if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy_ && !c.destroyPending_) {
    c.enableCalled_ = true;
    c.OnEnable();
    QueueStart(c);
  }
}

void World::DisableComponent(Component& c) {
  // Undoes just an OnEnable that really ran, so the two hooks stay paired.
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
}

void World::RunComponentDestroyHooks(Component& c) {
  DisableComponent(c);
  // A component can be queued itself and also lie under a destroyed object; the flag keeps
  // OnDestroy to one call. One that was never awoken gets no OnDestroy.
  if (c.destroyed_) return;
  c.destroyed_ = true;
  if (c.awoken_) c.OnDestroy();
}

void World::QueueStart(Component& c) {
  // A component switched off and on before its Start is queued twice; RunStarts skips the second
  // entry by started_. The token tells whether the pointer is still alive by then.
  if (!c.started_) startQueue_.push_back({c.lifeToken(), &c});
}

void World::OnObjectActivated(GameObject& obj) {
  if (buildDepth_ > 0) {  // woken when the build scope ends
    // Parents go in before their children. An object may be listed already from its creation,
    // which does no harm, as WakeComponent's flags stop a second wake.
    std::function<void(GameObject&)> add = [&](GameObject& o) {
      built_.push_back(o.weak_from_this());
      for (auto& c : o.children_) add(*c);
    };
    add(obj);
    return;
  }
  if (!obj.activeInHierarchy_) return;
  // Keeps the object alive in case a hook drops its last other owner.
  auto keep = obj.shared_from_this();
  std::vector<Component*> list;
  for (auto& c : obj.components_) list.push_back(c.get());
  for (Component* c : list) {
    if (!obj.activeInHierarchy_) return;  // a hook switched it off again
    WakeComponent(*c);
  }
  // A hook may move children, so a copy is walked and a child that has left is skipped. A child
  // switched off itself keeps its whole subtree asleep.
  std::vector<std::shared_ptr<GameObject>> kids = obj.children_;
  for (auto& k : kids)
    if (k->parent_ == &obj && k->activeSelf_) OnObjectActivated(*k);
}

void World::OnObjectDeactivated(GameObject& obj) {
  auto keep = obj.shared_from_this();
  std::vector<Component*> list;
  for (auto& c : obj.components_) list.push_back(c.get());
  for (Component* c : list) DisableComponent(*c);
  // Routines are stopped for good here, not paused; activating the object again doesn't resume
  // them.
  StopRoutinesOf(obj);
  std::vector<std::shared_ptr<GameObject>> kids = obj.children_;
  for (auto& k : kids)
    if (k->parent_ == &obj && k->activeSelf_) OnObjectDeactivated(*k);
}

// Scopes nest. An Instantiate inside a scene set-up takes the depth from 1 to 2 and back, waking
// nothing; the objects of both wake when the set-up's scope brings it to 0.
World::BuildScope::BuildScope(World& w) : world_(w) {
  ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
  if (--world_.buildDepth_ > 0) return;
  // Wake in creation order: parents were created before their children.
  auto built = std::move(world_.built_);
  // Emptied before waking, because Awake may open a scope of its own, which must collect and wake
  // just its own objects.
  world_.built_.clear();
  for (auto& weak : built) {
    auto obj = weak.lock();
    if (!obj || !obj->activeInHierarchy_) continue;
    std::vector<Component*> list;
    for (auto& c : obj->components_) list.push_back(c.get());
    for (Component* c : list)
      if (obj->activeInHierarchy_) world_.WakeComponent(*c);
  }
}

// --- look-ups ---

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // An inactive object hides its whole subtree from the walk.
    if (!includeInactive && !o.activeInHierarchy_) return;
    fn(o);
    // The size is read again at each step, so children that fn appends are visited too.
    for (size_t i = 0; i < o.children_.size(); ++i) visit(*o.children_[i]);
  };
  for (GameObject* r : Roots()) visit(*r);
}

// Returns a copy with the persistent roots first: A, P (persistent), B comes out as P, A, B.
// Updates and look-ups follow this order.
std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    if (r->persistent_) out.push_back(r.get());
  for (auto& r : roots_)
    if (!r->persistent_) out.push_back(r.get());
  return out;
}

// Gives the first match with parents before children, leaving out inactive objects and those
// waiting to be destroyed.
GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachObject(
      [&](GameObject& o) {
        if (!found && o.name_ == name && !o.destroyPending_) found = &o;
      },
      false);
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachObject(
      [&](GameObject& o) {
        if (o.tag_ == tag && !o.destroyPending_) out.push_back(&o);
      },
      false);
  return out;
}

// --- instantiate ---

std::shared_ptr<GameObject> World::CloneTree(const GameObject& src, GameObject* parent,
                                             std::map<const GameObject*, GameObject*>& objMap,
                                             std::map<const Component*, Component*>& compMap) {
  // The copy is not put into `parent`'s list here: the caller attaches the finished root,
  // so copying into the original's own tree never walks into the copy.
  auto obj = NewObject(src.name_, parent, src.transform_.isRect());
  GameObject* raw = obj.get();
  // persistent_ is not carried over to the copy.
  raw->tag_ = src.tag_;
  raw->layer_ = src.layer_;
  raw->activeSelf_ = src.activeSelf_;
  // Set directly, without hooks: Instantiate's scope wakes the copies later. A source with
  // activeSelf_ false gives an inactive copy even under an active parent, and its children follow
  // from that.
  raw->activeInHierarchy_ = (parent ? parent->activeInHierarchy_ : true) && src.activeSelf_;
  raw->transform_.CopyFrom(src.transform_);
  // Both maps go from original to copy, so OnCloned can redirect references within the tree.
  objMap[&src] = raw;
  for (const auto& c : src.components_) {
    // Components on their way out are not copied, nor are those whose Clone returns null.
    if (c->destroyPending_) continue;
    auto copy = c->Clone();
    if (!copy) continue;
    copy->owner_ = raw;
    compMap[c.get()] = copy.get();
    raw->components_.push_back(std::move(copy));
  }
  for (const auto& ch : src.children_)
    if (!ch->destroyPending_) raw->children_.push_back(CloneTree(*ch, raw, objMap, compMap));
  return obj;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  BuildScope scope(*this);
  std::map<const GameObject*, GameObject*> objMap;
  std::map<const Component*, Component*> compMap;
  detail::RefCopies copies;
  std::shared_ptr<GameObject> copy = CloneTree(original, parent, objMap, compMap);
  GameObject* root = copy.get();
  if (parent)
    parent->children_.push_back(std::move(copy));
  else
    AddRoot(std::move(copy));
  CloneMap map{std::move(objMap), std::move(compMap)};
  for (auto& [from, to] : map.components) to->OnCloned(map);
  ReportStaleCopies(original, map, copies);
  return root;
}

void World::ReportStaleCopies(const GameObject& original, const CloneMap& map,
                              const detail::RefCopies& copies) {
  // What of the original tree a copy must not point at, by its token, named for the log.
  std::map<std::weak_ptr<const void>, std::string, std::owner_less<>> originals;
  for (const auto& [from, to] : map.objects) originals.emplace(from->lifeToken(), from->name());
  for (const auto& [from, to] : map.components)
    originals.emplace(from->lifeToken(), from->gameObject().name());
  std::set<std::string> stale;
  for (const detail::RefCopies::Token* token : copies.tokens())
    if (auto it = originals.find(*token);
        it != originals.end() && !token->expired() && copies.InsideACopy(token))
      stale.insert(it->second);
  for (const std::string& name : stale)
    Log("Instantiate: the copy of \"" + original.name() + "\" still refers to \"" + name +
        "\" of the original: a reference its class does not remap in OnCloned");
}

GameObject* World::InstantiateTemplate(std::string_view path, GameObject* parent) {
  auto& reg = SceneRegistry::Get();
  auto it = reg.templates_.find(path);
  if (it == reg.templates_.end()) {
    Log("Template not found: " + std::string(path));
    return nullptr;
  }
  // Holds back Awake until the template has built its whole tree.
  BuildScope scope(*this);
  return it->second(*this, parent);
}

// --- frame phases ---

void World::RunStarts() {
  PhaseGuard guard(phaseDepth_);
  // Start may enable more components, which lengthens the queue; going by index starts those in
  // this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    // The entry is copied, since a longer queue may move its storage while Start runs.
    auto [token, c] = startQueue_[i];
    // The token is tested first, because c may dangle once it has expired.
    if (token.expired() || c->started_ || c->destroyPending()) continue;
    // Stays in the queue until it is enabled.
    if (!c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  // Keep only the ones that are still waiting to be enabled.
  std::erase_if(startQueue_, [](auto& e) { return e.first.expired() || e.second->started_; });
}

void World::RunUpdates() {
  RunStep(&Component::Update);
}

void World::RunLateUpdates() {
  RunStep(&Component::LateUpdate);
}

void World::RunStep(void (Component::*step)()) {
  PhaseGuard guard(phaseDepth_);
  // Who takes part is fixed before the first call: a component added during the phase
  // waits for the next frame, one removed or disabled is skipped.
  frameList_.clear();
  ForEachObject(
      [&](GameObject& o) {
        for (auto& c : o.components_)
          if (c->started_ && c->enabled_ && !c->destroyPending_) frameList_.push_back(c.get());
      },
      false);
  for (Component* c : frameList_)
    if (c->isActiveAndEnabled() && !c->destroyPending()) (c->*step)();
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.valid() || !owner.owner_ || !owner.owner_->activeInHierarchy_) {
    Log("StartCoroutine refused: the object is inactive");
    return {};
  }
  // Shared by the entry and the handle, so either can outlive the other and still see that the
  // routine has ended.
  auto stop = std::make_shared<bool>(false);
  auto entry = std::make_shared<RoutineEntry>(
      RoutineEntry{std::move(routine), &owner, owner.lifeToken(), stop});
  // Listed before its first step, so a stop asked for during that step finds it.
  routines_.push_back(entry);
  // Runs at once up to its first wait. That step is a frame phase: a scene it asks for
  // comes at the end of the frame. `entry` keeps the routine alive whatever the step does.
  bool more;
  {
    PhaseGuard guard(phaseDepth_);
    more = entry->routine.Step();
  }
  if (!more) {
    *stop = true;
    std::erase(routines_, entry);
  }
  return RoutineHandle(stop);
}

void World::StopRoutines(const Component& owner) {
  // Just raises the flag; RunRoutines and EndFrame take the entry out later, so a step may call
  // this for itself.
  for (auto& r : routines_)
    if (r->owner == &owner) *r->stop = true;
}

void World::StopRoutinesOf(const GameObject& object) {
  // The token comes first, as the owner pointer is no longer valid once it has expired.
  for (auto& r : routines_)
    if (!r->ownerToken.expired() && r->owner->owner_ == &object) *r->stop = true;
}

void World::RunRoutines() {
  PhaseGuard guard(phaseDepth_);
  // Steps a snapshot: routines started while this runs are stepped next frame, and a step
  // may start or stop others without pulling the list from under this loop.
  std::vector<std::shared_ptr<RoutineEntry>> batch = routines_;
  for (auto& r : batch) {
    // An inactive object ends the routine, while a merely disabled component doesn't: enabled_ is
    // not looked at. The flag is tested at each turn because an earlier step may have stopped this
    // routine.
    bool alive = !*r->stop && !r->ownerToken.expired() && !r->owner->destroyPending() &&
                 r->owner->owner_->activeInHierarchy_;
    if (alive) alive = r->routine.Step();
    if (!alive) *r->stop = true;
  }
  std::erase_if(routines_, [](auto& r) { return *r->stop; });
}

void World::RunDestroyHooks(GameObject& obj) {
  // Children first, each component's OnDisable before its OnDestroy.
  std::vector<std::shared_ptr<GameObject>> kids = obj.children_;
  for (auto& k : kids) RunDestroyHooks(*k);
  StopRoutinesOf(obj);
  std::vector<Component*> list;
  for (auto& c : obj.components_) list.push_back(c.get());
  for (Component* c : list) RunComponentDestroyHooks(*c);
}

void World::DestroyNow(GameObject* obj) {
  // Keeps the object alive through its hooks, which still see it attached to the tree; it is
  // detached after them.
  auto keep = obj->shared_from_this();
  RunDestroyHooks(*obj);
  if (obj->parent_ ||
      std::any_of(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == obj; }))
    DetachFromParent(obj);
  std::erase_if(routines_, [](auto& r) { return r->ownerToken.expired(); });
}

void World::EndFrame() {
  {
    // Destroy hooks may destroy more; loop until nothing is queued. A scene they ask for
    // is built below, once the queues are empty.
    PhaseGuard guard(phaseDepth_);
    DrainDestroyQueues();
  }
  std::erase_if(routines_, [](auto& r) { return r->ownerToken.expired() || *r->stop; });

  // Async loads come before the pending scene, so if both are ready in one frame, the scene asked
  // for by LoadScene is the one that stays.
  PumpAsync();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    // Cleared before activating, because a hook may ask for another scene, and that request must
    // last until the next frame.
    pendingScene_.clear();
    ActivateScene(name);
  }
}

void World::DrainDestroyQueues() {
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The queue is taken out first, so what the hooks add lands in a fresh one and is handled in
    // the next round.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& entry : comps) {
      auto o = entry.first.lock();
      auto* c = entry.second;
      if (!o) continue;
      // The component may be gone already, so its address is just compared until it turns up in
      // the owner's list.
      auto it = std::find_if(o->components_.begin(), o->components_.end(),
                             [&](auto& p) { return p.get() == c; });
      if (it == o->components_.end()) continue;
      StopRoutines(*c);
      RunComponentDestroyHooks(*c);
      // Looked up again, since a hook may have added or removed components and left the iterator
      // invalid.
      it = std::find_if(o->components_.begin(), o->components_.end(),
                        [&](auto& p) { return p.get() == c; });
      if (it != o->components_.end()) o->components_.erase(it);
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& weak : objs)
      if (auto o = weak.lock()) DestroyNow(o.get());
  }
}

// --- scenes ---

bool World::LoadScene(std::string_view name) {
  if (!SceneRegistry::Get().Has(name)) {
    Log("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return false;
  }
  // One name is kept, so of several calls in a frame the last wins. True means accepted; the scene
  // is built in EndFrame.
  pendingScene_ = std::string(name);
  return true;
}

bool World::LoadSceneNow(std::string_view name) {
  if (!SceneRegistry::Get().Has(name)) {
    Log("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return false;
  }
  // Inside a frame phase the running loop still holds the old scene's components.
  if (phaseDepth_ > 0) {
    Log("Scene '" + std::string(name) + "' is loaded at the end of this frame");
    return LoadScene(name);
  }
  ActivateScene(std::string(name));
  return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  auto& reg = SceneRegistry::Get();
  auto it = reg.scenes_.find(name);
  if (it == reg.scenes_.end()) {
    Log("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  op->startFrame_ = time.frameCount;
  if (preloader_)
    if (std::vector<std::string> assets = reg.AssetsOf(name, *this); !assets.empty())
      op->preload_ = preloader_(assets);
  pendingAsync_.push_back(op);
  return op;
}

void World::PumpAsync() {
  // Loads finish in request order; a later one waits for the one before it.
  while (!pendingAsync_.empty()) {
    auto& op = pendingAsync_.front();
    float loaded = op->preload_ ? std::clamp(op->preload_(), 0.0f, 1.0f) : 1.0f;
    // The load always takes at least one frame, like a real background job.
    if (time.frameCount <= op->startFrame_) loaded = std::min(loaded, 0.5f);
    // The last tenth stands for the activation: half loaded shows 0.45, and a load waiting for
    // allowSceneActivation stays at 0.9.
    op->progress_ = 0.9f * loaded;
    if (loaded < 1.0f || !op->allowSceneActivation) return;
    // op refers into the vector, so a copy keeps the operation alive past the erase. It is removed
    // before activation because hooks may queue further loads.
    auto done = op;
    pendingAsync_.erase(pendingAsync_.begin());
    ActivateScene(done->scene_);
    done->progress_ = 1.0f;
    done->done_ = true;
  }
}

void World::ActivateScene(const std::string& name) {
  auto& reg = SceneRegistry::Get();
  auto it = reg.scenes_.find(name);
  if (it == reg.scenes_.end()) return;
  // A frame phase of its own: hooks and the set-up asking for another scene get it at the
  // end of the frame, not in the middle of this swap.
  PhaseGuard guard(phaseDepth_);
  // The old scene goes first, with its hooks; persistent objects stay.
  std::vector<GameObject*> old;
  for (auto& r : roots_)
    if (!r->persistent_) old.push_back(r.get());
  for (GameObject* o : old) {
    // The old objects are all marked before the first hook runs, so a hook's look-up can't return
    // one that is about to go.
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
      g.destroyPending_ = true;
      for (auto& c : g.children_) mark(*c);
    };
    mark(*o);
  }
  for (GameObject* o : old) DestroyNow(o);
  std::erase_if(routines_, [](auto& r) { return r->ownerToken.expired() || *r->stop; });
  // Set after the old scene is gone: its hooks still read the old name, and the set-up reads the
  // new one.
  activeScene_ = name;
  // Copied so that the set-up can register this scene again without replacing the function that is
  // running.
  auto setup = it->second.setup;
  {
    // Awake and OnEnable run when this block closes, so sceneBuilt_ finds the objects awake. Their
    // Start waits for RunStarts.
    BuildScope scope(*this);
    setup(*this);
  }
  if (sceneBuilt_) sceneBuilt_(name);
}

}  // namespace engine
