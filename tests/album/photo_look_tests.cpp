// The look a photo carries: its text form, and wearing it (every value checked as the
// restore takes a stored one; locked options left out while ads are on).
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/dressup/look_wear.hpp"
#include "game/dressup/photo_look.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using game::photo::Checked;
using game::photo::CheckValue;
using game::photo::LookKind;
using game::photo::ParseLook;
using game::photo::PhotoLook;
using game::photo::Verdict;

// The whole list of pairs is compared, so order and spelling must both survive. Values stay text
// on the way: "2" comes back as "2", not as a number.
TEST(PhotoLook, TextRoundTrips) {
  PhotoLook look;
  look.values = {{"raceIndex", "2"}, {"hairType", "12"}, {"xoa_lip_up", "lip_up5"}};
  const std::string text = game::photo::FormatLook(look);
  // rfind with position 0 only matches at the start, so this pins the first two lines: version,
  // then kind, ahead of every value.
  EXPECT_EQ(text.rfind("version=1\nkind=princess\n", 0), 0u) << text;
  std::optional<PhotoLook> back = ParseLook(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kind, LookKind::kPrincess);
  EXPECT_EQ(back->values, look.values);
  look.kind = LookKind::kPony;
  EXPECT_EQ(ParseLook(game::photo::FormatLook(look))->kind, LookKind::kPony);
}

