// Where a player meets the toolkit: the menu "Main" paged by swipe, arrow key and buttons, its
// unavailable entries, the ads dialog popping in and out, and the face re-skin, all over the
// generated art and through the real input path.
#include <string>

#include "engine/skeleton_player.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_text.hpp"
#include "game/ads/ads_dialog_control.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/face_reskin.hpp"
#include "game/shell/load_scene.hpp"
#include "game/ui/my_utils.hpp"
#include "game/ui/scroll_panel.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/attachment.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using chaintest::ChainTest;
using game::ScrollPanel;

class MainPagesTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    game::RegisterScenes();  // another test may have put its own scene under "Main"
    Enter(game::scenes::kMain);
  }
  ScrollPanel& Pager() { return *world().FindObjectOfType<ScrollPanel>(); }
  std::string Counter() { return world().Find("PageCounter")->GetComponent<engine::Text>()->text; }
  // Canvas x (from the left) of an object's centre.
  float ScreenX(const char* name) { return world().Find(name)->transform().position().x; }
  void Key(SDL_Keycode k) {
    eng->input().Inject({engine::InputEvent::Kind::KeyDown, {}, k});
    eng->input().Inject({engine::InputEvent::Kind::KeyUp, {}, k});
    Frames(1);
  }
  void Settle() { Frames(90); }
  float Middle() const { return eng->canvasWidth() / 2; }
};

TEST_F(MainPagesTest, SwipeArrowKeyAndButtonsTurnTheEntryPages) {
  ASSERT_EQ(Pager().groupCount(), 4);
  EXPECT_EQ(Counter(), "1/4");
  EXPECT_FALSE(world().Find("PreviousPage")->GetComponent<engine::Button>()->interactable);
  // The first page's two entries sit either side of the middle.
  EXPECT_NEAR((ScreenX("Entry_Princess") + ScreenX("Entry_Fairy")) / 2, Middle(), 1);

  Drag(600, 720, 200, 720, 6);  // a quick swipe to the left
  EXPECT_EQ(Pager().currentGroupIndex, 1);
  Settle();
  EXPECT_EQ(Counter(), "2/4");
  EXPECT_NEAR((ScreenX("Entry_Crown") + ScreenX("Entry_Necklace")) / 2, Middle(), 5);

  Key(SDLK_RIGHT);
  Settle();
  EXPECT_EQ(Counter(), "3/4");
  EXPECT_NEAR((ScreenX("Entry_Earrings") + ScreenX("Entry_Pony")) / 2, Middle(), 5);
  Key(SDLK_RIGHT);
  Settle();
  EXPECT_EQ(Counter(), "4/4");                             // the album's page
  EXPECT_NEAR(ScreenX("Entry_Album"), Middle() - 150, 5);  // the page's left place
  EXPECT_FALSE(world().Find("NextPage")->GetComponent<engine::Button>()->interactable);

  TapObject(*world().Find("PreviousPage"));
  Settle();
  EXPECT_EQ(Counter(), "3/4");
  TapObject(*world().Find("PreviousPage"));
  Settle();
  TapObject(*world().Find("PreviousPage"));
  Settle();
  EXPECT_EQ(Counter(), "1/4");
  EXPECT_NEAR((ScreenX("Entry_Princess") + ScreenX("Entry_Fairy")) / 2, Middle(), 5);
  // Swiping never opened an entry.
  EXPECT_FALSE(world().FindObjectOfType<game::LoadScene>()->isLoading);
}

