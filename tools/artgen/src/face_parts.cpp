// Head parts: the six face shapes, ears, nose, eye whites and lid lines.
#include <array>
#include <cmath>
#include <numbers>

#include "princess_parts.hpp"

namespace artgen::princess {

namespace {

// Paints the head in layers with cairo: a smooth skin outline built from a few measurements, then
// the ears, eyes, nose and expression marks set around shared centre constants. Head fixes the
// stacking order and calls the other painters, and HeadPreview runs it with default features for
// the cards. Nothing is kept between calls except the constant shape table, so the result depends
// on the arguments and on the state of the cairo context passed in.
struct FaceShape {
  double cheekW, cheekY, jawW, jawY, chinW, chinY;
};
// Widths are half widths measured from kCX, heights are canvas y. The heart face, for example,
// narrows from 126 at the cheeks to 76 at the jaw and 18 at the chin. The row order must match the
// cases in Face, which uses the same index for both.
constexpr std::array<FaceShape, kFaces> kShapes = {{
    {120, 330, 102, 402, 48, 446},  // 0 round
    {108, 312, 88, 412, 36, 458},   // 1 oval
    {126, 300, 76, 412, 18, 458},   // 2 heart
    {130, 356, 116, 414, 66, 444},  // 3 chubby
    {118, 318, 112, 420, 62, 448},  // 4 soft square
    {112, 330, 94, 404, 40, 446},   // 5 small round
}};

// Walks once around the face from the top centre. The five forehead points are the same for all
// shapes; only cheeks, jaw and chin vary. The chin corners sit 10 above the tip, so the round face
// has corners at y 436 and its tip at 446.
std::vector<Pt> Outline(const FaceShape& f) {
  const double c = kCX;
  return {{c, 198},
          {c + 64, 204},
          {c + 104, 234},
          {c + f.cheekW, f.cheekY},
          {c + f.jawW, f.jawY},
          {c + f.chinW, f.chinY - 10},
          {c, f.chinY},
          {c - f.chinW, f.chinY - 10},
          {c - f.jawW, f.jawY},
          {c - f.cheekW, f.cheekY},
          {c - 104, 234},
          {c - 64, 204}};
}

// Gives a point relative to the eye centre, mirrored per side so one list of offsets serves both
// eyes. Negative dx runs to the outer corner, positive dx towards the nose.
Pt E(Side s, double dx, double dy) {
  return {EyeX(s) + Mirror(s) * dx, kEyeY + dy};
}

}  // namespace

void Face(cairo_t* cr, int face, bool details) {
  // Numbers past the last face wrap around, but a negative one must not be passed: % keeps its
  // sign and the cast would turn it into a huge index.
  const FaceShape& f = kShapes[static_cast<std::size_t>(face % kFaces)];
  const std::vector<Pt> pts = Outline(f);
  Look look;
  look.fill = pal::kSkin;
  look.shadow = pal::kSkinShadow;
  look.shadowDx = 12;
  look.shadowDy = 8;
  Shape(
      cr, [&](cairo_t* k) { Blob(k, pts, 1.0); }, look);
  if (!details) return;
  // Each face carries its own expression in the skin layer, around the eyes, cheeks and mouth
  // where the make-up slots above leave the skin showing, so the six differ at card size.
  const Rgb crease = Hex(0xC98A7A);
  // Calls draw with -1 and then +1. Multiplying an x offset from kCX by s mirrors a mark across
  // the face.
  auto both = [](auto&& draw) {
    for (int s = -1; s <= 1; s += 2) draw(static_cast<double>(s));
  };
  switch (face % kFaces) {
    case 0:  // the classic round face, plain: the others each add their own touch
      break;
    case 1:  // dimples under rosy apples, and lower lashes that open the eyes wide
      both([&](double s) {
        Line(
            cr,
            [&](cairo_t* k) {
              Curve(k, {{kCX + s * 44, kMouthY + 2},
                        {kCX + s * 48, kMouthY + 7},
                        {kCX + s * 45, kMouthY + 12}});
            },
            crease, 3.4);
        // Drops any leftover path first, since cairo would otherwise join its current point to the
        // new arc.
        cairo_new_path(cr);
        Ellipse(cr, kCX + s * 86, kCheekY + 6, 30, 18);
        SetColour(cr, WithAlpha(Hex(0xF48AA2), 0.6));
        cairo_fill(cr);
        const double x = kCX + s * kEyeDX;
        for (int i = 0; i < 3; ++i) {
          // The three lashes fan out at about 11, 31 and 50 degrees below the horizontal. As y
          // grows downwards and s points outwards, they land on the lower outer part of each eye.
          const double a = (0.06 + 0.11 * i) * std::numbers::pi;
          const Pt from = {x + s * 33 * std::cos(a), kEyeY + 4 + 34 * std::sin(a)};
          const Pt to = {x + s * 44 * std::cos(a), kEyeY + 4 + 44 * std::sin(a)};
          Line(
              cr,
              [&](cairo_t* k) {
                Curve(k, {from, to});
              },
              pal::kOutline, 3.4);
        }
      });
      break;
    case 2: {  // freckles, a pointed chin and winged eyes
      const std::array<Pt, 6> dots = {{{24, 0}, {36, -10}, {40, 8}, {52, -2}, {30, 14}, {54, 14}}};
      both([&](double s) {
        for (const Pt& d : dots) {
          cairo_new_path(cr);
          Circle(cr, kCX + s * d.x, kNoseY - 6 + d.y, 5);
          SetColour(cr, Hex(0xB87050));
          cairo_fill(cr);
        }
        const double x = kCX + s * kEyeDX;
        std::vector<Pt> wing = {
            {x + s * 36, kEyeY - 18}, {x + s * 62, kEyeY - 36}, {x + s * 40, kEyeY - 4}};
        Shape(
            cr, [&](cairo_t* k) { Blob(k, wing, 0.4); }, Flat(pal::kOutline, 0, 0));
      });
      break;
    }
    case 3:  // big round rosy cheeks and a beauty mark
      both([&](double s) {
        cairo_new_path(cr);
        Circle(cr, kCX + s * 86, kCheekY + 6, 32);
        SetColour(cr, WithAlpha(Hex(0xF58FA8), 0.65));
        cairo_fill(cr);
      });
      cairo_new_path(cr);
      // Drawn outside both, so the mark appears on one cheek only.
      Circle(cr, kCX + 58, kMouthY - 10, 8);
      SetColour(cr, Hex(0x7A4A3C));
      cairo_fill(cr);
      break;
    case 4:  // starry: a gold star, sparkles and shy blush strokes
      Shape(
          cr, [&](cairo_t* k) { Star(k, kCX + 86, kCheekY + 4, 30, 13, 5, 0.1); },
          Flat(pal::kGold, 2, 2));
      Sparkle(cr, kCX + 118, kCheekY - 22, 11, pal::kGold);
      Sparkle(cr, kCX + 62, kCheekY + 30, 8, pal::kGold);
      for (int i = 0; i < 3; ++i) {
        // Three slanted strokes, 104, 90 and 76 left of the centre, balance the star on the
        // opposite cheek.
        const double x = kCX - 104 + i * 14;
        Line(
            cr,
            [&](cairo_t* k) {
              Curve(k, {{x + 8, kCheekY - 8}, {x - 4, kCheekY + 14}});
            },
            Hex(0xE8728F), 4.2);
      }
      break;
    case 5:  // sweet hearts, a rosy nose tip and twinkles under the eyes
      Shape(
          cr, [&](cairo_t* k) { Heart(k, kCX - 88, kCheekY + 4, 46); }, Flat(pal::kPink, 2, 2));
      Shape(
          cr, [&](cairo_t* k) { Heart(k, kCX + 90, kCheekY - 2, 30); }, Flat(Hex(0xF9B6D2), 1, 1));
      Sparkle(cr, kCX - 120, kCheekY - 18, 9, Hex(0xF9B6D2));
      cairo_new_path(cr);
      Ellipse(cr, kCX, kNoseY + 2, 13, 9);
      SetColour(cr, WithAlpha(Hex(0xF48AA2), 0.7));
      cairo_fill(cr);
      both([&](double s) { Sparkle(cr, kCX + s * 46, kEyeY + 46, 9, pal::kPink); });
      break;
    default:
      break;
  }
}

void Ear(cairo_t* cr, Side s) {
  // Here the sign points outwards, the opposite of dx in E.
  const double m = s == Side::kR ? -1 : 1;
  const double x = kCX + m * 114, y = 350;
  Look look;
  look.fill = pal::kSkin;
  look.shadow = pal::kSkinShadow;
  look.shadowDx = 4;
  look.shadowDy = 4;
  Shape(
      cr, [&](cairo_t* k) { Ellipse(k, x, y, 18, 24, m * 0.2); }, look);
  Line(
      cr,
      [&](cairo_t* k) {
        Curve(k, {{x + m * 2, y - 12}, {x + m * 9, y - 2}, {x + m * 3, y + 11}});
      },
      pal::kSkinShadow, 3);
}

void Nose(cairo_t* cr) {
  Line(
      cr,
      [&](cairo_t* k) {
        Curve(k, {{kCX - 6, kNoseY + 2}, {kCX, kNoseY + 6}, {kCX + 6, kNoseY + 2}});
      },
      Hex(0xE2A898), 3);
  Gloss(cr, kCX - 3, kNoseY - 6, 3.5, 2.5, 0, 0.9);
}

void EyeWhite(cairo_t* cr, Side s) {
  const double x = EyeX(s), y = kEyeY;
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, x, y, 32, 37);
  SetColour(cr, pal::kWhite);
  // Keeps the ellipse path so that the clip below can reuse it. The lid shadow is wider than the
  // eye and reaches above it; the clip trims it to the white, and the final restore lifts the clip
  // for later drawing.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  Ellipse(cr, x, y - 36, 44, 18);
  SetColour(cr, Hex(0xE8E0F0));
  cairo_fill(cr);
  cairo_restore(cr);
}

