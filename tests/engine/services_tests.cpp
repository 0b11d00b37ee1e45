// A world's services: what a world holds before anyone hands anything in, what a component
// reads through its object, and the hubs that make themselves known while they live.
#include <gtest/gtest.h>

#include "engine/prefs.hpp"
#include "engine/world.hpp"

using namespace engine;

namespace {

class Hub : public Behaviour<Hub> {
 public:
  void Awake() override { services().Provide(this); }
};
class OtherHub : public Behaviour<OtherHub> {};

TEST(ServicesTest, AWorldWithoutAnEngineHasAStoreOfItsOwnAndNothingElse) {
  World w;
  const Services& s = w.services();
  ASSERT_NE(s.prefs, nullptr);
  EXPECT_EQ(s.assets, nullptr);
  EXPECT_EQ(s.input, nullptr);
  EXPECT_EQ(s.audio, nullptr);
  EXPECT_EQ(s.photos, nullptr);
  EXPECT_EQ(s.engine, nullptr);
  EXPECT_EQ(s.host, nullptr);
  EXPECT_EQ(s.adNetwork, nullptr);
  EXPECT_EQ(s.random, nullptr);
  // Two worlds never share a store: one's writes are not the other's.
  World other;
  s.prefs->SetInt("k", 1);
  EXPECT_FALSE(other.services().prefs->HasKey("k"));
}

TEST(ServicesTest, AComponentReadsTheStoreHandedToItsWorld) {
  World w;
  PreferenceStore handed;
  w.services().prefs = &handed;
  GameObject* o = w.CreateObject("o");
  auto* c = o->AddComponent<OtherHub>();
  c->services().prefs->SetString("picked", "7");
  EXPECT_EQ(handed.GetString("picked"), "7");
}

TEST(ServicesTest, AHubIsFoundByItsTypeWhileItLivesInThatWorld) {
  World w, elsewhere;
  GameObject* o = w.CreateObject("hub");
  Hub* hub = o->AddComponent<Hub>();
  EXPECT_EQ(w.services().Find<Hub>(), hub);
  EXPECT_EQ(w.services().Find<OtherHub>(), nullptr);
  EXPECT_EQ(elsewhere.services().Find<Hub>(), nullptr);
  w.Destroy(o);
  w.EndFrame();
  EXPECT_EQ(w.services().Find<Hub>(), nullptr);
}

}  // namespace
