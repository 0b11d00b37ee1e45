// The princess's body parts in the setup pose: skin drawn near white.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "princess_parts.hpp"
#include "rig.hpp"

namespace artgen::princess {

namespace {

// Line colour and width stay at Look's defaults; JointLimb reads them back from the result for its
// own strokes.
Look SkinLook(double dx = 6, double dy = 5) {
  Look l;
  l.fill = pal::kSkin;
  l.shadow = pal::kSkinShadow;
  l.shadowDx = dx;
  l.shadowDy = dy;
  return l;
}

// A tapered capsule from a (radius ra) to b (radius rb).
void Limb(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
  // The half circle at b is centred on the direction away from a, the one at a on the opposite
  // direction, and cairo joins the arcs with the straight sides. For a limb hanging straight down
  // (y grows downwards) ang is pi/2, so b's arc runs from 0 to pi, through the lowest point.
  const double ang = std::atan2(b.y - a.y, b.x - a.x);
  const double pi = std::numbers::pi;
  // Without a new sub-path, cairo would draw a line to the first arc from wherever the current
  // point was left.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, rb, ang - pi / 2, ang + pi / 2);
  cairo_arc(cr, a.x, a.y, ra, ang + pi / 2, ang + 3 * pi / 2);
  cairo_close_path(cr);
}

// A limb segment whose ends at the elbow or knee (`softA`, `softB`) have no cap line: the
// segments overlap there, and any line across the other segment reads as a doll's seam.
void JointLimb(cairo_t* cr, Pt a, Pt b, double ra, double rb, const Look& look, bool softA,
               bool softB) {
  // The fill covers the whole capsule, soft ends included; the outline follows in separate pieces,
  // on top, so that a single cap can be left out.
  ShapeFill(
      cr, [&](cairo_t* k) { Limb(k, a, b, ra, rb); }, look);
  const double ang = std::atan2(b.y - a.y, b.x - a.x);
  const double pi = std::numbers::pi;
  auto cap = [&](Pt c, double r, double from, bool soft) {
    if (soft) return;  // the overlapping segments join without a line
    Line(
        cr, [&](cairo_t* k) { cairo_arc(k, c.x, c.y, r, from, from + pi); }, look.line,
        look.lineWidth);
  };
  // The start angles repeat those of the arcs in Limb, so the cap lines lie exactly on the edge of
  // the fill.
  cap(a, ra, ang + pi / 2, softA);
  cap(b, rb, ang - pi / 2, softB);
  for (double side : {-1.0, 1.0}) {
    // Square to the axis at both ends, which is where the cap arcs stop, so sides and caps meet
    // even when ra and rb differ.
    const double n = ang + side * pi / 2;
    // A side, as the capsule's path runs it: between the ends' points square to the axis.
    const double na = n;
    Line(
        cr,
        [&](cairo_t* k) {
          cairo_move_to(k, a.x + ra * std::cos(na), a.y + ra * std::sin(na));
          cairo_line_to(k, b.x + rb * std::cos(na), b.y + rb * std::sin(na));
        },
        look.line, look.lineWidth);
  }
}

// The joint's setup position on the canvas. A misspelt bone name is not reported: BoneWorld falls
// back to a default point and the part is drawn there.
Pt J(const char* bone) {
  return rig::BoneCanvas(bone);
}

// Sx(Side::kR, 4) gives -4 and Sx(Side::kL, 4) gives 4. A negative dx moves towards the middle of
// the body, as the upper arm's -2 does.
double Sx(Side s, double dx) {
  return s == Side::kR ? -dx : dx;
}  // outward offset

}  // namespace

void Torso(cairo_t* cr) {
  // The outline goes down one side and up the other in mirrored pairs around kCX, such as (c - 70,
  // 506) and (c + 70, 506). A point moved on one side needs its partner moved too, or the torso
  // turns lopsided.
  const double c = kCX;
  std::vector<Pt> pts = {{c - 19, 432}, {c - 20, 466}, {c - 44, 476}, {c - 64, 488}, {c - 70, 506},
                         {c - 62, 536}, {c - 52, 570}, {c - 46, 600}, {c - 46, 624}, {c + 46, 624},
                         {c + 46, 600}, {c + 52, 570}, {c + 62, 536}, {c + 70, 506}, {c + 64, 488},
                         {c + 44, 476}, {c + 20, 466}, {c + 19, 432}};
  Shape(
      cr, [&](cairo_t* k) { Blob(k, pts, 0.8); }, SkinLook(8, 4));
  // Soft shadow under the chin and the collarbones, in a darker skin tone.
  cairo_save(cr);
  // The path is not part of what cairo_save keeps, so it is cleared here; leftovers would be
  // filled together with the ellipse.
  cairo_new_path(cr);
  Ellipse(cr, c, 452, 22, 10);
  SetColour(cr, pal::kSkinShadow);
  cairo_fill(cr);
  cairo_restore(cr);
  Line(
      cr,
      [&](cairo_t* k) {
        Curve(k, {{c - 34, 488}, {c - 18, 492}, {c - 8, 490}});
      },
      Shade(pal::kSkinShadow, 0.1), 2.5);
  Line(
      cr,
      [&](cairo_t* k) {
        Curve(k, {{c + 34, 488}, {c + 18, 492}, {c + 8, 490}});
      },
      Shade(pal::kSkinShadow, 0.1), 2.5);
}

void Hips(cairo_t* cr) {
  const double c = kCX;
  // The top edge at 604 lies above the torso's lower edge at 624. This overlap of 20 units keeps
  // the waist closed, and the torso, drawn later, covers the upper line of the hips.
  std::vector<Pt> pts = {{c - 46, 604}, {c - 56, 628}, {c - 58, 650}, {c - 30, 668}, {c, 672},
                         {c + 30, 668}, {c + 58, 650}, {c + 56, 628}, {c + 46, 604}};
  Shape(
      cr, [&](cairo_t* k) { Blob(k, pts, 0.9); }, SkinLook());
}

void UpperArm(cairo_t* cr, Side s) {
  const Pt a = J(s == Side::kR ? "upperArmR" : "upperArmL");
  const Pt b = J(s == Side::kR ? "foreArmR" : "foreArmL");
  // The elbow end has radius 14.5 around the forearm's joint, the same disc with which ForeArm
  // starts. Changing one radius without the other leaves a step at the elbow, which shows most
  // when the arm bends.
  JointLimb(cr, {a.x + Sx(s, -2), a.y + 4}, b, 18.5, 14.5, SkinLook(5, 4), false, true);
}

void ForeArm(cairo_t* cr, Side s) {
  const Pt a = J(s == Side::kR ? "foreArmR" : "foreArmL");
  const Pt b = J(s == Side::kR ? "handR" : "handL");
  JointLimb(cr, a, b, 14.5, 12, SkinLook(5, 4), true, false);
}

void Thigh(cairo_t* cr, Side s) {
  const Pt a = J(s == Side::kR ? "thighR" : "thighL");
  const Pt b = J(s == Side::kR ? "shinR" : "shinL");
  // The knee end, radius 21 around the shin's joint, has to match the start of Shin. The hip end
  // sits 4 units further out than its joint.
  JointLimb(cr, {a.x + Sx(s, 4), a.y}, b, 29, 21, SkinLook(7, 4), false, true);
}

void Shin(cairo_t* cr, Side s) {
  const Pt a = J(s == Side::kR ? "shinR" : "shinL");
  // The foot takes only its x from this joint. Its height is the fixed 984, so moving the foot
  // bones up or down in the bone table moves the end of the shin but not the foot.
  const Pt b = J(s == Side::kR ? "footR" : "footL");
  // The foot first (behind the ankle), toes turned a little outwards.
  Shape(
      cr, [&](cairo_t* k) { Ellipse(k, b.x + Sx(s, 8), 984, 22, 13, Sx(s, 0.12)); },
      SkinLook(5, 4));
  // Ends 4 units above the ankle joint and keeps its cap line there, which draws the ankle over
  // the foot.
  JointLimb(cr, a, {b.x, b.y - 4}, 21, 13.5, SkinLook(6, 4), true, false);
  // Knee hint.
  Line(
      cr,
      [&](cairo_t* k) {
        Curve(k, {{a.x - 7, a.y - 2}, {a.x, a.y + 3}, {a.x + 7, a.y - 2}});
      },
      pal::kSkinShadow, 2.5);
}

void Underwear(cairo_t* cr) {
  const double c = kCX;
  const Rgb slip = Hex(0xFFE3EE);
  const Rgb lace = Hex(0xFFFFFF);
  // Bloomers.
  std::vector<Pt> bl = {{c - 48, 606}, {c - 60, 632}, {c - 62, 662}, {c - 30, 672}, {c, 660},
                        {c + 30, 672}, {c + 62, 662}, {c + 60, 632}, {c + 48, 606}};
  Shape(
      cr, [&](cairo_t* k) { Blob(k, bl, 0.8); }, Flat(slip));
  // The lace circles step outwards by 13 and up by 1.5: offsets 18, 31, 44 and 57 at heights 668
  // down to 663.5, following the lower edge of the bloomers and staying within their half width of
  // 62.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 4; ++i) {
      const double x = c + side * (18 + i * 13);
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x, 668 - i * 1.5, 7); }, Flat(lace, 2, 2));
    }
  }
  // Camisole with thin straps and a little bow.
  Line(
      cr,
      [&](cairo_t* k) {
        Curve(k, {{c - 30, 510}, {c - 34, 490}, {c - 38, 478}});
      },
      Shade(slip, 0.15), 5);
  Line(
      cr,
      [&](cairo_t* k) {
        Curve(k, {{c + 30, 510}, {c + 34, 490}, {c + 38, 478}});
      },
      Shade(slip, 0.15), 5);
  std::vector<Pt> cam = {{c - 52, 512}, {c - 50, 560}, {c - 47, 612}, {c + 47, 612}, {c + 50, 560},
                         {c + 52, 512}, {c + 24, 504}, {c, 514},      {c - 24, 504}};
  // Drawn after the straps and the bloomers, so it hides the straps' lower ends at y 510 and the
  // bloomers' top edge at 606.
  Shape(
      cr, [&](cairo_t* k) { Blob(k, cam, 0.6); }, Flat(slip));
  Shape(
      cr, [&](cairo_t* k) { Heart(k, c, 520, 16); }, Flat(pal::kPink, 2, 2));
}

