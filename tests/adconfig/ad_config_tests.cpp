// The remote ad configuration: its documents, counters, addresses and log lines.
#include <climits>
#include <functional>

#include "ad_config_fixture.hpp"
#include "game/ads/ad_manager.hpp"

namespace {

using adconfigtest::AdConfigTest;
using adconfigtest::K;
using adconfigtest::kPackage;
using adconfigtest::Scramble;
using game::AdControl;

// A document with every key; `second` is the address of the second document.
std::string FullDocument(const std::string& second) {
  // Each inner pair begins with a string, so the json library builds an object here and not an
  // array. Rows with K in the key differ from the defaults beside them, as "config" 1,0,1,0 does
  // from "adconfig" 0,0,0,0, which lets a test see which row was used. An empty `second` ends the
  // fetch after this document.
  nlohmann::json doc = {
      {K, "1"},
      {"mode." + K, "night"},
      {"child." + K, "1"},
      {"show." + K, "0"},
      {"csj." + kPackage, "id-a,id-b"},
      {"adconfig", "0,0,0,0"},
      {"config." + K, "1,0,1,0"},
      {"admob_config", "0,1,0"},
      {"admob." + K, "1,3,1"},
      {"banner_config", "0,1"},
      {"banner." + K, "1,2"},
      {kPackage, second},
  };
  return doc.dump();
}

// Builds the text that breaks the piece limit. 16385 times "40%" is 49155 bytes, below the body
// limit of 65536, so the piece count has to refuse it and not the size.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Tests scramble this text before serving it, except where the missing scramble is the case
// itself. "param7" ends up in otherBannerId and "param9", a number written as a text, in
// otherBannerRate.
const std::string kSecond = R"({"param7":"banner-7","param9":"0.25"})";

TEST_F(AdConfigTest, BuiltInValuesAreSettingsWithTheSameValues) {
  const game::AdControlSettings d;
  EXPECT_EQ(d.packageName, "com.mossfern.quillmoth");
  EXPECT_EQ(d.packageVersion, "35");
  // With start position 0, rfind can match at the front only, so this tests the prefix.
  EXPECT_EQ(d.defaultUrl.rfind("https://", 0), 0u);
  EXPECT_NE(d.defaultUrl.find("/app/ios_url.json"), std::string::npos);
  // The offset is added to each piece, so it must be below zero to undo a scramble that adds: 130
  // with an offset of -7 gives 123, the opening brace.
  EXPECT_LT(d.unscrambleOffset, 0);
  EXPECT_FALSE(d.debugLog);
  EXPECT_FALSE(d.allowLoopbackHttp);
  EXPECT_FALSE(d.fetchOnStart);
  EXPECT_EQ(d.timeoutSeconds, 10);
  EXPECT_EQ(d.maxBodyBytes, 64u * 1024);
  // No fetch runs in this test, so the fields below still hold their starting values. DEBUG is
  // true although settings.debugLog is false: the two are separate switches.
  AdControl* c = MakeControl();
  EXPECT_TRUE(c->DEBUG);
  EXPECT_EQ(c->PackageName, "com.mossfern.quillmoth");
  EXPECT_EQ(c->PackageVersion, "35");
  EXPECT_EQ(c->ad_config, (std::array<std::string, 4>{"0", "0", "0", "0"}));
  EXPECT_EQ(c->admob_time, 1);
  EXPECT_EQ(c->admob_banner_time, 1);
  EXPECT_TRUE(c->isAdOpen());
}

TEST_F(AdConfigTest, TheHubAttachesOneThatNamesTheAppOnce) {
  {
    engine::World::BuildScope scope(world());
    world().CreateObject("AdManager")->AddComponent<game::AdManager>();
  }
  AdControl* first = world().Find("AdManager")->GetComponent<AdControl>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AdControl::instance(world()), first);
  // A second control must neither take over instance() nor log the app's name again, so the line
  // is counted after both exist.
  MakeControl("Other");
  EXPECT_EQ(AdControl::instance(world()), first);
  EXPECT_EQ(log.Count("com.mossfern.quillmoth:version:1.0:current language:"), 1);
  // Nothing starts the fetch by itself.
  Frames(3);
  EXPECT_FALSE(first->fetching());
  EXPECT_EQ(server.Hits("/first"), 0);
}

