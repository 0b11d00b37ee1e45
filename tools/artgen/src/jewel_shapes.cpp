// The jewel shapes. Each is designed around the gem settings of its shape (jewel_settings.hpp):
// coordinates below are jewel units, y up, origin at the image centre, and every setting gets
// a mount on the metal. Crowns alternate gold and silver starting with gold, necklaces start
// with silver, earrings with gold.
#include "jewel_shapes.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "jewel_draw.hpp"

namespace artgen::jewel {

namespace {

constexpr double kPi = std::numbers::pi;

// An outline node: a point and how the edge to the next node runs: 'l' straight, 'c' concave
// (a crown spike's flaring side), 'x' convex (a rounded lobe).
struct Node {
  // Jewel units with y up; OutlinePath passes them through its frame before any geometry is worked
  // out.
  double x, y;
  // Describes the edge that leaves this node, so the last node's value shapes the closing edge
  // back to node 0.
  char seg = 'l';
};

// Builds a closed contour from the nodes without filling or stroking it, so a caller can add more
// pieces to the same path, as Crown6 does with its circles. The list must not be empty, because
// nodes[0] is read at once.
void OutlinePath(cairo_t* cr, const Frame& f, const std::vector<Node>& nodes) {
  cairo_new_sub_path(cr);
  const Pt first = f(nodes[0].x, nodes[0].y);
  cairo_move_to(cr, first.x, first.y);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Pt a = f(nodes[i].x, nodes[i].y);
    // The modulo makes the last node's edge run back to node 0, so node lists don't repeat their
    // first point.
    const Node& nb = nodes[(i + 1) % nodes.size()];
    const Pt b = f(nb.x, nb.y);
    if (nodes[i].seg == 'l') {
      cairo_line_to(cr, b.x, b.y);
      continue;
    }
    // Image y grows downwards, so the smaller y is the higher point. The test uses image pixels
    // after the frame is applied, which means that in Crown4's turned frame "higher" is judged on
    // the tilted outline. For equal heights b counts as the higher one.
    const Pt hi = a.y < b.y ? a : b, lo = a.y < b.y ? b : a;
    Pt c;
    // The control point lies mostly under the high end and near the low end's height, so the side
    // is steep at the tip and flares out at the foot. For Crown0's first edge, (-135, -104) to
    // (-78, 42), the image points are (145, 364) and (202, 218), and the control point is (187.75,
    // 320.2).
    if (nodes[i].seg == 'c') {
      c = {hi.x * 0.75 + lo.x * 0.25, lo.y * 0.7 + hi.y * 0.3};
    } else {
      // The opposite pull: close to the low end's x and the high end's height, which pushes the
      // edge outwards into a lobe. Every letter other than 'l' and 'c' ends up here.
      c = {lo.x * 0.8 + hi.x * 0.2, hi.y * 0.85 + lo.y * 0.15};
    }
    // Cairo only has cubic curves. Moving both handles two thirds of the way from the end points
    // to c gives exactly the quadratic curve with c as its single control point.
    cairo_curve_to(cr, a.x + (c.x - a.x) * 2 / 3, a.y + (c.y - a.y) * 2 / 3,
                   b.x + (c.x - b.x) * 2 / 3, b.y + (c.y - b.y) * 2 / 3, b.x, b.y);
  }
  // The last edge already ends on the first point; closing gives that corner a line join instead
  // of two loose stroke ends.
  cairo_close_path(cr);
}

// Leaves MetalShape's overlapping flag off, so the nodes must form one contour that doesn't cross
// itself. Shapes built from overlapping pieces call MetalShape directly with the flag set.
void Body(cairo_t* cr, const Frame& f, const std::vector<Node>& nodes, const Metal& m) {
  MetalShape(
      cr, [&](cairo_t* q) { OutlinePath(q, f, nodes); }, m);
}

// Wire and Chain take image pixels, so point lists written in jewel units pass through here first.
// The order is kept, as it sets the course of the curve.
std::vector<Pt> ToImage(const Frame& f, const std::vector<Pt>& jewel) {
  std::vector<Pt> out;
  for (const Pt& p : jewel) out.push_back(f(p.x, p.y));
  return out;
}

// A band of thickness `thick` along a smooth centreline (jewel points), with an engraved line
// and a shine along its top edge.
void Band(cairo_t* cr, const Frame& f, const std::vector<Pt>& centre, double thick, const Metal& m,
          bool dotted = false) {
  // The thickness is measured straight up and down, not across the line, so steep parts come out
  // thinner: Crown0's 40 unit band rises at about 48 degrees near its ends and is only about 27
  // units across there.
  std::vector<Pt> top, bottom;
  for (const Pt& p : centre) top.push_back(f(p.x, p.y + thick / 2));
  // The lower edge is collected right to left, so top followed by bottom goes round the band in
  // one direction. The qualified name below picks the path helper of the enclosing namespace, not
  // this function.
  for (auto it = centre.rbegin(); it != centre.rend(); ++it)
    bottom.push_back(f(it->x, it->y - thick / 2));
  MetalShape(
      cr, [&](cairo_t* q) { artgen::Band(q, top, bottom); }, m);
  // The engraved line runs below the centre: at thickness 40 it is 8.8 units under the centreline
  // and 11.2 above the lower edge.
  std::vector<Pt> mid;
  for (const Pt& p : centre) mid.push_back(f(p.x, p.y - thick * 0.22));
  if (dotted) {
    // The dash pattern is part of the cairo state; without this pair it would also break up the
    // shine and every later stroke.
    cairo_save(cr);
    // Marks 0.1 long with gaps of 14 turn the line into a row of separate spots, one every 14.1
    // pixels.
    const double dash[] = {0.1, 14};
    cairo_set_dash(cr, dash, 2, 0);
    Line(
        cr, [&](cairo_t* q) { Curve(q, mid); }, m.engrave, 5);
    cairo_restore(cr);
  } else {
    Engrave(
        cr, [&](cairo_t* q) { Curve(q, mid); }, m, 2.5);
  }
  std::vector<Pt> shine;
  // The first and last centre points are left out so the shine stops short of the band's ends.
  // Writing the test as i + 1 < size also keeps it correct for an empty list.
  for (std::size_t i = 1; i + 1 < centre.size(); ++i) {
    shine.push_back(f(centre[i].x, centre[i].y + thick * 0.3));
  }
  // A stroke needs two points, so a centreline with fewer than four points gets no shine.
  if (shine.size() >= 2)
    Shine(
        cr, [&](cairo_t* q) { Curve(q, shine); }, 3, 0.7);
}

// Openwork: clears the path out of everything drawn so far and outlines the hole.
void Hole(cairo_t* cr, const PathFn& path) {
  // The clear operator must be undone before the outline is stroked, or that stroke would erase as
  // well. Since the hole goes through everything already on the canvas, anything meant to show
  // inside it has to be drawn after this call.
  cairo_save(cr);
  // Drops any path left on the context, so that only the hole's own path is cleared. The path
  // function runs twice, here and again for the outline.
  cairo_new_path(cr);
  path(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
  Line(cr, path, pal::kOutline, 3);
}

// The mounts of every setting that lands on this image (the first earring's only: the second
// earring's settings fall within two units of the same mounts).
void Mounts(cairo_t* cr, const Frame& f, Kind kind, int n, const Metal& m) {
  // Mounts are drawn in list order, so where settings lie close together the later mount covers
  // part of the earlier one. The shape functions call this last, which keeps bands, pearls and
  // ornaments from hiding a seat.
  for (const Setting& s : Settings(kind)[static_cast<std::size_t>(n)]) {
    // Half the image width is 110. First-earring settings have x of 6 at most and those of the
    // second start above 350, so the test separates them clearly.
    if (kind == Kind::kEarring && s.x > kEarringW / 2.0) continue;
    Mount(cr, f(s.x, s.y), s.s, m);
  }
}

// Only the position goes through the frame. The radius is passed on as it is, which works because
// jewels are drawn at one pixel per unit.
void PearlAt(cairo_t* cr, const Frame& f, double x, double y, double r) {
  Pearl(cr, f(x, y), r);
}

void OrnamentAt(cairo_t* cr, const Frame& f, double x, double y, double size, int kind,
                const Metal& m) {
  Ornament(cr, f(x, y), size, kind, m);
}

// A small ring linking two pieces.
void Ring(cairo_t* cr, const Frame& f, double x, double y, double r, const Metal& m) {
  // The wider dark stroke goes down first and the metal on top, leaving 1.75 pixels of outline on
  // either side. r is the radius of the stroke's middle: a ring of radius 8 reaches out to 11.5
  // and keeps an unfilled hole of radius 4.5.
  const Pt p = f(x, y);
  Line(
      cr, [&](cairo_t* q) { Circle(q, p.x, p.y, r); }, pal::kOutline, 7);
  Line(
      cr, [&](cairo_t* q) { Circle(q, p.x, p.y, r); }, m.fill, 3.5);
}

// A wire (ear wire, stems): metal line with the outline.
void Wire(cairo_t* cr, const std::vector<Pt>& img, const Metal& m, double width = 4) {
  // The points are image pixels already. The extra 3.5 leaves the same 1.75 pixel outline on each
  // side as Ring. Each call strokes both layers, so a later wire's outline crosses the metal of an
  // earlier one.
  Line(
      cr, [&](cairo_t* q) { Curve(q, img); }, pal::kOutline, width + 3.5);
  Line(
      cr, [&](cairo_t* q) { Curve(q, img); }, m.fill, width);
}

// ---------------------------------------------------------------- crowns (560 x 520)

void Crown0(cairo_t* cr, const Frame& f, const Metal& m) {
  // A tiara with drooping ends; openwork hearts above, four gems on the band.
  Body(cr, f,
       {{-135, -104, 'c'},
        {-78, 42, 'c'},
        {-42, 8, 'c'},
        {-4, 150, 'c'},
        {34, 8, 'c'},
        {70, 42, 'c'},
        {127, -104, 'l'},
        {-4, -60, 'l'}},
       m);
  // The holes are cut after the body but before the band and the ornaments, because a hole erases
  // whatever lies under it. The outline is symmetric about x = -4, hence the heart's position.
  Hole(cr, [&](cairo_t* q) {
    const Pt c = f(-4, 62);
    Heart(q, c.x, c.y, 54);
  });
  Hole(cr, [&](cairo_t* q) {
    const Pt l = f(-78, -12), r = f(70, -12);
    Teardrop(q, l.x, l.y, 11, 34, -kPi / 2);
    Teardrop(q, r.x, r.y, 11, 34, -kPi / 2);
  });
  // The centreline passes within two units of the four settings: (-121, -93), (-92, -61), (84,
  // -61) and (112, -93). If a setting moves, the matching point here must follow it, or the mount
  // leaves the band.
  Band(cr, f,
       {{-172, -150},
        {-121, -93},
        {-92, -61},
        {-49, -45},
        {-4, -40},
        {41, -45},
        {84, -61},
        {112, -93},
        {164, -150}},
       40, m, true);
  // Each pearl is centred 10 units above the tip of its spike, 150 to 160 and 42 to 52.
  PearlAt(cr, f, -4, 160, 13);
  PearlAt(cr, f, -78, 52, 11);
  PearlAt(cr, f, 70, 52, 11);
  OrnamentAt(cr, f, -4, 10, 30, 0, m);
  Mounts(cr, f, Kind::kCrown, 0, m);
}

// Four of the five spike tips are settings, copied digit for digit: (-125, 64), (-73, 135), (11.7,
// 167.6) and (135.3, 58.4). The fifth setting is the 70 unit wide gem that straddles the top edge
// of the band.
void Crown1(cairo_t* cr, const Frame& f, const Metal& m) {
  // Five spikes over a straight band, a big gem in front.
  Body(cr, f,
       {{-160, -40, 'c'},
        {-125, 64, 'c'},
        {-100, 0, 'c'},
        {-73, 135, 'c'},
        {-40, 28, 'c'},
        {11.7, 167.6, 'c'},
        {56, 28, 'c'},
        {82, 135, 'c'},
        {110, 0, 'c'},
        {135.3, 58.4, 'c'},
        {170, -40, 'l'}},
       m);
  // Three separate strokes in one path: each move starts a new line, so the spikes are not
  // connected. The lines stop at y = 20, above the band's top edge.
  Engrave(
      cr,
      [&](cairo_t* q) {
        const Pt a = f(-73, 105), b = f(-73, 20), c = f(11.7, 135), d = f(11.7, 20), e = f(82, 105),
                 g = f(82, 20);
        cairo_move_to(q, a.x, a.y);
        cairo_line_to(q, b.x, b.y);
        cairo_move_to(q, c.x, c.y);
        cairo_line_to(q, d.x, d.y);
        cairo_move_to(q, e.x, e.y);
        cairo_line_to(q, g.x, g.y);
      },
      m);
  Band(cr, f, {{-172, -44}, {-90, -52}, {5, -55}, {100, -52}, {182, -44}}, 52, m);
  // The spike at (82, 135) is the one without a setting, so it gets a pearl instead of a mount.
  PearlAt(cr, f, 82, 135, 13);
  for (double x : {-100.0, -40.0, 56.0, 110.0}) PearlAt(cr, f, x, -2, 8);
  Mounts(cr, f, Kind::kCrown, 1, m);
}

// All five spike tips are settings, so the outline and the table have to change together. The
// sixth setting, (12.6, -92.6), sits on the band, whose centreline passes (12, -96).
void Crown2(cairo_t* cr, const Frame& f, const Metal& m) {
  // A tall state crown: five spikes rising to a high middle, hearts between.
  Body(cr, f,
       {{-205, -80, 'c'},
        {-173.6, 40.3, 'c'},
        {-146, -14, 'c'},
        {-120, 123.4, 'c'},
        {-55, 30, 'c'},
        {11.5, 195.9, 'c'},
        {78, 30, 'c'},
        {139.2, 126.4, 'c'},
        {166, -14, 'c'},
        {192, 45.5, 'c'},
        {222, -80, 'l'}},
       m);
  Hole(cr, [&](cairo_t* q) {
    const Pt a = f(11.5, 96), b = f(-118, 36), c = f(138, 36);
    Heart(q, a.x, a.y, 48);
    Heart(q, b.x, b.y, 30);
    Heart(q, c.x, c.y, 30);
  });
  Band(cr, f, {{-214, -86}, {-100, -94}, {12, -96}, {120, -94}, {230, -86}}, 66, m, true);
  // Placed at 230 to clear the gem on the tip at 195.9, which is 42 units wide. The image ends at
  // 260.
  OrnamentAt(cr, f, 11.5, 230, 26, 1, m);
  // The x values are those of the valleys between the spikes.
  for (double x : {-146.0, -55.0, 78.0, 166.0}) OrnamentAt(cr, f, x, -30, 18, 3, m);
  Mounts(cr, f, Kind::kCrown, 2, m);
}

void Crown3(cairo_t* cr, const Frame& f, const Metal& m) {
  // Fleur spikes over a wide band; a spray of three gems on the left of the band.
  Body(cr, f,
       {{-172, -70, 'c'},
        {-150, 20, 'c'},
        {-118, -30, 'c'},
        {-80, 72, 'c'},
        {-40, 0, 'c'},
        {-1.4, 122, 'c'},
        {37, 0, 'c'},
        {77, 72, 'c'},
        {115, -30, 'c'},
        {148, 20, 'c'},
        {172, -70, 'l'}},
       m);
  // The four outer spikes end in pearls 8 units above their tips, as none of them carries a
  // setting.
  for (auto [x, y] : {std::pair{-150.0, 28.0}, std::pair{-80.0, 80.0}, std::pair{77.0, 80.0},
                      std::pair{148.0, 28.0}}) {
    PearlAt(cr, f, x, y, 11);
  }
  OrnamentAt(cr, f, -1.4, 134, 32, 0, m);
  Hole(cr, [&](cairo_t* q) {
    const Pt a = f(-80, 18), b = f(77, 18);
    Teardrop(q, a.x, a.y, 10, 30, -kPi / 2);
    Teardrop(q, b.x, b.y, 10, 30, -kPi / 2);
  });
  Band(cr, f, {{-178, -84}, {-90, -87}, {0, -88}, {90, -87}, {178, -84}}, 58, m);
  // A leafy plaque under the spray of three.
  Leaf(cr, f(-150, -84), 72, 40, -0.25, m);
  // This angle points left and slightly up while the first leaf points right and slightly up, so
  // the two cross under the gems. The three settings there are only 12 to 32 units apart, less
  // than a gem's 35, so their mounts overlap.
  Leaf(cr, f(-70, -90), 60, 34, kPi + 0.3, m);
  OrnamentAt(cr, f, 70, -88, 20, 3, m);
  Mounts(cr, f, Kind::kCrown, 3, m);
}

void Crown4(cairo_t* cr, const Frame& image, const Metal& m) {
  // A little crown worn at a tilt: drawn in a frame turned 13 degrees.
  const Frame f = image.Turned(14.1, 28.85, 13);
  // The frame's origin is the midpoint of the two outer settings, (14.1, 28.85), and 13 degrees is
  // the slope of the line between them. Tip (-69, 0) therefore lands at about (-53.1, 13.3) and
  // tip (0, 41.4) at about (4.8, 69.2), right on the settings.
  Body(cr, f,
       {{-98, -48, 'c'},
        {-69, 0, 'c'},
        {-36, -24, 'c'},
        {0, 41.4, 'c'},
        {36, -24, 'c'},
        {69, 0, 'c'},
        {98, -48, 'l'}},
       m);
  Band(cr, f, {{-108, -56}, {-50, -62}, {0, -63}, {50, -62}, {108, -56}}, 40, m);
  OrnamentAt(cr, f, 0, -63, 22, 0, m);
  PearlAt(cr, f, -36, -20, 8);
  PearlAt(cr, f, 36, -20, 8);
  OrnamentAt(cr, f, 0, 78, 26, 1, m);
  // Settings are given in untilted image coordinates, so this takes the image frame. Passing f
  // would turn and shift them a second time.
  Mounts(cr, image, Kind::kCrown, 4, m);
}

void Crown5(cairo_t* cr, const Frame& f, const Metal& m) {
  // A garland tiara: a wavy band carrying a row of gems, with a crest above the middle.
  Body(cr, f, {{-48, 4, 'c'}, {3.9, 128, 'c'}, {56, 4, 'l'}}, m);
  Body(cr, f, {{-128, -16, 'c'}, {-96, 48, 'c'}, {-72, -10, 'l'}}, m);
  Body(cr, f, {{96, 0, 'c'}, {124, 56, 'c'}, {150, 0, 'l'}}, m);
  Hole(cr, [&](cairo_t* q) {
    const Pt c = f(3.9, 74);
    Heart(q, c.x, c.y, 40);
  });
  // Apart from its two end points the centreline is the eight settings themselves, sorted from
  // left to right. The crests are drawn earlier so that the band covers their feet.
  Band(cr, f,
       {{-168, -98},
        {-133.6, -51.4},
        {-110.9, -11.9},
        {-63.4, -15.6},
        {3.9, 21},
        {77, 3.4},
        {123.6, 3.4},
        {160.3, -11},
        {176.6, -48.5},
        {196, -96}},
       32, m);
  PearlAt(cr, f, 3.9, 138, 12);
  PearlAt(cr, f, -96, 58, 9);
  PearlAt(cr, f, 124, 66, 9);
  for (auto [x, y] : {std::pair{-87.0, -28.0}, std::pair{-30.0, -12.0}, std::pair{40.0, -28.0},
                      std::pair{100.0, -22.0}}) {
    PearlAt(cr, f, x, y, 7);
  }
  Mounts(cr, f, Kind::kCrown, 5, m);
}

void Crown6(cairo_t* cr, const Frame& f, const Metal& m) {
  // An arched coronet: three round arches, each around a gem, pearl spikes between.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        // The outline and the three circles form one path with the overlapping flag set, so the
        // dark line runs round the whole silhouette and not through the arches. The circles are
        // centred on settings.
        OutlinePath(q, f,
                    {{-150, -95, 'l'},
                     {-120, -20, 'l'},
                     {-45, 20, 'c'},
                     {-45, 92, 'c'},
                     {-10, 20, 'l'},
                     {18, 20, 'c'},
                     {50, 96, 'c'},
                     {60, 20, 'l'},
                     {130, -20, 'l'},
                     {155, -95, 'l'}});
        for (auto [x, y, r] : {std::tuple{-88.6, 3.4, 42.0}, std::tuple{4.5, 50.1, 48.0},
                               std::tuple{90.4, 19.5, 42.0}}) {
          const Pt c = f(x, y);
          Circle(q, c.x, c.y, r);
        }
      },
      m, true);
  for (auto [x, y, r] :
       {std::tuple{-88.6, 3.4, 33.0}, std::tuple{4.5, 50.1, 38.0}, std::tuple{90.4, 19.5, 33.0}}) {
    // Each engraved circle lies 9 or 10 units inside its arch. The init captures copy the
    // structured bindings into ordinary lambda members, so nothing depends on capturing the
    // bindings themselves.
    Engrave(
        cr,
        [&, x = x, y = y, r = r](cairo_t* q) {
          const Pt c = f(x, y);
          Circle(q, c.x, c.y, r);
        },
        m);
  }
  PearlAt(cr, f, -45, 100, 11);
  PearlAt(cr, f, 50, 104, 11);
  OrnamentAt(cr, f, 4.5, 112, 30, 1, m);
  // Passes through the three settings that are not in the arches: (-117.8, -81.3), (4.3, -46.2)
  // and (121.8, -74.6).
  Band(cr, f,
       {{-158, -118},
        {-117.8, -81.3},
        {-60, -56},
        {4.3, -46.2},
        {65, -53},
        {121.8, -74.6},
        {160, -110}},
       44, m);
  Mounts(cr, f, Kind::kCrown, 6, m);
}

