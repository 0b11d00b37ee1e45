#pragma once
// The fully layered princess (wings, hair, body, dress, bag belt, bag, face, hands, gloves)
// with one of the outfit choosers on her, built straight into the world with an event
// system, a row container and a button template: the choosers' behaviour without their
// scenes. Presses go through the interface's selected object, as a tap leaves it.
#include <map>
#include <string>

#include "chain_fixture.hpp"
#include "engine/skeleton_player.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_event_system.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_layout.hpp"
#include "engine/world.hpp"

namespace chaintest {

class OutfitTest : public ChainTest {
 protected:
  // Builds the princess under chooser `C`, each layer in its skin of `skins` (by layer
  // name; hair layers default to "hair0_0"), and runs the chooser's start.
  template <class C>
  C* Build(const std::map<std::string, std::string>& skins = {}) {
    C* c = nullptr;
    {
      engine::World::BuildScope scope(world());
      // One event system, however many princesses the test builds.
      engine::GameObject* es = world().Find("EventSystem");
      if (!es) es = world().CreateObject("EventSystem");
      events = es->GetComponent<engine::EventSystem>();
      if (!events) events = es->AddComponent<engine::EventSystem>();
      engine::GameObject* root = world().CreateUIObject("Princess");
      c = root->AddComponent<C>();
      const std::string princessDir = "Sprites/Princess/", hair = "Sprites/Spine/HairDress/03_hair";
      auto layer = [&](const char* name, const std::string& path) {
        engine::GameObject* o = world().CreateUIObject(name, root);
        auto* anim = o->AddComponent<engine::SkeletonPlayer>();
        anim->dataPath = path;
        auto it = skins.find(name);
        anim->initialSkin = it != skins.end()                           ? it->second
                            : path.find("03_hair") != std::string::npos ? "hair0_0"
                                                                        : "";
        anim->startAnimation = "0_idle";
        return o;
      };
      c->wing = layer("Wing", princessDir + "wing_SkeletonData");
      c->hairBack = layer("HairBack", hair + "B0_SkeletonData");
      c->body = layer("Body", princessDir + "body_SkeletonData");
      c->dress = layer("Dress", princessDir + "dress_SkeletonData");
      engine::GameObject* belt = layer("BagBelt", princessDir + "bagBelt_SkeletonData");
      engine::GameObject* bag = layer("Bag", princessDir + "bag_SkeletonData");
      c->hairPanel = layer("HairPanel", hair + "D0_SkeletonData");
      c->face = layer("Face", princessDir + "face_SkeletonData");
      c->hair = layer("Hair", hair + "U0_SkeletonData");
      c->hand = layer("Hand", princessDir + "hand_SkeletonData");
      engine::GameObject* glove = layer("Glove", princessDir + "glove_SkeletonData");
      if constexpr (requires { c->bag = bag; }) {
        c->bag = bag;
        c->bagBelt = belt;
        c->glove = glove;
      }
      engine::GameObject* content = world().CreateUIObject("Content", root);
      content->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 40;
      engine::GameObject* tmpl = world().CreateUIObject("Option", root);
      tmpl->AddComponent<engine::Image>();
      tmpl->AddComponent<engine::Button>();
      tmpl->transform().SetSizeDelta({150, 150});
      tmpl->SetActive(false);
      c->content = content;
      c->btnTemplate = tmpl;
      c->heart = world().CreateUIObject("Heart", root);
    }
    Frames(1);
    return c;
  }

  // What a tap on a button named `name` hands the chooser's press handler.
  engine::GameObject* Select(const std::string& name) {
    engine::GameObject* b = world().Find(name);
    if (!b) b = world().CreateUIObject(name);
    events->SetSelectedGameObject(b);
    return b;
  }

  static skeleton::Skeleton& Sk(const engine::Ref<engine::GameObject>& o) {
    return *o->GetComponent<engine::SkeletonPlayer>()->skeleton();
  }
  static std::string Skin(const engine::Ref<engine::GameObject>& o) {
    const skeleton::Skin* s = Sk(o).skin();
    return s ? s->name() : "";
  }
  // The animation playing on track 0 of the layer, and whether it loops.
  static std::string Playing(const engine::Ref<engine::GameObject>& o, bool* loop = nullptr) {
    skeleton::TrackEntry* e = o->GetComponent<engine::SkeletonPlayer>()->state()->Current(0);
    if (loop) *loop = e && e->loop();
    return e ? e->animation().name : "";
  }

  engine::EventSystem* events = nullptr;
};

}  // namespace chaintest
