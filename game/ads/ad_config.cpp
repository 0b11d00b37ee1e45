/*
 * Fetches the ad settings in two steps and turns them into the control's fields. A coroutine
 * downloads a first document, reads its rows, adjusts two ad slots by counts kept in the
 * preferences, and then follows the address found in that document to a second, scrambled one. A
 * value of the wrong kind travels up as an empty optional or false and ends the fetch, while the
 * fields read before it keep their new values. Each control copies the shared settings when it is
 * built, so they have to be set before that.
 */
#include "game/ads/ad_config.hpp"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/web.hpp"

namespace game {
namespace {

using adconfig::ConfigDocument;
using Lookup = adconfig::ConfigDocument::Lookup;

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
AdControlSettings& Settings() {
  static AdControlSettings settings;
  return settings;
}

const char* Bool(bool b) {
  return b ? "True" : "False";
}

// The system language by its English name, the way the log has always named it.
std::string LanguageName() {
  static const std::pair<const char*, const char*> kNames[] = {
      {"en", "English"},    {"zh", "Chinese"},    {"ja", "Japanese"},  {"ko", "Korean"},
      {"de", "German"},     {"fr", "French"},     {"es", "Spanish"},   {"it", "Italian"},
      {"pt", "Portuguese"}, {"ru", "Russian"},    {"nl", "Dutch"},     {"sv", "Swedish"},
      {"pl", "Polish"},     {"tr", "Turkish"},    {"ar", "Arabic"},    {"th", "Thai"},
      {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"da", "Danish"},    {"fi", "Finnish"},
      {"no", "Norwegian"},  {"nb", "Norwegian"},  {"el", "Greek"},     {"he", "Hebrew"},
      {"hu", "Hungarian"},  {"cs", "Czech"},      {"uk", "Ukrainian"}, {"ro", "Romanian"},
  };
  std::string name = "Unknown";
  // SDL lists the locales in order of preference and only the first is looked up. No list, or a
  // code not in the table, leaves "Unknown". The list is one allocation, so one SDL_free releases
  // it with its strings.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      for (const auto& [code, english] : kNames)
        if (std::string_view(locales[0].language) == code) name = english;
    }
    SDL_free(locales);
  }
  return name;
}

}  // namespace

// Reaches only controls built afterwards; one that already exists keeps its own copy in settings_.
void SetAdControlSettings(const AdControlSettings& settings) {
  Settings() = settings;
}
const AdControlSettings& CurrentAdControlSettings() {
  return Settings();
}

AdControl::AdControl() : settings_(Settings()) {
  default_url = settings_.defaultUrl;
  PackageName = settings_.packageName;
  PackageVersion = settings_.packageVersion;
}

AdControl* AdControl::instance(const engine::World& world) {
  return world.services().Find<AdControl>();
}

void AdControl::Awake() {
  // The first control to wake becomes the world's instance. A later one leaves here unregistered,
  // and the comparison in Start then keeps it from fetching as well.
  if (instance(gameObject().world())) return;
  services().Provide(this);
  LOG(PackageName + ":version:" + settings_.appVersion + ":current language:" + LanguageName());
}

void AdControl::Start() {
  if (settings_.fetchOnStart && instance(gameObject().world()) == this) StartFetch();
}

// False means a fetch is still running. The flag is set and cleared in RequestServer, so another
// fetch can be asked for once the last has ended, whether it succeeded or not.
bool AdControl::StartFetch() {
  if (fetching_) return false;
  StartCoroutine(RequestServer());
  return true;
}

void AdControl::LOG(const std::string& msg) const {
  if (DEBUG) engine::Log(msg);
}

// A missing key and a wrong type are told apart: the first gives an empty string and the fetch
// goes on, the second gives no value and the caller must stop.
std::optional<std::string> AdControl::getValue(const ConfigDocument& data, const std::string& key) {
  std::string value;
  switch (data.Get(key, value)) {
    case Lookup::kFound:
      return value;
    case Lookup::kMissing:
      LOG("key:" + key + " was not found!");
      return std::string();
    case Lookup::kNotText:
      break;
  }
  LOG("Ad configuration: the value of " + key + " is not a text; the fetch stops here");
  return std::nullopt;
}