void DayDress(cairo_t* cr) {
  const double c = kCX;
  const Rgb pink = Hex(0xF9C5DA);
  const Rgb deep = Hex(0xF29AC2);
  // Skirt: an A-line bell to the knees with a scalloped white hem.
  std::vector<Pt> hem;
  const int scallops = 9;
  // Ten points bound nine scallops. They lie 236 / 9, about 26.2 units apart, less than the
  // circles' diameter of 30, so neighbouring scallops overlap without gaps.
  for (int i = 0; i <= scallops; ++i) {
    const double x = c - 118 + 236.0 * i / scallops;
    hem.push_back({x, 792 + 6 * std::sin(i * std::numbers::pi / scallops)});
  }
  for (int i = 0; i < scallops; ++i) {
    const double x =
        (hem[static_cast<std::size_t>(i)].x + hem[static_cast<std::size_t>(i) + 1].x) / 2;
    Shape(
        cr, [&](cairo_t* k) { Circle(k, x, 800, 15); }, Flat(pal::kWhite, 3, 3));
  }
  std::vector<Pt> skirt = {{c - 50, 596},  {c - 80, 660}, {c - 108, 740}, {c - 122, 796},
                           {c - 60, 808},  {c, 810},      {c + 60, 808},  {c + 122, 796},
                           {c + 108, 740}, {c + 80, 660}, {c + 50, 596}};
  // Painted over the scallops, whose circles reach down to 815. Only their lower rims show below
  // the skirt's edge at about 810, which makes the hem.
  Shape(
      cr, [&](cairo_t* k) { Blob(k, skirt, 0.8); }, Flat(pink, 14, 6));
  // The pleats fan out with the bell: for i = 2 the line runs from c + 32 at the top to c + 68
  // near the hem.
  for (int i = -2; i <= 2; ++i) {  // soft pleats
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{c + i * 16, 630}, {c + i * 34, 780}});
        },
        Shade(pink, 0.12), 2.5);
  }
  // Bodice with a rounded neckline and a white collar.
  std::vector<Pt> bodice = {{c - 46, 488}, {c - 64, 500}, {c - 58, 540}, {c - 50, 604},
                            {c + 50, 604}, {c + 58, 540}, {c + 64, 500}, {c + 46, 488},
                            {c + 22, 494}, {c, 506},      {c - 22, 494}};
  // Overlaps the top of the skirt (604 against 596); the ribbon drawn later, from 590 to 606,
  // hides this joint.
  Shape(
      cr, [&](cairo_t* k) { Blob(k, bodice, 0.7); }, Flat(pink, 8, 4));
  // s is -1 for screen left, which is the princess's right, hence upperArmR for negative s. Both
  // collar halves start from (c, 506) and so meet in the middle.
  for (int s = -1; s <= 1; s += 2) {
    Shape(
        cr,
        [&](cairo_t* k) {
          Blob(k,
               {{c, 506},
                {c + s * 26, 494},
                {c + s * 44, 490},
                {c + s * 40, 510},
                {c + s * 18, 518}},
               0.8);
        },
        Flat(pal::kWhite, 2, 2));
    // Puff sleeves over the shoulders.
    const Pt sh = J(s < 0 ? "upperArmR" : "upperArmL");
    Shape(
        cr, [&](cairo_t* k) { Ellipse(k, sh.x + s * 2, sh.y + 14, 30, 24, s * 0.3); },
        Flat(pink, 5, 5));
    Line(
        cr,
        [&](cairo_t* k) {
          Curve(k, {{sh.x - 14, sh.y + 30}, {sh.x + s * 4, sh.y + 36}, {sh.x + 18, sh.y + 30}});
        },
        Shade(pink, 0.15), 2.5);
  }
  // Waist ribbon and bow.
  Shape(
      cr, [&](cairo_t* k) { RoundedRect(k, c - 52, 590, 104, 16, 8); }, Flat(deep, 2, 2));
  for (int s = -1; s <= 1; s += 2) {
    Shape(
        cr,
        [&](cairo_t* k) {
          Blob(k, {{c, 598}, {c + s * 24, 580}, {c + s * 30, 600}, {c + s * 22, 614}}, 0.9);
        },
        Flat(deep, 3, 3));
  }
  // The knot comes last to cover the point (c, 598) from which both loops of the bow start.
  Shape(
      cr, [&](cairo_t* k) { Circle(k, c, 598, 7); }, Flat(Shade(deep, 0.08), 1, 1));
  Gloss(cr, c - 30, 520, 10, 5, -0.5, 0.6);
  Sparkle(cr, c + 70, 700, 7);
  Sparkle(cr, c - 60, 750, 5);
}

