// The avatar restore on the layered princess (body, face, hand, three hair layers) and on
// the single skeleton, over the generated art.
#include <map>
#include <tuple>

#include "chain_fixture.hpp"
#include "game/dressup/avatar_restore.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/skin_tone.hpp"
#include "game/scenes/chain_kit.hpp"

namespace {

using chaintest::ChainTest;
using game::RestoreForm;
namespace look = game::look;

// A later scene's restore with nothing else: the operations made callable.
class LaterScene : public engine::Behaviour<LaterScene, game::AvatarRestore> {
 public:
  // ChangeDress is the form in force for every test that does not call SetForm, so the layered
  // tests restore as the dress scene does unless they say otherwise.
  LaterScene() { form_ = RestoreForm::ChangeDress(); }
  // Only swaps the form: what the princess shows stays as it is until a restore operation is
  // called again.
  void SetForm(RestoreForm f) { form_ = std::move(f); }
  using AvatarRestore::ChangeHairColor;
  using AvatarRestore::ChangeHairType;
  using AvatarRestore::InitLastScene;
  using AvatarRestore::LoadSkeletonData;
  using AvatarRestore::SetHairSkins;
};

// Everything a skeleton shows: per slot its attachment and colour.
using Look = std::map<std::string, std::tuple<std::string, float, float, float, float>>;

// Fixture for the layered princess: six skeleton objects under one parent, handed to the restore
// by field. Tests write the store, call the restore, then read slots, skins and data paths back.
class RestoreTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    // Stays open to the end of SetUp, so the princess, the restore and all six layers are made
    // inside it.
    engine::World::BuildScope scope(world());
    engine::GameObject* p = world().CreateUIObject("Princess");
    restore = p->AddComponent<LaterScene>();
    const std::string hairDir = "Sprites/Spine/HairDress/03_hair";
    auto layer = [&](const char* name, const std::string& path, const std::string& skin) {
      return &game::chain::MakeSkeleton(p, name, path, skin)->gameObject();
    };
    // The hair starts as style 2, not 0, so that hair kept from setup (hair2_0) can be told from
    // the fallback to style 0 (hair0_BR). The letter before the number in the path picks the
    // layer: B for the back, D for the panel, U for the hair itself.
    restore->hairBack = layer("HairBack", hairDir + "B2_SkeletonData", "hair2_0");
    restore->body = layer("Body", "Sprites/Princess/body_SkeletonData", "");
    restore->hairPanel = layer("HairPanel", hairDir + "D2_SkeletonData", "hair2_0");
    restore->face = layer("Face", "Sprites/Princess/face_SkeletonData", "");
    restore->hair = layer("Hair", hairDir + "U2_SkeletonData", "hair2_0");
    restore->hand = layer("Hand", "Sprites/Princess/hand_SkeletonData", "");
  }
  // Looks the skeleton up on each call, because a reload or Initialize can replace it. Don't keep
  // the reference across either; ask again.
  skeleton::Skeleton& Sk(const engine::Ref<engine::GameObject>& o) {
    return *o->GetComponent<engine::SkeletonPlayer>()->skeleton();
  }
  skeleton::Skeleton& FaceSk() { return Sk(restore->face); }
  engine::SkeletonPlayer& Anim(const engine::Ref<engine::GameObject>& o) {
    return *o->GetComponent<engine::SkeletonPlayer>();
  }
  // Flattens all six layers into one map keyed "Layer/slot", so a single comparison catches a
  // change in any slot's attachment, atlas or colour.
  Look Snapshot() {
    Look out;
    for (auto* o : {&restore->body, &restore->face, &restore->hand, &restore->hair,
                    &restore->hairBack, &restore->hairPanel}) {
      skeleton::Skeleton& sk = Sk(*o);
      for (const auto& s : sk.slots()) {
        // Built as attachment@region#atlas address. The address is needed because different face
        // atlases use the same region name, "face"; without it a swapped face would look
        // unchanged. An empty slot gives an empty string.
        std::string region =
            s.attachment
                ? s.attachment->name() + "@" + s.attachment->region().name + "#" +
                      std::to_string(reinterpret_cast<uintptr_t>(s.attachment->atlas().get()))
                : "";
        out[(*o)->name() + "/" + s.data().name] = {region, s.color.r, s.color.g, s.color.b,
                                                   s.color.a};
      }
      // The active skin goes into the same map under a key such as "Hair/skin", with zeros where a
      // slot has its colour.
      out[(*o)->name() + "/skin"] = {sk.skin() ? sk.skin()->name() : "", 0, 0, 0, 0};
    }
    return out;
  }
  // A full set of choices that differ from what the tone alone would give: tone 2 brings eyebrows
  // 7, the store asks for 3. The right lens is left unset. The hair style is stored as text, "5",
  // since a number there is not accepted.
  void StoreLook() {
    prefs().SetInt(look::kRaceIndex, 2);
    prefs().SetInt(look::kFaceIndex, 3);
    prefs().SetString("xoa_lip_up", "lip_up5");
    prefs().SetString("xoa_lip_down", "lip_down5");
    prefs().SetString("xoa_ebL", "ebL3");
    prefs().SetString("xoa_ebR", "ebR3");
    prefs().SetString("xoa_lenL", "lenL4");
    prefs().SetString(look::kHairType, "5");
    prefs().SetString(look::kHairColor, "R");
  }
  // The start of a later scene: restore, hair, colour.
  void RunStart() {
    // The colour step comes last because the skin name joins both values: style 5 with colour R
    // ends as hair5_R.
    restore->InitLastScene();
    restore->ChangeHairType();
    restore->ChangeHairColor();
  }
  LaterScene* restore = nullptr;
};