TEST_F(AdConfigTest, AGoodFetchDerivesEverythingAndLogsEachStep) {
  // The inner Serve has to run first: it registers /second and returns the address that
  // FullDocument writes into the first document.
  Serve("/first", FullDocument(Serve("/second", Scramble(kSecond))));
  AdControl* c = MakeControl();
  Fetch(c);
  const std::vector<std::string> expected = {
      "csjIds: 2 ids (debug log shows them)",
      "adconfig:0,0,0,0",
      "config." + K + ":1,0,1,0",
      "adconfig:1,0,1,0",
      "admob_config:0,1,0",
      "admob." + K + ":1,3,1",
      "banner_config:0,1",
      "banner." + K + ":1,2",
      "time:0 admob_first:True  banner_time:0  admob_banner_first:True",
      "comment_open:True,child_mode:True,ism:False,param:night",
      "Ad configuration: slots 1,0,0,0 (splash, banner, interstitial, rewarded; 0 is the "
      "in-game network)",
      "Ad configuration: second document read (debug log shows it)",
      "Ad configuration: other banner rate 0.250000",
  };
  // The whole tail of the log is compared, so an extra line, a missing one or another order fails
  // too. The row reads 1,0,1,0 once the K row has replaced the default. It becomes 1,0,0,0 because
  // admob_first is set and the stored count, 0, is still below the limit of 3.
  EXPECT_EQ(LinesFrom("csjIds"), expected);
  EXPECT_TRUE(c->isCommentOpen);
  EXPECT_TRUE(c->isChildMode);
  EXPECT_FALSE(c->isShowMode);
  EXPECT_EQ(c->onlineParam, "night");
  EXPECT_EQ(c->csjIdArray, (std::vector<std::string>{"id-a", "id-b"}));
  // Slot 2 forced to the in-game network for the first three fetches.
  EXPECT_EQ(c->ad_config, (std::array<std::string, 4>{"1", "0", "0", "0"}));
  EXPECT_TRUE(c->admob_first);
  EXPECT_EQ(c->admob_time, 3);
  EXPECT_TRUE(c->fallback);
  EXPECT_TRUE(c->admob_banner_first);
  EXPECT_EQ(c->admob_banner_time, 2);
  // The stored "admob_time" counts fetches, while the member admob_time is the limit read from the
  // document: here 1 against 3. The default of -1 keeps a key that was never written apart from a
  // count of 0.
  EXPECT_EQ(eng->prefs().GetInt("admob_time", -1), 1);
  EXPECT_EQ(eng->prefs().GetInt("admob_banner_time", -1), 1);
  EXPECT_FALSE(eng->prefs().IsDirty()) << "the counters are saved at once";
  EXPECT_EQ(c->otherBannerId, "banner-7");
  EXPECT_FLOAT_EQ(c->otherBannerRate, 0.25f);
  EXPECT_TRUE(c->showAdmobBanner());
  EXPECT_TRUE(c->showAdmobInter());
  EXPECT_TRUE(c->showSplash());
}

TEST_F(AdConfigTest, TheDebugSettingLogsIdsAndTheSecondDocument) {
  // Must be set before MakeControl, which hands the settings over. With it on, the csjIds line
  // shows the ids themselves in place of their number.
  settings.debugLog = true;
  Serve("/first", FullDocument(Serve("/second", Scramble(kSecond))));
  AdControl* c = MakeControl();
  Fetch(c);
  EXPECT_TRUE(log.Contains("csjIds:id-a,id-b"));
  EXPECT_TRUE(log.Contains(kSecond));
}

TEST_F(AdConfigTest, WithoutTheDebugSettingNoIdReachesTheLog) {
  Serve("/first", FullDocument(Serve("/second", Scramble(kSecond))));
  Fetch(MakeControl());
  // Searches the complete log and not just the fetch's part of it. "id-a" comes from the first
  // document and "banner-7" from the second, so both readers are covered.
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("id-a"), std::string::npos) << line;
    EXPECT_EQ(line.find("banner-7"), std::string::npos) << line;
  }
}

// One first document and what it must lead to. `counted` depends on two things: the document was
// read through without a bad value, and slot 2 of ad_config ended as "0". That is why "{}" counts,
// with its built-in zeros, while a default row of 1,1,1,1 does not, although nothing in it is
// wrong.
struct DocCase {
  const char* name;
  std::string body;
  std::vector<std::string> logged;  // each must appear
  bool counted;                     // whether "admob_time" was raised
  std::function<void(const AdControl&)> check;
};

