#pragma once
// The remote ad configuration: the hub attaches it to its own object when it wakes. It names
// the app in the log, and offers a fetch of the configuration document that derives the ad
// source of each slot (splash, banner, interstitial, rewarded), a few switches, and two start
// counters kept in the preference store; the document may link a second, scrambled document
// with a banner id and rate. Nothing in the game starts the fetch or reads what it derives;
// the command line can start it (--fetch-ad-config).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "game/ads/ad_config_document.hpp"

namespace engine {
class WebRequest;
}

namespace game {

struct AdControlSettings {
  std::string defaultUrl = "https://config.mossfern.example/app/ios_url.json";
  std::string packageName = "com.mossfern.quillmoth";
  std::string packageVersion = "35";
  std::string appVersion = "1.0";
  int unscrambleOffset = -7;  // shared with the configuration server
  // Logs the unscrambled second document and the ad ids (off: they stay out of the log).
  bool debugLog = false;
  // Plain http to a loopback address (a local test server); any other http is refused.
  bool allowLoopbackHttp = false;
  double timeoutSeconds = 10;
  std::size_t maxBodyBytes = 64 * 1024;
  std::size_t maxScrambledPieces = 16384;
  // Starts the fetch when the component starts (from the command line).
  bool fetchOnStart = false;
};

// The settings that AdControl components take when they are made; the program sets them
// from its command line before the first scene.
void SetAdControlSettings(const AdControlSettings& settings);
const AdControlSettings& CurrentAdControlSettings();

class AdControl : public engine::Behaviour<AdControl> {
 public:
  AdControl();
  // The first configuration that woke in `world`, or null.
  static AdControl* instance(const engine::World& world);

  bool DEBUG = true;  // LOG writes to the engine's log while set
  std::string default_url;
  std::string PackageName;
  std::string PackageVersion;
  bool isCommentOpen = false;
  bool isChildMode = false;
  bool isShowMode = false;
  // Slot 0 splash, 1 banner, 2 interstitial, 3 rewarded; "0" picks the in-game ad network.
  std::array<std::string, 4> ad_config{"0", "0", "0", "0"};
  std::vector<std::string> csjIdArray;
  bool fallback = false;
  bool admob_first = false;
  bool admob_banner_first = false;
  std::int32_t admob_time = 1;
  std::int32_t admob_banner_time = 1;
  std::string onlineParam;
  bool isIpad = false;
  static constexpr const char* otherAdmobBannerIdTag = "param7";
  static constexpr const char* otherAdmobBannerRateTag = "param9";
  std::string otherBannerId;
  float otherBannerRate = 0;

  bool showSplash() const { return ad_config[0] != "0"; }
  bool showAdmobBanner() const { return ad_config[1] == "0"; }
  bool showAdmobInter() const { return ad_config[2] == "0"; }
  bool showAdmobReward() const { return ad_config[3] == "0"; }
  bool isAdOpen() const { return true; }

  // Starts the fetch routine unless it is running; false when it is.
  bool StartFetch();
  bool fetching() const { return fetching_; }

  // The fetch routine's steps on text already downloaded, for tests and fuzzing: the reading
  // of the first document (up to the counters) and of the second. False when the text stops
  // the fetch (logged); what was set before that stays.
  bool ReadConfig(const adconfig::ConfigDocument& data);
  bool ReadSecondDocument(const std::string& scrambled);
  const AdControlSettings& settings() const { return settings_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine RequestServer();
  void LOG(const std::string& msg) const;
  // Nothing when the value is there but not a text (the fetch stops).
  std::optional<std::string> getValue(const adconfig::ConfigDocument& data, const std::string& key);
  std::optional<float> getFloat(const adconfig::ConfigDocument& data, const std::string& key);
  std::optional<std::string> getAdConfig(const adconfig::ConfigDocument& data,
                                         const std::string& key);
  std::optional<std::string> getAdmobConfig(const adconfig::ConfigDocument& data,
                                            const std::string& key);
  std::optional<std::string> getBannerConfig(const adconfig::ConfigDocument& data,
                                             const std::string& key);
  std::optional<std::string> RowWithDefault(const adconfig::ConfigDocument& data,
                                            const std::string& defaultKey, const std::string& key);
  void setAdmobTime();
  std::optional<std::string> decrypt(const std::string& ssoToken);
  // A GET under this component's rules (https, or loopback http when allowed), or null when
  // the address is refused (logged). `which` names the document in failure lines.
  std::unique_ptr<engine::WebRequest> BeginGet(const std::string& url, const char* which) const;
  // After the request: the body of a 200, else nothing (an error is logged, naming `which`).
  std::optional<std::string> Answer(const engine::WebRequest& request, const char* which) const;
  std::string Key() const { return PackageName + PackageVersion; }

  AdControlSettings settings_;
  bool fetching_ = false;
};

}  // namespace game