// Checks repetition at two strengths. InitLastScene alone must give an identical snapshot, atlas
// addresses included; the full start with its hair reload is compared without the addresses.
TEST_F(RestoreTest, RunningTheRestoreAgainChangesNothing) {
  StoreLook();
  restore->InitLastScene();
  Look once = Snapshot();
  restore->InitLastScene();
  EXPECT_EQ(Snapshot(), once);

  // The first full start moves the hair from style 2 to 5, so the snapshot to compare with is
  // taken after it, not before.
  RunStart();
  Look started = Snapshot();
  RunStart();
  Look twice = Snapshot();
  // Every hair reload rebuilds the skeletons, so the face copies are new objects; what they
  // show and how they are tinted is the same.
  ASSERT_EQ(twice.size(), started.size());
  // The sizes are already equal, so finding every old key in the new map also shows that no slot
  // was added. A missing key makes at() throw, which fails the test.
  for (const auto& [slot, v] : started) {
    auto n = twice.at(slot);
    // Compares only what stands before '#', leaving out the atlas address. Skin entries and empty
    // slots have no '#': find then returns npos and substr keeps the whole string, so skin names
    // are compared in full.
    EXPECT_EQ(std::get<0>(n).substr(0, std::get<0>(n).find('#')),
              std::get<0>(v).substr(0, std::get<0>(v).find('#')))
        << slot;
    EXPECT_EQ(std::get<1>(n), std::get<1>(v)) << slot;
    EXPECT_EQ(std::get<2>(n), std::get<2>(v)) << slot;
    EXPECT_EQ(std::get<3>(n), std::get<3>(v)) << slot;
  }
  EXPECT_EQ(Anim(restore->hair).dataPath, "Sprites/Spine/HairDress/03_hairU5_SkeletonData");
  EXPECT_EQ(std::get<0>(twice.at("Hair/skin")), "hair5_R");
}

TEST_F(RestoreTest, AStoredLipShowsUntintedWhileTheRestOfTheFaceKeepsTheTone) {
  StoreLook();
  restore->InitLastScene();
  skeleton::Skeleton& f = FaceSk();
  const engine::Color tone = game::tone::ForRace(2)->skin;
  EXPECT_EQ(Shown(f, "xoa_lip_up"), "lip_up5");
  EXPECT_EQ(Shown(f, "xoa_lip_down"), "lip_down5");
  EXPECT_TRUE(Near(SlotColor(f, "xoa_lip_up"), engine::Color::White()));
  EXPECT_TRUE(Near(SlotColor(f, "xoa_lip_down"), engine::Color::White()));
  for (const char* slot : {"face", "n", "earL", "earR", "xoa_eyelashL_up", "xoa_eye_lineR"})
    EXPECT_TRUE(Near(SlotColor(f, slot), tone)) << slot;
  // Without a stored lip the lips take the tone like the rest of the face.
  prefs().DeleteKey("xoa_lip_up");
  prefs().DeleteKey("xoa_lip_down");
  // Initialised again so the second restore does not start from the lips the first one put on. The
  // reference f was taken before this, hence the new FaceSk() call in the check below.
  Anim(restore->face).Initialize();
  restore->InitLastScene();
  EXPECT_TRUE(Near(SlotColor(FaceSk(), "xoa_lip_up"), tone));
}

