// libFuzzer entry for the option-name parsers that every press handler runs on a button's
// name: no name crashes them, and a number they accept is the text they were given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/base/pressed_option.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(bytes), size);
  (void)game::press::Family(name);
  if (auto text = game::press::OptionText(name)) {
    if (auto n = game::press::ParseNumber(*text)) {
      if (*n < 0) std::abort();
      // Leading zeros aside, the number reads back as its text.
      std::string digits = *text;
      while (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
      if (std::to_string(*n) != digits) std::abort();
    }
  }
  (void)game::press::ParseNumber(name);
  return 0;
}