TEST_F(AdConfigTest, DocumentsMissingKeysWrongTypesAndBadNumbers) {
  const std::array<std::string, 4> zeros{"0", "0", "0", "0"};
  const DocCase cases[] = {
      {"empty object",
       "{}",
       {"key:" + K + " was not found!", "key:adconfig was not found!",
        "key:config." + K + " was not found!", "adconfig:", "key:admob_config was not found!",
        "key:admob." + K + " was not found!", "key:banner." + K + " was not found!",
        "key:" + kPackage + " was not found!"},
       true,
       [&](const AdControl& c) {
         EXPECT_EQ(c.ad_config, zeros);
         // A missing id list is split as an empty text, which yields one empty field and not an
         // empty array.
         EXPECT_EQ(c.csjIdArray, std::vector<std::string>{""});
       }},
      {"only the default row",
       R"({"adconfig":"1,1,1,1"})",
       {"adconfig:1,1,1,1"},
       false,
       [](const AdControl& c) {
         EXPECT_EQ(c.ad_config, (std::array<std::string, 4>{"1", "1", "1", "1"}));
       }},
      {"own row with three fields",
       nlohmann::json{{"config." + K, "1,1,1"}}.dump(),
       {"adconfig:1,1,1"},
       true,
       [&](const AdControl& c) { EXPECT_EQ(c.ad_config, zeros); }},
      {"admob row with two fields",
       nlohmann::json{{"admob." + K, "1,3"}}.dump(),
       {},
       true,
       [](const AdControl& c) {
         // The row needs its third field. With two it is passed over as a whole: neither the
         // leading 1 nor the 3 is taken, and the fetch goes on to count.
         EXPECT_FALSE(c.admob_first);
         EXPECT_EQ(c.admob_time, 1);
       }},
      {"a number where a text is read",
       nlohmann::json{{K, 1}}.dump(),
       {"the value of " + K + " is not a text; the fetch stops here"},
       false,
       [](const AdControl& c) { EXPECT_FALSE(c.isCommentOpen); }},
      {"a wrong type after some values",
       nlohmann::json{{K, "1"}, {"mode." + K, "m"}, {"child." + K, true}}.dump(),
       {"the value of child." + K + " is not a text"},
       false,
       [](const AdControl& c) {
         EXPECT_TRUE(c.isCommentOpen);  // what was read before stays
         EXPECT_EQ(c.onlineParam, "m");
         EXPECT_FALSE(c.isChildMode);
       }},
      {"a wrong type in a default row",
       nlohmann::json{{"banner_config", nlohmann::json::array()}}.dump(),
       {"the value of banner_config is not a text"},
       false,
       nullptr},
      {"a count that is not a whole number",
       nlohmann::json{{"admob." + K, "1,3abc,1"}}.dump(),
       {"the count in admob." + K + " is not a number; the fetch stops here"},
       false,
       [](const AdControl& c) {
         // Nothing of a row with a bad count is kept, not even the valid 1 in front of it, so both
         // members hold their starting values.
         EXPECT_EQ(c.admob_time, 1);
         EXPECT_FALSE(c.admob_first);
       }},
      {"a banner count that is not a number",
       nlohmann::json{{"banner." + K, "1, 2"}}.dump(),
       {"the count in banner." + K + " is not a number"},
       false,
       nullptr},
      {"not JSON",
       "<html>down for maintenance</html>",
       {"the document is not JSON"},
       false,
       nullptr},
      {"not an object", "[\"0,0,0,0\"]", {"the document is not a JSON object"}, false, nullptr},
      {"an empty body", "", {"the document is not JSON"}, false, nullptr},
  };
  for (const DocCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored counters outlive a control, so they are wiped here; otherwise HasKey below could
    // report an earlier case.
    eng->prefs().DeleteAll();
    log.Clear();
    server.Route("/first", {"200 OK", c.body, "", 0});
    AdControl* control = MakeControl();
    Fetch(control);
    for (const std::string& line : c.logged)
      EXPECT_TRUE(log.Contains(line)) << "missing log line: " << line;
    EXPECT_EQ(eng->prefs().HasKey("admob_time"), c.counted);
    // Cases that give nullptr have an empty function, which would throw if called.
    if (c.check) c.check(*control);
    world().Destroy(&control->gameObject());
    Frames(1);
  }
}