void Hand(cairo_t* cr, Side s, int variant) {
  const Pt w = J(s == Side::kR ? "handR" : "handL");
  // The sign is opposite to that of Sx: both thumbs point towards the body, at w.x + 11 for the
  // right hand and w.x - 11 for the left.
  const double m = s == Side::kR ? 1 : -1;  // mirror: +1 puts the thumb towards +x
  const Look look = SkinLook(4, 3);
  switch (variant) {
    case 0:  // resting mitten
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, w.x - m * 2, w.y + 19, 15, 20, m * 0.12); }, look);
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{w.x - m * 10, w.y + 24}, {w.x - m * 7, w.y + 33}});
          },
          pal::kSkinShadow, 2.5);
      break;
    case 1:  // thumb
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, w.x + m * 11, w.y + 15, 6.5, 10, -m * 0.5); }, look);
      break;
    case 3:  // pointing
      Shape(
          cr,
          [&](cairo_t* k) {
            Limb(k, {w.x, w.y + 18}, {w.x - m * 4, w.y + 50}, 6, 5);
          },
          look);
      // The palm goes over the finger's root, so the finger seems to grow out of the hand instead
      // of lying on it.
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, w.x, w.y + 18, 14, 15); }, look);
      break;
    // Reached by 4 and by every number without a case of its own.
    default:  // fist
      Shape(
          cr, [&](cairo_t* k) { Circle(k, w.x, w.y + 16, 15); }, look);
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{w.x - 8, w.y + 22}, {w.x, w.y + 25}, {w.x + 8, w.y + 22}});
          },
          pal::kSkinShadow, 2.5);
      break;
  }
}

// The order decides what covers what: thighs lie over shins, the hips over the thighs, and the
// torso over the hips and the shoulder ends of the arms. Forearms and hands follow the torso and
// stay visible in front of it, with the thumb on top of its mitten.
void WholeBody(cairo_t* cr) {
  for (Side s : {Side::kL, Side::kR}) {
    Shin(cr, s);
    Thigh(cr, s);
  }
  Hips(cr);
  for (Side s : {Side::kL, Side::kR}) UpperArm(cr, s);
  Torso(cr);
  for (Side s : {Side::kL, Side::kR}) {
    ForeArm(cr, s);
    Hand(cr, s, 0);
    Hand(cr, s, 1);
  }
}

}  // namespace artgen::princess