// Tone 2 brings its own eyebrows, number 7, so the stored ones must be applied after the tone. The
// second restore runs on the already toned face without a reset, so it also shows that a stored
// eyebrow replaces one the tone has set.
TEST_F(RestoreTest, AStoredEyebrowWinsOverTheToneEyebrows) {
  prefs().SetInt(look::kRaceIndex, 2);
  restore->InitLastScene();
  EXPECT_EQ(Shown(FaceSk(), "xoa_ebR"), "ebR7");
  EXPECT_EQ(Shown(FaceSk(), "xoa_ebL"), "ebL7");
  prefs().SetString("xoa_ebL", "ebL3");
  prefs().SetString("xoa_ebR", "ebR3");
  restore->InitLastScene();
  EXPECT_EQ(Shown(FaceSk(), "xoa_ebR"), "ebR3");
  EXPECT_EQ(Shown(FaceSk(), "xoa_ebL"), "ebL3");
}

TEST_F(RestoreTest, AToneOutsideTheTableTintsNothingButTheMakeUpStillComes) {
  // -1 and 4 lie just outside the tones 0 to 3; 99 is far outside.
  for (int race : {-1, 4, 99}) {
    SCOPED_TRACE(race);
    // SetUp runs once for the whole loop, so face and body are initialised in each pass to keep
    // one pass from deciding the next.
    Anim(restore->face).Initialize();
    Anim(restore->body).Initialize();
    prefs().SetInt(look::kRaceIndex, race);
    prefs().SetString("xoa_lenL", "lenL4");
    engine::LogCapture log;
    engine::SetLogToStderr(false);
    restore->InitLastScene();
    // The text says that the skin tone id being set is wrong. It must come once per restore, not
    // once per layer or slot.
    EXPECT_EQ(log.Count("设置的肤色id不对"), 1);
    EXPECT_TRUE(Near(SlotColor(FaceSk(), "face"), engine::Color::White()));
    EXPECT_TRUE(Near(SlotColor(Sk(restore->body), "armL"), engine::Color::White()));
    EXPECT_EQ(Shown(FaceSk(), "xoa_ebR"), "ebR0");  // the setup eyebrows
    EXPECT_EQ(Shown(FaceSk(), "xoa_lenL"), "lenL4");
  }
}

TEST_F(RestoreTest, EachSceneClassTintsItsOwnSlots) {
  struct Row {
    const char* cls;
    RestoreForm form;
    size_t count;
  };
  // These counts pin the size of each form's slot list, so adding or removing a tinted slot means
  // changing the number here too.
  const Row rows[] = {
      {"FaceOthers", RestoreForm::FaceOthers(), 15},
      {"HairTypeAndColor", RestoreForm::HairTypeAndColor(), 23},
      {"ChangeDress", RestoreForm::ChangeDress(), 27},
      {"ChangeShoes", RestoreForm::ChangeShoes(), 27},
      {"ChangeWing", RestoreForm::ChangeWing(), 27},
      {"ChangeBag", RestoreForm::ChangeBag(), 27},
      {"ChangeBG", RestoreForm::ChangeBG(), 33},
      {"ChangePose", RestoreForm::ChangePose(), 33},
  };
  for (const Row& r : rows) EXPECT_EQ(r.form.TintSlotCount(), r.count) << r.cls;

  // The hair scene's form leaves the legs and the long hand list alone.
  restore->SetForm(RestoreForm::HairTypeAndColor());
  prefs().SetInt(look::kRaceIndex, 1);
  restore->InitLastScene();
  const engine::Color tone = game::tone::ForRace(1)->skin;
  EXPECT_TRUE(Near(SlotColor(Sk(restore->body), "armRU"), tone));
  EXPECT_TRUE(Near(SlotColor(Sk(restore->body), "legL1"), engine::Color::White()));
  EXPECT_TRUE(Near(SlotColor(Sk(restore->hand), "handR1"), tone));
  EXPECT_TRUE(Near(SlotColor(Sk(restore->hand), "handR2"), engine::Color::White()));
  // The background scene's reaches both.
  restore->SetForm(RestoreForm::ChangeBG());
  restore->InitLastScene();
  EXPECT_TRUE(Near(SlotColor(Sk(restore->body), "legL1"), tone));
  EXPECT_TRUE(Near(SlotColor(Sk(restore->hand), "handR2"), tone));
}

