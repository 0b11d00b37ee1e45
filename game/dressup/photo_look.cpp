/*
 * Turns the look shown in a photo into short key=value text and back. PrincessLook and PonyLook
 * gather a PhotoLook from the live state, FormatLook writes it out, and ParseLook reads it again,
 * giving up at the first rule the text breaks. Writer and reader share a fixed order: version,
 * then kind, then the values, which keep their order both ways.
 */
#include "game/dressup/photo_look.hpp"

#include "engine/prefs.hpp"
#include "engine/skeleton_player.hpp"
#include "game/dressup/look_wear.hpp"
#include "game/dressup/pony_control.hpp"
#include "skeleton/skin.hpp"

namespace game::photo {
namespace {

// ParseLook compares against these same two words, so a change here must be made there too.
const char* KindName(LookKind k) {
  return k == LookKind::kPony ? "pony" : "princess";
}

void Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

}  // namespace

// A linear search: when a key is there twice, which ParseLook lets through, the first one wins.
const std::string* PhotoLook::Find(std::string_view key) const {
  for (const auto& [k, v] : values)
    if (k == key) return &v;
  return nullptr;
}

std::string FormatLook(const PhotoLook& look) {
  std::string out =
      "version=" + std::to_string(kLookVersion) + "\nkind=" + KindName(look.kind) + "\n";
  for (const auto& [k, v] : look.values) out += k + "=" + v + "\n";
  return out;
}

std::optional<PhotoLook> ParseLook(std::string_view text, std::string* why) {
  if (text.size() > kMaxLookBytes) {
    Fail(why, "the look is " + std::to_string(text.size()) + " bytes long");
    return std::nullopt;
  }
  std::vector<std::pair<std::string_view, std::string_view>> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty()) continue;
    // Bytes are compared unsigned, so UTF-8 bytes from 0x80 up pass even where char is signed. A
    // carriage return is below 0x20, so text with CRLF line ends is refused.
    for (char c : line) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7F) {
        Fail(why, "a line holds a control character");
        return std::nullopt;
      }
    }
    // Only the first '=' splits: a=b=c gives key a and value b=c.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) {
      Fail(why, "a line is not key=value");
      return std::nullopt;
    }
    // The 2 allows for the version and kind lines: 64 values make 66 lines and the 67th is
    // refused. Empty lines were skipped above and don't count.
    if (lines.size() == kMaxLookLines + 2) {
      Fail(why, "the look has more than " + std::to_string(kMaxLookLines) + " values");
      return std::nullopt;
    }
    lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  if (lines.empty() || lines[0].first != "version") {
    Fail(why, "the look has no version line");
    return std::nullopt;
  }
  if (lines[0].second != std::to_string(kLookVersion)) {
    Fail(why, "the look is of version \"" + std::string(lines[0].second) + "\"");
    return std::nullopt;
  }
  PhotoLook look;
  if (lines.size() < 2 || lines[1].first != "kind" ||
      (lines[1].second != "princess" && lines[1].second != "pony")) {
    Fail(why, "the look names no kind (princess or pony)");
    return std::nullopt;
  }
  look.kind = lines[1].second == "pony" ? LookKind::kPony : LookKind::kPrincess;
  for (size_t i = 2; i < lines.size(); ++i)
    look.values.emplace_back(std::string(lines[i].first), std::string(lines[i].second));
  return look;
}

PhotoLook PrincessLook(const engine::PreferenceStore& store) {
  PhotoLook look;
  for (const LookKey& k : LookKeys()) {
    if (!store.HasKey(k.key)) continue;
    look.values.emplace_back(
        k.key, k.integer ? std::to_string(store.GetInt(k.key)) : store.GetString(k.key));
  }
  return look;
}

PhotoLook PonyLook(const PonyControl& pony) {
  PhotoLook look;
  look.kind = LookKind::kPony;
  // In step with PonyControl::Categories(): c picks both the name here and the part there, so
  // reordering one means reordering the other.
  static constexpr const char* kNames[PonyControl::kCategories] = {"hair", "wing", "horn", "boot",
                                                                   "tail"};
  for (int c = 0; c < PonyControl::kCategories; ++c) {
    const char* part = PonyControl::Categories()[static_cast<size_t>(c)].parts[0];
    engine::GameObject* o = part ? pony.Part(part) : nullptr;
    auto* anim = o ? o->GetComponent<engine::SkeletonPlayer>() : nullptr;
    const skeleton::Skeleton* sk = anim ? anim->skeleton() : nullptr;
    if (sk && sk->skin()) look.values.emplace_back(kNames[c], sk->skin()->name());
  }
  if (!pony.nowBgType().empty()) look.values.emplace_back("bg", pony.nowBgType());
  return look;
}

}  // namespace game::photo
