// libFuzzer entry for the configuration documents: the input is read as the first document
// (every key, row and count) and as the scrambled second one, by the component itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/log.hpp"
#include "game/ads/ad_config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = [] {
    engine::SetLogToStderr(false);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  auto control = std::make_shared<game::AdControl>();
  control->isIpad = size % 2 == 1;  // the tablet row too, on half the inputs
  if (std::optional<game::adconfig::ConfigDocument> doc =
          game::adconfig::ConfigDocument::Parse(text, nullptr)) {
    control->ReadConfig(*doc);
  }
  control->ReadSecondDocument(text);
  return 0;
}