TEST_F(RestoreTest, FaceFromTheStoredAtlasOrTheBuiltOneForNoChoice) {
  // Kept as a pointer: with -1 stored the slot must still hold this very attachment, not merely
  // one that looks the same.
  const skeleton::Attachment* built = FaceSk().FindSlot("face")->attachment;
  prefs().SetInt(look::kFaceIndex, -1);
  restore->InitLastScene();
  EXPECT_EQ(FaceSk().FindSlot("face")->attachment, built);

  prefs().SetInt(look::kFaceIndex, 3);
  restore->InitLastScene();
  const skeleton::Attachment* shown = FaceSk().FindSlot("face")->attachment;
  ASSERT_NE(shown, nullptr);
  // The atlas is what tells one face from another, as the region is called "face" whichever is
  // shown. The comparison relies on the restore and this call getting the same atlas object for
  // the path.
  EXPECT_EQ(shown->atlas(), eng->assets().LoadAtlas(game::face::AtlasPath(3)));
  EXPECT_EQ(shown->region().name, "face");

  // Absent reads as face 0 in the later scenes.
  prefs().DeleteKey(look::kFaceIndex);
  restore->InitLastScene();
  EXPECT_EQ(FaceSk().FindSlot("face")->attachment->atlas(),
            eng->assets().LoadAtlas(game::face::AtlasPath(0)));
}

TEST_F(RestoreTest, HairStyleAndColourFromTheRecord) {
  // No style stored: style 0, in the stored colour.
  prefs().SetString(look::kHairColor, "BR");
  // All three hair layers must move from the setup style 2 to style 0 and agree on the skin; a
  // layer left behind would still show hair2_0.
  RunStart();
  for (auto* layer : {&restore->hair, &restore->hairBack, &restore->hairPanel})
    EXPECT_EQ(Sk(*layer).skin()->name(), "hair0_BR") << (*layer)->name();
  EXPECT_EQ(Anim(restore->hairPanel).dataPath, "Sprites/Spine/HairDress/03_hairD0_SkeletonData");

  // No colour stored: the style's start colour.
  prefs().DeleteKey(look::kHairColor);
  prefs().SetString(look::kHairType, "12");
  RunStart();
  EXPECT_EQ(Sk(restore->hairBack).skin()->name(), "hair12_0");

  // The wing scene keeps the hair it was set up with when no style is stored.
  prefs().DeleteKey(look::kHairType);
  prefs().SetString(look::kHairColor, "BR");
  // The steps before left the hair at style 12, so the setup hair is put back by hand: path and
  // skin are set first, then Initialize(true) builds from them. Only this layer is put back, so
  // only this layer is checked below.
  Anim(restore->hair).dataPath = "Sprites/Spine/HairDress/03_hairU2_SkeletonData";
  Anim(restore->hair).initialSkin = "hair2_0";
  Anim(restore->hair).Initialize(true);
  restore->SetForm(RestoreForm::ChangeWing());
  RunStart();
  EXPECT_EQ(Anim(restore->hair).dataPath, "Sprites/Spine/HairDress/03_hairU2_SkeletonData");
  // The stored colour BR is not applied either: hair that is kept keeps its own skin.
  EXPECT_EQ(Sk(restore->hair).skin()->name(), "hair2_0");
}

