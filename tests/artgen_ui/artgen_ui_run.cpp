/*
 * Generates the assets once per scratch folder and lets the tests of a process share the results.
 * First() and Second() each keep a ScratchRun in a function-local static, which gets RunFamilies
 * as the job to carry out, and they hand back only its folder path. ExpectedResources() touches
 * neither run: it is a hand-kept table to hold against what the jobs wrote.
 */
#include "artgen_ui_run.hpp"

namespace artgen_ui_test {

namespace fs = std::filesystem;

void RunFamilies(const fs::path& root) {
  artgentest::RunJobs(artgentest::CollectJobs(), root);
}

const fs::path& First() {
  static const artgentest::ScratchRun run("artgen_ui_a", RunFamilies);
  return run.dir;
}

// Needs both a folder name and a static of its own; sharing either with First() would compare a
// run with itself.
const fs::path& Second() {
  static const artgentest::ScratchRun run("artgen_ui_b", RunFamilies);
  return run.dir;
}

const std::vector<Resource>& ExpectedResources() {
  static const std::vector<Resource> list = [] {
    std::vector<Resource> r;
    for (const char* p : {"UI/card",
                          "UI/heart",
                          "UI/heartMarker",
                          "UI/btnNext",
                          "UI/btnBack",
                          "UI/btnHome",
                          "UI/tab",
                          "UI/tabOn",
                          "UI/btnWhite",
                          "UI/btnUndo",
                          "UI/btnSurprise",
                          "UI/soundOn",
                          "UI/soundOff",
                          "UI/musicOn",
                          "UI/musicOff",
                          "UI/panel",
                          "UI/logo",
                          "UI/splash",
                          "UI/Wheel/raceWheel",
                          "UI/Wheel/makeupWheel",
                          "UI/Wheel/makeupDisc",
                          "UI/Wheel/hairWheel",
                          "UI/Wheel/pointer",
                          "Ads/watchVideo_0",
                          "Ads/dialogPanel",
                          "Ads/btnYes",
                          "Ads/btnNo",
                          "Ads/unlocked",
                          "Ads/veil",
                          "Anim/Door/door_Atlas",
                          "Anim/Loading/loading_Atlas"}) {
      r.push_back({p, ".png"});
    }
    // The bound is inclusive: makeupIcon0 to makeupIcon6, seven files.
    for (int i = 0; i <= 6; ++i) r.push_back({"UI/Wheel/makeupIcon" + std::to_string(i), ".png"});
    // These paths are in the PNG list too, so a path alone does not identify an entry; path and
    // extension together do.
    for (const char* p : {"UI/card", "UI/tab", "UI/tabOn", "UI/panel"}) {
      r.push_back({p, ".sprite.json"});
    }
    // Each atlas is a pair, a page image listed above and its JSON here, while the skeletons door
    // and loading have JSON only.
    for (const char* p : {"Anim/Door/door", "Anim/Door/door_Atlas", "Anim/Loading/loading",
                          "Anim/Loading/loading_Atlas"}) {
      r.push_back({p, ".json"});
    }
    r.push_back({"AudioClip/bgm", ".ogg"});
    for (const char* p : {"click", "sparkle", "shutter", "unlock", "whoosh"}) {
      r.push_back({std::string("AudioClip/") + p, ".wav"});
    }
    return r;
  }();
  return list;
}

}  // namespace artgen_ui_test
