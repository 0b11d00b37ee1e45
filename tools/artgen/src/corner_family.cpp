// The grown-ups' corner: its button, the gate (panel, the hand to hold, the ring's dot, the
// keys), the break picture, the switches, sliders and chips of the settings, and the icons
// of its rows. Icons carry the meaning; the few words are the game's.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>

#include "menu_draw.hpp"
#include "ui_draw.hpp"

namespace artgen {
namespace {

using namespace ui;
// Paints the sprites of one settings screen with cairo and hands them to the generator as a list
// of jobs. Registration at the bottom gives the generator CornerJobs, which pairs a resource name
// and pixel size with a drawing function; the function runs later on the Canvas it is given.
// Images that get stretched go through Sliced, which adds a step writing their border data beside
// the picture. The drawing functions share no mutable state, and within each one the later calls
// paint over the earlier ones.
constexpr double kPi = std::numbers::pi;
// Used for the jobs and for the registration alike, so both carry the same family name.
constexpr char kFamily[] = "Corner";

// A grown-up and a child side by side, white on a lilac disc, a small heart between them.
void DrawGrownups(Canvas& c) {
  cairo_t* cr = c.cr();
  // The picture is laid out on a 110-unit square and scaled by width alone, so the image has to
  // stay square. At the present 110 pixels the factor is 1.
  const double s = c.width() / 110.0;
  cairo_scale(cr, s, s);
  RoundButton(cr, 55, 53, 100, pal::kLilac);
  auto figure = [](cairo_t* p, double x, double headY, double r, double w, double h) {
    Circle(p, x, headY, r);
    cairo_new_sub_path(p);
    // The body starts 3 units under the head. For the adult that is 30 + 10.5 + 3 = 43.5, and with
    // a height of 38 the feet end at 81.5; the child's end at 50 + 8 + 3 + 22 = 83, so the two
    // stand nearly level.
    const double top = headY + r + 3;
    cairo_move_to(p, x - w / 2, top + h);
    cairo_line_to(p, x - w / 2, top + w / 2);
    // With y pointing down, the angles from pi to 2 pi run over the top from left to right, which
    // makes the round shoulders. The radius is half the body's width, so the arc meets both
    // straight sides.
    cairo_arc(p, x, top + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(p, x + w / 2, top + h);
    cairo_close_path(p);
  };
  IconFill(
      cr, [&](cairo_t* p) { figure(p, 38, 30, 10.5, 26, 38); }, pal::kWhite, pal::kOutline);
  IconFill(
      cr, [&](cairo_t* p) { figure(p, 74, 50, 8, 19, 22); }, pal::kWhite, pal::kOutline);
  DrawShape(cr, [](cairo_t* p) { Heart(p, 62, 34, 15); },
            {.base = pal::kPink, .lift = 2, .outline = 2.5});
}

// A rounded panel, sliced: the gate's and the question's.
void DrawPanel(Canvas& c) {
  Panel(c, {.inset = 6, .bottom = 14, .radius = 56, .border = pal::kLilac, .drop = {.dy = 8}});
}

void DrawClose(Canvas& c) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 42, 40, 76, pal::kPink);
  IconFill(
      cr, [](cairo_t* p) { CrossPath(p, 42, 40, 34, 10); }, pal::kWhite, pal::kOutline);
}

// An open hand on a mint disc: the place to hold.
void DrawHand(Canvas& c) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 115, 112, 216, pal::kMint);
  IconFill(
      cr,
      [](cairo_t* p) {
        RoundedRect(p, 78, 104, 74, 72, 30);  // palm
        const double xs[] = {82, 101, 120, 139};
        const double tops[] = {66, 52, 54, 70};
        // Fingers are 17 wide and 19 apart, leaving gaps of 2. They are 70 long, so their lower
        // ends lie between 122 and 140, well inside the palm that starts at 104, and the hand
        // joins up without holes.
        for (int i = 0; i < 4; ++i) RoundedRect(p, xs[i] - 2, tops[i], 17, 70, 8.5);
        cairo_save(p);
        // Cairo transforms points as they are added to the path, so this move and turn affect the
        // thumb alone. The restore brings back the old matrix but leaves the thumb's points in the
        // path with the rest.
        cairo_translate(p, 150, 136);
        cairo_rotate(p, -0.7);
        RoundedRect(p, -8, -42, 17, 50, 8.5);  // thumb
        cairo_restore(p);
      },
      pal::kWhite, pal::kOutline, 4);
}

