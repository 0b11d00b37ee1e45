// Interface pieces: option card, selection heart, round scene buttons, tabs, the white reset
// button, sound and music toggles and the sliced panel.
#include <cmath>
#include <numbers>

#include "ui_draw.hpp"

namespace artgen {
namespace {

using namespace ui;
constexpr double kPi = std::numbers::pi;
// Serves as the contact sheet name, as the prefix of job names such as "UI:UI/card", and as the
// name given at registration.
constexpr char kFamily[] = "UI";

// Option card: 150 high, white, soft pink border; sliced so rows of any width can use it.
void DrawCard(Canvas& c) {
  // With a border 5 wide the outer edge runs from 2.5 to 147.5 across, and the drop shadow ends at
  // 4 + 6 + 137 = 147 down. Moving the rectangle or deepening the drop by more than a few pixels
  // would cut it off at the edge of the 150 pixel canvas.
  RaisedRect(c.cr(), 5, 4, 140, 137, 30, PaleLook(pal::kWhite, pal::kPanelBorder, 5, 10),
             {.dy = 6, .alpha = 0.35, .color = pal::kPanelBorder});
}

// The heart alone, and the marker: the same heart over the top-left corner of a card-sized
// transparent square, for a marker placed at a card's centre.
void DrawHeartAt(cairo_t* cr, double cx, double cy, double w) {
  // Positions and sizes are fractions of w, so the same code serves the 70 and 46 pixel hearts;
  // the outline alone keeps its default 4 pixels at both sizes.
  DrawShape(cr, [&](cairo_t* p) { Heart(p, cx, cy, w); }, {.base = pal::kPink, .lift = w * 0.1});
  Highlight(cr, cx - w * 0.25, cy - w * 0.2, w * 0.14, w * 0.08, -0.8, 0.85);
  // The length is close to zero, so the round caps turn this stroke into a dot about 0.06 w
  // across.
  Highlight(cr, cx - w * 0.33, cy - w * 0.06, w * 0.01, w * 0.06, 0, 0.85);
  OutlinedTwinkle(cr, cx + w * 0.42, cy - w * 0.42, w * 0.16, pal::kWhite);
}

// The kind picks the icon: 0 is an arrow to the right, 1 an arrow to the left, 2 a house. Another
// value would leave a plain pink disc.
void DrawSceneButton(Canvas& c, int kind) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 55, 53, 100, pal::kPink);
  if (kind == 0) ArrowPath(cr, 57, 53, 70, true);
  if (kind == 1) ArrowPath(cr, 53, 53, 70, false);
  if (kind == 2) HousePath(cr, 55, 55, 74);
}

// Tabs: a pill, pale with a pink border when idle, pink when chosen.
void DrawTab(Canvas& c, bool on) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  // The shadow goes down first because the body must cover it. It ends at y = 87 and the body at
  // 83, so a 4 pixel strip shows below.
  RoundedRect(cr, 5, 11, 170, 76, 36);
  SetColor(cr, pal::kOutline, on ? 0.18 : 0.1);
  cairo_fill(cr);
  if (on) {
    DrawShape(cr, [](cairo_t* p) { RoundedRect(p, 5, 5, 170, 78, 36); },
              {.base = pal::kPink, .lift = 9});
    // The stroke runs from x = 40 to 140 and its caps reach 36 and 144. The slice borders leave 42
    // pixels fixed on either side of the 180, so the rounded ends keep their shape and the
    // straight part stretches.
    Highlight(cr, 90, 20, 100, 8, 0, 0.7);
  } else {
    DrawShape(
        cr, [](cairo_t* p) { RoundedRect(p, 5, 5, 170, 78, 36); },
        PaleLook(pal::kPanelFill, pal::kPanelBorder, 5, 9));
    Highlight(cr, 90, 20, 100, 8, 0, 0.9);
  }
}

