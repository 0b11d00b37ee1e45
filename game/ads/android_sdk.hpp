#pragma once
// The bridge to the native host: one call of one host method per operation.
#include <string>

#include "engine/services.hpp"
#include "host/native_host.hpp"

namespace game {

class AndroidSDK {
 public:
  // Calls the host of `services` (a world's, which outlive the bridge) as it is at each
  // call; without one every call is logged and skipped, and queries answer false.
  explicit AndroidSDK(const engine::Services& services) : services_(services) {}

  void initAdsAndroid();
  bool isDebugAndroid();
  void gamePauseAndroid(int state, const std::string& level);
  void removeSplashAndroid();
  void showPrivacyAndroid(int value);
  bool isVideoReadyAndroid();
  void playVideoAndroid(const std::string& type);
  void showBannerAndroid();
  void hideBannerAndroid();
  void setBannerVisibility(bool visible);
  void setBannerBottomAndroid(bool value);
  bool isAdOpenAndroid();
  void escAndroid();
  void uEvent(const std::string& name);
  void uEvent(const std::string& name, const std::string& param);

 private:
  host::Value Call(const char* method, std::vector<host::Value> args = {});
  bool Ask(const char* method);
  const engine::Services& services_;
};

}  // namespace game