// White, so the game can tint it: pale while waiting, gold once lit.
void DrawDot(Canvas& c) {
  cairo_t* cr = c.cr();
  DrawShape(
      cr, [](cairo_t* p) { Circle(p, 18, 18, 14); },
      {.base = pal::kWhite, .lift = 4, .outline = 3, .ownShadow = true, .shadow = Hex(0xEDE4F2)});
}

// A white card with a soft border: keys, chips.
void DrawCard(Canvas& c, Rgb fill, Rgb border, bool filled) {
  cairo_t* cr = c.cr();
  // The radius follows the height up to a cap of 30: the 86-high key gets min(39, 30) = 30, the
  // 64-high chip min(28, 30) = 28.
  const double w = c.width(), h = c.height(), r = std::min(h / 2 - 4, 30.0);
  // A filled card ignores the border colour; callers still have to pass one.
  const Look look = filled ? Look{.base = fill, .lift = 8} : PaleLook(fill, border, 5, 8);
  RaisedRect(cr, 4, 4, w - 8, h - 12, r, look, {.dy = 5, .alpha = 0.14});
  // The gloss is kept to the straight part of the top edge, between the rounded corners: on the
  // key it is 132 - 60 - 10 = 62 wide. A card narrower than twice the radius plus 10 would make
  // this negative.
  Highlight(cr, w / 2, 15, w - 2 * r - 10, 6, 0, 0.8);
}

void DrawSky(Canvas& c, Rgb top, Rgb bottom) {
  cairo_t* cr = c.cr();
  // The gradient line is vertical and spans the full height, so every column of pixels is the same
  // and a narrow strip is enough for a wide background.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.height());
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  // Drops only this function's reference; the context holds its own for as long as the pattern is
  // its source.
  cairo_pattern_destroy(g);
}

// A sleepy moon on a cloud among stars: time to rest.
void DrawBreak(Canvas& c) {
  // Painted from back to front: stars, moon, face, letters, clouds. The clouds must stay last to
  // lie over what is behind them.
  cairo_t* cr = c.cr();
  // Only the first entry names the tuple type; the list's type is deduced from it and the other
  // entries convert to it. Its numbers therefore have to be written as doubles.
  for (auto [x, y, r] : {std::tuple{90.0, 110.0, 22.0},
                         {540.0, 80.0, 16.0},
                         {585.0, 260.0, 24.0},
                         {70.0, 330.0, 14.0},
                         {470.0, 170.0, 11.0}})
    DrawShape(cr, [=](cairo_t* p) { Star(p, x, y, r, r * 0.5, 5); },
              {.base = pal::kGold, .lift = r * 0.25, .outline = 3});
  // The moon: a full disc with a rounder bite taken out, outlined along the bite too.
  cairo_push_group(cr);
  // The moon is built in a group of its own, because the CLEAR below erases whatever is on the
  // current target. Drawn straight onto the canvas, the bite would also wipe out the stars behind
  // it.
  DrawShape(cr, [](cairo_t* p) { Circle(p, 300, 270, 170); }, {.base = Hex(0xFBE7A1), .lift = 16});
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(cr);
  Circle(cr, 385, 215, 150);
  cairo_fill(cr);
  // Back to normal painting before the outline is stroked; under CLEAR the stroke would erase
  // instead of draw.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_save(cr);
  cairo_new_path(cr);
  // Limits the next stroke to the moon, so that only the bite's edge is outlined and not the whole
  // 150-unit circle. The clip is 2 units wider than the 170-unit disc so that the line runs on
  // into the disc's own outline.
  Circle(cr, 300, 270, 172);
  cairo_clip(cr);
  cairo_new_path(cr);
  Circle(cr, 385, 215, 150);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Ends the group and makes it the source; the paint that follows lays the finished crescent over
  // the stars.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // A closed eye and a small smile on the thick of it.
  cairo_save(cr);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  // Both arcs lie in the lower half of their circles, since y points down, so the lid sags and the
  // mouth curves up at its ends. They sit left of the bite, whose edge reaches no further left
  // than 385 - 150 = 235.
  cairo_arc(cr, 192, 240, 20, 0.15 * kPi, 0.85 * kPi);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 205, 312, 24, 0.2 * kPi, 0.75 * kPi);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  menu::Ellipse(cr, 168, 284, 16, 10);
  SetColor(cr, pal::kCheek, 0.7);
  cairo_fill(cr);
  Highlight(cr, 185, 160, 50, 12, -1.0, 0.8);
  // Three soft z's rising.
  for (auto [x, y, s] :
       {std::tuple{430.0, 330.0, 30.0}, {480.0, 270.0, 40.0}, {540.0, 195.0, 52.0}})
    IconFill(
        cr,
        [=](cairo_t* p) {
          // The outline runs clockwise round the letter. The bars are a fifth of the size thick
          // and the slanted stroke a quarter of it wide: at size 30 that is 6 and 7.5.
          cairo_move_to(p, x - s / 2, y - s / 2);
          cairo_line_to(p, x + s / 2, y - s / 2);
          cairo_line_to(p, x + s / 2, y - s / 2 + s * 0.2);
          cairo_line_to(p, x - s / 4, y + s / 2 - s * 0.2);
          cairo_line_to(p, x + s / 2, y + s / 2 - s * 0.2);
          cairo_line_to(p, x + s / 2, y + s / 2);
          cairo_line_to(p, x - s / 2, y + s / 2);
          cairo_line_to(p, x - s / 2, y + s / 2 - s * 0.2);
          cairo_line_to(p, x + s / 4, y - s / 2 + s * 0.2);
          cairo_line_to(p, x - s / 2, y - s / 2 + s * 0.2);
          cairo_close_path(p);
        },
        pal::kWhite, pal::kOutline);
  // The cloud it rests on.
  menu::Cloud(cr, 320, 470, 190, pal::kWhite, Hex(0xE8DDF5), pal::kOutline);
  menu::Cloud(cr, 140, 560, 90, pal::kWhite, Hex(0xE8DDF5), pal::kOutline);
  menu::Cloud(cr, 520, 575, 80, pal::kWhite, Hex(0xE8DDF5), pal::kOutline);
}

