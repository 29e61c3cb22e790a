#pragma once

// The arithmetic of the force diagram canvas, kept free of widgets so that it can be checked on
// its own: snapping to the grid, where the grid starts, and the shapes of an arrow and of the
// drag preview's box.

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace canvas {

// The multiple of the cell size nearest to v; halves round away from zero.
inline double SnapToGrid(double v, double gridSize) { return std::round(v / gridSize) * gridSize; }

// A mouse coordinate as a snapped world position: the pan offset taken off, the fraction
// dropped toward zero, then snapped. std::trunc gives the same whole number as a cast to an
// integer would, without a cast's overflow for absurd offsets.
inline double SnappedWorld(int mouse, double offset, double gridSize) {
  return SnapToGrid(std::trunc(static_cast<double>(mouse) - offset), gridSize);
}

// Where the first grid line lies for a pan offset: the offset's whole part modulo the step, with
// the sign of the offset (so between -(step - 1) and step - 1).
inline int GridStart(double offset, int step) {
  return static_cast<int>(std::fmod(std::trunc(offset), static_cast<double>(step)));
}

// A force arrow: the stroked shaft, and the head's triangle tip, A, B.
struct ArrowShape {
  QPointF shaftFrom;
  QPointF shaftTo;
  QPointF tip;
  QPointF a;
  QPointF b;
};

// The shaft is shifted by half a pen width toward -x and -y whatever the direction, and stops a
// pen width short of the tip; the head has no shift, so its point is exactly the tip. The head's
// sides are headLength long and open by headAngle radians in all.
inline ArrowShape ArrowGeometry(double x1, double y1, double x2, double y2, double penSize,
                                double headLength, double headAngle) {
  const double angle = std::atan2(y2 - y1, x2 - x1);
  const double p = penSize;
  const double h = headAngle * 0.5;
  ArrowShape s;
  s.shaftFrom = QPointF(x1 - p / 2, y1 - p / 2);
  s.shaftTo = QPointF(x2 - p * std::cos(angle) - p / 2, y2 - p * std::sin(angle) - p / 2);
  s.tip = QPointF(x2, y2);
  s.a = QPointF(x2 - headLength * std::cos(angle + h), y2 - headLength * std::sin(angle + h));
  s.b = QPointF(x2 - headLength * std::cos(angle - h), y2 - headLength * std::sin(angle - h));
  return s;
}

// The drag preview's box, grown by the margins (in cells) on each side, and the drag's signed
// length in cells: to the right and upward count positive, truncated toward zero.
struct DashedBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  std::int64_t cellsX = 0;
  std::int64_t cellsY = 0;
};

inline DashedBox DashedBoxGeometry(double x1, double y1, double x2, double y2, std::int64_t padX,
                                   std::int64_t padY, double gridSize) {
  const double g = gridSize;
  const auto px = static_cast<double>(padX);
  const auto py = static_cast<double>(padY);
  DashedBox box;
  box.left = std::min(x1, x2) - g * px;
  box.top = std::min(y1, y2) - g * py;
  box.width = std::abs(x2 - x1) + g * (2 * px);
  box.height = std::abs(y2 - y1) + (2 * py) * g;
  const double cx = std::abs((x2 - x1) / g);
  const double cy = std::abs((y2 - y1) / g);
  box.cellsX = static_cast<std::int64_t>(x2 > x1 ? cx : -cx);
  box.cellsY = static_cast<std::int64_t>(y2 > y1 ? -cy : cy);
  return box;
}

}  // namespace canvas