// The white button sets the hair back to its start colour: a chestnut drop inside a
// circling arrow.
void DrawWhiteButton(Canvas& c) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 55, 53, 100, pal::kWhite, pal::kCardShadow);
  // Rim in the panel pink so a white button still has its soft border.
  cairo_new_path(cr);
  cairo_arc(cr, 55, 53, 44, 0, 2 * kPi);
  SetColor(cr, pal::kPanelBorder);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Circling arrow, turning clockwise, its head at the end of the arc.
  const double r = 29;
  // Cairo angles grow clockwise on screen because y points down. The arc starts about 32 degrees
  // past the top and stops about 43 degrees short of it, leaving a gap of 1.3 radians for the
  // arrow head.
  const double a0 = -kPi / 2 + 0.55, a1 = -kPi / 2 + 2 * kPi - 0.75;
  const double px = 55 + r * std::cos(a1), py = 53 + r * std::sin(a1);
  const double dx = -std::sin(a1), dy = std::cos(a1);  // direction of travel
  const double nx = std::cos(a1), ny = std::sin(a1);   // outwards
  auto head = [&](cairo_t* p) {
    // A triangle with its tip 15 ahead of the arc's end and its 26 wide base 3 behind it, so the
    // base overlaps the stroke and no gap opens at the joint.
    cairo_move_to(p, px + dx * 15, py + dy * 15);
    cairo_line_to(p, px - dx * 3 + nx * 13, py - dy * 3 + ny * 13);
    cairo_line_to(p, px - dx * 3 - nx * 13, py - dy * 3 - ny * 13);
    cairo_close_path(p);
  };
  auto arc = [&](cairo_t* p) { cairo_arc(p, 55, 53, r, a0, a1); };
  cairo_save(cr);
  // Arc and head are both drawn in the outline colour before either is drawn in pink; finishing
  // one first would leave a dark line across the joint. The widths 15 against 8 on the arc, and 7
  // around the head, both leave a rim of 3.5.
  SetColor(cr, pal::kOutline);
  cairo_new_path(cr);
  arc(cr);
  cairo_set_line_width(cr, 15);
  cairo_stroke(cr);
  cairo_new_path(cr);
  head(cr);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  SetColor(cr, pal::kPink);
  cairo_new_path(cr);
  arc(cr);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  head(cr);
  cairo_set_line_width(cr, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  // The start colour in the middle.
  DrawShape(cr,
            [](cairo_t* p) {
              cairo_move_to(p, 55, 38);
              cairo_curve_to(p, 62, 48, 68, 54, 68, 61);
              // Angle 0 to pi passes through the bottom, from (68, 61) to (42, 61), which are the
              // points where the two side curves meet the round belly.
              cairo_arc(p, 55, 61, 13, 0, kPi);
              cairo_curve_to(p, 42, 54, 48, 48, 55, 38);
              cairo_close_path(p);
            },
            {.base = Hex(0xA86B4C), .lift = 4, .outline = 3});
  Highlight(cr, 50, 60, 5, 4, -1.2, 0.8);
}

// Adds the outline to the current path without drawing it. The shape reaches from x - 22 to x + 4,
// so x is not its middle.
void SpeakerPath(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 22, y - 9);
  cairo_line_to(cr, x - 10, y - 9);
  cairo_line_to(cr, x + 4, y - 22);
  cairo_line_to(cr, x + 4, y + 22);
  cairo_line_to(cr, x - 10, y + 9);
  cairo_line_to(cr, x - 22, y + 9);
  cairo_close_path(cr);
}

// Strokes the same path twice, the dark pass 6 wider, which leaves a 3 pixel rim on both sides.
// The source colour and line width stay changed afterwards, and the caps are whatever the context
// has set.
void StrokeWhite(cairo_t* cr, const PathFn& path, double width) {
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, width + 6);
  cairo_stroke_preserve(cr);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void FillWhite(cairo_t* cr, const PathFn& path) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, pal::kOutline);
  // Half of a stroke falls outside the path: the dark one reaches 5 pixels out and the white one
  // 2, so a 3 pixel rim remains and the white shape grows with rounded corners.
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSoundToggle(Canvas& c, bool on) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 55, 53, 100, on ? pal::kLilac : pal::kOff);
  // The speaker sits left of the disc's centre at 55 to make room for the waves or the cross on
  // its right.
  const double x = on ? 48 : 46;
  FillWhite(cr, [&](cairo_t* p) { SpeakerPath(p, x, 53); });
  if (on) {
    StrokeWhite(
        cr, [&](cairo_t* p) { cairo_arc(p, x + 6, 53, 13, -0.9, 0.9); }, 5);
    StrokeWhite(
        cr, [&](cairo_t* p) { cairo_arc(p, x + 6, 53, 25, -0.85, 0.85); }, 5);
  } else {
    CrossPath(cr, 79, 53, 34, 7);
  }
}

void NotesPath(cairo_t* cr, double x, double y) {
  // Two beamed eighth notes.
  cairo_new_sub_path(cr);
  // The scale turns the circle into an ellipse 20 wide and 16 high. Path points are transformed as
  // they are added and survive the restore, so the head stays oval while later strokes keep an
  // even width.
  cairo_save(cr);
  cairo_translate(cr, x - 14, y + 16);
  cairo_scale(cr, 1.25, 1.0);
  cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x + 16, y + 10);
  cairo_scale(cr, 1.25, 1.0);
  cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  // Both stems and the beam form one outline that overlaps the heads. It runs clockwise like the
  // ellipses, so the default winding rule fills the overlaps instead of cutting holes.
  cairo_move_to(cr, x - 6, y + 16);
  cairo_line_to(cr, x - 6, y - 18);
  cairo_line_to(cr, x + 24, y - 24);
  cairo_line_to(cr, x + 24, y + 10);
  cairo_line_to(cr, x + 20, y + 10);
  cairo_line_to(cr, x + 20, y - 13);
  cairo_line_to(cr, x - 2, y - 8);
  cairo_line_to(cr, x - 2, y + 16);
  cairo_close_path(cr);
}

