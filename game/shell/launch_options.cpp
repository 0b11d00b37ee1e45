/*
 * Turns the command line into a LaunchOptions and holds the usage text. ParseLaunchOptions puts
 * the settings from the environment and the arguments into one list, environment first, and walks
 * it once, so a later single value overwrites an earlier one. Each value is checked as it is read,
 * while rules that join two options wait until the list is done. The first error ends the parse
 * with a message in `err` and leaves `o` partly filled, so `o` is fit for use only after a true
 * result.
 */
#include "game/shell/launch_options.hpp"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace game {
namespace {
// True only when the whole string is a number that fits a long. "12x" stops at the x, short of the
// end; an empty string, "+5" and " 5" are refused by from_chars itself. "-5" passes, so callers
// check the range themselves.
bool ToLong(const std::string& s, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// The limits and defaults in this text are written by hand, such as 64 to 8192 and 752x1336. They
// have to change together with the checks below and the defaults in LaunchOptions.
const char* LaunchUsage() {
  return "usage: princess [options]\n"
         "  --headless              no window, no sound card (offscreen video, dummy audio)\n"
         "  --frames N              quit after N frames\n"
         "  --fixed-dt              every frame advances time by exactly 1/60 s\n"
         "  --unpaced               a window draws as fast as it can, not with the display\n"
         "  --frame-log FILE        write each frame's game work, drawing and draw calls to FILE\n"
         "                          (and resident memory, live textures)\n"
         "  --plain-drawing         blend every picture and leave out none (to compare the look)\n"
         "  --replay-drawing        every other frame, draw what it sent again with bare SDL "
         "calls\n"
         "                          and write that time to the frame log (replay_ms), beside\n"
         "                          one canvas-size copy of a texture (floor_ms)\n"
         "  --seed N                seed of the game's random choices (0 to 4294967295)\n"
         "  --monkey N              send N random pointer and key events (seeded by --seed),\n"
         "                          then quit; stops if the main thread stalls\n"
         "  --scene NAME            start in that scene instead of the loading scene (the names\n"
         "                          are listed below)\n"
         "  --script FILE           play pointer and key events from FILE (docs/script-format.md)\n"
         "  --shots DIR             where screenshots go (DIR/frame-N.png)\n"
         "  --shot-at N,M,...       frames to write as screenshots\n"
         "  --layout DIR            where layout reports go (DIR/layout-N.json): every\n"
         "                          touchable object's and figure's rectangle, the banner\n"
         "  --layout-at N,M,...     frames to report (default: the --shot-at frames)\n"
         "  --upright on|off        the upright letterboxed screen instead of one that fills\n"
         "                          the window (kept for later starts)\n"
         "  --data-dir DIR          preference store, log and photos\n"
         "  --ads on|off            desktop host: ads on or off\n"
         "  --video ready|none      desktop host: whether a rewarded video is ready\n"
         "  --video-seconds S       desktop host: length of the simulated video\n"
         "  --renderer gles2|opengl|software\n"
         "                          SDL's render driver (default: SDL_RENDER_DRIVER, else the\n"
         "                          fastest that draws correctly here, named in the log)\n"
         "  --size WxH              window or headless size in pixels, 64 to 8192 each\n"
         "                          (default 752x1336)\n"
         "  --fetch-ad-config URL   fetch the remote ad configuration from URL (https)\n"
         "  --ad-config-loopback-http  let that fetch use plain http to 127.0.0.1 or localhost\n"
         "  --ad-config-debug       log the ad ids and the second ad configuration document\n"
         "  --ad-network ok|fail|never-finish\n"
         "                          in-game ad network: loads work, fail, or ads never end\n"
         "  --help                  this text\n"
         "The environment variable PRINCESS_HOST may hold host settings too, e.g.\n"
         "  PRINCESS_HOST='ads=off video=none video-seconds=3'\n";
}

// Fields that no option names keep what the caller put in `o`; nothing is reset here.
bool ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& o, std::string& err) {
  // Host settings from the environment come first; the command line wins.
  std::vector<std::string> all;
  // "ads=off video=none" becomes --ads, off, --video, none, and then passes through the same
  // checks as typed arguments, so a wrong value here fails the parse too.
  if (const char* env = std::getenv("PRINCESS_HOST")) {
    std::istringstream in(env);
    std::string item;
    while (in >> item) {
      auto eq = item.find('=');
      // A word without = is left out with no message. The split is at the first =, so a value may
      // contain more of them.
      if (eq == std::string::npos) continue;
      all.push_back("--" + item.substr(0, eq));
      all.push_back(item.substr(eq + 1));
    }
  }
  all.insert(all.end(), args.begin(), args.end());
  for (size_t i = 0; i < all.size(); ++i) {
    // A reference into `all`, which no longer grows at this point. It still names the option after
    // value() has moved i on, which the messages rely on.
    const std::string& a = all[i];
    // Takes the next item as it stands, even one that begins with dashes, and steps i so that the
    // loop doesn't read it as an option. Where the caller sets its own message after a failure,
    // that one replaces this; a plain return false keeps it.
    auto value = [&](std::string& v) {
      if (i + 1 >= all.size()) {
        err = a + " needs a value";
        return false;
      }
      v = all[++i];
      return true;
    };
    std::string v;
    // Only noted: the parse goes on, so a bad option elsewhere on the line still returns false.
    if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--headless")
      o.headless = true;
    else if (a == "--fixed-dt")
      o.fixedDt = true;
    else if (a == "--unpaced")
      o.unpaced = true;
    else if (a == "--plain-drawing")
      o.plainDrawing = true;
    else if (a == "--replay-drawing")
      o.replayDrawing = true;
    else if (a == "--frames") {
      // The order of the tests matters: the number is compared only once it has been parsed.
      // Negative counts are refused because -1 stands for no limit, while 0 is a real limit that
      // runs no frames.
      if (!value(v) || !ToLong(v, o.frames) || o.frames < 0) {
        err = "--frames needs a count of 0 or more";
        return false;
      }
    } else if (a == "--seed") {
      // The upper limit is the largest 32-bit unsigned value, since Run casts the seed to that
      // type. Below 0 is kept for "no seed given".
      if (!value(v) || !ToLong(v, o.seed) || o.seed < 0 || o.seed > 4294967295L) {
        err = "--seed needs a number from 0 to 4294967295";
        return false;
      }
    } else if (a == "--monkey") {
      // 0 is the field's value for no monkey at all, so a count has to start at 1.
      if (!value(v) || !ToLong(v, o.monkeyEvents) || o.monkeyEvents < 1) {
        err = "--monkey needs a count of 1 or more events";
        return false;
      }
    } else if (a == "--scene") {
      // Any name passes here; Run compares it with the registry once the scenes are registered.
      if (!value(o.scene)) return false;
    } else if (a == "--frame-log") {
      if (!value(o.frameLog)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--shots") {
      if (!value(o.shotsDir)) return false;
    } else if (a == "--shot-at" || a == "--layout-at") {
      // "5,120,599" adds 5, 120 and 599. An empty part, as in "5,,7", fails in ToLong. Giving the
      // option again adds to its list instead of replacing it.
      if (!value(v)) return false;
      std::istringstream in(v);
      std::string part;
      while (std::getline(in, part, ',')) {
        long f;
        if (!ToLong(part, f) || f < 0) {
          err = a + " needs frame numbers like 5,120,599";
          return false;
        }
        (a == "--shot-at" ? o.shotAt : o.layoutAt).push_back(f);
      }
    } else if (a == "--layout") {
      if (!value(o.layoutDir)) return false;
    } else if (a == "--upright") {
      if (!value(v) || (v != "on" && v != "off")) {
        err = "--upright is on or off";
        return false;
      }
      o.upright = v == "on" ? 1 : 0;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
      // An empty one would quietly mean the player's own folder.
      if (o.dataDir.empty()) {
        err = "--data-dir needs a folder name (leave the option out for the usual folder)";
        return false;
      }
    } else if (a == "--renderer") {
      // The default has no name of its own: it is had by leaving the option out, as an empty value
      // is refused too.
      if (!value(o.renderer)) return false;
      if (o.renderer != "gles2" && o.renderer != "opengl" && o.renderer != "software") {
        err = "--renderer is gles2, opengl or software";
        return false;
      }
    } else if (a == "--ads") {
      if (!value(v) || (v != "on" && v != "off")) {
        err = "--ads is on or off";
        return false;
      }
      o.adsOn = v == "on";
    } else if (a == "--video") {
      if (!value(v) || (v != "ready" && v != "none")) {
        err = "--video is ready or none";
        return false;
      }
      o.videoReady = v == "ready";
    } else if (a == "--video-seconds") {
      if (!value(v)) return false;
      char* end = nullptr;
      o.videoSeconds = std::strtof(v.c_str(), &end);
      // The first test catches text with no number, the second anything left after it, as in "3s".
      // The range is written as a negated condition because comparisons with NaN are false, so
      // "nan" is refused as well. 0 is out, 600 is in.
      if (end == v.c_str() || *end || !(o.videoSeconds > 0 && o.videoSeconds <= 600)) {
        err = "--video-seconds needs a length in seconds (0 to 600)";
        return false;
      }
    } else if (a == "--size") {
      if (!value(v)) return false;
      // Splits at the first x: "752x1336" gives 752 and 1336, while "752x1336x2" leaves "1336x2"
      // for the height, which ToLong refuses.
      auto x = v.find('x');
      long w = 0, h = 0;
      if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) ||
          w < 64 || h < 64 || w > 8192 || h > 8192) {
        err = "--size needs WxH, each from 64 to 8192 pixels, e.g. 752x1336";
        return false;
      }
      // Written only once both numbers have passed, so a bad size never changes just one of them;
      // the range check also keeps the casts from losing anything.
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
      o.sizeGiven = true;
    } else if (a == "--fetch-ad-config") {
      // The address isn't examined here. An empty one counts as none, since ConfigureAdControl
      // tests for that.
      if (!value(o.fetchAdConfig)) return false;
    } else if (a == "--ad-config-loopback-http") {
      o.adConfigLoopbackHttp = true;
    } else if (a == "--ad-config-debug") {
      o.adConfigDebug = true;
    } else if (a == "--ad-network") {
      if (!value(v) || (v != "ok" && v != "fail" && v != "never-finish")) {
        err = "--ad-network is ok, fail or never-finish";
        return false;
      }
      // Both flags come from the same value, so they are never on together, and a later
      // --ad-network ok clears an earlier fail.
      o.adNetworkFail = v == "fail";
      o.adNetworkNeverFinish = v == "never-finish";
    } else {
      // Stray words without dashes end up here too.
      err = "unknown option " + a;
      return false;
    }
  }
  // These checks wait for the end of the list because the options may come in any order, --shot-at
  // before --shots for instance.
  if (!o.layoutAt.empty() && o.layoutDir.empty()) {
    err = "--layout-at needs --layout DIR";
    return false;
  }
  // With --layout out --shots out --shot-at 5,9 the reports are for frames 5 and 9. With neither
  // list given, --layout alone writes no report.
  if (!o.layoutDir.empty() && o.layoutAt.empty()) o.layoutAt = o.shotAt;
  // Holds even when the shot frames were meant only for the layout reports: --layout out --shot-at
  // 5 without --shots is an error, and --layout-at is the way to ask for reports alone.
  if (!o.shotAt.empty() && o.shotsDir.empty()) {
    err = "--shot-at needs --shots DIR";
    return false;
  }
  return true;
}

}  // namespace game