// A missing or empty value counts as 0. Text that is not wholly a number, like a value that is not
// text, gives nullopt and stops the fetch.
std::optional<float> AdControl::getFloat(const ConfigDocument& data, const std::string& key) {
  std::optional<std::string> text = getValue(data, key);
  if (!text) return std::nullopt;
  if (text->empty()) return 0.0f;
  std::optional<float> value = adconfig::ParseWholeFloat(*text);
  if (!value)
    LOG("Ad configuration: the value of " + key + " is not a number; the fetch stops here");
  return value;
}

// The key's own row wins over the shared default, even when it is present but empty. With both
// missing the result is an empty string, not nullopt, so the fetch goes on.
std::optional<std::string> AdControl::RowWithDefault(const ConfigDocument& data,
                                                     const std::string& defaultKey,
                                                     const std::string& key) {
  std::string fallbackRow, own;
  switch (data.Get(defaultKey, fallbackRow)) {
    case Lookup::kFound:
      LOG(defaultKey + ":" + fallbackRow);
      break;
    case Lookup::kMissing:
      LOG("key:" + defaultKey + " was not found!");
      break;
    case Lookup::kNotText:
      // Asks again only for the log line and the nullopt. A default of the wrong type stops the
      // fetch even if the key has a good row of its own.
      return getValue(data, defaultKey);  // logs and stops
  }
  switch (data.Get(key, own)) {
    case Lookup::kFound:
      LOG(key + ":" + own);
      return own;
    case Lookup::kMissing:
      LOG("key:" + key + " was not found!");
      return fallbackRow;
    case Lookup::kNotText:
      break;
  }
  return getValue(data, key);
}

// On an iPad a row under "ipad_" plus the key replaces the one found the usual way, and a missing
// one falls back to it. For "config.x" the tablet key is "ipad_config.x".
std::optional<std::string> AdControl::getAdConfig(const ConfigDocument& data,
                                                  const std::string& key) {
  std::optional<std::string> row = RowWithDefault(data, "adconfig", key);
  if (!row || !isIpad) return row;
  std::string tablet;
  switch (data.Get("ipad_" + key, tablet)) {
    case Lookup::kFound:
      LOG("ipad_" + key + ":" + tablet);
      return tablet;
    case Lookup::kMissing:
      LOG("key:ipad_" + key + " was not found!");
      return row;
    case Lookup::kNotText:
      break;
  }
  return getValue(data, "ipad_" + key);
}

std::optional<std::string> AdControl::getAdmobConfig(const ConfigDocument& data,
                                                     const std::string& key) {
  return RowWithDefault(data, "admob_config", "admob." + key);
}

std::optional<std::string> AdControl::getBannerConfig(const ConfigDocument& data,
                                                      const std::string& key) {
  return RowWithDefault(data, "banner_config", "banner." + key);
}

// Fields are assigned as they are read, with no rollback: if the "child." value is not text,
// isCommentOpen and onlineParam have already changed when this returns false.
bool AdControl::ReadConfig(const ConfigDocument& data) {
  const std::string K = Key();
  std::optional<std::string> v = getValue(data, K);
  if (!v) return false;
  isCommentOpen = *v == "1";
  if (!(v = getValue(data, "mode." + K))) return false;
  onlineParam = *v;
  if (!(v = getValue(data, "child." + K))) return false;
  isChildMode = *v == "1";
  if (!(v = getValue(data, "show." + K))) return false;
  isShowMode = *v == "1";
  if (!(v = getValue(data, "csj." + PackageName))) return false;
  csjIdArray = adconfig::SplitFields(*v, ',');
  // Ad unit ids stay out of the log unless asked for.
  LOG(settings_.debugLog
          ? "csjIds:" + *v
          : "csjIds: " + std::to_string(csjIdArray.size()) + " ids (debug log shows them)");

  std::optional<std::string> a = getAdConfig(data, "config." + K);
  if (!a) return false;
  // Only a row of exactly four fields replaces the slots. Any other, such as the empty row of a
  // missing key, leaves them as they were and is not an error.
  if (std::vector<std::string> fields = adconfig::SplitFields(*a, ','); fields.size() == 4)
    std::move(fields.begin(), fields.end(), ad_config.begin());
  LOG("adconfig:" + *a);

  // Both rows are fetched before either is taken apart, so a banner row of the wrong type stops
  // the fetch before the admob fields change.
  std::optional<std::string> b = getAdmobConfig(data, K);
  if (!b) return false;
  std::optional<std::string> c = getBannerConfig(data, K);
  if (!c) return false;
  if (std::vector<std::string> fields = adconfig::SplitFields(*b, ','); fields.size() == 3) {
    // The count is checked before anything is assigned, so a bad one leaves all three fields
    // alone. The row "1,3,0" sets admob_first to true, admob_time to 3 and fallback to false.
    std::optional<std::int32_t> count = adconfig::ParseWholeInt(fields[1]);
    if (!count) {
      LOG("Ad configuration: the count in admob." + K + " is not a number; the fetch stops here");
      return false;
    }
    admob_first = fields[0] == "1";
    admob_time = *count;
    fallback = fields[2] == "1";
  }
  // The same check for two fields, but by now the admob values are in place and stay so if this
  // count is bad.
  if (std::vector<std::string> fields = adconfig::SplitFields(*c, ','); fields.size() == 2) {
    std::optional<std::int32_t> count = adconfig::ParseWholeInt(fields[1]);
    if (!count) {
      LOG("Ad configuration: the count in banner." + K + " is not a number; the fetch stops here");
      return false;
    }
    admob_banner_first = fields[0] == "1";
    admob_banner_time = *count;
  }
  return true;
}