// The empty track and its fill share one outline, so a fill laid over the track at the same size
// covers it exactly. The radius is half the inner height, (36 - 6) / 2 = 15, which gives fully
// round ends.
void DrawTrack(Canvas& c, bool filled) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  DrawShape(
      cr, [=](cairo_t* p) { RoundedRect(p, 3, 3, w - 6, h - 6, (h - 6) / 2); },
      filled ? Look{.base = pal::kPink, .lift = 6, .outline = 3}
             : Look{.base = Hex(0xF3E6F4),
                    .lift = 6,
                    .outline = 3,
                    .outlineColor = pal::kPanelBorder,
                    .ownShadow = true,
                    .shadow = Hex(0xE9D6EC)});
  if (filled) Highlight(cr, w / 2, 11, w - 36, 5, 0, 0.7);
}

void DrawKnob(Canvas& c) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 32, 31, 56, pal::kWhite, pal::kCardShadow);
  DrawShape(cr, [](cairo_t* p) { Heart(p, 32, 32, 28); },
            {.base = pal::kPink, .lift = 3, .outline = 2.5});
}

void DrawSwitch(Canvas& c, bool on) {
  cairo_t* cr = c.cr();
  DrawShape(cr, [](cairo_t* p) { RoundedRect(p, 4, 5, 112, 58, 29); },
            {.base = on ? pal::kMint : pal::kOff, .lift = 7});
  // Both positions lie 26 units from the pill's middle at 60, so the knob moves evenly to either
  // side.
  const double x = on ? 86 : 34;
  RoundButton(cr, x, 33, 48, pal::kWhite, pal::kCardShadow);
  // The tick takes the place the knob has left at 34, so the state shows in the shape as well as
  // in the colour.
  if (on)
    IconFill(
        cr, [](cairo_t* p) { CheckPath(p, 34, 34, 30, 7); }, pal::kWhite, pal::kOutline);
}

// Row icons: a white sign on a coloured disc.
void Disc(Canvas& c, Rgb base) {
  // Has to be called before the sign is drawn, or it would cover it. The fixed centre suits the
  // 84-unit icons.
  RoundButton(c.cr(), 42, 41, 76, base);
}

