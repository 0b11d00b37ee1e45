// libFuzzer entry for the unscrambler. The first byte picks the mode: odd bytes feed the
// rest as a scrambled text (it must never crash, and what it accepts must parse or be
// refused cleanly); even ones scramble the rest as plain ASCII and check that it comes back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/ads/ad_config_document.hpp"

namespace {
constexpr int kOffset = -7;
constexpr std::size_t kMaxPieces = 16384;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(bytes + 1), size - 1);
  std::string why;
  if (bytes[0] & 1) {
    std::optional<std::string> text = game::adconfig::Unscramble(rest, kOffset, kMaxPieces, &why);
    if (text) {
      game::adconfig::ConfigDocument::Parse(*text, &why);
    } else if (why.empty()) {
      std::abort();  // a refusal always says why
    }
    return 0;
  }
  std::string ascii, scrambled;
  for (char c : rest) {
    ascii += static_cast<char>(c & 0x7F);
    scrambled += std::to_string((c & 0x7F) - kOffset) + "%";
  }
  std::optional<std::string> back =
      game::adconfig::Unscramble(scrambled, kOffset, kMaxPieces, &why);
  const bool fits = ascii.size() <= kMaxPieces;
  if (back.has_value() != fits || (back && *back != ascii)) std::abort();
  return 0;
}