TEST(PhotoLook, MalformedTextIsRefusedWithAReason) {
  std::string many = "version=1\nkind=princess\n";
  // Adds 70 well-formed entries, which makes 72 lines with the two above. Only their number can be
  // the reason for the refusal.
  for (int i = 0; i < 70; ++i) many += "k" + std::to_string(i) + "=1\n";
  struct Case {
    const char* name;
    // A std::string and not a char pointer, because the nul case holds a zero byte in the middle.
    // Its explicit length of 31 keeps what follows that byte.
    std::string text;
    const char* why;
  } cases[] = {
      {"empty", "", "no version"},
      {"no version", "kind=princess\n", "no version"},
      {"another version", "version=2\nkind=princess\n", "of version \"2\""},
      {"no kind", "version=1\nraceIndex=2\n", "names no kind"},
      {"unknown kind", "version=1\nkind=dragon\n", "names no kind"},
      {"line without =", "version=1\nkind=princess\nraceIndex\n", "not key=value"},
      {"empty key", "version=1\nkind=princess\n=2\n", "not key=value"},
      {"control character", "version=1\nkind=princess\nraceIndex=2\r\n", "control character"},
      {"nul", std::string("version=1\nkind=princess\nra\0ce=2\n", 31), "control character"},
      {"too many lines", many, "more than"},
      {"too long", "version=1\nkind=princess\nx=" + std::string(5000, 'a'), "bytes long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(ParseLook(c.text, &why));
    // Matching a fragment of the reason shows that the intended check refused the text, not some
    // other one that happened to fail first.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

// Adds nothing to the fixture. The tests need its preference store and the world's services, which
// the checks and the wearing work on.
class WearTest : public chaintest::ChainTest {};

TEST_F(WearTest, EachValueIsCheckedAsTheRestoreTakesIt) {
  engine::PreferenceStore& store = prefs();
  // With ads on, the table expects dress 1 to be locked and dress 3 to pass, and this stored 0 is
  // what makes dress 3 pass.
  store.SetInt("dressBtn_3_lock", 0);  // unlocked for good
  // Most rows sit on an edge of a range or a lock: race 3 passes and 4 doesn't, hair 12 is free
  // and 13 locked. Numbers must be in their plain form, so "02", "07" and " 7" are bad values
  // although they could be read as numbers. Ranges differ by key: 0 is fine for wingId but not for
  // nowBagType, and faceIndex takes -1.
  struct Case {
    const char* key;
    const char* value;
    // Changes only the lock's answer: hairType 13 is kLocked with ads on and kOk with them off.
    bool adsOn;
    Verdict verdict;
  } cases[] = {
      {"raceIndex", "3", true, Verdict::kOk},
      {"raceIndex", "4", true, Verdict::kBadValue},
      {"raceIndex", "-1", true, Verdict::kBadValue},
      {"raceIndex", "02", true, Verdict::kBadValue},
      {"raceIndex", "two", true, Verdict::kBadValue},
      {"raceIndex", "99999999999", true, Verdict::kBadValue},
      {"faceIndex", "-1", true, Verdict::kOk},
      {"faceIndex", "0", true, Verdict::kOk},
      {"faceIndex", "999", true, Verdict::kBadValue},
      {"faceIndex", "-2", true, Verdict::kBadValue},
      {"isFairy", "0", true, Verdict::kOk},
      {"isFairy", "1", true, Verdict::kBadValue},
      {"hairType", "12", true, Verdict::kOk},
      {"hairType", "13", true, Verdict::kLocked},
      {"hairType", "13", false, Verdict::kOk},
      {"hairType", "36", true, Verdict::kBadValue},
      {"hairType", "../x", true, Verdict::kBadValue},
      {"hairType", "", true, Verdict::kBadValue},
      {"hairColor", "BR", true, Verdict::kOk},
      {"hairColor", "0", true, Verdict::kOk},
      {"hairColor", "Z", true, Verdict::kBadValue},
      {"dressId", "2", true, Verdict::kOk},
      {"dressId", "1", true, Verdict::kLocked},
      {"dressId", "3", true, Verdict::kOk},  // its lock key says unlocked
      {"dressId", "40", true, Verdict::kBadValue},
      {"dressId", "07", true, Verdict::kBadValue},
      {"dressId", " 7", true, Verdict::kBadValue},
      {"shoesId", "29", true, Verdict::kLocked},
      {"wingId", "0", true, Verdict::kOk},
      {"wingId", "1", true, Verdict::kOk},
      {"wingId", "2", true, Verdict::kLocked},
      {"wingId", "26", true, Verdict::kBadValue},
      {"nowBagType", "0", true, Verdict::kBadValue},
      {"nowBagType", "25", true, Verdict::kOk},
      {"nowGloveType", "4", true, Verdict::kLocked},
      {"nowBgType", "30", true, Verdict::kOk},
      {"nowBgType", "31", true, Verdict::kBadValue},
      {"xoa_lip_up", "lip_up4", true, Verdict::kOk},
      {"xoa_lip_up", "lip_up5", true, Verdict::kLocked},
      {"xoa_lip_up", "lip_up5", false, Verdict::kOk},
      {"xoa_lip_up", "nope", true, Verdict::kBadValue},
      {"xoa_lip_up", "", true, Verdict::kBadValue},
      {"xoa_pink", "nope", true, Verdict::kBadValue},
      {"admob_time", "5", true, Verdict::kNotALookKey},
      {"dressBtn_1_lock", "0", true, Verdict::kNotALookKey},  // a photo can't unlock anything
      {"bgmKey", "1", true, Verdict::kNotALookKey},
  };
  for (const Case& c : cases) {
    // The rows have no name, so key, value and ads state together tell which one failed.
    SCOPED_TRACE(std::string(c.key) + " = \"" + c.value + "\"" + (c.adsOn ? " ads on" : ""));
    Checked r = CheckValue(c.key, c.value, c.adsOn, world().services());
    EXPECT_EQ(r.verdict, c.verdict) << r.why;
  }
}

// Three fates for a key: a good value is written, a refused one leaves the store as it was, and a
// look key the photo doesn't have is removed. Keys that don't belong to a look are left alone.
TEST_F(WearTest, WearingWritesWhatPassesClearsWhatTheLookHadNotAndKeepsTheRest) {
  engine::PreferenceStore& store = prefs();
  store.SetString("dressId", "5");
  store.SetString("xoa_lenL", "lenL3");  // the photo's look had no lens: it goes
  store.SetInt("isFairy", 0);            // nor the fairy flag
  store.SetInt("admob_time", 7);         // not a look key: never touched
  // Keeps hair 13 locked, so the photo's hairType is refused. The lock itself must still be 1
  // afterwards.
  store.SetInt("hairBtn_13_lock", 1);
  PhotoLook look;
  // Seven pairs, of which three pass. Refused are dressId 99 (range), hairType 13 (lock), bgmKey
  // (not a look key) and the second raceIndex.
  look.values = {{"raceIndex", "2"}, {"dressId", "99"},  {"hairType", "13"}, {"nowBgType", "4"},
                 {"bgmKey", "0"},    {"raceIndex", "1"}, {"hairColor", "BR"}};
  engine::LogCapture log;
  // Four refusals are expected and logged, so stderr is muted for the call. The capture still
  // receives the lines, which are checked below.
  engine::SetLogToStderr(false);
  game::photo::WearReport r = game::photo::WearLook(look, world().services(), true);
  engine::SetLogToStderr(true);
  // The first raceIndex wins; the later "1" is refused and doesn't overwrite it.
  EXPECT_EQ(store.GetInt("raceIndex"), 2);
  EXPECT_EQ(store.GetString("nowBgType"), "4");
  EXPECT_EQ(store.GetString("hairColor"), "BR");
  EXPECT_EQ(store.GetString("dressId"), "5");  // out of range: the stored dress stays
  EXPECT_FALSE(store.HasKey("hairType"));      // locked: left out (and absent before)
  EXPECT_FALSE(store.HasKey("xoa_lenL"));
  EXPECT_FALSE(store.HasKey("isFairy"));
  EXPECT_FALSE(store.HasKey("bgmKey"));
  EXPECT_EQ(store.GetInt("admob_time"), 7);
  EXPECT_EQ(store.GetInt("hairBtn_13_lock"), 1);
  // Exact comparison, in the order the look lists them. A key that was only cleared, such as
  // xoa_lenL, doesn't count as written.
  EXPECT_EQ(r.written, (std::vector<std::string>{"raceIndex", "nowBgType", "hairColor"}));
  EXPECT_EQ(r.refused.size(), 4u);
  EXPECT_TRUE(log.Contains("\"dressId\" = \"99\" is not a number from 0 to 39; left out"));
  EXPECT_TRUE(log.Contains("\"hairType\" = \"13\" is locked while ads are on; left out"));
  EXPECT_TRUE(log.Contains("\"bgmKey\" = \"0\" is not a key of the look; left out"));
  EXPECT_TRUE(log.Contains("\"raceIndex\" = \"1\" comes twice"));

  // A pony's look writes nothing into the princess's record.
  look.kind = LookKind::kPony;
  // Ads are off here, so no lock can account for the empty list; the pony kind alone must stop the
  // writing.
  EXPECT_TRUE(game::photo::WearLook(look, world().services(), false).written.empty());
  EXPECT_EQ(store.GetInt("raceIndex"), 2);
}

// Integers and strings both come out as text, and keys that aren't set give no pair at all. A
// stored isFairy of 0 is still carried, since having the key is what counts, and admob_time is
// left out.
TEST_F(WearTest, TheStoresLookReadsBackAsItWas) {
  engine::PreferenceStore& store = prefs();
  store.SetInt("raceIndex", 3);
  store.SetInt("faceIndex", -1);
  store.SetString("dressId", "12");
  store.SetInt("isFairy", 0);
  store.SetInt("admob_time", 3);
  PhotoLook look = game::photo::PrincessLook(store);
  EXPECT_EQ(look.values,
            (std::vector<std::pair<std::string, std::string>>{
                {"raceIndex", "3"}, {"faceIndex", "-1"}, {"dressId", "12"}, {"isFairy", "0"}}));
}

}  // namespace
