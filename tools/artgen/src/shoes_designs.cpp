// Shoe shapes (flats, Mary Janes, heels, sandals, sneakers, crystal slippers, platforms, ankle
// and knee boots) and their decorations.
#include "shoes_designs.hpp"

#include <array>
#include <cmath>

#include "rig.hpp"

namespace artgen::wear {

namespace {

// Selects the branch in Shoe that builds the silhouette. That switch has no default, so a new
// value needs its own case or nothing is drawn for it.
enum class Type {
  kFlat,
  kMaryJane,
  kHeel,
  kSandal,
  kSneaker,
  kCrystal,
  kPlatform,
  kAnkleBoot,
  kKneeBoot
};
// Most values are ornaments drawn by Decoration, but kFur and kLaces are handled inside Shoe and
// only for some types. Check the type's branch before pairing them with a new shoe.
enum class Deco {
  kNone,
  kBow,
  kFlower,
  kGem,
  kPompom,
  kHeart,
  kStar,
  kPearl,
  kWings,
  kButton,
  kRose,
  kFur,
  kLaces,
  kBuckle
};

// One row of the table. The accent usually colours the ornament, but it also colours laces, fur
// cuffs and the whole slab of a platform shoe.
struct ShoeDesign {
  const char* label;
  Type type;
  Rgb colour, accent;
  Deco deco;
};

constexpr Rgb kPinkS = Hex(0xF6A5C8), kRedS = Hex(0xE25A5A), kGoldS = Hex(0xF7CF5A),
              kWhiteS = Hex(0xFFFDFB), kLilacS = Hex(0xC7A6F2), kSkyS = Hex(0x9ED0F5),
              kMintS = Hex(0x92DEC4), kSilverS = Hex(0xD9DFEA), kBrownS = Hex(0xB8845C),
              kPurpleS = Hex(0x9B6BD8), kPeachS = Hex(0xFFC3A0), kRoseS = Hex(0xE86A9A),
              kNavyS = Hex(0x5C68B8), kCoralS = Hex(0xF7897E), kLemonS = Hex(0xFFE680),
              kAquaS = Hex(0x7FDCE6), kPlumS = Hex(0x8A5A9E), kBerryS = Hex(0xB8477A);

// The row index is the pair number n, which the skin names and card paths "s" + n are built from,
// so reordering rows changes which shoe an existing name shows. More than kShoes rows fail to
// compile, while fewer would leave rows with a null label.
const std::array<ShoeDesign, kShoes> kTable = {{
    {"pink flats", Type::kFlat, kPinkS, kRoseS, Deco::kBow},
    {"red Mary Janes", Type::kMaryJane, kRedS, kGoldS, Deco::kButton},
    {"golden heels", Type::kHeel, kGoldS, kSkyS, Deco::kGem},
    {"glass slippers", Type::kCrystal, Hex(0xCDEBFF), kWhiteS, Deco::kStar},
    {"white sneakers", Type::kSneaker, kWhiteS, kPinkS, Deco::kStar},
    {"lilac fur boots", Type::kAnkleBoot, kLilacS, kWhiteS, Deco::kFur},
    {"sky flats", Type::kFlat, kSkyS, kWhiteS, Deco::kFlower},
    {"mint sandals", Type::kSandal, kMintS, kPinkS, Deco::kFlower},
    {"silver heels", Type::kHeel, kSilverS, kPinkS, Deco::kBow},
    {"riding boots", Type::kKneeBoot, kBrownS, kGoldS, Deco::kBuckle},
    {"pink tall boots", Type::kKneeBoot, kPinkS, kRoseS, Deco::kHeart},
    {"purple Mary Janes", Type::kMaryJane, kPurpleS, kGoldS, Deco::kStar},
    {"peach pompoms", Type::kFlat, kPeachS, kWhiteS, Deco::kPompom},
    {"rose sandals", Type::kSandal, kRoseS, kSkyS, Deco::kGem},
    {"lace-up boots", Type::kAnkleBoot, kWhiteS, kPinkS, Deco::kLaces},
    {"navy heels", Type::kHeel, kNavyS, kWhiteS, Deco::kPearl},
    {"coral sneakers", Type::kSneaker, kCoralS, kWhiteS, Deco::kHeart},
    {"winged sandals", Type::kSandal, kGoldS, kWhiteS, Deco::kWings},
    {"pink crystal", Type::kCrystal, Hex(0xFFD3EA), kWhiteS, Deco::kHeart},
    {"red bow boots", Type::kAnkleBoot, kRedS, kWhiteS, Deco::kBow},
    {"daisy flats", Type::kFlat, kLemonS, kWhiteS, Deco::kFlower},
    {"aqua platforms", Type::kPlatform, kAquaS, kWhiteS, Deco::kStar},
    {"plum tall boots", Type::kKneeBoot, kPlumS, kGoldS, Deco::kGem},
    {"mint Mary Janes", Type::kMaryJane, kMintS, kPinkS, Deco::kBow},
    {"fairy heels", Type::kHeel, kWhiteS, kLilacS, Deco::kWings},
    {"rainbow sneakers", Type::kSneaker, kSkyS, kLemonS, Deco::kLaces},
    {"snow boots", Type::kAnkleBoot, kPinkS, kWhiteS, Deco::kPompom},
    {"pearl sandals", Type::kSandal, kSkyS, kWhiteS, Deco::kPearl},
    {"silver platforms", Type::kPlatform, kSilverS, kPinkS, Deco::kHeart},
    {"rose heels", Type::kHeel, kBerryS, kRoseS, Deco::kRose},
}};

// Placement of one foot. Multiplying horizontal offsets and tilts by `out` mirrors a shape, so one
// set of numbers serves both feet.
struct Foot {
  double ax;   // ankle x
  double fx;   // foot centre x
  double out;  // -1: toes turn to screen left
};

// The ankle comes from the foot bone, and the foot centre lies 8 units further out. An ankle at x
// = 340 would give a centre of 332 for the right foot and 348 for the left.
Foot FootOf(ShoeSide side) {
  const bool r = side == ShoeSide::kR;
  const Pt ankle = rig::BoneCanvas(r ? "footR" : "footL");
  const double out = r ? -1.0 : 1.0;
  return {ankle.x, ankle.x + out * 8, out};
}

// Vertical centre of the bare foot, with y growing downward. Many heights below are absolute
// numbers tuned around it, so changing this constant alone would pull the shapes apart.
constexpr double kFootY = 984;

// The upper, drawn over the foot as an ellipse tilted towards the toes. `dy` moves it relative to
// kFootY, and a negative value lifts it to show more of what lies beneath.
void Body(cairo_t* cr, const Foot& f, Rgb colour, double rx = 25, double ry = 14.5,
          double dy = 0.5) {
  Shape(
      cr, [&](cairo_t* k) { Ellipse(k, f.fx, kFootY + dy, rx, ry, f.out * 0.12); },
      Flat(colour, 4, 4));
}

// `thick` is a downward shift, not a height. With the default 3.5 the centre is at 988 against
// 984.5 for Body, so a rim stays visible below the upper. It has to be drawn before the upper for
// that.
void Sole(cairo_t* cr, const Foot& f, Rgb colour, double thick = 3.5) {
  Shape(
      cr, [&](cairo_t* k) { Ellipse(k, f.fx, kFootY + thick + 0.5, 26, 14.5, f.out * 0.12); },
      Flat(colour, 2, 2));
}

// The edge of the shoe's opening, sagging from 973 at the sides to 979 near the middle. It is a
// line only, so it must follow the upper it is drawn on.
void Vamp(cairo_t* cr, const Foot& f, Rgb colour) {
  Line(
      cr,
      [&](cairo_t* k) {
        Curve(k, {{f.ax - 13, 973}, {f.ax + f.out * 2, 979}, {f.ax + 13, 973}});
      },
      Shade(colour, 0.3), 2.5);
}

// The 9 is mirrored but the -3 is not, so the highlight sits 12 left of centre on the right foot
// and 6 right of centre on the left.
void ToeGloss(cairo_t* cr, const Foot& f) {
  Gloss(cr, f.fx + f.out * 9 - 3, 980, 6, 3, -0.4, 0.85);
}

// A tube round the shin from the ankle up to `topY`, `topHalf` wide at the top.
void Shaft(cairo_t* cr, const Foot& f, double topY, double topHalf, Rgb colour) {
  // The outline runs from the top left over the rim, down the right side, across the bottom and
  // back up. Its lower edge at 978 reaches below the top of Body's ellipse, near 970, so callers
  // draw Body afterwards to lay the foot over the join.
  Shape(
      cr,
      [&](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, f.ax - topHalf, topY + 4);
        cairo_curve_to(k, f.ax - topHalf * 0.6, topY - 2, f.ax + topHalf * 0.6, topY - 2,
                       f.ax + topHalf, topY + 4);
        // The first control point, halfway down to 975, keeps the tube wide before it narrows to
        // 18. For a knee boot with topY 816 and topHalf 24, it lies 23 from the axis at y = 895.5.
        cairo_curve_to(k, f.ax + topHalf - 1, topY + (975 - topY) * 0.5, f.ax + 18, 960, f.ax + 18,
                       978);
        cairo_line_to(k, f.ax - 18, 978);
        cairo_curve_to(k, f.ax - 18, 960, f.ax - topHalf + 1, topY + (975 - topY) * 0.5,
                       f.ax - topHalf, topY + 4);
        cairo_close_path(k);
      },
      Flat(colour, 5, 3));
}

// Draws the ornament slightly to the toe side of the ankle, at the height the caller picks for the
// shoe type. Call it after the surface it sits on, since later shapes cover earlier ones.
void Decoration(cairo_t* cr, const Foot& f, const ShoeDesign& d, double y) {
  const double x = f.ax + f.out * 3;
  switch (d.deco) {
    case Deco::kNone:
    case Deco::kFur:
    case Deco::kLaces:
      break;
    case Deco::kBow:
      Bow(cr, x, y, 22, d.accent, 0.5);
      break;
    case Deco::kFlower:
      Flower(cr, x, y, 7, d.accent);
      break;
    case Deco::kGem:
      Gem(cr, x, y, 5.5, d.accent);
      break;
    case Deco::kPompom:
      Shape(
          cr, [&](cairo_t* k) { Circle(k, x, y - 1, 7); }, Flat(d.accent, 2, 2));
      Gloss(cr, x - 2.5, y - 3.5, 2.5, 1.5);
      break;
    case Deco::kHeart: {
      Look look = Flat(d.accent, 2, 2);
      look.lineWidth = 2.5;
      Shape(
          cr, [&](cairo_t* k) { Heart(k, x, y, 13); }, look);
      break;
    }
    case Deco::kStar: {
      // Near-white accents are swapped for gold so the star stands out. kWhiteS has green 253/255
      // and blue 251/255, both above 0.95, so it becomes gold, while kPinkS stays as it is. Red is
      // not tested.
      Look look = Flat(d.accent.b > 0.95 && d.accent.g > 0.95 ? pal::kGold : d.accent, 2, 2);
      look.lineWidth = 2.5;
      Shape(
          cr, [&](cairo_t* k) { Star(k, x, y, 7.5, 3.6, 5); }, look);
      break;
    }
    case Deco::kPearl:
      Pearl(cr, x, y, 4.5);
      break;
    case Deco::kButton:
      Pearl(cr, x, y, 3.5, d.accent);
      break;
    case Deco::kRose:
      Rose(cr, x, y, 6.5, d.accent);
      break;
    case Deco::kBuckle: {
      Look look = Flat(d.accent, 1, 1);
      look.lineWidth = 2;
      Shape(
          cr, [&](cairo_t* k) { RoundedRect(k, x - 6, y - 5, 12, 10, 2); }, look);
      break;
    }
    case Deco::kWings:
      for (int i = 0; i < 2; ++i) {
        Look look = Flat(d.accent, 1.5, 1.5);
        look.lineWidth = 2;
        // The wing hangs on the heel side of the foot centre, so it ignores the x used by the
        // other ornaments. The second feather starts 7 lower and rises less, 6 instead of 10,
        // which fans the two apart.
        const double wx = f.fx - f.out * 20, wy = y + 2 + i * 7;
        Shape(
            cr,
            [&](cairo_t* k) {
              Blob(k,
                   {{wx + f.out * 4, wy},
                    {wx - f.out * 10, wy - 10 + i * 4},
                    {wx - f.out * 18, wy - 6 + i * 5},
                    {wx - f.out * 8, wy + 4}},
                   0.8);
            },
            look);
      }
      break;
  }
}

// Draws one cross every 9 units, with both ends of the range included. From 936 to 966 gives four
// crosses, at 936, 945, 954 and 963; from 968 to 976 gives just one.
void Laces(cairo_t* cr, const Foot& f, double from, double to, Rgb colour) {
  for (double y = from; y <= to; y += 9) {
    Line(
        cr,
        [&](cairo_t* k) {
          cairo_move_to(k, f.ax - 7, y);
          cairo_line_to(k, f.ax + 7, y + 4);
          cairo_move_to(k, f.ax + 7, y);
          cairo_line_to(k, f.ax - 7, y + 4);
        },
        colour, 2.2);
  }
}

// Five tufts spread evenly from -half to +half, with every second one 2 lower. Half = 18 puts them
// 9 apart, so circles of radius 7 overlap. Beyond half = 28 the spacing would exceed their
// diameter and leave gaps.
void FurCuff(cairo_t* cr, const Foot& f, double y, double half, Rgb colour) {
  for (int i = 0; i < 5; ++i) {
    const double x = f.ax - half + 2 * half * i / 4;
    Shape(
        cr, [&](cairo_t* k) { Circle(k, x, y + (i % 2) * 2, 7); }, Flat(colour, 2, 2));
  }
}

}  // namespace

