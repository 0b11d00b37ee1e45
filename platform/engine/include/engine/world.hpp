#pragma once
// The world: every live object, the active scene, scene loading, templates, step routines
// and the per-frame lifecycle. One world is current at a time (the running game's, or a
// test's); components reach it through their object.
//
// A frame, as the engine runs it:
//   Time.Advance -> input -> host messages -> RunStarts -> (event system) -> RunUpdates
//   -> RunRoutines -> tweens -> RunLateUpdates -> EndFrame (destroy queue, then scene
//   activation) -> layout and drawing -> preference commit.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/services.hpp"
#include "engine/time.hpp"

namespace engine {

// A scene load in the background. Progress rises to 0.9 while activation is held and
// reaches 1 (with isDone) once the scene has been activated at the end of a frame.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene_; }

 private:
  friend class World;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  long startFrame_ = 0;
  std::function<float()> preload_;  // fraction of the scene's assets decoded, 0..1
};

using SceneSetup = std::function<void(World&)>;
// Builds a template's objects under `parent` (may be null) and returns its root.
using TemplateSetup = std::function<GameObject*(World&, GameObject* parent)>;

// Scene and template set-up functions by name, shared by every world.
class SceneRegistry {
 public:
  static SceneRegistry& Get();
  // `assets` are resource paths (images, atlases, skeleton data) decoded in the background
  // before activation; `more`, when given, adds those that depend on the moment of the load
  // (what the player chose so far, read from the loading world's services).
  void Register(std::string name, SceneSetup setup, std::vector<std::string> assets = {},
                std::function<std::vector<std::string>(const World&)> more = {});
  // `assets` are the resource paths the template's objects show; a scene that may build it
  // adds them to its own with TemplateAssets.
  void RegisterTemplate(std::string path, TemplateSetup setup,
                        std::vector<std::string> assets = {});
  std::vector<std::string> TemplateAssets(std::string_view path) const;
  bool Has(std::string_view name) const;
  // Every scene's name, in name order.
  std::vector<std::string> Names() const;
  // The resource paths decoded before the scene is activated (empty if unknown).
  // `world` is the one that would load it.
  std::vector<std::string> AssetsOf(std::string_view name, const World& world) const;

 private:
  friend class World;
  struct Entry {
    SceneSetup setup;
    std::vector<std::string> assets;
    std::function<std::vector<std::string>(const World&)> more;
  };
  std::map<std::string, Entry, std::less<>> scenes_;
  std::map<std::string, TemplateSetup, std::less<>> templates_;
  std::map<std::string, std::vector<std::string>, std::less<>> templateAssets_;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world (the most recently constructed live one), or null.
  static World* Current();

  Time time;

  // What this world's objects reach the machine through (see engine/services.hpp).
  Services& services() { return services_; }
  const Services& services() const { return services_; }

  // Objects. A new object is a root of the active scene unless given a parent.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // An interface object: its transform carries a rect.
  GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
  // Queues the object (with its children) or the component for the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Keeps a root object (and its tree) alive across scene changes.
  void DontDestroyOnLoad(GameObject* object);
  // A deep copy of `original`: objects, transforms and components (via Clone).
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Builds the registered template at `path`; null with a log line if there is none.
  GameObject* InstantiateTemplate(std::string_view path, GameObject* parent = nullptr);

  // Look-ups over active objects, in hierarchy order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const;
  // Persistent roots first, then the active scene's roots, each in creation order.
  std::vector<GameObject*> Roots() const;
  // Calls fn on every object, pre-order; includeInactive visits inactive ones too.
  void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;