// Stored values come from a file on the device; one that names nothing, or would reach
// outside the asset folder, is logged and skipped.
TEST_F(RestoreTest, StoredValuesThatNameNothingAreLoggedAndSkipped) {
  // A row stores text when text is set and number otherwise; logged is a part of the message
  // expected for it.
  struct Case {
    const char* key;
    const char* text;
    int number;
    const char* logged;
  };
  const Case cases[] = {
      {"faceIndex", nullptr, 42, "Face 42 has no atlas"},
      {"xoa_lenL", "", 0, "stores no attachment name"},
  };
  // One restore before the loop puts the default tone on. Without it the first pass would tint the
  // princess between its two snapshots and they would differ for a reason unrelated to the bad
  // value.
  prefs().SetInt(look::kFaceIndex, -1);
  restore->InitLastScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + (c.text ? c.text : std::to_string(c.number)));
    // Clears what the pass before stored. The face index then goes back to -1 rather than staying
    // absent, because absent reads as face 0 and would change the face. The row's own value is
    // written last, so 42 replaces the -1 in its pass.
    for (const char* k : {"hairType", "faceIndex", "xoa_lenL"}) prefs().DeleteKey(k);
    prefs().SetInt(look::kFaceIndex, -1);
    if (c.text)
      prefs().SetString(c.key, c.text);
    else
      prefs().SetInt(c.key, c.number);
    Look before = Snapshot();
    std::string hairPath = Anim(restore->hair).dataPath;
    engine::LogCapture log;
    engine::SetLogToStderr(false);
    if (std::string_view(c.key) == "hairType")
      restore->ChangeHairType();
    else
      restore->InitLastScene();
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(Anim(restore->hair).dataPath, hairPath);
    EXPECT_EQ(Snapshot(), before);
  }
  // An attachment name the face lacks: the runtime logs it, the slot keeps what it shows.
  prefs().SetString("xoa_lenR", "lenR_nope");
  // Read before the restore, so the check is against what the slot showed and not against a fixed
  // name.
  std::string lens = Shown(FaceSk(), "xoa_lenR");
  engine::SetLogToStderr(false);
  restore->InitLastScene();
  EXPECT_EQ(Shown(FaceSk(), "xoa_lenR"), lens);
}

// A stored style that names no style (no data, a path out of the asset folder, a number
// where text belongs) is logged and read as no style at all: style 0 in the stored colour,
// or, in the wing scene, the hair as the scene set it up.
TEST_F(RestoreTest, AStoredStyleThatNamesNoneReadsAsNoStyle) {
  struct Case {
    const char* text;  // null: the number 5
    const char* logged;
  };
  const Case cases[] = {
      {"99", "has no skeleton data"},
      {"x", "has no skeleton data"},
      {"../x", "has no skeleton data"},
      {"../../../etc/passwd", "would leave the asset folder"},
      {"5/../../../../x", "would leave the asset folder"},
      {nullptr, "is not text"},
  };
  engine::SetLogToStderr(false);
  // The wing form must come first: it keeps whatever hair is on, which is still style 2 from
  // SetUp. The dress form's start changes the hair to style 0, and a wing pass after it would find
  // hair0_BR instead of hair2_0.
  for (RestoreForm form : {RestoreForm::ChangeWing(), RestoreForm::ChangeDress()}) {
    restore->SetForm(form);
    // What the same start gives with no style stored.
    prefs().SetString(look::kHairColor, "BR");
    prefs().DeleteKey(look::kHairType);
    RunStart();
    // Path and skin of the start without a style are the yardstick for every row below, so each
    // bad value must end exactly where an absent one does.
    const std::string path = Anim(restore->hair).dataPath;
    const std::string skin = Sk(restore->hairBack).skin()->name();
    EXPECT_EQ(skin, form.absentStyleKeepsSceneHair ? "hair2_0" : "hair0_BR");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(form.absentStyleKeepsSceneHair ? "wing scene " : "dress scene ") +
                   (c.text ? c.text : "number"));
      if (c.text)
        prefs().SetString(look::kHairType, c.text);
      else
        prefs().SetInt(look::kHairType, 5);
      // The 5 stored as a number must not be taken for style 5, although the text "5" is a valid
      // style: the type of the stored value counts as well.
      engine::LogCapture log;
      RunStart();
      EXPECT_TRUE(log.Contains(c.logged));
      EXPECT_EQ(Anim(restore->hair).dataPath, path);
      for (auto* layer : {&restore->hair, &restore->hairBack, &restore->hairPanel})
        EXPECT_EQ(Sk(*layer).skin()->name(), skin) << (*layer)->name();
    }
  }
}