void Crown7(cairo_t* cr, const Frame& f, const Metal& m) {
  // Three rosettes on a band, the left one grand.
  const struct { double x, y, r; } roses[] = {{-103.2, 41.1, 50}, {7, 42, 38}, {95.4, 32, 38}};
  // A plain bar behind the rosettes joins them to each other and to the band. The radii above
  // follow the gems: 50 around the 70 wide one and 38 around the two that are 50 wide.
  Body(cr, f, {{-160, -30, 'l'}, {-150, 20, 'l'}, {140, 12, 'l'}, {150, -30, 'l'}}, m);
  for (const auto& r : roses) {
    Body(cr, f,
         {{r.x - 12, r.y + r.r + 8, 'c'},
          {r.x, r.y + r.r + 52, 'c'},
          {r.x + 12, r.y + r.r + 8, 'l'}},
         m);
    PearlAt(cr, f, r.x, r.y + r.r + 56, 9);
    MetalShape(
        cr,
        [&](cairo_t* q) {
          const Pt c = f(r.x, r.y);
          const int petals = 10;
          for (int i = 0; i < petals; ++i) {
            // Ten petals sit at 0.82 of the radius and are 0.3 of it in size, so the flower
            // reaches 1.12 times r.r. For the left rosette that is 56; its petal centres are about
            // 25 apart with radius 15, so neighbours overlap and the edge is scalloped without
            // gaps.
            const double a = i * 2 * kPi / petals;
            Circle(q, c.x + std::cos(a) * r.r * 0.82, c.y + std::sin(a) * r.r * 0.82, r.r * 0.3);
          }
          Circle(q, c.x, c.y, r.r * 0.85);
        },
        m, true);
  }
  Band(cr, f, {{-168, -34}, {-80, -40}, {0, -42}, {80, -40}, {160, -34}}, 50, m, true);
  OrnamentAt(cr, f, -48, 36, 18, 3, m);
  OrnamentAt(cr, f, 52, 34, 18, 3, m);
  Mounts(cr, f, Kind::kCrown, 7, m);
}

