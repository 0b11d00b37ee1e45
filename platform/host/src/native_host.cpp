/*
 * Holds the table of callable host methods, the check of arguments against it, and the pointer to
 * the process's host. A host's Call can use the check before it unpacks its arguments.
 */
#include "host/native_host.hpp"

namespace host {
namespace {
NativeHost* g_activity = nullptr;

// Equal lengths are required first, so letter i always has an argument i. For "is", {1, "a"} fits
// but {true, "a"} doesn't, and an empty value fits no letter.
bool Fits(const char* sig, const std::vector<Value>& args) {
  std::string_view s(sig);
  if (s.size() != args.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    bool ok = (s[i] == 'i' && std::holds_alternative<int>(args[i])) ||
              (s[i] == 'b' && std::holds_alternative<bool>(args[i])) ||
              (s[i] == 's' && std::holds_alternative<std::string>(args[i]));
    if (!ok) return false;
  }
  return true;
}
}  // namespace

const std::vector<MethodSignature>& Methods() {
  static const std::vector<MethodSignature> methods = {
      {"initAds", "", false},          {"isDebug", "", true},       {"gamePause", "is", false},
      {"removeSplashView", "", false}, {"showPrivacy", "i", false}, {"isVideoReady", "", true},
      {"playVideo", "s", false},       {"showBanner", "", false},   {"hideBanner", "", false},
      {"setBannerBottom", "b", false}, {"isAdOpen", "", true},      {"esc", "", false},
      {"uEvent", "s", false},          {"uEvent", "ss", false},
  };
  return methods;
}

bool ArgumentsFit(std::string_view method, const std::vector<Value>& args) {
  // Tries every entry, since a name may appear twice with different arguments.
  for (const auto& m : Methods())
    if (method == m.name && Fits(m.args, args)) return true;
  return false;
}

NativeHost* Activity() {
  return g_activity;
}
void SetActivity(NativeHost* host) {
  // Only the pointer is stored; the host isn't owned or deleted here.
  g_activity = host;
}

}  // namespace host