void EyeLine(cairo_t* cr, Side s) {
  Line(
      cr,
      [&](cairo_t* k) {
        // The lowest point, 37.5 below the centre, just clears the white's radius of 37, so the
        // line follows its rim.
        Curve(k, {E(s, -31, 12), E(s, -18, 30), E(s, 0, 37.5), E(s, 18, 32)});
      },
      Mix(pal::kOutline, pal::kSkinShadow, 0.35), 2.8);
}

void LashBase(cairo_t* cr, Side s) {
  // A crescent thicker in the middle, with a small flick at the outer corner.
  std::vector<Pt> top = {E(s, 31, 8),    E(s, 20, -27),  E(s, 0, -40),
                         E(s, -22, -34), E(s, -36, -14), E(s, -46, -22)};
  // Runs back from the outer corner to the inner one, opposite to top, so the two lists together
  // trace a loop around the crescent.
  std::vector<Pt> bottom = {E(s, -38, -6), E(s, -28, -22), E(s, -12, -32),
                            E(s, 6, -33),  E(s, 22, -22),  E(s, 30, 4)};
  Look look = Flat(pal::kOutline);
  look.shade = false;
  look.lineWidth = 1.5;
  Shape(
      cr, [&](cairo_t* k) { Band(k, top, bottom); }, look);
}

