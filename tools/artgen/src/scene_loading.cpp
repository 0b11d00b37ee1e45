// The loading animation: a crown that bounces on its shadow while three hearts pulse in a wave
// and two twinkles turn. One cycle of "loading" lasts 1.2 s and loops seamlessly.
// Skeleton "Anim/Loading/loading", atlas "Anim/Loading/loading_Atlas". The origin is the
// ground point under the crown; the figure spans about x -150..150 and y -110..300 (y up).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "job.hpp"
#include "scene_atlas.hpp"
#include "ui_draw.hpp"

namespace artgen {
namespace {

using namespace ui;
using scene::Bezier;
using scene::EaseIn;
using scene::EaseInOut;
using scene::EaseOut;
using scene::Json;
using scene::Key1;
using scene::Key2;

// Every timeline ends with a key at this time that repeats its value at 0. Most inner key times
// are plain numbers, up to 1.12, so changing the cycle means retiming them too.
constexpr double kCycle = 1.2;
// The image sizes serve both the drawing and the skeleton's attachments, which keeps the two in
// step.
constexpr int kCrownW = 240, kCrownH = 170;
constexpr int kHeartW = 64, kHeartH = 60;
constexpr std::array<unsigned, 3> kHeartColours = {0xF06FA8, 0xB58CF0, 0x7CC3F5};

// The 8 pixels left under the crown's base are taken off again in the skeleton's crown attachment,
// so the two numbers must change together.
std::unique_ptr<Canvas> CrownImage() {
  auto c = std::make_unique<Canvas>(kCrownW, kCrownH);
  Crown(c->cr(), kCrownW / 2.0, kCrownH - 8, 210);
  return c;
}

std::unique_ptr<Canvas> HeartImage(unsigned colour) {
  auto c = std::make_unique<Canvas>(kHeartW, kHeartH);
  DrawShape(c->cr(), [](cairo_t* p) { Heart(p, kHeartW / 2.0, kHeartH / 2.0 + 2, 56); },
            {.base = Hex(colour), .lift = 6, .outline = 3.5});
  Highlight(c->cr(), 19, 20, 8, 6, -0.8, 0.85);
  return c;
}

// Cairo transforms path points as they are added and keeps the path across a restore, so the
// circle of radius 86 is filled as an ellipse of 172 x 34.4, inside the 180 x 40 image.
std::unique_ptr<Canvas> ShadowImage() {
  auto c = std::make_unique<Canvas>(180, 40);
  cairo_save(c->cr());
  cairo_translate(c->cr(), 90, 20);
  cairo_scale(c->cr(), 1.0, 0.2);
  cairo_new_path(c->cr());
  Circle(c->cr(), 0, 0, 86);
  cairo_restore(c->cr());
  SetColor(c->cr(), pal::kOutline, 0.22);
  cairo_fill(c->cr());
  return c;
}

std::unique_ptr<Canvas> TwinkleImage() {
  auto c = std::make_unique<Canvas>(48, 48);
  cairo_new_path(c->cr());
  Twinkle(c->cr(), 24, 24, 21);
  SetColor(c->cr(), pal::kWhite);
  // Preserving the path lets the outline below stroke the same shape.
  cairo_fill_preserve(c->cr());
  SetColor(c->cr(), pal::kOutline);
  cairo_set_line_width(c->cr(), 2.5);
  cairo_stroke(c->cr());
  return c;
}

// An attachment entry for the default skin: x and y are the image's centre in its bone's space,
// and the size should match the canvas drawn for that name.
Json Region(const char* name, double x, double y, int w, int h) {
  return Json{{"name", name}, {"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

Json LoadingSkeleton() {
  Json j;
  j["format"] = "princess-skeleton";
  j["version"] = 1;
  // Must equal the resource LoadingJobs passes to WriteAtlas. Likewise the attachment names below
  // must equal the region names added there.
  j["atlas"] = "Anim/Loading/loading_Atlas";
  // Shadow and crown are siblings under the root, so the bounce moves the crown and leaves the
  // shadow on the ground.
  Json bones = Json::array({Json{{"name", "root"}}, Json{{"name", "shadow"}, {"parent", "root"}},
                            Json{{"name", "crown"}, {"parent", "root"}, {"y", 6}}});
  // At the peak of a pulse a heart is 64 * 1.15 = 73.6 wide, so hearts 78 apart never touch.
  const std::array<double, 3> heartX = {-78, 0, 78};
  for (int i = 0; i < 3; ++i) {
    bones.push_back(Json{
        {"name", "heart" + std::to_string(i)}, {"parent", "root"}, {"x", heartX[i]}, {"y", -72}});
  }
  bones.push_back(Json{{"name", "spark0"}, {"parent", "root"}, {"x", -132}, {"y", 190}});
  bones.push_back(Json{{"name", "spark1"}, {"parent", "root"}, {"x", 126}, {"y", 236}});
  j["bones"] = bones;
  // Slot order is drawing order, back to front: shadow, crown, twinkles, hearts.
  Json slots = Json::array({Json{{"name", "shadow"}, {"bone", "shadow"}, {"attachment", "shadow"}},
                            Json{{"name", "crown"}, {"bone", "crown"}, {"attachment", "crown"}}});
  // Both twinkles show one shared image, while each heart has its own because the colours are
  // drawn in.
  for (int i = 0; i < 2; ++i) {
    const std::string n = "spark" + std::to_string(i);
    slots.push_back(Json{{"name", n}, {"bone", n}, {"attachment", "twinkle"}});
  }
  for (int i = 0; i < 3; ++i) {
    const std::string n = "heart" + std::to_string(i);
    slots.push_back(Json{{"name", n}, {"bone", n}, {"attachment", n}});
  }
  j["slots"] = slots;
  // The crown image stands on its bone: the bone sits at the crown's base, so squash and
  // stretch keep it on the ground.
  Json skinSlots = Json::array(
      {Json{{"slot", "shadow"}, {"attachments", Json::array({Region("shadow", 0, 0, 180, 40)})}},
       Json{{"slot", "crown"},
            {"attachments",
             Json::array({Region("crown", 0, kCrownH / 2.0 - 8, kCrownW, kCrownH)})}}});
  for (int i = 0; i < 2; ++i) {
    skinSlots.push_back(Json{{"slot", "spark" + std::to_string(i)},
                             {"attachments", Json::array({Region("twinkle", 0, 0, 48, 48)})}});
  }
  for (int i = 0; i < 3; ++i) {
    const std::string n = "heart" + std::to_string(i);
    skinSlots.push_back(Json{
        {"slot", n}, {"attachments", Json::array({Region(n.c_str(), 0, 0, kHeartW, kHeartH)})}});
  }
  j["skins"] = Json::array({Json{{"name", "default"}, {"slots", skinSlots}}});

  // One bounce per cycle: up with a stretch, a float at the top, down faster, a squash on
  // landing, ready to spring again; the last keys equal the first so the loop is seamless.
  Json bonesAnim = Json::array();
  // The keys are offsets from the setup pose, so the crown's base peaks at 6 + 110 = 116. It lands
  // at 1.05 and stays down until the end, which leaves time for the squash at 1.12 to settle to
  // 1.12 x 0.88, the scale the next cycle starts from. Width and height change in opposite
  // directions, so the crown seems to keep its volume.
  bonesAnim.push_back(
      Json{{"bone", "crown"},
           {"translate", Json::array({Key2(0, 0, 0, Bezier(0.2, 0.7, 0.4, 1.0)),
                                      Key2(0.55, 0, 110, Bezier(0.55, 0.0, 0.85, 0.35)),
                                      Key2(1.05, 0, 0), Key2(kCycle, 0, 0)})},
           {"scale", Json::array({Key2(0, 1.12, 0.88, EaseOut()),
                                  Key2(0.14, 0.94, 1.08, EaseInOut()), Key2(0.4, 1.0, 1.0),
                                  Key2(0.9, 1.0, 1.0, EaseIn()), Key2(1.05, 0.95, 1.06, EaseOut()),
                                  Key2(1.12, 1.16, 0.84, EaseInOut()), Key2(kCycle, 1.12, 0.88)})},
           {"rotate",
            Json::array({Key1(0, "angle", 0.0, EaseInOut()), Key1(0.35, "angle", 6.0, EaseInOut()),
                         Key1(0.8, "angle", -5.0, EaseInOut()), Key1(kCycle, "angle", 0.0)})}});
  // The keys at 0, 0.55 and 1.05 use the times and curves of the crown's translation, so the
  // shadow shrinks exactly as the crown rises. The swell at 1.12 meets the crown's squash.
  // Retiming the bounce means retiming this and the shadow's colour keys.
  bonesAnim.push_back(
      Json{{"bone", "shadow"},
           {"scale", Json::array({Key2(0, 1.05, 1.05, Bezier(0.2, 0.7, 0.4, 1.0)),
                                  Key2(0.55, 0.55, 0.55, Bezier(0.55, 0.0, 0.85, 0.35)),
                                  Key2(1.05, 1.0, 1.0, EaseOut()), Key2(1.12, 1.1, 1.1),
                                  Key2(kCycle, 1.05, 1.05)})}});
  // Hearts pulse one after the other.
  for (int i = 0; i < 3; ++i) {
    // The pulses start at 0.25, 0.45 and 0.65, peak 0.18 later and end 0.42 after their start.
    // Each heart begins before the one before it has settled, which makes the wave, and the last
    // ends at 1.07, inside the cycle. The equal keys at 0 and at the start hold the heart still
    // until its turn.
    const double o = 0.25 + 0.2 * i;
    bonesAnim.push_back(Json{
        {"bone", "heart" + std::to_string(i)},
        {"scale", Json::array({Key2(0, 0.72, 0.72), Key2(o, 0.72, 0.72, EaseOut()),
                               Key2(o + 0.18, 1.15, 1.15, EaseInOut()), Key2(o + 0.42, 0.72, 0.72),
                               Key2(kCycle, 0.72, 0.72)})},
        {"translate",
         Json::array({Key2(0, 0, 0), Key2(o, 0, 0, EaseOut()), Key2(o + 0.18, 0, 16, EaseInOut()),
                      Key2(o + 0.42, 0, 0), Key2(kCycle, 0, 0)})}});
  }
  // Twinkles rock to and fro and breathe.
  for (int i = 0; i < 2; ++i) {
    const double a = i == 0 ? 0.0 : 0.6;
    // The twinkles run in opposite phase: at half the cycle the first is largest and the second
    // smallest.
    Json scale = i == 0 ? Json::array({Key2(0, 0.6, 0.6, EaseInOut()),
                                       Key2(0.6, 1.1, 1.1, EaseInOut()), Key2(kCycle, 0.6, 0.6)})
                        : Json::array({Key2(0, 1.1, 1.1, EaseInOut()),
                                       Key2(a, 0.6, 0.6, EaseInOut()), Key2(kCycle, 1.1, 1.1)});
    // They also turn opposite ways, to -30 and 30 degrees at half the cycle, and return to 0 for
    // the loop.
    bonesAnim.push_back(
        Json{{"bone", "spark" + std::to_string(i)},
             {"rotate", Json::array({Key1(0, "angle", 0.0, EaseInOut()),
                                     Key1(kCycle / 2, "angle", i ? 30.0 : -30.0, EaseInOut()),
                                     Key1(kCycle, "angle", 0.0)})},
             {"scale", scale}});
  }
  // The shadow fades with height on the bounce's own times and curves: alpha drops to 0x70, 112 of
  // 255, at the top and is full again on landing at 1.05.
  Json slotsAnim = Json::array(
      {Json{{"slot", "shadow"},
            {"color",
             Json::array({Key1(0, "color", scene::ColorText(0xFFFFFF), Bezier(0.2, 0.7, 0.4, 1.0)),
                          Key1(0.55, "color", scene::ColorText(0xFFFFFF, 0x70),
                               Bezier(0.55, 0.0, 0.85, 0.35)),
                          Key1(1.05, "color", scene::ColorText(0xFFFFFF)),
                          Key1(kCycle, "color", scene::ColorText(0xFFFFFF))})}}});
  j["animations"] = Json::array({Json{
      {"name", "loading"}, {"duration", kCycle}, {"bones", bonesAnim}, {"slots", slotsAnim}}});
  return j;
}

// Describes the work without doing it: the images are drawn and the files written only when the
// job's function runs.
std::vector<Job> LoadingJobs() {
  Job job;
  job.name = "Loading:Anim/Loading/loading";
  job.sheet.push_back({"Loading", "loading atlas", "Anim/Loading/loading_Atlas"});
  job.run = [](const Context& ctx) {
    std::vector<scene::Region> regions;
    regions.push_back({"crown", CrownImage()});
    regions.push_back({"shadow", ShadowImage()});
    regions.push_back({"twinkle", TwinkleImage()});
    // The number in the name ties each heart's region to its attachment, slot and bone, and picks
    // its colour.
    for (int i = 0; i < 3; ++i) {
      regions.push_back({"heart" + std::to_string(i), HeartImage(kHeartColours[i])});
    }
    // A failed atlas is reported but does not stop the job, so the skeleton is still attempted.
    if (!scene::WriteAtlas(ctx.assetRoot, "Anim/Loading/loading_Atlas", regions)) {
      ReportWriteFailure("Anim/Loading/loading_Atlas");
    }
    if (!scene::WriteJson(ctx.assetRoot, "Anim/Loading/loading", LoadingSkeleton())) {
      ReportWriteFailure("Anim/Loading/loading.json");
    }
  };
  return {job};
}

// The initialiser registers the family at program start, with no explicit call. The unnamed
// namespace keeps this variable apart from the one of the same name in the door scene.
static const bool registered = RegisterFamily("Loading", &LoadingJobs);

}  // namespace
}  // namespace artgen
