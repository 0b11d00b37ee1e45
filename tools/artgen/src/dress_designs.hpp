#pragma once
// The forty dresses: a table of designs and the pieces each is drawn in. Every piece is drawn in
// canvas coordinates around the rig's setup pose and follows one bone (the skirt the hips, the
// bodice the chest, the sash the waist, the sleeves the arms), so a dress fits every pose.
#include <functional>
#include <string>
#include <vector>

#include "dress_common.hpp"

namespace artgen::wear {

inline constexpr int kDresses = 40;

enum class Silhouette {
  kALine,
  kBallGown,
  kMermaid,
  kParty,
  kTiered,
  kTutu,
  kHighLow,
  kBubble,
  kColumn
};
enum class Neck { kSweetheart, kSquare, kRound, kCollar, kRuffle };
enum class Sleeve { kNone, kPuff, kCap, kFlutter, kLong, kBell, kJuliet };
enum class Hem { kWave, kScallop, kPoints, kStraight };

// Trims, combined as bit flags.
enum Trim : unsigned {
  kSash = 1u << 0,          // a ribbon round the waist (trim colour)
  kBow = 1u << 1,           // a big bow in front of the waist
  kSideBow = 1u << 2,       // a bow at the left hip
  kRuffleHem = 1u << 3,     // a ruffle peeking under the hem (accent)
  kLaceHem = 1u << 4,       // a white lace band along the hem
  kPearls = 1u << 5,        // pearls along the neckline
  kTulle = 1u << 6,         // a sheer sparkling overskirt
  kRoses = 1u << 7,         // roses at the waist and the hem
  kGemBelt = 1u << 8,       // a golden belt with a gem
  kFrontPanel = 1u << 9,    // the overskirt opens in front onto an accent underskirt
  kSwags = 1u << 10,        // draped swags along the hem
  kPetticoat = 1u << 11,    // a white petticoat under a short skirt
  kButtons = 1u << 12,      // pearl buttons down the bodice
  kNeckBow = 1u << 13,      // a little bow at the neckline
  kStarHem = 1u << 14,      // golden stars along the hem
  kTierColours = 1u << 15,  // tiers in main, accent and trim colours
  kAccentSleeves = 1u << 16,
};

struct DressDesign {
  const char* label;
  Silhouette silhouette;
  Rgb main, accent, trim;
  Pattern pattern;
  Rgb ink;
  bool bodicePattern;  // the pattern also on the bodice
  Neck neck;
  Sleeve sleeve;
  Hem hem;
  unsigned trims;
};

const DressDesign& Dress(int n);  // n = 0 .. kDresses - 1

// One piece of a dress: the slot it goes in, the bone it follows and how to draw it.
struct DressPiece {
  std::string slot;
  std::string bone;
  std::string name;  // attachment name, the same in every dress skin
  std::function<void(cairo_t*)> draw;
};
// The pieces of dress n, back to front; sleeveless dresses and plain waists have fewer.
std::vector<DressPiece> DressPieces(int n);
// Every slot a dress piece may go in, back to front, with its bone and attachment name.
const std::vector<DressPiece>& DressSlots();

// The skirt of a design (dress_skirt.cpp; the other pieces are drawn in dress_bodice.cpp).
void Skirt(cairo_t* cr, const DressDesign& d);

}  // namespace artgen::wear