TEST_F(AdConfigTest, ServerAnswersThatEndTheFetch) {
  const std::string good = FullDocument("");
  // This answer and the 201 below carry the good document, so it is the status alone that keeps it
  // from being read. Both end the fetch without a log line.
  server.Route("/missing", {"404 Not Found", good, "", 0});
  server.Route("/created", {"201 Created", good, "", 0});
  // One byte over the limit of 65536, the smallest body that has to be refused.
  server.Route("/big", {"200 OK", std::string(64 * 1024 + 1, ' '), "", 0});
  server.Route("/slow", {"200 OK", good, "", 3000});
  server.Route("/to-good", {"302 Found", "", "Location: /good\r\n", 0});
  // Refused because the host is spelled differently, even though both names mean the local
  // machine. The https redirect below changes the scheme instead. The relative one in /to-good
  // stays on the same server and is followed.
  server.Route("/to-other-host",
               {"302 Found", "", "Location: http://localhost:{port}/good\r\n", 0});
  server.Route("/to-https", {"302 Found", "", "Location: https://127.0.0.1:{port}/good\r\n", 0});
  server.Route("/good", {"200 OK", good, "", 0});
  const struct {
    const char* path;
    const char* logged;  // empty: ends without a word
    bool read;           // the document was read
  } cases[] = {
      {"/good", "", true},
      {"/to-good", "", true},
      {"/missing", "", false},
      {"/created", "", false},
      {"/big", "Ad configuration, the first document: response body over 65536 bytes", false},
      {"/slow", "Ad configuration, the first document: timed out after 0.4 s", false},
      {"/to-other-host",
       "Ad configuration, the first document: redirect to another scheme, host or port refused",
       false},
      {"/to-https",
       "Ad configuration, the first document: redirect to another scheme, host or port refused",
       false},
      {"/garbage-status",
       "Ad configuration, the first document: the server's answer is not HTTP: ", false},
  };
  // Holds for the whole table: /slow has to run into it, and the other paths have to be answered
  // within it.
  settings.timeoutSeconds = 0.4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    eng->prefs().DeleteAll();
    settings.defaultUrl = server.Url(c.path);
    AdControl* control = MakeControl();
    // Cleared after the control is made, since making one can log the app's name and the checks
    // below count lines exactly.
    log.Clear();
    Fetch(control);
    EXPECT_EQ(log.Contains("comment_open:"), c.read);
    EXPECT_EQ(eng->prefs().HasKey("admob_time"), c.read);
    // Three outcomes: a case with a reason logs that one line, a silent failure logs nothing, and
    // a document that was read logs many lines, which are not compared here. The reason is matched
    // as a prefix because the message for /garbage-status goes on with details.
    if (c.logged[0]) {
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].rfind(c.logged, 0), 0u) << log.lines()[0];
    } else if (!c.read) {
      EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
    world().Destroy(&control->gameObject());
    Frames(1);
  }
}

TEST_F(AdConfigTest, PlainHttpIsRefusedUnlessLoopbackIsAllowed) {
  const std::string good = FullDocument("");
  Serve("/first", good);
  const struct {
    std::string url;
    bool allowLoopback;
    const char* logged;
  } cases[] = {
      {server.Url("/first"), false, "Ad configuration: plain http refused: "},
      {"http://example.com/app/ios_url.json", true, "Ad configuration: plain http refused: "},
      {"http://127.0.0.1.example.com/x", true, "Ad configuration: plain http refused: "},
      {"ftp://127.0.0.1/x", true, "Ad configuration: not an https address: "},
      {"file:///etc/passwd", true, "Ad configuration: not an https address: "},
      {"not an address", true, "Ad configuration: not an https address: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    settings.defaultUrl = c.url;
    settings.allowLoopbackHttp = c.allowLoopback;
    AdControl* control = MakeControl();
    log.Clear();
    Fetch(control);
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged + c.url});
    world().Destroy(&control->gameObject());
    Frames(1);
  }
  // The first case points at the running server with a good document behind it, so zero hits prove
  // that the address was refused before a request went out.
  EXPECT_EQ(server.Hits("/first"), 0);
}

TEST_F(AdConfigTest, AnHttpsAddressThatDoesNotSpeakTlsFailsWithItsReason) {
  Serve("/first", FullDocument(""));
  // The server speaks plain http on this port, so the TLS handshake can't succeed. The reason's
  // wording is left open below; it just has to be a single line that isn't empty.
  settings.defaultUrl = "https://127.0.0.1:" + std::to_string(server.port()) + "/first";
  AdControl* control = MakeControl();
  log.Clear();
  Fetch(control);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(log.lines()[0].empty());
  EXPECT_FALSE(eng->prefs().HasKey("admob_time"));
}