void DrawMusicToggle(Canvas& c, bool on) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 55, 53, 100, on ? pal::kLilac : pal::kOff);
  FillWhite(cr, [](cairo_t* p) { NotesPath(p, 52, 52); });
  if (!on) {
    cairo_save(cr);
    StrokeWhite(
        cr,
        [](cairo_t* p) {
          cairo_move_to(p, 28, 26);
          cairo_line_to(p, 82, 80);
        },
        6);
    // Repeats the slash in pink at the same width of 6, covering the white stroke and keeping the
    // dark rim around it.
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 26);
    cairo_line_to(cr, 82, 80);
    SetColor(cr, pal::kPink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// The general panel: pale fill, pink border, a white strip of light near the top; sliced.
void DrawPanel(Canvas& c) {
  cairo_t* cr = c.cr();
  RaisedRect(cr, 6, 5, 188, 182, 40, PaleLook(pal::kPanelFill, pal::kPanelBorder, 6, 10),
             {.dy = 7, .alpha = 0.3, .color = pal::kPanelBorder});
  Highlight(cr, 100, 22, 110, 8, 0, 1.0);
}

// Lists the work without drawing anything; the drawing happens when a job's run function is
// called.
std::vector<Job> UiJobs() {
  std::vector<Job> jobs;
  jobs.push_back(ImageJob(kFamily, "card", "UI/card", 150, 150, DrawCard, [](const Context& ctx) {
    if (!WriteSpriteBorder(ctx.assetRoot, "UI/card", 40, 44, 40, 40)) {
      ReportWriteFailure("UI/card.sprite.json");
    }
  }));
  jobs.push_back(ImageJob(kFamily, "heart", "UI/heart", 84, 80,
                          [](Canvas& c) { DrawHeartAt(c.cr(), 40, 42, 70); }));
  jobs.push_back(ImageJob(kFamily, "heart marker", "UI/heartMarker", 150, 150,
                          [](Canvas& c) { DrawHeartAt(c.cr(), 26, 28, 46); }));
  jobs.push_back(
      ImageJob(kFamily, "next", "UI/btnNext", 110, 110, [](Canvas& c) { DrawSceneButton(c, 0); }));
  jobs.push_back(
      ImageJob(kFamily, "back", "UI/btnBack", 110, 110, [](Canvas& c) { DrawSceneButton(c, 1); }));
  jobs.push_back(
      ImageJob(kFamily, "home", "UI/btnHome", 110, 110, [](Canvas& c) { DrawSceneButton(c, 2); }));
  for (bool on : {false, true}) {
    // The name and the flag are captured by value below because the jobs outlive this loop
    // iteration.
    const std::string res = on ? "UI/tabOn" : "UI/tab";
    jobs.push_back(ImageJob(
        kFamily, on ? "tab on" : "tab", res, 180, 96, [on](Canvas& c) { DrawTab(c, on); },
        [res](const Context& ctx) {
          if (!WriteSpriteBorder(ctx.assetRoot, res, 42, 44, 42, 42)) {
            ReportWriteFailure(res + ".sprite.json");
          }
        }));
  }
  jobs.push_back(ImageJob(kFamily, "white (reset)", "UI/btnWhite", 110, 110, DrawWhiteButton));
  for (bool on : {true, false}) {
    jobs.push_back(ImageJob(kFamily, on ? "sound on" : "sound off",
                            on ? "UI/soundOn" : "UI/soundOff", 110, 110,
                            [on](Canvas& c) { DrawSoundToggle(c, on); }));
    jobs.push_back(ImageJob(kFamily, on ? "music on" : "music off",
                            on ? "UI/musicOn" : "UI/musicOff", 110, 110,
                            [on](Canvas& c) { DrawMusicToggle(c, on); }));
  }
  jobs.push_back(
      ImageJob(kFamily, "panel (sliced)", "UI/panel", 200, 200, DrawPanel, [](const Context& ctx) {
        // The left corner ends at 6 + 40 = 46, inside the 48 pixel border, so stretching the
        // middle columns does not distort it.
        if (!WriteSpriteBorder(ctx.assetRoot, "UI/panel", 48, 52, 48, 48)) {
          ReportWriteFailure("UI/panel.sprite.json");
        }
      }));
  return jobs;
}

// The initialiser exists for its side effect: it registers the family during static
// initialisation, without a call from elsewhere in this file.
static const bool registered = RegisterFamily(kFamily, &UiJobs);

}  // namespace
}  // namespace artgen