  // Scenes.
  const std::string& activeSceneName() const { return activeScene_; }
  // Replaces the scene at the end of this frame. A name that is not registered is
  // refused with a log line and changes nothing.
  bool LoadScene(std::string_view name);
  // Starts a background load; null (and a log line) if the name is not registered.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  bool ReloadScene() { return LoadScene(activeScene_); }
  // Builds a scene right now (start-up and tests), replacing the current one. Called from
  // inside a frame phase it waits for the end of the frame, like LoadScene; destroy hooks,
  // a scene's set-up and the first step of a routine count as frame phases here.
  bool LoadSceneNow(std::string_view name);
  // How the background load decodes a scene's assets: returns a progress reader.
  void SetPreloader(std::function<std::function<float()>(const std::vector<std::string>&)> p) {
    preloader_ = std::move(p);
  }
  // Called once a new scene has been built (the old one is gone by then).
  void SetSceneBuilt(std::function<void(const std::string& scene)> fn) {
    sceneBuilt_ = std::move(fn);
  }

  // Everything created while a scope lives wakes when the outermost scope ends, so a
  // set-up function can set fields before Awake runs.
  class BuildScope {
   public:
    explicit BuildScope(World& w);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // Frame phases, in the order the engine runs them.
  void RunStarts();
  void RunUpdates();
  void RunRoutines();
  void RunLateUpdates();
  void EndFrame();

  // Step routines (Component::StartCoroutine lands here).
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void StopRoutinesOf(const GameObject& object);
  size_t routineCount() const { return routines_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  struct RoutineEntry {
    Routine routine;
    const Component* owner;
    std::weak_ptr<const void> ownerToken;
    std::shared_ptr<bool> stop;
  };

  void AddRoot(std::shared_ptr<GameObject> obj);
  std::shared_ptr<GameObject> DetachFromParent(GameObject* obj);
  std::shared_ptr<GameObject> NewObject(std::string name, GameObject* parent, bool rect);
  void OnObjectActivated(GameObject& obj);    // hooks for a subtree that became active
  void OnObjectDeactivated(GameObject& obj);  // hooks for a subtree that became inactive
  void WakeComponent(Component& c);
  void DisableComponent(Component& c);
  void RunComponentDestroyHooks(Component& c);  // OnDisable, then OnDestroy once
  void DrainDestroyQueues();
  // Update or LateUpdate of every started, enabled component of an active object.
  void RunStep(void (Component::*step)());
  void QueueStart(Component& c);
  void DestroyNow(GameObject* obj);
  void RunDestroyHooks(GameObject& obj);
  void ActivateScene(const std::string& name);
  // Logs each object of the original a Ref made while copying still points at.
  void ReportStaleCopies(const GameObject& original, const CloneMap& map,
                         const detail::RefCopies& copies);
  void PumpAsync();
  // A detached copy of `src` (its parent pointer set, not yet in `parent`'s list).
  std::shared_ptr<GameObject> CloneTree(const GameObject& src, GameObject* parent,
                                        std::map<const GameObject*, GameObject*>& objMap,
                                        std::map<const Component*, Component*>& compMap);

  World* previous_;
  std::unique_ptr<PreferenceStore> ownPrefs_;  // in memory, until someone hands in a store
  Services services_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::weak_ptr<GameObject>> destroyQueue_;
  std::vector<std::pair<std::weak_ptr<GameObject>, Component*>> componentDestroyQueue_;
  std::vector<std::pair<std::weak_ptr<const void>, Component*>> startQueue_;
  std::vector<Component*> frameList_;
  std::vector<std::shared_ptr<RoutineEntry>> routines_;
  int buildDepth_ = 0;
  int phaseDepth_ = 0;
  std::vector<std::weak_ptr<GameObject>> built_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::shared_ptr<AsyncOperation>> pendingAsync_;
  std::function<std::function<float()>(const std::vector<std::string>&)> preloader_;
  std::function<void(const std::string&)> sceneBuilt_;
  uint64_t nextId_ = 1;
};

template <class T>
T* World::FindObjectOfType() const {
  T* found = nullptr;
  ForEachObject(
      [&](GameObject& o) {
        if (!found) found = o.GetComponent<T>();
      },
      false);
  return found;
}

}  // namespace engine