// The outer lobes use convex edges on both sides and the three inner spikes concave ones. The five
// peaks are settings; the sixth gem, 60 units wide, sits on the band and is slightly taller than
// its 56 units.
void Crown8(cairo_t* cr, const Frame& f, const Metal& m) {
  // Round lobes climbing to a tall middle spike, a big gem on the band.
  Body(cr, f,
       {{-162, -52, 'x'},
        {-129, -15.9, 'x'},
        {-95, -36, 'c'},
        {-56.9, 12.1, 'c'},
        {-28, -12, 'c'},
        {-2.2, 95.6, 'c'},
        {24, -12, 'c'},
        {56.5, 8.2, 'c'},
        {94, -36, 'x'},
        {130, -15.8, 'x'},
        {162, -52, 'l'}},
       m);
  OrnamentAt(cr, f, -2.2, 136, 40, 2, m);
  Band(cr, f, {{-170, -66}, {-90, -70}, {0, -72}, {90, -70}, {170, -66}}, 56, m);
  for (double x : {-120.0, -70.0, 66.0, 118.0}) PearlAt(cr, f, x, -72, 8);
  Mounts(cr, f, Kind::kCrown, 8, m);
}

void Crown9(cairo_t* cr, const Frame& f, const Metal& m) {
  // A small diadem: three lobes over a narrow band, pearl points between.
  Body(cr, f, {{-100, -6, 'c'}, {-84, 26, 'c'}, {-66, -6, 'l'}}, m);
  Body(cr, f, {{92, -6, 'c'}, {112, 26, 'c'}, {128, -6, 'l'}}, m);
  Body(cr, f, {{-22, 0, 'c'}, {-10, 52, 'c'}, {0, 10, 'l'}}, m);
  Body(cr, f, {{26, 10, 'c'}, {38, 52, 'c'}, {48, 0, 'l'}}, m);
  MetalShape(
      cr,
      [&](cairo_t* q) {
        for (auto [x, y, r] : {std::tuple{-38.3, -5.1, 27.0}, std::tuple{12.9, 30.8, 30.0},
                               std::tuple{61.8, -5.2, 27.0}}) {
          const Pt c = f(x, y);
          Circle(q, c.x, c.y, r);
        }
        // A post 32 wide joins the middle lobe to the band. It runs from the lobe's centre down to
        // y = -10, just below the band's top edge at about -3, so the band drawn later hides its
        // end. Image y grows downwards, which makes b.y - a.y a positive height of 40.8.
        const Pt a = f(12.9, 30.8), b = f(12.9, -10);
        cairo_rectangle(q, a.x - 16, a.y, 32, b.y - a.y);
      },
      m, true);
  PearlAt(cr, f, -84, 32, 7);
  PearlAt(cr, f, 112, 32, 7);
  PearlAt(cr, f, -10, 58, 7);
  PearlAt(cr, f, 38, 58, 7);
  OrnamentAt(cr, f, 12.9, 74, 22, 0, m);
  Band(cr, f, {{-104, -26}, {-40, -23}, {14, -22}, {70, -23}, {132, -26}}, 38, m);
  Mounts(cr, f, Kind::kCrown, 9, m);
}