// Holds a slot at "0" until its stored count reaches the configured one. With admob_first set and
// admob_time 3, stored counts 0, 1 and 2 force slot 2 to "0", and 3 leaves the configured value.
// Needs ReadConfig to have run and a preference store in the services.
void AdControl::setAdmobTime() {
  engine::PreferenceStore& prefs = *services().prefs;
  const std::int32_t n = prefs.GetInt("admob_time", 0);
  if (admob_first && n < admob_time) ad_config[2] = "0";
  // Asked after the slot has been settled, and at most one step per fetch. Saturating matters: a
  // count that wrapped to a negative number would fall below admob_time again.
  if (showAdmobInter()) prefs.SetInt("admob_time", adconfig::SaturatingAdd(n, 1));
  const std::int32_t m = prefs.GetInt("admob_banner_time", 0);
  if (admob_banner_first && m < admob_banner_time) ad_config[1] = "0";
  // These are the counts as read, before this fetch adds to them.
  LOG("time:" + std::to_string(n) + " admob_first:" + Bool(admob_first) +
      "  banner_time:" + std::to_string(m) + "  admob_banner_first:" + Bool(admob_banner_first));
  if (showAdmobBanner()) prefs.SetInt("admob_banner_time", adconfig::SaturatingAdd(m, 1));
  prefs.Save();
}

std::optional<std::string> AdControl::decrypt(const std::string& ssoToken) {
  std::string why;
  std::optional<std::string> text = adconfig::Unscramble(ssoToken, settings_.unscrambleOffset,
                                                         settings_.maxScrambledPieces, &why);
  if (!text) LOG("Ad configuration: the second document can't be unscrambled (" + why + ")");
  return text;
}

// The id is stored before the rate is read, so a rate that is not a number leaves the new id
// beside the old rate. A missing rate is stored as 0.
bool AdControl::ReadSecondDocument(const std::string& scrambled) {
  std::optional<std::string> text = decrypt(scrambled);
  if (!text) return false;
  std::string why;
  std::optional<ConfigDocument> doc = ConfigDocument::Parse(*text, &why);
  if (!doc) {
    LOG("Ad configuration: the second document is " + why);
    return false;
  }
  LOG(settings_.debugLog ? *text : "Ad configuration: second document read (debug log shows it)");
  std::optional<std::string> id = getValue(*doc, otherAdmobBannerIdTag);
  if (!id) return false;
  otherBannerId = *id;
  std::optional<float> rate = getFloat(*doc, otherAdmobBannerRateTag);
  if (!rate) return false;
  otherBannerRate = *rate;
  LOG("Ad configuration: other banner rate " + std::to_string(otherBannerRate));
  return true;
}

