// Family "Album": the photo album's pictures and buttons.
//   Menu/iconAlbum   220 x 220: the menu's entry, a lilac album with a photo peeking out
//   Album/empty      480 x 420: an open album with empty frames and a camera beside it
//   Album/broken     300 x 260: a photo that can't be shown, torn in two
//   Album/btnDelete  190 x 190: a round coral button with a white bin
//   Album/btnWear    220 x 220: a round mint button with a white dress and a heart
//   UI/btnClose      110 x 110: a round pink button with a white cross
#include <cmath>
#include <numbers>

#include "ui_draw.hpp"

namespace artgen {
namespace {

using namespace ui;
constexpr char kFamily[] = "Album";
constexpr Rgb kCoral = Hex(0xF2877A);

// A little photo: white border, a sky, a sun and mint hills.
void Snapshot(cairo_t* cr, double x, double y, double w, double h, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -w / 2, -h / 2);
  DrawShape(
      cr, [&](cairo_t* p) { RoundedRect(p, 0, 0, w, h, 0.08 * w); },
      PaleLook(pal::kWhite, pal::kOutline, 3, 0.05 * h));
  const double m = 0.1 * w;
  cairo_new_path(cr);
  RoundedRect(cr, m, m, w - 2 * m, h - 2.6 * m, 0.04 * w);
  SetColor(cr, Tint(pal::kSky, 0.35));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  Circle(cr, w * 0.7, h * 0.32, 0.1 * w);
  SetColor(cr, pal::kGold);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, m, h * 0.72);
  cairo_curve_to(cr, w * 0.3, h * 0.45, w * 0.5, h * 0.55, w * 0.62, h * 0.66);
  cairo_curve_to(cr, w * 0.75, h * 0.5, w * 0.88, h * 0.55, w, h * 0.62);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  SetColor(cr, pal::kMint);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}

void DrawAlbumIcon(Canvas& c) {
  cairo_t* cr = c.cr();
  Snapshot(cr, 96, 22, 96, 112, 0.28);
  DrawShape(cr, [](cairo_t* p) { RoundedRect(p, 34, 52, 150, 150, 22); },
            {.base = pal::kLilac, .lift = 12});
  DrawShape(cr, [](cairo_t* p) { RoundedRect(p, 34, 52, 34, 150, 16); },
            {.base = Shade(pal::kLilac, 0.15), .lift = 8});
  for (double y : {82.0, 127.0, 172.0}) {
    cairo_new_path(cr);
    Circle(cr, 51, y, 6);
    SetColor(cr, pal::kGold);
    cairo_fill(cr);
  }
  DrawShape(cr, [](cairo_t* p) { Heart(p, 126, 128, 68); }, {.base = pal::kPink, .lift = 6});
  Highlight(cr, 112, 114, 14, 6, -0.8, 0.85);
  Highlight(cr, 150, 66, 40, 7, 0, 0.6);
  OutlinedTwinkle(cr, 194, 186, 14, pal::kWhite);
}

// An empty photo place: a dashed rounded frame with a small heart in it.
void EmptyFrame(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x, y, w, h, 14);
  SetColor(cr, Tint(pal::kPanelBorder, 0.6));
  cairo_fill_preserve(cr);
  const double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 4);
  SetColor(cr, pal::kPanelBorder);
  cairo_stroke(cr);
  cairo_restore(cr);
  DrawShape(cr, [&](cairo_t* p) { Heart(p, x + w / 2, y + h / 2, 0.3 * w); },
            {.base = Tint(pal::kPink, 0.45), .lift = 3, .outline = 2.5});
}

void DrawEmpty(Canvas& c) {
  cairo_t* cr = c.cr();
  // Soft shadow, then the two pages of the open album on its lilac cover.
  RaisedRect(cr, 20, 70, 400, 290, 34, {.base = pal::kLilac, .lift = 12},
             {.dx = 6, .dy = 16, .alpha = 0.12});
  for (double x : {38.0, 224.0}) {
    DrawShape(
        cr, [x](cairo_t* p) { RoundedRect(p, x, 86, 178, 256, 22); },
        PaleLook(pal::kPanelFill, pal::kOutline, 3, 8));
    EmptyFrame(cr, x + 22, 106, 134, 96);
    EmptyFrame(cr, x + 22, 222, 134, 96);
  }
  // The spine's fold.
  cairo_new_path(cr);
  cairo_move_to(cr, 220, 90);
  cairo_line_to(cr, 220, 340);
  SetColor(cr, Shade(pal::kLilac, 0.25));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The camera that will fill it, with sparkles.
  cairo_save(cr);
  cairo_translate(cr, 380, 330);
  cairo_rotate(cr, -0.18);
  DrawShape(cr, [](cairo_t* p) { RoundedRect(p, -70, -40, 140, 92, 22); },
            {.base = pal::kPink, .lift = 9});
  DrawShape(cr, [](cairo_t* p) { RoundedRect(p, -40, -58, 46, 26, 8); },
            {.base = Shade(pal::kPink, 0.1), .lift = 4});
  DrawShape(cr, [](cairo_t* p) { Circle(p, 0, 6, 30); }, {.base = pal::kWhite, .lift = 4});
  DrawShape(cr, [](cairo_t* p) { Circle(p, 0, 6, 17); }, {.base = pal::kSky, .lift = 4});
  Highlight(cr, -7, -2, 8, 5, -0.8, 0.9);
  cairo_new_path(cr);
  Circle(cr, 48, -22, 7);
  SetColor(cr, pal::kGold);
  cairo_fill(cr);
  cairo_restore(cr);
  for (auto [x, y, r] : {std::array<double, 3>{60, 40, 16}, {300, 34, 12}, {452, 200, 14}}) {
    OutlinedTwinkle(cr, x, y, r, pal::kGold);
  }
}