// ---------------------------------------------------------------- necklaces (480 x 480)

// The chain as a loop laid flat: round the back at the top, down the sides and through the
// `lower` points (jewel coordinates, left to right) in front.
void NeckChain(cairo_t* cr, const Frame& f, std::vector<Pt> lower, const Metal& m, bool pearls,
               double size = 16) {
  // The loop starts and ends at the same point at the back of the neck. It runs down the left side
  // first, so `lower` has to go from left to right or the chain would cross itself.
  std::vector<Pt> loop = {{0, 226}, {-120, 214}, {-190, 165}};
  loop.insert(loop.end(), lower.begin(), lower.end());
  for (const Pt& p : std::vector<Pt>{{190, 165}, {120, 214}, {0, 226}}) loop.push_back(p);
  Chain(cr, ToImage(f, loop), m, size, pearls);
}
// The usual front: a soft U through (x, bottom).
std::vector<Pt> Front(double x, double bottom) {
  // Depth of the U, measured from y = 160, which sets how far the side points rise. Front(0, 40)
  // gives d = 120 and the heights 96, 76, 48.4, 40, 48.4, 76, 96. Only the middle and the point 80
  // to its right follow x, so x must stay well below 70 to keep the order.
  const double d = 160 - bottom;
  return {
      {-200, 80 + bottom * 0.4},   {-150, bottom + d * 0.3}, {-80, bottom + d * 0.07}, {x, bottom},
      {x + 80, bottom + d * 0.07}, {150, bottom + d * 0.3},  {200, 80 + bottom * 0.4}};
}