TEST_F(MainPagesTest, EntriesWithoutTheirSceneAreWrappedAndOnlyWiggle) {
  const std::pair<const char*, const char*> entries[] = {
      {"Entry_Princess", game::scenes::kRaceFace},
      {"Entry_Crown", game::scenes::kCrown},
      {"Entry_Necklace", game::scenes::kNecklace},
      {"Entry_Earrings", game::scenes::kEarrings},
      {"Entry_Pony", game::scenes::kPony}};
  Key(SDLK_RIGHT);
  Settle();  // the jewels' page
  for (auto [entry, scene] : entries) {
    SCOPED_TRACE(entry);
    engine::GameObject* card = world().Find(entry);
    ASSERT_NE(card, nullptr);
    auto* button = card->GetComponent<engine::Button>();
    const bool open = engine::SceneRegistry::Get().Has(scene);
    EXPECT_EQ(button->interactable, open);
    EXPECT_EQ(card->Find("Ribbon") != nullptr, !open);
    if (open) continue;
    // Not greyed out: the wrap tells, and the card keeps its colours.
    EXPECT_EQ(button->transition, engine::Selectable::Transition::None);
    if (std::string(entry) != "Entry_Crown") continue;
    TapObject(*card);
    Frames(5);
    EXPECT_NE(card->transform().localRotationZ(), 0) << "it wiggles";
    Frames(40);
    EXPECT_NEAR(card->transform().localEulerAngles().z, 0, 1e-3f);
    EXPECT_FALSE(world().FindObjectOfType<game::LoadScene>()->isLoading);
  }
}

TEST_F(MainPagesTest, TheAdsDialogPopsInAndPopsOutBeforeItGoes) {
  engine::GameObject* d = world().InstantiateTemplate("Ads/AdsDialog_0");
  ASSERT_NE(d, nullptr);
  auto* control = d->GetComponent<game::AdsDialogControl>();
  engine::GameObject* bg = d->Find(game::MyUtils::kDialogBg);
  ASSERT_EQ(bg, control->panel.get());
  Frames(2);
  float first = bg->transform().localScale().x;
  EXPECT_LT(first, 0.5f) << "popping in";
  Frames(20);
  EXPECT_NEAR(bg->transform().localScale().x, 1, 1e-3f);

  engine::Ref<engine::GameObject> dialog(d);
  TapObject(*bg->Find("No"));
  EXPECT_TRUE(control->closing());
  EXPECT_TRUE(world().FindGameObjectsWithTag(game::AdsDialogControl::kTag).empty())
      << "no longer counts as the open dialog";
  ASSERT_TRUE(dialog);
  EXPECT_GT(bg->transform().localScale().x, 0.5f) << "popping out";
  // Nothing in it answers while it goes: the entries below take taps again.
  TapObject(*bg->Find("Yes"));
  EXPECT_EQ(hostCalls.Count("playVideo"), 0);
  Frames(20);
  EXPECT_FALSE(dialog);
}

TEST_F(MainPagesTest, TheFaceReSkinShowsTheAtlasFaceWhenTheSceneStarts) {
  auto atlas = game::face::LoadAtlas(&eng->assets(), 2);
  ASSERT_NE(atlas, nullptr);
  engine::GameObject* o = world().CreateObject("princess");
  auto* player = o->AddComponent<engine::SkeletonPlayer>();
  player->dataPath = "Sprites/Princess/princess_SkeletonData";
  auto* reskin = o->AddComponent<game::Test>();
  reskin->face1 = atlas;
  Frames(1);
  ASSERT_TRUE(player->valid());
  const skeleton::Slot* slot = player->skeleton()->FindSlot(game::face::kSlot);
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(slot->attachment, nullptr);
  EXPECT_EQ(slot->attachment->atlas().get(), atlas.get());
  EXPECT_EQ(&slot->attachment->region(), atlas->FindRegion(game::face::kRegion));

  // Without an atlas nothing changes, and says why.
  engine::GameObject* plain = world().CreateObject("plain");
  auto* p2 = plain->AddComponent<engine::SkeletonPlayer>();
  p2->dataPath = "Sprites/Princess/princess_SkeletonData";
  plain->AddComponent<game::Test>();
  engine::LogCapture log;
  Frames(1);
  EXPECT_EQ(log.Count("Face re-skin: no face atlas on \"plain\""), 1);
  ASSERT_TRUE(p2->valid());
  EXPECT_NE(p2->skeleton()->FindSlot(game::face::kSlot)->attachment->atlas().get(), atlas.get());
}

}  // namespace
