#include "skeleton/curve.hpp"

#include <cmath>

namespace skeleton {

namespace {

// One coordinate of the cubic from 0 to 1 with control values p1 and p2.
float Cubic(float s, float p1, float p2) {
  float inv = 1 - s;
  return 3 * inv * inv * s * p1 + 3 * inv * s * s * p2 + s * s * s;
}

// Its derivative.
float CubicSlope(float s, float p1, float p2) {
  float inv = 1 - s;
  return 3 * inv * inv * p1 + 6 * inv * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

float Curve::Apply(float fraction) const {
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  switch (type) {
    case CurveType::kLinear:
      return fraction;
    case CurveType::kStepped:
      return 0;
    case CurveType::kBezier:
      break;
  }
  // x(s) never decreases while x1 and x2 lie within 0..1 (the loader checks). Newton's method
  // from s = fraction usually lands in a few steps; where the slope is flat or a step leaves
  // the bracket, bisection takes over, so the answer is always found.
  float lo = 0, hi = 1, s = fraction;
  for (int i = 0; i < 32; ++i) {
    float error = Cubic(s, x1, x2) - fraction;
    if (std::fabs(error) < 1e-6f) break;
    if (error < 0) {
      lo = s;
    } else {
      hi = s;
    }
    float slope = CubicSlope(s, x1, x2);
    float next = slope > 1e-6f ? s - error / slope : -1;
    s = (next > lo && next < hi) ? next : 0.5f * (lo + hi);
  }
  return Cubic(s, y1, y2);
}

}  // namespace skeleton