void Necklace0(cairo_t* cr, const Frame& f, const Metal& m) {
  NeckChain(cr, f, Front(0, 40), m, true, 18);
  // The ring is centred 8 units below the lowest chain point, so with radius 8 it just touches the
  // chain. The pendant is drawn afterwards and lies over the ring.
  Ring(cr, f, 0, 32, 8, m);
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(0, -30);
        Heart(q, c.x, c.y, 116);
      },
      m);
  Engrave(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(0, -30);
        Heart(q, c.x, c.y, 90);
      },
      m);
  Mounts(cr, f, Kind::kNecklace, 0, m);
}

// The drop is centred on the setting, and the engraved one shares that centre with smaller
// dimensions, so the line follows the edge all the way round.
void Necklace1(cairo_t* cr, const Frame& f, const Metal& m) {
  NeckChain(cr, f, Front(1.9, -6), m, false, 16);
  Ring(cr, f, 1.9, -14, 8, m);
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(1.9, -87.2);
        Teardrop(q, c.x, c.y, 42, 78, -kPi / 2);
      },
      m);
  Engrave(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(1.9, -87.2);
        Teardrop(q, c.x, c.y, 34, 64, -kPi / 2);
      },
      m);
  Ring(cr, f, 1.9, -134, 6, m);
  PearlAt(cr, f, 1.9, -148, 10);
  Mounts(cr, f, Kind::kNecklace, 1, m);
}

void Necklace2(cairo_t* cr, const Frame& f, const Metal& m) {
  // A crescent moon with a little star in its hollow.
  NeckChain(cr, f, Front(0, 66), m, true, 16);
  // Crescent needs circles that cross: the centres are about 47 apart, between the difference of
  // the radii, 16, and their sum, 108. The setting lies inside the first circle and 63 from the
  // centre of the second, so its mount is centred on metal.
  Ring(cr, f, 0, 58, 8, m);
  MetalShape(
      cr, [&](cairo_t* q) { Crescent(q, f(0, -10), 62, f(40, 15), 46); }, m);
  OrnamentAt(cr, f, 38, 8, 34, 1, m);
  Mounts(cr, f, Kind::kNecklace, 2, m);
}

void Necklace3(cairo_t* cr, const Frame& f, const Metal& m) {
  // A bib: four drops of different lengths from a festoon.
  NeckChain(cr, f,
            {{-200, 90},
             {-150, 50},
             {-117.4, 30},
             {-42.2, 6},
             {0, 2},
             {44.8, 6},
             {108.2, 26},
             {150, 50},
             {200, 90}},
            m, false, 16);
  // Paired with the settings by index, so the order must match the table. Each top is also a point
  // of the chain above, which is what attaches the wires to it.
  const struct { double x, top; } drops[] = {{-117.4, 30}, {-42.2, 6}, {44.8, 6}, {108.2, 26}};
  for (std::size_t i = 0; i < 4; ++i) {
    const Setting s = NecklaceSettings()[3][i];
    // The wire ends 30 units above the gem's centre, for the first drop from y = 30 down to -48.8;
    // the frame is drawn over it next.
    Wire(cr, ToImage(f, {{drops[i].x, drops[i].top}, {s.x, s.y + 30}}), m, 3);
    MetalShape(
        cr,
        [&](cairo_t* q) {
          const Pt c = f(s.x, s.y);
          Teardrop(q, c.x, c.y, 29, 50, -kPi / 2);
        },
        m);
    PearlAt(cr, f, s.x, s.y - 36, 7);
  }
  for (auto [x, y] : {std::pair{-80.0, 16.0}, std::pair{0.0, 2.0}, std::pair{78.0, 14.0}}) {
    PearlAt(cr, f, x, y, 9);
  }
  Mounts(cr, f, Kind::kNecklace, 3, m);
}

void Necklace4(cairo_t* cr, const Frame& f, const Metal& m) {
  // A flower locket.
  NeckChain(cr, f, Front(5, 34), m, true, 17);
  Ring(cr, f, 5, 26, 7, m);
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(5, -30.2);
        // Six petals, the first pointing straight up. Their centres are 38 apart with radius 21,
        // so neighbours overlap by 4, and the disc of radius 42 closes the middle.
        for (int i = 0; i < 6; ++i) {
          const double a = -kPi / 2 + i * kPi / 3;
          Circle(q, c.x + std::cos(a) * 38, c.y + std::sin(a) * 38, 21);
        }
        Circle(q, c.x, c.y, 42);
      },
      m, true);
  Engrave(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(5, -30.2);
        Circle(q, c.x, c.y, 33);
      },
      m);
  Mounts(cr, f, Kind::kNecklace, 4, m);
}

