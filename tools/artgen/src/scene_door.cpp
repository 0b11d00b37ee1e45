// The scene-change door: two castle doors that swing shut over the whole canvas, at any screen
// shape from tall phones to 3:4 tablets, in 0.8 s, and swing open again over the new scene.
// Skeleton "Anim/Door/door" (animations "close" and "open"), atlas "Anim/Door/door_Atlas".
// The skeleton's origin is the canvas centre; each door hangs on a hinge bone just outside
// its side of the canvas and swings by growing its x scale from edge-on (open) to flat
// (closed). When closed they overlap a little in the middle, where a heart is made of the two
// halves.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "job.hpp"
#include "scene_atlas.hpp"
#include "ui_draw.hpp"

namespace artgen {
namespace {

using namespace ui;
using scene::Json;
constexpr double kPi = std::numbers::pi;

// The canvas is always 1336 high and as wide as the screen's shape makes it: 752 on the
// reference phone, about 1002 on a 3:4 tablet. The doors hang outside the widest of those.
constexpr int kDoorW = 560;          // each door, in canvas units; two of them cover 1120 > 1002
constexpr int kDoorH = 1400;         // taller than the 1336 canvas
constexpr double kHinge = 556;       // hinge distance from the centre; doors overlap by 4 units
constexpr double kOpenScale = 0.01;  // edge-on: the set-up pose shows the doors open
constexpr double kDuration = 0.8;
constexpr double kOpenDuration = 0.6;  // opening again over the new scene

const Rgb kWood = Hex(0xE3A6C4);
const Rgb kWoodLine = Shade(Hex(0xE3A6C4), 0.28);

// The left door, hinge on the left edge, meeting edge on the right. The right door is its
// mirror image.
void DrawDoor(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // Planks.
  const int planks = 5;
  const double pw = w / planks;
  for (int i = 0; i < planks; ++i) {
    const double x = i * pw;
    DrawShape(cr, [=](cairo_t* p) { RoundedRect(p, x + 3, 3, pw - 6, h - 6, 16); },
              {.base = i % 2 ? kWood : Shade(kWood, 0.04), .lift = 0, .outline = 0});
    // The shadow tone down the right side of each plank.
    cairo_new_path(cr);
    RoundedRect(cr, x + pw - 22, 6, 18, h - 12, 9);
    SetColor(cr, Shade(kWood, 0.15));
    cairo_fill(cr);
    Highlight(cr, x + 20, h * 0.5, h * 0.7, 6, kPi / 2, 0.35);
    // Knots in the wood, a few per plank.
    for (int k = 0; k < 3; ++k) {
      const double ky = 180 + k * 430 + i * 97 % 200;
      cairo_save(cr);
      cairo_translate(cr, x + pw * 0.45, ky);
      cairo_scale(cr, 0.6, 1.0);
      cairo_new_path(cr);
      Circle(cr, 0, 0, 14);
      cairo_restore(cr);
      SetColor(cr, kWoodLine, 0.6);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  cairo_new_path(cr);
  for (int i = 1; i < planks; ++i) {
    cairo_move_to(cr, i * pw, 10);
    cairo_line_to(cr, i * pw, h - 10);
  }
  SetColor(cr, kWoodLine);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Gold bands with rivets, and the hinges that reach in from the left.
  for (double by : {250.0, 1090.0}) {
    DrawShape(cr, [=](cairo_t* p) { RoundedRect(p, -20, by, w + 40, 60, 14); },
              {.base = pal::kGold, .lift = 12});
    for (int i = 0; i < 10; ++i) {
      const double rx = 30 + i * (w - 60) / 9;
      DrawShape(cr, [=](cairo_t* p) { Circle(p, rx, by + 27, 8); },
                {.base = Shade(pal::kGold, 0.08), .lift = 3, .outline = 2.5});
    }
    DrawShape(cr,
              [=](cairo_t* p) {
                cairo_move_to(p, -10, by - 20);
                cairo_line_to(p, 120, by + 10);
                cairo_arc(p, 128, by + 30, 20, -kPi / 2, kPi / 2);
                cairo_line_to(p, -10, by + 80);
                cairo_close_path(p);
              },
              {.base = Shade(pal::kGold, 0.05), .lift = 10});
  }
  // Outer edge of the door.
  cairo_new_path(cr);
  RoundedRect(cr, 2, 2, w - 4, h - 4, 12);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A ring handle near the meeting edge.
  const double hx = w - 70, hy = h * 0.5 + 170;
  DrawShape(cr, [=](cairo_t* p) { Circle(p, hx, hy - 40, 16); },
            {.base = pal::kGold, .lift = 5, .outline = 3});
  cairo_new_path(cr);
  cairo_arc(cr, hx, hy, 34, 0, 2 * kPi);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, hx, hy, 34, 0, 2 * kPi);
  SetColor(cr, pal::kGold);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  Highlight(cr, hx - 22, hy - 18, 10, 4, -0.8, 0.8);
  // Half of the heart emblem: the heart is centred on the meeting edge.
  const double cy = h * 0.5 - 60;
  DrawShape(cr, [=](cairo_t* p) { Heart(p, w, cy, 250); },
            {.base = pal::kGold, .lift = 18, .outline = 5});
  DrawShape(cr, [=](cairo_t* p) { Heart(p, w, cy + 2, 190); },
            {.base = pal::kPink, .lift = 14, .outline = 4});
  Highlight(cr, w - 52, cy - 42, 26, 14, -0.7, 0.85);
  Highlight(cr, w - 74, cy - 14, 2, 12, 0, 0.85);
}

void DrawDoorMirrored(Canvas& c) {
  cairo_translate(c.cr(), c.width(), 0);
  cairo_scale(c.cr(), -1, 1);
  DrawDoor(c);
}

Json DoorSkeleton() {
  Json j;
  j["format"] = "princess-skeleton";
  j["version"] = 1;
  j["atlas"] = "Anim/Door/door_Atlas";
  j["bones"] = Json::array({
      Json{{"name", "root"}},
      Json{{"name", "doorL"}, {"parent", "root"}, {"x", -kHinge}, {"scaleX", kOpenScale}},
      Json{{"name", "doorR"}, {"parent", "root"}, {"x", kHinge}, {"scaleX", kOpenScale}},
  });
  j["slots"] = Json::array({
      Json{{"name", "doorL"}, {"bone", "doorL"}, {"attachment", "doorL"}},
      Json{{"name", "doorR"}, {"bone", "doorR"}, {"attachment", "doorR"}},
  });
  j["skins"] = Json::array(
      {Json{{"name", "default"},
            {"slots", Json::array({
                          Json{{"slot", "doorL"},
                               {"attachments", Json::array({Json{{"name", "doorL"},
                                                                 {"x", kDoorW / 2.0},
                                                                 {"width", kDoorW},
                                                                 {"height", kDoorH}}})}},
                          Json{{"slot", "doorR"},
                               {"attachments", Json::array({Json{{"name", "doorR"},
                                                                 {"x", -kDoorW / 2.0},
                                                                 {"width", kDoorW},
                                                                 {"height", kDoorH}}})}},
                      })}}});
  // The swing: scale factors over the set-up (edge-on) scale; 1 / kOpenScale is flat. The
  // doors speed up a little, slow into the frame, give a soft bump and rest shut. They are in
  // shade while turned and come into the light as they close.
  const double shut = 1.0 / kOpenScale;
  Json swing = Json::array({scene::Key2(0, 1, 1, scene::Bezier(0.45, 0.05, 0.35, 1.0)),
                            scene::Key2(0.66, shut, 1, scene::EaseOut()),
                            scene::Key2(0.73, shut * 0.992, 1, scene::EaseInOut()),
                            scene::Key2(kDuration, shut, 1)});
  Json light = Json::array({scene::Key1(0, "color", scene::ColorText(0xC9A9BE), scene::EaseOut()),
                            scene::Key1(0.66, "color", scene::ColorText(0xFFFFFF))});
  // The way back over the new scene: a short rest shut, then the doors swing open, quick at
  // first and easing out to edge-on, going into shade as they turn.
  Json unswing = Json::array({scene::Key2(0, shut, 1),
                              scene::Key2(0.08, shut, 1, scene::Bezier(0.3, 0.0, 0.2, 1.0)),
                              scene::Key2(kOpenDuration, 1, 1)});
  Json unlight =
      Json::array({scene::Key1(0, "color", scene::ColorText(0xFFFFFF)),
                   scene::Key1(0.08, "color", scene::ColorText(0xFFFFFF), scene::EaseOut()),
                   scene::Key1(kOpenDuration, "color", scene::ColorText(0xC9A9BE))});
  auto anim = [](const char* name, double duration, const Json& scale, const Json& colour) {
    return Json{{"name", name},
                {"duration", duration},
                {"bones", Json::array({Json{{"bone", "doorL"}, {"scale", scale}},
                                       Json{{"bone", "doorR"}, {"scale", scale}}})},
                {"slots", Json::array({Json{{"slot", "doorL"}, {"color", colour}},
                                       Json{{"slot", "doorR"}, {"color", colour}}})}};
  };
  j["animations"] = Json::array(
      {anim("close", kDuration, swing, light), anim("open", kOpenDuration, unswing, unlight)});
  return j;
}

std::vector<Job> DoorJobs() {
  Job job;
  job.name = "Door:Anim/Door/door";
  job.sheet.push_back({"Door", "door atlas", "Anim/Door/door_Atlas"});
  job.run = [](const Context& ctx) {
    std::vector<scene::Region> regions;
    regions.push_back({"doorL", std::make_unique<Canvas>(kDoorW, kDoorH)});
    DrawDoor(*regions.back().image);
    regions.push_back({"doorR", std::make_unique<Canvas>(kDoorW, kDoorH)});
    DrawDoorMirrored(*regions.back().image);
    if (!scene::WriteAtlas(ctx.assetRoot, "Anim/Door/door_Atlas", regions)) {
      ReportWriteFailure("Anim/Door/door_Atlas");
    }
    if (!scene::WriteJson(ctx.assetRoot, "Anim/Door/door", DoorSkeleton())) {
      ReportWriteFailure("Anim/Door/door.json");
    }
  };
  return {job};
}

static const bool registered = RegisterFamily("Door", &DoorJobs);

}  // namespace
}  // namespace artgen
