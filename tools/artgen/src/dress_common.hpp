#pragma once
// Helpers shared by the outfit families (dresses, shoes, wings, bags and gloves, poses): option
// cards, fabric with a printed pattern, bows and pearls, an image store for atlases, and the
// mirrored attachment for the other side's bone. Coordinates are canvas units around the rig's
// setup pose (rig.hpp).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"
#include "rig.hpp"

namespace artgen::wear {

inline constexpr double kCX = 376;  // the princess's middle
inline constexpr int kCard = 150;   // option cards are 150 units high
// The wear rows' cards fill their 277-unit cells but for a small gap.
inline constexpr int kRowCard = 262;

// A canvas area (x, y top-left; canvas units).
struct Area {
  double x = 0, y = 0, w = 1, h = 1;
};

// An option card `width` x kCard showing everything `draw` paints, fitted to its inside with
// `margin` units to spare and enlarged at most `maxScale` times. `under`, when given, paints in
// card units under the picture (a backdrop).
Canvas FittedCard(int width, const std::function<void(cairo_t*)>& draw, double margin = 14,
                  double maxScale = 4, const std::function<void(cairo_t*)>& under = {});

// Images of one atlas with their region names; addresses stay valid while the set lives.
class ImageSet {
 public:
  const Cropped& Add(std::string region, Cropped image);
  std::vector<AtlasEntry> Entries() const;

 private:
  struct Item {
    std::string region;
    Cropped image;
  };
  std::deque<Item> items_;
};

// The attachment for the mirror-image bone (R to L): same image, flipped about the body's
// middle.
rig::Attachment Mirrored(rig::Attachment a, std::string name);

enum class Pattern {
  kNone,
  kDots,
  kStars,
  kStripes,
  kFlowers,
  kHearts,
  kLace,
  kGingham,
  kSparkles,
  kDiamonds,
  kScales,
};

// Motifs of `pattern` over the box (x0, y0)-(x1, y1) in colour `ink`; `size` 1 is the dress
// scale. Paints only inside the current clip; call it with the shape clipped.
void PaintPattern(cairo_t* cr, Pattern pattern, double x0, double y0, double x1, double y1, Rgb ink,
                  double size = 1);

// Cloth: the fill, the pattern, the shadow crescent on the lower right (a translucent dark tone
// over fill and pattern alike) and the outline.
struct Cloth {
  Rgb fill;
  Pattern pattern = Pattern::kNone;
  Rgb ink = pal::kWhite;
  double patternSize = 1;
  double shadowDx = 8, shadowDy = 5;
  bool outline = true;
};
void Fabric(cairo_t* cr, const PathFn& path, const Cloth& cloth);

// A ribbon bow centred on (cx, cy), `size` across, with two short tails unless `tails` is 0.
void Bow(cairo_t* cr, double cx, double cy, double size, Rgb colour, double tails = 1);
// A round pearl (or bead) with its highlight.
void Pearl(cairo_t* cr, double cx, double cy, double r, Rgb colour = Hex(0xFFF8F2));
// A faceted gem with a sparkle.
void Gem(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A small five-petal flower with a golden middle.
void Flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, bool outlined = true);
// A rolled rose.
void Rose(cairo_t* cr, double cx, double cy, double r, Rgb colour);

// Evenly spaced points along a smooth curve through `pts` (`count` of them, ends included).
std::vector<Pt> AlongCurve(const std::vector<Pt>& pts, int count);

}  // namespace artgen::wear
