#include "engine/script.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {
bool KeyByName(const std::string& n, SDL_Keycode& out) {
  static const std::pair<const char*, SDL_Keycode> keys[] = {
      {"escape", SDLK_ESCAPE}, {"back", SDLK_ESCAPE}, {"left", SDLK_LEFT},  {"right", SDLK_RIGHT},
      {"up", SDLK_UP},         {"down", SDLK_DOWN},   {"space", SDLK_SPACE}, {"return", SDLK_RETURN}};
  for (auto& [name, key] : keys)
    if (n == name) {
      out = key;
      return true;
    }
  return false;
}
}  // namespace

InputScript InputScript::Parse(std::string_view text) {
  InputScript s;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  using K = InputEvent::Kind;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    long frame;
    std::string verb;
    if (!(ls >> frame)) {
      if (line.find_first_not_of(" \t\r") != std::string::npos)
        Log("Script line " + std::to_string(number) + " ignored: no frame number");
      continue;
    }
    ls >> verb;
    auto bad = [&](const char* why) {
      Log("Script line " + std::to_string(number) + " ignored: " + why);
    };
    if (frame < 0) {
      bad("negative frame");
      continue;
    }
    if (frame > kMaxFrame) {
      bad("frame too large");
      continue;
    }
    bool named = false;
    if (std::string why = s.ReadNamed(frame, verb, ls, named); named) {
      if (!why.empty()) bad(why.c_str());
      continue;
    }
    float x = 0, y = 0;
    if (verb == "down" || verb == "up" || verb == "move" || verb == "click") {
      if (!(ls >> x >> y)) {
        bad("needs x and y");
        continue;
      }
      if (verb == "click") {
        s.events_.insert({frame, {K::PointerDown, x, y}});
        s.events_.insert({frame + 1, {K::PointerUp, x, y}});
      } else {
        K k = verb == "down" ? K::PointerDown : verb == "up" ? K::PointerUp : K::PointerMove;
        s.events_.insert({frame, {k, x, y}});
      }
    } else if (verb == "drag") {
      float x2, y2;
      int frames;
      if (!(ls >> x >> y >> x2 >> y2 >> frames) || frames < 1 || frames > 100000) {
        bad("drag needs x1 y1 x2 y2 frames (1 or more)");
        continue;
      }
      s.events_.insert({frame, {K::PointerDown, x, y}});
      for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        s.events_.insert({frame + i, {K::PointerMove, x + (x2 - x) * t, y + (y2 - y) * t}});
      }
      s.events_.insert({frame + frames + 1, {K::PointerUp, x2, y2}});
    } else if (verb == "wheel") {
      float dy = 0, dx = 0;
      if (!(ls >> x >> y >> dy)) {
        bad("wheel needs x y notches");
        continue;
      }
      if (!(ls >> dx)) dx = 0;  // the sideways turn is optional
      if (!(std::fabs(dy) <= kMaxWheel && std::fabs(dx) <= kMaxWheel)) {
        bad("wheel turns too far");
        continue;
      }
      Step st{K::Wheel, x, y};
      st.wheel = {dx, dy};
      s.events_.insert({frame, st});
    } else if (verb == "key") {
      std::string name;
      SDL_Keycode key;
      if (!(ls >> name) || !KeyByName(name, key)) {
        bad("unknown key");
        continue;
      }
      s.events_.insert({frame, {K::KeyDown, 0, 0, key}});
      s.events_.insert({frame + 1, {K::KeyUp, 0, 0, key}});
    } else {
      bad("unknown verb");
    }
  }
  return s;
}

bool InputScript::Load(const std::string& path, InputScript& out) {
  // Asked before opening: opening a pipe waits for a writer, and a device may never end.
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(st)) {
    Log("Couldn't read the input script " + path + ": no such file");
    return false;
  }
  if (!std::filesystem::is_regular_file(st)) {
    Log("Couldn't read the input script " + path + ": not a regular file");
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) {
    Log("Couldn't read the input script " + path + ": larger than " +
        std::to_string(kMaxFileBytes) + " bytes");
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log("Couldn't read the input script " + path);
    return false;
  }
  // The size is checked again while reading: the file may grow after the look.
  std::string text(static_cast<size_t>(kMaxFileBytes) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {
    Log("Couldn't read the input script " + path + ": larger than " +
        std::to_string(kMaxFileBytes) + " bytes");
    return false;
  }
  out = Parse(text);
  return true;
}

void InputScript::Feed(Engine& engine, long frame) const {
  FeedNamed(engine, frame);
  auto [begin, end] = events_.equal_range(frame);
  for (auto it = begin; it != end; ++it) {
    const Step& s = it->second;
    Vec2 screen = engine.CanvasToScreen({s.x, engine.canvasHeight() - s.y});
    InputEvent e{s.kind, screen, s.key};
    e.wheel = s.wheel;
    engine.input().Inject(e);
  }
}

}  // namespace engine