// Paints from back to front: the ears come first so the face covers their inner edges, and the
// mask comes last. A negative feature index leaves that feature out.
void Head(cairo_t* cr, int face, const Features& f) {
  Ear(cr, Side::kR);
  Ear(cr, Side::kL);
  Face(cr, face, f.faceDetails);
  if (f.pink >= 0) Pink(cr, f.pink);
  for (Side s : {Side::kR, Side::kL}) {
    if (f.eyeBlush >= 0) EyeBlush(cr, s, f.eyeBlush);
    EyeWhite(cr, s);
    // The lens has to follow the white, which would cover it, and precede the lid line and lashes
    // that overlap its edge.
    if (f.lens >= 0) Lens(cr, s, f.lens);
    EyeLine(cr, s);
    LashBase(cr, s);
    if (f.lash >= 0) {
      LashUp(cr, s, f.lash);
      LashDown(cr, s, f.lash);
    }
    if (f.brow >= 0) Brow(cr, s, f.brow);
  }
  Nose(cr);
  if (f.lip >= 0) {
    LipDown(cr, f.lip);
    LipUp(cr, f.lip);
  }
  if (f.mask >= 0) Mask(cr, f.mask);
}

void HeadPreview(cairo_t* cr, int face) {
  Head(cr, face, Features{});
}

}  // namespace artgen::princess