// Returns null, with a log line, for an address it refuses. Https passes; plain http passes only
// to a loopback host and only when the settings allow it.
std::unique_ptr<engine::WebRequest> AdControl::BeginGet(const std::string& url,
                                                        const char* which) const {
  const engine::UrlParts parts = engine::ParseUrl(url);
  const bool allowed =
      parts.scheme == "https" || (parts.scheme == "http" && settings_.allowLoopbackHttp &&
                                  adconfig::IsLoopbackHost(parts.host));
  if (!allowed) {
    LOG(parts.scheme == "http" ? "Ad configuration: plain http refused: " + url
                               : "Ad configuration: not an https address: " + url);
    return nullptr;
  }
  // The callback holds this and the bare pointer which, so the request must not outlive the
  // control and the name must be a lasting string, as the two constants below are.
  auto request = std::make_unique<engine::WebRequest>([this, which](std::string_view line) {
    LOG(std::string("Ad configuration, ") + which + ": " + std::string(line));
  });
  engine::WebOptions options;
  options.maxBodyBytes = settings_.maxBodyBytes;
  // The scheme and host were checked for the first address only; a redirect to another origin
  // would get round that check.
  options.sameOriginRedirectsOnly = true;
  request->Start(url, settings_.timeoutSeconds, options);
  return request;
}

// Meant for a request that is done. The status failure is tested before the error text, so it
// stays silent even if it carries one. Of the successful answers only 200 counts: a 204 gives no
// document.
std::optional<std::string> AdControl::Answer(const engine::WebRequest& request,
                                             const char* which) const {
  // Another status ends the fetch without a word, as it always has.
  if (request.failure() == engine::WebFailure::kHttpStatus) return std::nullopt;
  if (!request.error().empty()) {
    LOG(std::string("Ad configuration, ") + which + ": " + request.error());
    return std::nullopt;
  }
  if (request.status() != 200) return std::nullopt;
  return request.body();
}

namespace {
// How failure lines name the two documents.
constexpr const char* kFirst = "the first document";
constexpr const char* kSecond = "the second document";
}  // namespace

// The requests and texts are locals of the coroutine and live across its waits, which is what lets
// the waiting lambdas capture them by reference.
engine::Routine AdControl::RequestServer() {
  fetching_ = true;
  // Cleared however the routine ends, also when its object goes first.
  struct Done {
    // A Ref and not a plain pointer, because the coroutine may be torn down after its control is
    // gone; the test in the destructor then skips the write.
    engine::Ref<AdControl> self;
    ~Done() {
      if (self) self->fetching_ = false;
    }
  } done{this};

  std::unique_ptr<engine::WebRequest> first = BeginGet(default_url, kFirst);
  if (!first) co_return;
  co_await engine::WaitUntil{[&] { return first->IsDone(); }};
  std::optional<std::string> body = Answer(*first, kFirst);
  // The body has been copied out, so the first request can be released before the second begins.
  first.reset();
  if (!body) co_return;
  std::string why;
  std::optional<ConfigDocument> data = ConfigDocument::Parse(*body, &why);
  if (!data) {
    LOG("Ad configuration: the document is " + why);
    co_return;
  }
  if (!ReadConfig(*data)) co_return;
  // Has to follow ReadConfig, whose limits and slots it works on, and come before the log line
  // that shows the final slots.
  setAdmobTime();
  LOG(std::string("comment_open:") + Bool(isCommentOpen) + ",child_mode:" + Bool(isChildMode) +
      ",ism:" + Bool(isShowMode) + ",param:" + onlineParam);
  LOG("Ad configuration: slots " + ad_config[0] + "," + ad_config[1] + "," + ad_config[2] + "," +
      ad_config[3] + " (splash, banner, interstitial, rewarded; 0 is the in-game network)");

  // A missing or empty address is a normal end: there is no second document for this package, and
  // what the first one set stands.
  std::optional<std::string> address = getValue(*data, PackageName);
  if (!address || address->empty()) co_return;
  std::unique_ptr<engine::WebRequest> second = BeginGet(*address, kSecond);
  if (!second) co_return;
  co_await engine::WaitUntil{[&] { return second->IsDone(); }};
  body = Answer(*second, kSecond);
  second.reset();
  // If the second download or its reading fails, the values from the first document stay in force.
  if (body) ReadSecondDocument(*body);
}

}  // namespace game