void Necklace5(cairo_t* cr, const Frame& f, const Metal& m) {
  // A lariat: a strand drops from the chain to the gem, with a tassel of pearls.
  NeckChain(cr, f, Front(3.5, 8), m, false, 16);
  Chain(cr, ToImage(f, {{3.5, 6}, {3.5, -40}, {3.5, -58}}), m, 14, false);
  PearlAt(cr, f, 3.5, -30, 8);
  // The outer pearls hang 9 units higher than the middle one, at -139 against -148. The star plate
  // comes after the tassel so that it covers the tops of the wires.
  for (double dx : {-18.0, 0.0, 18.0}) {
    Wire(cr, ToImage(f, {{3.5, -100}, {3.5 + dx, -140}}), m, 2.5);
    PearlAt(cr, f, 3.5 + dx, -148 + std::abs(dx) * 0.5, 9);
  }
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(3.5, -84);
        cairo_save(q);
        cairo_set_line_join(q, CAIRO_LINE_JOIN_ROUND);
        Star(q, c.x, c.y, 44, 30, 8, kPi / 8);
        cairo_restore(q);
      },
      m);
  Mounts(cr, f, Kind::kNecklace, 5, m);
}

void Necklace6(cairo_t* cr, const Frame& f, const Metal& m) {
  // A layered piece: a long pearl strand under a jewelled choker with pearl drops.
  NeckChain(cr, f, Front(12, -60), m, true, 16);
  const std::vector<Pt> band = {{-200, 176}, {-150, 132}, {-80, 106}, {-26, 93}, {12.3, 89},
                                {47, 96},    {100, 110},  {156, 134}, {202, 176}};
  // Runs round the back of the neck from one end of the choker to the other. The chain and the
  // drops come before the band, which hides where they begin.
  Chain(cr, ToImage(f, {{-200, 170}, {-150, 212}, {0, 228}, {150, 212}, {202, 170}}), m, 14, false);
  for (auto [x, y] : {std::pair{-115.0, 112.0}, std::pair{-62.0, 94.0}, std::pair{82.0, 98.0},
                      std::pair{128.0, 112.0}}) {
    Wire(cr, ToImage(f, {{x, y}, {x, y - 34}}), m, 2.5);
    PearlAt(cr, f, x, y - 40, 8);
  }
  // The three inner points at -26, 12.3 and 47 lie within one unit of the settings, so the gems
  // sit on the choker's centreline.
  Band(cr, f, band, 26, m);
  Mounts(cr, f, Kind::kNecklace, 6, m);
}

void Necklace7(cairo_t* cr, const Frame& f, const Metal& m) {
  // A bow: two loops and two tails, the gem in the knot.
  NeckChain(cr, f, Front(3.5, 62), m, false, 15);
  Ring(cr, f, 3.5, 52, 7, m);
  MetalShape(
      cr,
      [&](cairo_t* q) {
        // Offsets from c are in image pixels, so adding to c.y moves down: the tails hang 46 below
        // the knot. The right half mirrors the left, with an angle t becoming pi - t: -0.15 pairs
        // with pi + 0.15, and -0.62 pi with -0.38 pi.
        const Pt c = f(3.5, 24.4);
        Teardrop(q, c.x - 44, c.y - 4, 26, 44, -0.15);
        Teardrop(q, c.x + 44, c.y - 4, 26, 44, kPi + 0.15);
        Teardrop(q, c.x - 28, c.y + 46, 12, 44, -kPi * 0.62);
        Teardrop(q, c.x + 28, c.y + 46, 12, 44, -kPi * 0.38);
      },
      m, true);
  Engrave(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(3.5, 24.4);
        Teardrop(q, c.x - 44, c.y - 4, 14, 26, -0.15);
        Teardrop(q, c.x + 44, c.y - 4, 14, 26, kPi + 0.15);
      },
      m);
  Mounts(cr, f, Kind::kNecklace, 7, m);
}

void Necklace8(cairo_t* cr, const Frame& f, const Metal& m) {
  // A spray of three flowers with leaves on a short stem.
  NeckChain(cr, f, Front(0, 32), m, true, 16);
  // The stems end at or near the settings and are drawn first, so that the flowers and mounts
  // cover their ends.
  Wire(cr, ToImage(f, {{0, 30}, {-8, 0}, {-40, -30}}), m, 4);
  Wire(cr, ToImage(f, {{-4, 10}, {6, -20}, {6.5, -37.6}}), m, 3);
  Wire(cr, ToImage(f, {{-2, 18}, {30, 4}, {48.4, -0.7}}), m, 3);
  for (auto [x, y, a] : {std::tuple{-14.0, 0.0, kPi * 0.95}, std::tuple{16.0, -18.0, kPi * 0.3},
                         std::tuple{-70.0, -10.0, kPi * 1.1}}) {
    Leaf(cr, f(x, y), 40, 20, a, m);
  }
  for (const Setting& s : NecklaceSettings()[8]) {
    // Half the gem's width plus a margin of 4: 21.5 for s = 1 and 18 for s = 0.8. The petals leave
    // the centre of the flower open, and the mount drawn at the end fills it.
    const double r = kGemWidth * s.s / 2 + 4;
    MetalShape(
        cr,
        [&](cairo_t* q) {
          const Pt c = f(s.x, s.y);
          for (int i = 0; i < 5; ++i) {
            const double a = -kPi / 2 + i * 2 * kPi / 5;
            Circle(q, c.x + std::cos(a) * r * 0.95, c.y + std::sin(a) * r * 0.95, r * 0.55);
          }
        },
        m, true);
  }
  Mounts(cr, f, Kind::kNecklace, 8, m);
}

void Necklace9(cairo_t* cr, const Frame& f, const Metal& m) {
  // Two small gems, then an openwork heart hanging below.
  NeckChain(cr, f, Front(3.1, 98), m, false, 15);
  // The two wires fill the gaps above and below the lower gem, whose 28 unit width spans roughly
  // 30 to 58.
  Wire(cr, ToImage(f, {{3.1, 80}, {3.1, 50}}), m, 4);
  Wire(cr, ToImage(f, {{3.1, 36}, {3.1, 18}}), m, 4);
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(3.1, -50);
        Heart(q, c.x, c.y, 140);
      },
      m);
  // Cuts right through the heart, leaving a frame. The small ornament and its wire come later,
  // since they would be erased if drawn before this.
  Hole(cr, [&](cairo_t* q) {
    const Pt c = f(3.1, -48);
    Heart(q, c.x, c.y, 92);
  });
  OrnamentAt(cr, f, 3.1, -52, 40, 0, m);
  Wire(cr, ToImage(f, {{3.1, -14}, {3.1, -34}}), m, 3);
  Mounts(cr, f, Kind::kNecklace, 9, m);
}