// The modulo keeps the index inside the table, so n = 30 gives row 0 again. Shoe wraps the same
// way, which keeps label and drawing in step.
const char* ShoeLabel(int n) {
  return kTable[static_cast<std::size_t>(n) % kTable.size()].label;
}

// Paints one shoe from back to front, so the order of calls within a case decides what hides what.
// Both feet share the same canvas coordinates, and anything the shoe leaves open, such as the gaps
// between sandal straps, shows whatever the caller drew before.
void Shoe(cairo_t* cr, int n, ShoeSide side) {
  const ShoeDesign& d = kTable[static_cast<std::size_t>(n) % kTable.size()];
  const Foot f = FootOf(side);
  const Rgb sole = Shade(d.colour, 0.3);
  switch (d.type) {
    case Type::kFlat:
      Sole(cr, f, sole);
      Body(cr, f, d.colour);
      Vamp(cr, f, d.colour);
      ToeGloss(cr, f);
      Decoration(cr, f, d, 976);
      break;
    case Type::kMaryJane:
      Sole(cr, f, sole);
      Body(cr, f, d.colour);
      Vamp(cr, f, d.colour);
      Shape(
          cr, [&](cairo_t* k) { RoundedRect(k, f.ax - 16, 963, 32, 7, 3.5); },
          Flat(d.colour, 1, 2));
      ToeGloss(cr, f);
      // A button belongs on the strap, whose middle is 963 + 3.5 = 966.5. Any other ornament moves
      // down to the toe, and a small pearl then fastens the strap instead.
      Decoration(cr, f, d, d.deco == Deco::kButton ? 966.5 : 977);
      if (d.deco != Deco::kButton) Pearl(cr, f.ax - f.out * 12, 966.5, 3, d.accent);
      break;
    case Type::kHeel: {
      // The heel shows behind the foot, under the outer side.
      Shape(
          cr,
          [&](cairo_t* k) {
            const double hx = f.ax - f.out * 14;
            cairo_new_sub_path(k);
            cairo_move_to(k, hx - 5, 988);
            cairo_line_to(k, hx + 5, 988);
            cairo_line_to(k, hx + 2, 1005);
            cairo_line_to(k, hx - 2, 1005);
            cairo_close_path(k);
          },
          Flat(Shade(d.colour, 0.2), 1, 1));
      // Drawn after the heel, so the sole and then the upper cover its top edge at 988 and it
      // seems to come out from underneath.
      Sole(cr, f, sole, 2.5);
      Shape(
          cr,
          [&](cairo_t* k) {
            // A pointed toe.
            const double tx = f.fx + f.out * 27;
            // The tip lies 27 from the foot centre, just past the sole's half-width of 26, so the
            // point reaches beyond the rounded sole.
            Blob(k,
                 {{f.ax - f.out * 16, 974},
                  {f.ax + f.out * 2, 970},
                  {tx - f.out * 6, 980},
                  {tx, 988},
                  {f.fx, 997},
                  {f.ax - f.out * 20, 992}},
                 0.85);
          },
          Flat(d.colour, 4, 4));
      Vamp(cr, f, d.colour);
      ToeGloss(cr, f);
      Decoration(cr, f, d, 977);
      break;
    }
    case Type::kSandal: {
      Sole(cr, f, sole, 4);
      // A thin footbed under the toes, then straps over the bare foot.
      Shape(
          cr,
          [&](cairo_t* k) {
            // Moving the origin to the bar's centre makes it turn in place, at the same tilt as
            // the sole. Cairo keeps the current path across cairo_restore, so the rotated outline
            // survives while the transform is undone before painting.
            cairo_save(k);
            cairo_translate(k, f.fx, kFootY + 10);
            cairo_rotate(k, f.out * 0.12);
            RoundedRect(k, -25, -4, 50, 8, 4);
            cairo_restore(k);
          },
          Flat(Tint(d.colour, 0.3), 1, 1));
      // Each row holds centre x, centre y, width and height, running from the toes up to the
      // ankle. The ornament below is placed at 972, the height of the middle strap.
      for (const auto& [x, y, w, h] :
           std::array<std::array<double, 4>, 3>{{{f.fx + f.out * 8, 983, 30, 7},
                                                 {f.ax + f.out * 1, 972, 32, 7},
                                                 {f.ax, 960, 30, 6}}}) {
        // The bindings are copied into the lambda by name because C++17 does not allow structured
        // bindings to be captured directly.
        Shape(
            cr,
            [&, x = x, y = y, w = w, h = h](cairo_t* k) {
              cairo_save(k);
              cairo_translate(k, x, y);
              cairo_rotate(k, f.out * 0.15);
              RoundedRect(k, -w / 2, -h / 2, w, h, h / 2);
              cairo_restore(k);
            },
            Flat(d.colour, 1, 2));
      }
      Decoration(cr, f, d, 972);
      break;
    }
    case Type::kSneaker: {
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, f.fx, kFootY + 5, 26, 14, f.out * 0.12); },
          Flat(kWhiteS, 2, 2));
      Body(cr, f, d.colour, 25, 14.5, -0.5);
      // The white toe cap.
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, f.fx + f.out * 10, kFootY + 3, 14, 10, f.out * 0.12); },
          Flat(kWhiteS, 2, 2));
      // Sneakers get laces whatever their ornament, so kLaces is free to mean side stripes here.
      // They lie 4 apart and are 3 wide, leaving a thin gap between them.
      if (d.deco == Deco::kLaces) {
        // Rainbow stripes along the side.
        const Rgb bands[3] = {Hex(0xF48FB8), Hex(0xFFE680), Hex(0x92DEC4)};
        for (int i = 0; i < 3; ++i) {
          const double y = 980 + i * 4.0;
          Line(
              cr,
              [&](cairo_t* k) {
                Curve(k, {{f.ax - f.out * 16, y}, {f.ax - f.out * 2, y + 3}});
              },
              bands[i], 3);
        }
      }
      Laces(cr, f, 968, 976, d.accent);
      ToeGloss(cr, f);
      if (d.deco != Deco::kLaces) Decoration(cr, f, d, 985);
      break;
    }
    case Type::kCrystal: {
      // The upper is partly transparent, so whatever lies below tints it. No Sole is drawn here,
      // as it would show through.
      Shape(
          cr, [&](cairo_t* k) { Ellipse(k, f.fx, kFootY + 0.5, 25, 14.5, f.out * 0.12); },
          Flat(WithAlpha(d.colour, 0.82), 4, 4));
      // Facets and glints.
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{f.fx - 16, 982}, {f.fx, 990}, {f.fx + 16, 982}});
            cairo_move_to(k, f.fx, 990);
            cairo_line_to(k, f.fx + f.out * 6, 973);
          },
          WithAlpha(pal::kWhite, 0.9), 2);
      // A fixed blue edge, darkened by Vamp like any other colour, so it does not follow the
      // design's own colour.
      Vamp(cr, f, Hex(0x9CC8EE));
      Gloss(cr, f.fx - 10, 979, 7, 3.5);
      Sparkle(cr, f.fx + f.out * 14, 978, 6);
      Sparkle(cr, f.fx - f.out * 10, 992, 4);
      Decoration(cr, f, d, 975);
      break;
    }
    case Type::kPlatform:
      // The slab spans 988 to 1002 before tilting. The body is raised to a centre of 982 and still
      // ends near 995.5, so it overlaps the slab without a gap.
      Shape(
          cr,
          [&](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, f.fx, kFootY + 10);
            cairo_rotate(k, f.out * 0.12);
            RoundedRect(k, -26, -6, 52, 14, 6);
            cairo_restore(k);
          },
          Flat(d.accent, 2, 3));
      Body(cr, f, d.colour, 25, 13.5, -2);
      Vamp(cr, f, d.colour);
      ToeGloss(cr, f);
      Decoration(cr, f, d, 975);
      break;
    case Type::kAnkleBoot:
      Sole(cr, f, sole);
      Shaft(cr, f, 928, 19, d.colour);
      Body(cr, f, d.colour);
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{f.ax - 16, 972}, {f.ax + f.out * 2, 975}, {f.ax + 16, 972}});
          },
          Shade(d.colour, 0.2), 2);
      ToeGloss(cr, f);
      // The first three cases build their own trim and skip Decoration. The rest get a plain cuff
      // from 926 to 936, with the ornament centred on its lower edge.
      if (d.deco == Deco::kFur) {
        FurCuff(cr, f, 930, 18, d.accent);
      } else if (d.deco == Deco::kLaces) {
        Laces(cr, f, 936, 966, d.accent);
      } else if (d.deco == Deco::kPompom) {
        FurCuff(cr, f, 930, 18, d.accent);
        Shape(
            cr, [&](cairo_t* k) { Circle(k, f.ax - f.out * 14, 944, 6); }, Flat(d.accent, 2, 2));
        Shape(
            cr, [&](cairo_t* k) { Circle(k, f.ax - f.out * 10, 952, 6); }, Flat(d.accent, 2, 2));
      } else {
        Shape(
            cr, [&](cairo_t* k) { RoundedRect(k, f.ax - 20, 926, 40, 10, 5); },
            Flat(Shade(d.colour, 0.1), 1, 2));
        Decoration(cr, f, d, 936);
      }
      break;
    case Type::kKneeBoot:
      Sole(cr, f, sole);
      Shaft(cr, f, 816, 24, d.colour);
      Body(cr, f, d.colour);
      // This seam starts at 830, about where the cuff ends, so the cuff is painted after it and
      // also hides the top rim of the shaft.
      Line(
          cr,
          [&](cairo_t* k) {
            Curve(k, {{f.ax + f.out * 8, 830}, {f.ax + f.out * 6, 900}, {f.ax + f.out * 5, 966}});
          },
          Shade(d.colour, 0.15), 2.5);
      // The turned-down cuff.
      Shape(
          cr,
          [&](cairo_t* k) {
            Blob(k,
                 {{f.ax - 26, 814},
                  {f.ax, 808},
                  {f.ax + 26, 814},
                  {f.ax + 25, 832},
                  {f.ax, 828},
                  {f.ax - 25, 832}},
                 0.7);
          },
          Flat(Shade(d.colour, 0.08), 2, 2));
      Gloss(cr, f.ax - 10, 860, 3, 16, 0.05, 0.5);
      ToeGloss(cr, f);
      // At 822 the ornament sits within the cuff, which spans roughly 808 to 832, so it has to
      // come last.
      Decoration(cr, f, d, 822);
      break;
  }
}

}  // namespace artgen::wear
