/*
 * Turns a text script into input events on numbered frames and into checks of the engine's state.
 * Load reads a file of bounded size and Parse hands each line to a Reader, or to ReadNamed when it
 * names an object; a bad line is logged and skipped without failing the rest. While the engine
 * runs, Feed injects what is due on a frame and Check tests the expectations set for it, so both
 * need to be given each frame number in turn. Unreached then reports the expectations that the run
 * ended too early for.
 */
#include "engine/script.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {
// The match is exact, including case, and `out` is left alone when no name fits.
bool KeyByName(const std::string& n, SDL_Keycode& out) {
  static const std::pair<const char*, SDL_Keycode> keys[] = {
      {"escape", SDLK_ESCAPE}, {"back", SDLK_ESCAPE},  {"left", SDLK_LEFT},
      {"right", SDLK_RIGHT},   {"up", SDLK_UP},        {"down", SDLK_DOWN},
      {"space", SDLK_SPACE},   {"return", SDLK_RETURN}};
  for (auto& [name, key] : keys)
    if (n == name) {
      out = key;
      return true;
    }
  return false;
}

// The carriage return counts as a blank because Load reads in binary, so lines ending in CR LF
// still carry it. " a b \r" gives "a b", and a line of blanks gives an empty string.
std::string Trimmed(std::string s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// What the store holds under `key`, written as a script writes it; false when it holds nothing.
bool StoredText(const PreferenceStore& prefs, const std::string& key, std::string& out) {
  // A stored 5 reads as 5 with both fallbacks, so it is an integer; a stored float or string reads
  // as 0 and then 1. NAN plays the same part for floats, tested with isnan because it equals
  // nothing, itself included.
  if (!prefs.HasKey(key)) return false;
  // A read of the wrong type gives the fallback, so two different fallbacks tell the type.
  if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) {
    out = std::to_string(prefs.GetInt(key));
  } else if (!std::isnan(prefs.GetFloat(key, NAN))) {
    char text[32];
    // "%g" keeps six significant digits, so a float 0.1 widened to double is still written "0.1".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(prefs.GetFloat(key)));
    out = text;
  } else {
    out = prefs.GetString(key);
  }
  return true;
}

bool SameValue(const std::string& stored, const std::string& want) {
  if (stored == want) return true;
  // Numbers compare as numbers: "0.5" is what "%g" writes for 0.50.
  char* end = nullptr;
  const double a = std::strtod(stored.c_str(), &end);
  // The whole text must be a number: "12abc" stops at the "a" and can match only as identical
  // text.
  if (end == stored.c_str() || *end) return false;
  const double b = std::strtod(want.c_str(), &end);
  if (end == want.c_str() || *end) return false;
  // The tolerance is 1e-6 for wanted values up to 1 and grows with larger ones: for 1000 it is
  // 0.001.
  return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}
}  // namespace

// One line being read: its frame, the words after the verb, and how to refuse it.
struct InputScript::Reader {
  // The script and the bad-line counter belong to Parse and are held by reference, so a Reader
  // lives no longer than the line it reads and the count carries on to the next.
  InputScript& script;
  std::istringstream words;
  long frame = 0;
  int number = 0;
  std::string text;
  int& badLines;