// ---------------------------------------------------------------- earrings (220 x 380)

// The ear wire rising from (x, y): a ring, then a hook curling over to the back.
void EarWire(cairo_t* cr, const Frame& f, double x, double y, const Metal& m) {
  // With radius 7 and its centre 7 above y, the ring spans y to y + 14, exactly where the wire
  // starts. The hook rises about 52 above y; the highest call, y = 120 in Earring5, gets to about
  // 172 of the 190 available.
  Ring(cr, f, x, y + 7, 7, m);
  Wire(cr,
       ToImage(f, {{x, y + 14},
                   {x - 4, y + 34},
                   {x + 6, y + 52},
                   {x + 24, y + 50},
                   {x + 30, y + 34},
                   {x + 28, y + 12}}),
       m, 3.5);
}

void Earring0(cairo_t* cr, const Frame& f, const Metal& m) {
  // A hoop hung from a gem, pearls round its lower half.
  const Pt c = f(0, -40);
  // The hoop is stroked and not filled, so its inside stays transparent. Widths 20 and 13 leave
  // 3.5 pixels of outline on both edges.
  Line(
      cr, [&](cairo_t* q) { Circle(q, c.x, c.y, 70); }, pal::kOutline, 20);
  Line(
      cr, [&](cairo_t* q) { Circle(q, c.x, c.y, 70); }, m.fill, 13);
  Shine(
      cr, [&](cairo_t* q) { cairo_arc(q, c.x, c.y, 72, kPi * 1.1, kPi * 1.4); }, 3, 0.8);
  for (int i = 0; i < 5; ++i) {
    // Canvas angles run clockwise from the right, so 0.2 pi to 0.8 pi is the lower part of the
    // hoop. The third pearl, at 0.5 pi, hangs at the very bottom, jewel position (0, -110).
    const double a = kPi * (0.2 + i * 0.15);
    Pearl(cr, {c.x + std::cos(a) * 70, c.y + std::sin(a) * 70}, 9);
  }
  EarWire(cr, f, 0, 74, m);
  Mounts(cr, f, Kind::kEarring, 0, m);
}

void Earring1(cairo_t* cr, const Frame& f, const Metal& m) {
  // An open heart, the gem in its top.
  const Pt c = f(-5, -24);
  // Two strokes of the same heart, 19 and 12 wide, make an open frame in the way of Earring0's
  // hoop.
  Line(
      cr, [&](cairo_t* q) { Heart(q, c.x, c.y, 160); }, pal::kOutline, 19);
  Line(
      cr, [&](cairo_t* q) { Heart(q, c.x, c.y, 160); }, m.fill, 12);
  Shine(
      cr, [&](cairo_t* q) { cairo_arc(q, c.x - 40, c.y - 26, 34, kPi * 1.05, kPi * 1.45); }, 3,
      0.8);
  Pearl(cr, f(-5, -92), 9);
  EarWire(cr, f, -5, 48, m);
  Mounts(cr, f, Kind::kEarring, 1, m);
}

void Earring2(cairo_t* cr, const Frame& f, const Metal& m) {
  // A flower with a pearl drop.
  Wire(cr, ToImage(f, {{-2, 0}, {-2, -60}}), m, 3);
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(-2, -78);
        Teardrop(q, c.x, c.y, 14, 30, -kPi / 2);
      },
      m);
  Pearl(cr, f(-2, -112), 18);
  // Drawn after the wire so that the lowest petal covers its top end. The petals leave an opening
  // of radius 14 in the middle, which the mount for a 42 wide gem covers.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(-2, 26.5);
        for (int i = 0; i < 6; ++i) {
          const double a = -kPi / 2 + i * kPi / 3;
          Circle(q, c.x + std::cos(a) * 30, c.y + std::sin(a) * 30, 16);
        }
      },
      m, true);
  EarWire(cr, f, -2, 60, m);
  Mounts(cr, f, Kind::kEarring, 2, m);
}

// The parts hang in one column at x = 2.38, the x of both settings on this image. The other two
// entries of this row belong to the second earring and are skipped by Mounts.
void Earring3(cairo_t* cr, const Frame& f, const Metal& m) {
  // A chandelier of two framed gems and a pearl.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt a = f(2.38, -32.5);
        Circle(q, a.x, a.y, 36);
      },
      m);
  Ring(cr, f, 2.38, -64, 6, m);
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt b = f(2.38, -98.5);
        Teardrop(q, b.x, b.y, 36, 58, -kPi / 2);
      },
      m);
  Pearl(cr, f(2.38, -146), 10);
  OrnamentAt(cr, f, 2.38, 20, 30, 0, m);
  Wire(cr, ToImage(f, {{2.38, 38}, {2.38, 50}}), m, 3);
  for (double dx : {-40.0, 44.0}) PearlAt(cr, f, 2.38 + dx, -46, 8);
  EarWire(cr, f, 2.38, 54, m);
  Mounts(cr, f, Kind::kEarring, 3, m);
}

void Earring4(cairo_t* cr, const Frame& f, const Metal& m) {
  // A big drop frame on a short link.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(-3, -32.5);
        Teardrop(q, c.x, c.y, 40, 86, -kPi / 2);
      },
      m);
  // The same teardrop centred on the same point, with 8 and 16 taken off its two dimensions, gives
  // a line inside the rim.
  Engrave(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(-3, -32.5);
        Teardrop(q, c.x, c.y, 32, 70, -kPi / 2);
      },
      m);
  Ring(cr, f, -3, 60, 7, m);
  EarWire(cr, f, -3, 66, m);
  Mounts(cr, f, Kind::kEarring, 4, m);
}

void Earring5(cairo_t* cr, const Frame& f, const Metal& m) {
  // A long chain ending in a framed gem and a pearl.
  Chain(cr, ToImage(f, {{2.38, 120}, {2.38, 40}, {2.38, -44}}), m, 14, false);
  // Eight beads round a disc of radius 34 reach out to 43, a scalloped rim 9 wide. The top bead
  // reaches y of about -34 and so covers the chain's end at -44.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(2.38, -76.7);
        for (int i = 0; i < 8; ++i) {
          const double a = i * kPi / 4;
          Circle(q, c.x + std::cos(a) * 33, c.y + std::sin(a) * 33, 10);
        }
        Circle(q, c.x, c.y, 34);
      },
      m, true);
  Pearl(cr, f(2.38, -126), 11);
  PearlAt(cr, f, 2.38, 60, 9);
  EarWire(cr, f, 2.38, 120, m);
  Mounts(cr, f, Kind::kEarring, 5, m);
}