// One second document and the state after it. An empty `logged` asks for no particular line; it
// does not demand a silent log. An empty bannerId and a rate of 0 mean that the value was not
// taken.
struct SecondCase {
  const char* name;
  std::string address;  // empty: served at /second with `status` and `body`
  const char* status;
  std::string body;
  std::vector<std::string> logged;
  std::string bannerId;
  float rate;
};

TEST_F(AdConfigTest, SecondDocuments) {
  // param7 is read before param9: a bad rate leaves the id "b" in place, while a bad id stops the
  // fetch before the valid rate "1" is reached. Text without a percent sign has no complete piece
  // and unscrambles to an empty text, so it is reported as not JSON. The same happens to the
  // document sent unscrambled.
  const SecondCase cases[] = {
      {"good", "", "200 OK", Scramble(kSecond), {}, "banner-7", 0.25f},
      {"missing keys",
       "",
       "200 OK",
       Scramble("{}"),
       {"key:param7 was not found!", "key:param9 was not found!"},
       "",
       0},
      {"a rate that is not a whole number",
       "",
       "200 OK",
       Scramble(R"({"param7":"b","param9":"3abc"})"),
       {"the value of param9 is not a number; the fetch stops here"},
       "b",
       0},
      {"an id that is not a text",
       "",
       "200 OK",
       Scramble(R"({"param7":7,"param9":"1"})"),
       {"the value of param7 is not a text"},
       "",
       0},
      {"a piece that is not a number",
       "",
       "200 OK",
       "130%41%x%",
       {"the second document can't be unscrambled (piece 3 is not a number)"},
       "",
       0},
      {"a value outside the character range",
       "",
       "200 OK",
       "130%1%",
       {"the second document can't be unscrambled (piece 2 is outside the character range)"},
       "",
       0},
      {"too many pieces",
       "",
       "200 OK",
       Repeat("40%", 16385),
       {"the second document can't be unscrambled (more than 16384 pieces)"},
       "",
       0},
      {"no percent sign", "", "200 OK", "plain text", {"the second document is not JSON"}, "", 0},
      {"sent unscrambled", "", "200 OK", kSecond, {"the second document is not JSON"}, "", 0},
      {"404", "", "404 Not Found", Scramble(kSecond), {}, "", 0},
      {"plain http elsewhere",
       "http://example.com/second",
       "",
       "",
       {"Ad configuration: plain http refused: http://example.com/second"},
       "",
       0},
      {"an answer that is not HTTP",
       "garbage-status",
       "",
       "",
       {"Ad configuration, the second document: the server's answer is not HTTP: "},
       "",
       0},
  };
  for (const SecondCase& c : cases) {
    SCOPED_TRACE(c.name);
    eng->prefs().DeleteAll();
    // Also set for cases whose address lies elsewhere. Their empty status is not sent, because the
    // first document doesn't lead to /second then.
    server.Route("/second", {c.status, c.body, "", 0});
    // The server's address is known only at run time, so the table uses the word "garbage-status"
    // as a mark that is turned into a real address here.
    const std::string address = c.address.empty()               ? server.Url("/second")
                                : c.address == "garbage-status" ? server.Url("/garbage-status")
                                                                : c.address;
    Serve("/first", FullDocument(address));
    AdControl* control = MakeControl();
    log.Clear();
    Fetch(control);
    // The first document is in, with its counters, whatever the second one does.
    EXPECT_TRUE(log.Contains("comment_open:True"));
    EXPECT_EQ(eng->prefs().GetInt("admob_time"), 1);
    for (const std::string& line : c.logged)
      EXPECT_TRUE(log.Contains(line)) << "missing log line: " << line;
    EXPECT_EQ(control->otherBannerId, c.bannerId);
    EXPECT_FLOAT_EQ(control->otherBannerRate, c.rate);
    world().Destroy(&control->gameObject());
    Frames(1);
  }
}

TEST_F(AdConfigTest, AnEmptySecondAddressSkipsTheSecondDocument) {
  // Served although it must not be asked for, so that a fetch of it would show up as a hit.
  Serve("/second", Scramble(kSecond));
  Serve("/first", FullDocument(""));
  AdControl* control = MakeControl();
  Fetch(control);
  EXPECT_EQ(server.Hits("/second"), 0);
  EXPECT_EQ(control->otherBannerId, "");
  // The key is there with an empty value, which is different from a missing key and is not
  // reported.
  EXPECT_FALSE(log.Contains("was not found"));
}