  // Counts every refusal but logs only the first kMaxBadLinesLogged; Parse logs the number of the
  // rest. It returns false so that a verb can refuse its line in one return statement.
  bool Bad(const char* why) {
    if (++badLines <= kMaxBadLinesLogged)
      Log("Script line " + std::to_string(number) + " ignored: " + why);
    return false;
  }
  // A click is a press and a release one frame later: "10 click 5 6" presses on frame 10 and lets
  // go on 11.
  bool Point(InputEvent::Kind kind, bool click) {
    float x, y;
    if (!(words >> x >> y)) return Bad("needs x and y");
    script.Add(frame, {kind, x, y});
    if (click) script.Add(frame + 1, {InputEvent::Kind::PointerUp, x, y});
    return true;
  }
  // The drag is kept as one record, and StepsAt works out its moves when a frame is asked for.
  bool Drag() {
    float x, y, x2, y2;
    int frames;
    if (!(words >> x >> y >> x2 >> y2 >> frames) || frames < 1 || frames > kMaxDragFrames)
      return Bad("drag needs x1 y1 x2 y2 frames (1 or more)");
    script.drags_.push_back({frame, script.order_++, x, y, x2, y2, frames});
    // The release comes one frame after the last move, hence the + 1. StepsAt looks back by this
    // span, so a value too small would lose the ends of long drags.
    script.longestDrag_ = std::max(script.longestDrag_, static_cast<long>(frames) + 1);
    return true;
  }
  bool Wheel() {
    float x, y, dy = 0, dx = 0;
    if (!(words >> x >> y >> dy)) return Bad("wheel needs x y notches");
    if (!(words >> dx)) dx = 0;  // the sideways turn is optional
    // Written as a negated test so that NaN, for which each comparison is false, is refused too.
    if (!(std::fabs(dy) <= kMaxWheel && std::fabs(dx) <= kMaxWheel))
      return Bad("wheel turns too far");
    Step st{InputEvent::Kind::Wheel, x, y};
    st.wheel = {dx, dy};
    script.Add(frame, st);
    return true;
  }
  bool Key() {
    std::string name;
    SDL_Keycode key;
    if (!(words >> name) || !KeyByName(name, key)) return Bad("unknown key");
    script.Add(frame, {InputEvent::Kind::KeyDown, 0, 0, key});
    script.Add(frame + 1, {InputEvent::Kind::KeyUp, 0, 0, key});
    return true;
  }
  // Names are single words, while a key's value and a log text take the rest of the line and may
  // contain spaces: "key title New Game" gives the name "title" and the value "New Game".
  bool Expect() {
    using K = Expectation::Kind;
    std::string what, name;
    words >> what;
    Expectation e{K::Scene, frame, number, Trimmed(text), {}, {}};
    // When the name is missing, this test and the later ones fail, and the line ends in the
    // general refusal below.
    if (what == "scene" && words >> name) {
      e.name = name;
    } else if (what == "key" && words >> name) {
      e.kind = K::Key;
      e.name = name;
      std::getline(words, e.value);
      e.value = Trimmed(e.value);
      if (e.value.empty()) return Bad("expect key needs a key and its value");
    } else if (what == "no-key" && words >> name) {
      e.kind = K::NoKey;
      e.name = name;
    } else if (what == "log") {
      e.kind = K::Log;
      std::getline(words, e.name);
      e.name = Trimmed(e.name);
      if (e.name.empty()) return Bad("expect log needs the text of a log line");
    } else {
      return Bad("expect needs scene NAME, key NAME VALUE, no-key NAME or log TEXT");
    }
    script.expects_.push_back(std::move(e));
    return true;
  }
};

