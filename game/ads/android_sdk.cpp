/*
 * Packs typed operations into a host method name and a list of host values, and sends them through
 * Call, which reads the host from the services afresh each time. Queries go through Ask, which
 * boils the reply down to a bool; the other operations drop whatever the host returns.
 */
#include "game/ads/android_sdk.hpp"

#include "engine/log.hpp"

namespace game {

host::Value AndroidSDK::Call(const char* method, std::vector<host::Value> args) {
  host::NativeHost* activity = services_.host;
  if (!activity) {
    engine::Log(std::string("No native host for ") + method);
    return {};
  }
  return activity->Call(method, args);
}

// Yes needs a reply that holds a bool and is true. A reply of another type, such as the number 1,
// counts as no, and so does the default value Call returns without a host.
bool AndroidSDK::Ask(const char* method) {
  host::Value v = Call(method);
  const bool* b = std::get_if<bool>(&v);
  return b && *b;
}

void AndroidSDK::initAdsAndroid() {
  Call("initAds");
}
bool AndroidSDK::isDebugAndroid() {
  return Ask("isDebug");
}
void AndroidSDK::gamePauseAndroid(int state, const std::string& level) {
  Call("gamePause", {state, level});
}
void AndroidSDK::removeSplashAndroid() {
  Call("removeSplashView");
}
void AndroidSDK::showPrivacyAndroid(int value) {
  Call("showPrivacy", {value});
}
bool AndroidSDK::isVideoReadyAndroid() {
  return Ask("isVideoReady");
}
void AndroidSDK::playVideoAndroid(const std::string& type) {
  Call("playVideo", {type});
}
void AndroidSDK::showBannerAndroid() {
  Call("showBanner");
}
void AndroidSDK::hideBannerAndroid() {
  Call("hideBanner");
}
void AndroidSDK::setBannerVisibility(bool visible) {
  if (visible)
    showBannerAndroid();
  else
    hideBannerAndroid();
}
void AndroidSDK::setBannerBottomAndroid(bool value) {
  Call("setBannerBottom", {value});
}
bool AndroidSDK::isAdOpenAndroid() {
  return Ask("isAdOpen");
}
void AndroidSDK::escAndroid() {
  Call("esc");
}
void AndroidSDK::uEvent(const std::string& name) {
  Call("uEvent", {name});
}
void AndroidSDK::uEvent(const std::string& name, const std::string& param) {
  Call("uEvent", {name, param});
}

}  // namespace game