TEST_F(AdConfigTest, StartCountersAcrossRuns) {
  // The interstitial slot is another source in the document; the first three fetches force it
  // to the in-game network, the banner's first two.
  Serve("/first",
        nlohmann::json{{"config." + K, "1,1,1,1"}, {"admob." + K, "1,3,0"}, {"banner." + K, "1,2"}}
            .dump());
  // The time line shows the counts before they are raised, the two numbers those after. In the
  // third run the banner count is 2, no longer below its limit of 2, so slot 1 keeps the
  // document's "1" and the count stays. The interstitial follows in the fourth run, at 3.
  const struct {
    const char* inter;
    const char* banner;
    int interCount, bannerCount;
    const char* timeLine;
  } runs[] = {
      {"0", "0", 1, 1, "time:0 admob_first:True  banner_time:0  admob_banner_first:True"},
      {"0", "0", 2, 2, "time:1 admob_first:True  banner_time:1  admob_banner_first:True"},
      {"0", "1", 3, 2, "time:2 admob_first:True  banner_time:2  admob_banner_first:True"},
      {"1", "1", 3, 2, "time:3 admob_first:True  banner_time:2  admob_banner_first:True"},
  };
  // The rows build on each other: the stored counters are not wiped between runs, so the order
  // matters.
  for (const auto& run : runs) {
    SCOPED_TRACE(run.timeLine);
    log.Clear();
    AdControl* control = MakeControl();
    Fetch(control);
    EXPECT_EQ(control->ad_config[2], run.inter);
    EXPECT_EQ(control->ad_config[1], run.banner);
    EXPECT_TRUE(log.Contains(run.timeLine));
    // A new run of the program reads the counters from the file.
    eng.reset();
    // The old engine is gone by now, so the counts checked below can come only from what was
    // saved. `control` must not be used after this point.
    StartEngine();
    EXPECT_EQ(eng->prefs().GetInt("admob_time"), run.interCount);
    EXPECT_EQ(eng->prefs().GetInt("admob_banner_time"), run.bannerCount);
  }
}

TEST_F(AdConfigTest, CountersHoldAtTheirLimit) {
  eng->prefs().SetInt("admob_time", INT_MAX);
  // One below the limit: the first fetch takes it to INT_MAX and the second has to leave it there,
  // where a plain addition would overflow. "{}" leaves the slots at "0", so both counters are due
  // to be raised.
  eng->prefs().SetInt("admob_banner_time", INT_MAX - 1);
  Serve("/first", "{}");
  Fetch(MakeControl());
  EXPECT_EQ(eng->prefs().GetInt("admob_time"), INT_MAX);
  EXPECT_EQ(eng->prefs().GetInt("admob_banner_time"), INT_MAX);
  log.Clear();
  Fetch(MakeControl("Again"));
  EXPECT_EQ(eng->prefs().GetInt("admob_banner_time"), INT_MAX);
}

TEST_F(AdConfigTest, OneFetchAtATimeAndNoneAfterTheObjectWent) {
  // The answer is held back so that the first fetch is still under way when the second StartFetch
  // is refused and the object is destroyed.
  server.Route("/first", {"200 OK", "{}", "", 300});
  AdControl* control = MakeControl();
  Frames(1);
  EXPECT_TRUE(control->StartFetch());
  EXPECT_FALSE(control->StartFetch());
  Frames(2);
  world().Destroy(&control->gameObject());
  Frames(1);
  // The request is dropped with its routine; nothing is counted later.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  // The wait was longer than the server's delay, so an answer still in use would be handled in
  // these frames, and "{}" would then raise the counter.
  Frames(3);
  EXPECT_FALSE(eng->prefs().HasKey("admob_time"));
}

TEST_F(AdConfigTest, TheLaunchSettingStartsTheFetch) {
  settings.fetchOnStart = true;
  Serve("/first", FullDocument(""));
  AdControl* control = MakeControl();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // fetching() is false before the fetch starts as well as after it ends, so the loop also waits
  // for the server's first hit. The time limit keeps a fetch that never starts from hanging the
  // test.
  do {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while ((control->fetching() || server.Hits("/first") == 0) &&
           std::chrono::steady_clock::now() < end);
  EXPECT_EQ(server.Hits("/first"), 1);
  EXPECT_TRUE(log.Contains("comment_open:True"));
}

}  // namespace