// The returned script holds whatever lines were good, and may be empty.
InputScript InputScript::Parse(std::string_view text) {
  using K = InputEvent::Kind;
  // Each line kind by its verb; a new kind is one more row.
  using Verb = bool (*)(Reader&);
  static const std::pair<const char*, Verb> verbs[] = {
      {"down", [](Reader& r) { return r.Point(K::PointerDown, false); }},
      {"up", [](Reader& r) { return r.Point(K::PointerUp, false); }},
      {"move", [](Reader& r) { return r.Point(K::PointerMove, false); }},
      {"click", [](Reader& r) { return r.Point(K::PointerDown, true); }},
      {"drag", [](Reader& r) { return r.Drag(); }},
      {"wheel", [](Reader& r) { return r.Wheel(); }},
      {"key", [](Reader& r) { return r.Key(); }},
      {"expect", [](Reader& r) { return r.Expect(); }},
  };
  InputScript s;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0, badLines = 0;
  while (std::getline(in, line)) {
    ++number;
    // Everything from the first '#' is dropped before any verb sees it, so an expected value or
    // log text can't contain that character.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    Reader r{s, std::istringstream(line), 0, number, line, badLines};
    std::string verb;
    if (!(r.words >> r.frame)) {
      // Blank and comment-only lines are passed over silently; other text without a leading number
      // is refused.
      if (line.find_first_not_of(" \t\r") != std::string::npos) r.Bad("no frame number");
      continue;
    }
    r.words >> verb;
    if (r.frame < 0) {
      r.Bad("negative frame");
      continue;
    }
    // Both bounds are tested before any verb runs, because clicks and drags add to the frame to
    // place their later steps.
    if (r.frame > kMaxFrame) {
      r.Bad("frame too large");
      continue;
    }
    bool named = false;
    // ReadNamed goes first and rewinds the words when no object is named, so the verbs below read
    // their numbers from the start. With `named` set, an empty `why` means the line was stored.
    if (std::string why = s.ReadNamed(r.frame, verb, r.words, named); named) {
      if (!why.empty()) r.Bad(why.c_str());
      continue;
    }
    const auto* kind = std::find_if(std::begin(verbs), std::end(verbs),
                                    [&](const auto& v) { return verb == v.first; });
    if (kind == std::end(verbs))
      r.Bad("unknown verb");
    else
      kind->second(r);
  }
  if (badLines > kMaxBadLinesLogged)
    Log("Script: " + std::to_string(badLines - kMaxBadLinesLogged) +
        " more bad lines ignored without a log line each");
  // Lines may come in any frame order, but StepsAt runs a binary search over the drags and needs
  // them sorted by start.
  std::stable_sort(s.drags_.begin(), s.drags_.end(),
                   [](const Drag& a, const Drag& b) { return a.frame < b.frame; });
  return s;
}

// `out` is assigned only on success; after a failure it keeps what it held.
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
  // Asks for one byte more than the limit: getting it proves the file is too long. A shorter file
  // ends the read early, and gcount tells how much arrived.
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

// Expectations don't count towards this, only input. The drags are sorted by start and not by end,
// so each is looked at: one from frame 10 over 100 frames ends on 111, after one from 50 over 5,
// which ends on 56.
long InputScript::lastFrame() const {
  long last = events_.empty() ? 0 : events_.rbegin()->first;
  for (const Drag& d : drags_) last = std::max(last, d.frame + d.frames + 1);
  if (!named_.empty()) last = std::max(last, named_.rbegin()->first);
  return last;
}

std::vector<InputScript::Step> InputScript::StepsAt(long frame) const {
  std::vector<Timed> due;
  auto [begin, end] = events_.equal_range(frame);
  for (auto it = begin; it != end; ++it) due.push_back(it->second);
  // Only drags that began at most the longest drag's span ago can be under way.
  auto first = std::lower_bound(drags_.begin(), drags_.end(), frame - longestDrag_,
                                [](const Drag& d, long f) { return d.frame < f; });
  for (auto it = first; it != drags_.end() && it->frame <= frame; ++it) {
    const Drag& d = *it;
    // A drag on frame 10 from x 0 to 100 over 4 frames presses at 0 on frame 10, is at 50 on frame
    // 12, reaches 100 on frame 14 and lets go there on 15.
    const long i = frame - d.frame;
    if (i == 0) {
      due.push_back({d.order, {InputEvent::Kind::PointerDown, d.x1, d.y1}});
    } else if (i <= d.frames) {
      const float t = static_cast<float>(i) / static_cast<float>(d.frames);
      due.push_back(
          {d.order,
           {InputEvent::Kind::PointerMove, d.x1 + (d.x2 - d.x1) * t, d.y1 + (d.y2 - d.y1) * t}});
    } else if (i == d.frames + 1) {
      due.push_back({d.order, {InputEvent::Kind::PointerUp, d.x2, d.y2}});
    }
  }
  // Events and drags were gathered one group after the other; sorting by order mixes them back
  // together within the frame.
  std::stable_sort(due.begin(), due.end(),
                   [](const Timed& a, const Timed& b) { return a.order < b.order; });
  std::vector<Step> out;
  out.reserve(due.size());
  for (const Timed& t : due) out.push_back(t.step);
  return out;
}