void DrawBroken(Canvas& c) {
  cairo_t* cr = c.cr();
  // Two halves of a snapshot, torn along a zigzag and pulled apart a little.
  auto half = [&](bool left) {
    cairo_save(cr);
    cairo_new_path(cr);
    const double xs[] = {150, 132, 162, 138, 160, 144};
    if (left) {
      cairo_move_to(cr, 0, 0);
      for (int i = 0; i < 6; ++i) cairo_line_to(cr, xs[i], i * 52.0);
      cairo_line_to(cr, 150, 260);
      cairo_line_to(cr, 0, 260);
    } else {
      cairo_move_to(cr, 300, 0);
      for (int i = 0; i < 6; ++i) cairo_line_to(cr, xs[i], i * 52.0);
      cairo_line_to(cr, 150, 260);
      cairo_line_to(cr, 300, 260);
    }
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_translate(cr, left ? -14 : 14, left ? 6 : -6);
    cairo_rotate(cr, left ? -0.05 : 0.05);
    Snapshot(cr, 24, 20, 252, 220, 0);
    cairo_restore(cr);
  };
  half(true);
  half(false);
}

void DrawDelete(Canvas& c) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 95, 92, 176, kCoral);
  // The bin: lid with a handle, a tapered body with three grooves.
  auto bin = [](cairo_t* p) {
    RoundedRect(p, 56, 56, 78, 14, 6);
    RoundedRect(p, 82, 44, 26, 14, 6);
    cairo_move_to(p, 62, 76);
    cairo_line_to(p, 128, 76);
    cairo_line_to(p, 120, 138);
    cairo_line_to(p, 70, 138);
    cairo_close_path(p);
  };
  IconFill(cr, bin, pal::kWhite, Shade(kCoral, 0.35), 4);
  for (double x : {82.0, 95.0, 108.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 88);
    cairo_line_to(cr, x, 126);
    SetColor(cr, Shade(kCoral, 0.2));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void DrawWear(Canvas& c) {
  cairo_t* cr = c.cr();
  RoundButton(cr, 110, 106, 204, pal::kMint);
  auto dress = [](cairo_t* p) {
    cairo_move_to(p, 92, 50);
    cairo_curve_to(p, 100, 60, 120, 60, 128, 50);
    cairo_line_to(p, 136, 60);
    cairo_line_to(p, 126, 92);
    cairo_curve_to(p, 150, 130, 164, 150, 168, 166);
    cairo_curve_to(p, 130, 178, 90, 178, 52, 166);
    cairo_curve_to(p, 56, 150, 70, 130, 94, 92);
    cairo_line_to(p, 84, 60);
    cairo_close_path(p);
  };
  IconFill(cr, dress, pal::kWhite, Shade(pal::kMint, 0.4), 4);
  DrawShape(cr, [](cairo_t* p) { Heart(p, 110, 106, 30); }, {.base = pal::kPink, .lift = 3});
  OutlinedTwinkle(cr, 168, 56, 14, pal::kGold);
}

void DrawClose(Canvas& c) {
  RoundButton(c.cr(), 55, 53, 100, pal::kPink);
  CrossPath(c.cr(), 55, 53, 70, 12);
}

std::vector<Job> AlbumJobs() {
  return {ImageJob(kFamily, "menu entry", "Menu/iconAlbum", 220, 220, DrawAlbumIcon),
          ImageJob(kFamily, "empty album", "Album/empty", 480, 420, DrawEmpty),
          ImageJob(kFamily, "broken photo", "Album/broken", 300, 260, DrawBroken),
          ImageJob(kFamily, "delete", "Album/btnDelete", 190, 190, DrawDelete),
          ImageJob(kFamily, "wear this look", "Album/btnWear", 220, 220, DrawWear),
          ImageJob(kFamily, "close", "UI/btnClose", 110, 110, DrawClose)};
}

const bool registered = RegisterFamily(kFamily, &AlbumJobs);

}  // namespace
}  // namespace artgen