// Fixture for the princess as one skeleton: the restore gets it through skeletonRenderer, and the
// six layer fields stay unset. It uses the FaceOthers form.
class SingleRestoreTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    engine::World::BuildScope scope(world());
    engine::GameObject* p = world().CreateUIObject("Princess");
    anim = game::chain::AddSkeleton(p, "Sprites/Princess/princess_SkeletonData", "");
    restore = p->AddComponent<LaterScene>();
    restore->SetForm(RestoreForm::FaceOthers());
    restore->skeletonRenderer = anim;
  }
  skeleton::Skeleton& Sk() { return *anim->skeleton(); }
  engine::SkeletonPlayer* anim = nullptr;
  LaterScene* restore = nullptr;
};

// Here an absent face index leaves the built face alone, unlike the layered restore, which reads
// it as face 0. An absent tone still counts as tone 0.
TEST_F(SingleRestoreTest, FaceOnlyWhenItsKeyIsPresentAndNoToneIsTheFirstTone) {
  const skeleton::Attachment* built = Sk().FindSlot("face")->attachment;
  restore->InitLastScene();
  EXPECT_EQ(Sk().FindSlot("face")->attachment, built);
  // The base skin is untinted near-white: with no tone chosen she wears the first one, as
  // the tone chooser starts.
  EXPECT_TRUE(Near(SlotColor(Sk(), "body"), game::tone::ForRace(0)->skin));

  prefs().SetInt(look::kRaceIndex, 1);
  prefs().SetInt(look::kFaceIndex, 4);
  prefs().SetString("xoa_lip_up", "lip_up5");  // no make-up step in this form
  restore->InitLastScene();
  const auto* t = game::tone::ForRace(1);
  EXPECT_TRUE(Near(SlotColor(Sk(), "body"), t->skin));
  // The stored lip is not applied in this form, so the lip keeps lip_up0 and takes the tone; in
  // the layered restore a stored lip shows in white.
  EXPECT_TRUE(Near(SlotColor(Sk(), "xoa_lip_up"), t->skin));
  EXPECT_TRUE(Near(SlotColor(Sk(), "hair"), t->hairSlot));
  EXPECT_EQ(Shown(Sk(), "xoa_headband"), "headband2");
  EXPECT_EQ(Shown(Sk(), "xoa_ebL"), "ebL6");
  EXPECT_EQ(Shown(Sk(), "xoa_lip_up"), "lip_up0");
  EXPECT_EQ(Sk().FindSlot("face")->attachment->atlas(),
            eng->assets().LoadAtlas(game::face::AtlasPath(4)));
}

TEST_F(SingleRestoreTest, AToneOutsideTheTableKeepsTheFaceButNothingElse) {
  anim->Initialize();
  // Tone 7 is outside the table while face 2 is valid, so the face must be restored even though
  // the tone lookup fails.
  prefs().SetInt(look::kRaceIndex, 7);
  prefs().SetInt(look::kFaceIndex, 2);
  engine::LogCapture log;
  engine::SetLogToStderr(false);
  restore->InitLastScene();
  EXPECT_EQ(log.Count("设置的肤色id不对"), 1);
  EXPECT_EQ(Sk().FindSlot("face")->attachment->atlas(),
            eng->assets().LoadAtlas(game::face::AtlasPath(2)));
  EXPECT_TRUE(Near(SlotColor(Sk(), "body"), engine::Color::White()));
  // The headband comes with the tone, for example headband2 for tone 1, so the setup one must
  // remain when no tone is found.
  EXPECT_EQ(Shown(Sk(), "xoa_headband"), "headband0");
}

}  // namespace