void DrawCalm(Canvas& c) {
  cairo_t* cr = c.cr();
  Disc(c, pal::kMint);
  menu::Cloud(cr, 42, 40, 22, pal::kWhite, Hex(0xEAF6F1), pal::kOutline);
  DrawShape(cr, [](cairo_t* p) { Heart(p, 42, 44, 18); },
            {.base = pal::kPink, .lift = 2, .outline = 2.5});
}

void DrawHourglass(Canvas& c) {
  cairo_t* cr = c.cr();
  Disc(c, pal::kSky);
  IconFill(
      cr,
      [](cairo_t* p) {
        RoundedRect(p, 24, 16, 36, 8, 4);
        RoundedRect(p, 24, 58, 36, 8, 4);
        cairo_move_to(p, 28, 24);
        cairo_line_to(p, 56, 24);
        // The sides are mirror images about x = 42 and narrow to 8 units, from 38 to 46, at the
        // neck. The neck is at y = 41, midway between the caps' inner edges at 24 and 58.
        cairo_curve_to(p, 56, 36, 46, 38, 46, 41);
        cairo_curve_to(p, 46, 44, 56, 46, 56, 58);
        cairo_line_to(p, 28, 58);
        cairo_curve_to(p, 28, 46, 38, 44, 38, 41);
        cairo_curve_to(p, 38, 38, 28, 36, 28, 24);
        cairo_close_path(p);
      },
      pal::kWhite, pal::kOutline);
  cairo_new_path(cr);
  // The sand is a plain fill without an outline, so it has to stay inside the lower bulb: it ends
  // at 54, above the cap at 58.
  cairo_move_to(cr, 33, 54);
  cairo_line_to(cr, 51, 54);
  cairo_line_to(cr, 42, 45);
  cairo_close_path(cr);
  SetColor(cr, pal::kGold);
  cairo_fill(cr);
}

void DrawLooks(Canvas& c) {
  cairo_t* cr = c.cr();
  Disc(c, pal::kPink);
  Crown(cr, 42, 54, 46);
  // A small circling arrow: back to the start.
  cairo_save(cr);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 5);
  cairo_new_path(cr);
  cairo_arc(cr, 42, 40, 27, 0.65 * kPi, 1.15 * kPi);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawPhotos(Canvas& c) {
  cairo_t* cr = c.cr();
  Disc(c, pal::kLilac);
  IconFill(
      cr, [](cairo_t* p) { RoundedRect(p, 20, 24, 44, 34, 6); }, pal::kWhite, pal::kOutline);
  cairo_new_path(cr);
  // The hills keep 4 units from the frame's left, right and bottom edges, so the white border of
  // the photo stays visible.
  cairo_move_to(cr, 24, 54);
  cairo_line_to(cr, 36, 40);
  cairo_line_to(cr, 46, 50);
  cairo_line_to(cr, 52, 44);
  cairo_line_to(cr, 60, 54);
  cairo_close_path(cr);
  SetColor(cr, pal::kMint);
  cairo_fill(cr);
  cairo_new_path(cr);
  Circle(cr, 52, 32, 4);
  SetColor(cr, pal::kGold);
  cairo_fill(cr);
}

void DrawFolder(Canvas& c) {
  cairo_t* cr = c.cr();
  Disc(c, pal::kGold);
  IconFill(
      cr,
      [](cairo_t* p) {
        // Tab and body are one closed path, so the outline goes round the whole folder with no
        // line between them.
        cairo_move_to(p, 20, 28);
        cairo_line_to(p, 34, 28);
        cairo_line_to(p, 39, 33);
        cairo_line_to(p, 64, 33);
        cairo_line_to(p, 64, 58);
        cairo_line_to(p, 20, 58);
        cairo_close_path(p);
      },
      pal::kWhite, pal::kOutline);
}

// Makes an image job for a sprite whose corners keep their size while its middle stretches. The
// same border is used on all four sides, so twice the border must stay below both width and
// height: the track has 2 * 17 = 34 of 36, leaving 2 rows to stretch.
Job Sliced(const std::string& label, const std::string& res, int w, int h, int border,
           std::function<void(Canvas&)> draw) {
  // The name and border are captured by value because the callback outlives this call. A failed
  // border file is reported under the resource's name with its own suffix.
  return ImageJob(kFamily, label, res, w, h, std::move(draw), [res, border](const Context& ctx) {
    if (!WriteSpriteBorder(ctx.assetRoot, res, border, border, border, border))
      ReportWriteFailure(res + ".sprite.json");
  });
}

