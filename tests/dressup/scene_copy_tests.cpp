// Every scene's objects copied whole, as a template is: whatever a component points at
// inside its own tree, its copy points at in the copy, so no class's OnCloned forgets a
// reference it holds.
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using chaintest::ChainTest;

TEST_F(ChainTest, EverySceneCopiesWithItsReferencesOnTheCopy) {
  {
    engine::World::BuildScope scope(world());
    game::BuildStartupObjects(world());
  }
  for (const std::string& scene : engine::SceneRegistry::Get().Names()) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(world().LoadSceneNow(scene));
    Frames(2);
    // Copies under a parent that is off: they never wake, so they change nothing in play.
    engine::GameObject* shelf = world().CreateObject("CopyShelf");
    shelf->SetActive(false);
    engine::LogCapture log;
    for (engine::GameObject* root : world().Roots())
      if (root != shelf) world().Instantiate(*root, shelf);
    EXPECT_EQ(log.Count("still refers to"), 0);
    for (const std::string& line : log.lines())
      if (line.find("still refers to") != std::string::npos) ADD_FAILURE() << line;
    world().Destroy(shelf);
    Frames(1);
  }
}

}  // namespace