// Covers the steps given by position only; those that name an object are placed by FeedNamed while
// the engine runs.
std::vector<std::pair<long, InputScript::Step>> InputScript::StepsUpTo(long last) const {
  std::vector<long> frames;
  for (auto it = events_.begin(); it != events_.end() && it->first <= last;
       it = events_.upper_bound(it->first))
    frames.push_back(it->first);
  for (const Drag& d : drags_)
    for (long f = d.frame; f <= std::min(last, d.frame + d.frames + 1); ++f) frames.push_back(f);
  // Overlapping drags and events list the same frame more than once, and each repeat would add all
  // of its steps again.
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  std::vector<std::pair<long, Step>> out;
  for (long f : frames)
    for (const Step& s : StepsAt(f)) out.push_back({f, s});
  return out;
}

// Steps that name an object go in before those given by position on the same frame, whichever line
// came first.
void InputScript::Feed(Engine& engine, long frame) const {
  FeedNamed(engine, frame);
  for (const Step& s : StepsAt(frame)) {
    // Script y is measured down from the top and canvas y up from the bottom: with a canvas 1080
    // high, 100 becomes 980.
    Vec2 screen = engine.CanvasToScreen({s.x, engine.canvasHeight() - s.y});
    InputEvent e{s.kind, screen, s.key};
    e.wheel = s.wheel;
    engine.input().Inject(e);
  }
}

std::vector<std::string> InputScript::LogFragments() const {
  std::vector<std::string> out;
  for (const Expectation& e : expects_)
    if (e.kind == Expectation::Kind::Log) out.push_back(e.name);
  return out;
}

// Returns one message for each failed expectation, so an empty list also means that none was due.
// The frame must match exactly: an expectation on a frame that is never asked about is not tested.
std::vector<std::string> InputScript::Check(Engine& engine, long frame, const LogWatch* log) const {
  using K = Expectation::Kind;
  std::vector<std::string> failed;
  for (const Expectation& e : expects_) {
    if (e.frame != frame) continue;
    std::string found;
    bool ok = false;
    switch (e.kind) {
      case K::Scene:
        found = engine.world().activeSceneName();
        ok = found == e.name;
        found = "the scene is \"" + found + "\"";
        break;
      case K::Key:
      case K::NoKey: {
        std::string stored;
        const bool has = StoredText(engine.prefs(), e.name, stored);
        // A key expectation needs the key to be stored and its value to match; no-key fails on any
        // stored value.
        ok = e.kind == K::NoKey ? !has : has && SameValue(stored, e.value);
        found = has ? "it holds \"" + stored + "\"" : "it is not stored";
        break;
      }
      case K::Log:
        // Without a watch nothing can have been seen, so a log expectation then fails.
        ok = log && log->Seen(e.name);
        found = "no such line was logged";
        break;
    }
    if (!ok)
      failed.push_back("script line " + std::to_string(e.line) + " failed: \"" + e.text +
                       "\": " + found);
  }
  return failed;
}

// Frames count from 0: a run of 100 frames covers 0 to 99, so an expectation on frame 100 is
// listed.
std::vector<std::string> InputScript::Unreached(long framesRun) const {
  std::vector<std::string> out;
  for (const Expectation& e : expects_)
    if (e.frame >= framesRun)
      out.push_back("script line " + std::to_string(e.line) + " not checked: \"" + e.text +
                    "\": the run ended after " + std::to_string(framesRun) + " frames");
  return out;
}

}  // namespace engine