std::vector<Job> CornerJobs() {
  // Sizes here and coordinates in the drawing functions belong together. The cards, skies and
  // tracks read the canvas size, but the hand, break picture, knob, switch and row icons use fixed
  // coordinates, so changing only their size here crops them or leaves empty space.
  std::vector<Job> jobs;
  jobs.push_back(ImageJob(kFamily, "grown-ups", "Corner/btnGrownups", 110, 110, DrawGrownups));
  jobs.push_back(Sliced("gate panel", "Corner/gatePanel", 200, 200, 70, DrawPanel));
  jobs.push_back(ImageJob(kFamily, "close", "Corner/btnClose", 84, 84, DrawClose));
  jobs.push_back(ImageJob(kFamily, "hold", "Corner/holdHand", 230, 230, DrawHand));
  jobs.push_back(ImageJob(kFamily, "ring dot", "Corner/holdDot", 36, 36, DrawDot));
  jobs.push_back(Sliced("key", "Corner/key", 132, 86, 34,
                        [](Canvas& c) { DrawCard(c, pal::kWhite, pal::kPanelBorder, false); }));
  jobs.push_back(Sliced("chip", "Corner/chip", 102, 64, 28,
                        [](Canvas& c) { DrawCard(c, pal::kPanelFill, pal::kPanelBorder, false); }));
  jobs.push_back(Sliced("chip on", "Corner/chipOn", 102, 64, 28,
                        [](Canvas& c) { DrawCard(c, pal::kGold, pal::kGold, true); }));
  jobs.push_back(Sliced("erase", "Corner/btnErase", 130, 72, 32,
                        [](Canvas& c) { DrawCard(c, pal::kPink, pal::kPink, true); }));
  jobs.push_back(ImageJob(kFamily, "break sky", "Corner/breakSky", 32, 256,
                          [](Canvas& c) { DrawSky(c, Hex(0x8E7BD8), Hex(0xF2B8D6)); }));
  jobs.push_back(ImageJob(kFamily, "break", "Corner/breakPicture", 640, 640, DrawBreak));
  jobs.push_back(ImageJob(kFamily, "corner sky", "Corner/bgCorner", 32, 256,
                          [](Canvas& c) { DrawSky(c, Hex(0xF4ECFB), Hex(0xFDE8F1)); }));
  jobs.push_back(
      Sliced("track", "Corner/sliderTrack", 120, 36, 17, [](Canvas& c) { DrawTrack(c, false); }));
  jobs.push_back(
      Sliced("fill", "Corner/sliderFill", 120, 36, 17, [](Canvas& c) { DrawTrack(c, true); }));
  jobs.push_back(ImageJob(kFamily, "knob", "Corner/sliderKnob", 64, 64, DrawKnob));
  jobs.push_back(
      ImageJob(kFamily, "on", "Corner/switchOn", 120, 68, [](Canvas& c) { DrawSwitch(c, true); }));
  jobs.push_back(ImageJob(kFamily, "off", "Corner/switchOff", 120, 68,
                          [](Canvas& c) { DrawSwitch(c, false); }));
  jobs.push_back(ImageJob(kFamily, "calm play", "Corner/iconCalm", 84, 84, DrawCalm));
  jobs.push_back(ImageJob(kFamily, "break reminder", "Corner/iconBreak", 84, 84, DrawHourglass));
  jobs.push_back(ImageJob(kFamily, "looks", "Corner/iconLooks", 84, 84, DrawLooks));
  jobs.push_back(ImageJob(kFamily, "photos", "Corner/iconPhotos", 84, 84, DrawPhotos));
  jobs.push_back(ImageJob(kFamily, "data folder", "Corner/iconFolder", 84, 84, DrawFolder));
  return jobs;
}

// The variable exists for its initialiser, which registers the family during static
// initialisation. Nothing else refers to it, so if this code were linked from a static library,
// the linker could leave the object out and the family with it.
static const bool registered = RegisterFamily(kFamily, &CornerJobs);

}  // namespace
}  // namespace artgen
