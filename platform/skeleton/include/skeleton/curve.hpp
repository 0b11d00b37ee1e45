#pragma once

namespace skeleton {

enum class CurveType { kLinear, kStepped, kBezier };

// How a value goes from one key to the next.
struct Curve {
  CurveType type = CurveType::kLinear;
  // Bezier control points (as CSS cubic-bezier); x1 and x2 within 0..1.
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

  // Maps the fraction of time between two keys (0..1) to the fraction of the value change.
  float Apply(float fraction) const;
};

}  // namespace skeleton