void Earring6(cairo_t* cr, const Frame& f, const Metal& m) {
  // A stud with a cascade of leaves, pearls and a little heart below.
  Wire(cr, ToImage(f, {{2.1, 70}, {6, 0}, {-2, -70}, {2.1, -100}}), m, 3);
  // Canvas angles: -0.5 points right and up, pi + 0.5 left and up, so the leaves alternate sides
  // down the stem.
  for (auto [y, a] : {std::pair{40.0, -0.5}, std::pair{10.0, kPi + 0.5}, std::pair{-20.0, -0.5},
                      std::pair{-50.0, kPi + 0.5}}) {
    Leaf(cr, f(4, y), 36, 18, a, m);
  }
  for (double y : {24.0, -6.0, -36.0}) PearlAt(cr, f, 2.1, y, 7);
  OrnamentAt(cr, f, 2.1, -118, 44, 0, m);
  // This ring of beads surrounds the stud. Its open middle and the wire's upper end at y = 70 are
  // covered by the mount. A stud has no hook, hence no EarWire here.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(2.1, 93.1);
        for (int i = 0; i < 8; ++i) {
          const double a = i * kPi / 4 + kPi / 8;
          Circle(q, c.x + std::cos(a) * 30, c.y + std::sin(a) * 30, 11);
        }
      },
      m, true);
  Mounts(cr, f, Kind::kEarring, 6, m);
}

void Earring7(cairo_t* cr, const Frame& f, const Metal& m) {
  // A star around the gem.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(0, 0);
        cairo_save(q);
        cairo_set_line_join(q, CAIRO_LINE_JOIN_ROUND);
        // The star's centre is 6 pixels below the gem's, and the engraved star uses the same shift
        // so that the two stay concentric.
        Star(q, c.x, c.y + 6, 80, 42, 5);
        cairo_restore(q);
      },
      m);
  Engrave(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(0, 0);
        Star(q, c.x, c.y + 6, 64, 34, 5);
      },
      m);
  Ring(cr, f, 0, 80, 7, m);
  EarWire(cr, f, 0, 86, m);
  Mounts(cr, f, Kind::kEarring, 7, m);
}

void Earring8(cairo_t* cr, const Frame& f, const Metal& m) {
  // A crescent moon holding the gem, a star in its hollow.
  MetalShape(
      cr, [&](cairo_t* q) { Crescent(q, f(12, -40), 68, f(56, -8), 48); }, m);
  // Sits close to the centre of the crescent's cut-out circle at (56, -8), so the star appears in
  // the hollow. The setting is 58 from that centre, outside the radius of 48, and therefore on
  // metal.
  OrnamentAt(cr, f, 58, -12, 30, 1, m);
  Ring(cr, f, 2, 36, 7, m);
  EarWire(cr, f, 2, 42, m);
  Mounts(cr, f, Kind::kEarring, 8, m);
}

void Earring9(cairo_t* cr, const Frame& f, const Metal& m) {
  // A bow with the gem in its knot and an open heart below.
  Wire(cr, ToImage(f, {{-1.5, 40}, {-1.5, 4}}), m, 3);
  const Pt hc = f(-1.5, -56);
  Line(
      cr, [&](cairo_t* q) { Heart(q, hc.x, hc.y, 120); }, pal::kOutline, 17);
  Line(
      cr, [&](cairo_t* q) { Heart(q, hc.x, hc.y, 120); }, m.fill, 10);
  Pearl(cr, f(-1.5, -24), 9);
  // The same mirrored bow as in Necklace7, again with pixel offsets, so the tails hang below the
  // knot.
  MetalShape(
      cr,
      [&](cairo_t* q) {
        const Pt c = f(-1.5, 71.3);
        Teardrop(q, c.x - 40, c.y - 2, 22, 40, -0.15);
        Teardrop(q, c.x + 40, c.y - 2, 22, 40, kPi + 0.15);
        Teardrop(q, c.x - 22, c.y + 38, 10, 34, -kPi * 0.6);
        Teardrop(q, c.x + 22, c.y + 38, 10, 34, -kPi * 0.4);
      },
      m, true);
  EarWire(cr, f, -1.5, 100, m);
  Mounts(cr, f, Kind::kEarring, 9, m);
}

using ShapeFn = void (*)(cairo_t*, const Frame&, const Metal&);
// The index is the shape number used in the image path and in the settings table, so the order of
// these lists matters. A list with fewer than kShapes entries would still compile and leave null
// pointers at its end.
constexpr ShapeFn kCrowns[kShapes] = {Crown0, Crown1, Crown2, Crown3, Crown4,
                                      Crown5, Crown6, Crown7, Crown8, Crown9};
constexpr ShapeFn kNecklaces[kShapes] = {Necklace0, Necklace1, Necklace2, Necklace3, Necklace4,
                                         Necklace5, Necklace6, Necklace7, Necklace8, Necklace9};
constexpr ShapeFn kEarrings[kShapes] = {Earring0, Earring1, Earring2, Earring3, Earring4,
                                        Earring5, Earring6, Earring7, Earring8, Earring9};

}  // namespace

// Sets both outputs on every path; whatever is neither crown nor necklace gets the earring size.
void ShapeSize(Kind kind, int& width, int& height) {
  switch (kind) {
    case Kind::kCrown:
      width = kCrownW;
      height = kCrownH;
      return;
    case Kind::kNecklace:
      width = kNecklaceW;
      height = kNecklaceH;
      return;
    case Kind::kEarring:
      break;
  }
  width = kEarringW;
  height = kEarringH;
}

// Necklaces are gold for odd numbers, the other kinds for even ones: crown 0 and necklace 1 are
// gold, necklace 0 is silver.
bool IsGold(Kind kind, int n) {
  return (kind == Kind::kNecklace) ? n % 2 == 1 : n % 2 == 0;
}

// n must be from 0 to kShapes - 1, since it indexes the table unchecked. The canvas should have
// the size ShapeSize gives, because the origin is placed at the centre of that size.
void DrawShape(cairo_t* cr, Kind kind, int n) {
  int w = 0, h = 0;
  ShapeSize(kind, w, h);
  const Frame f = ImageFrame(w, h);
  const Metal& m = IsGold(kind, n) ? kGold : kSilver;
  const ShapeFn* table = kind == Kind::kCrown      ? kCrowns
                         : kind == Kind::kNecklace ? kNecklaces
                                                   : kEarrings;
  // Keeps the round joins and any other state a shape function sets from reaching the caller's
  // context.
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  table[n](cr, f, m);
  cairo_restore(cr);
}

}  // namespace artgen::jewel
