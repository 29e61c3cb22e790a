/*
 * Builds the record that a drawing drag stores, with a head of 17 by 1 and whole-cell components,
 * and prints records in failure messages.
 */
#include "support/arrows.h"

#include <cstdint>

namespace {
constexpr double kCellSize = 40;
}  // namespace

ArrowRecord MakeArrow(double sx, double sy, double ex, double ey) {
  ArrowRecord r;
  r.startX = sx;
  r.startY = sy;
  r.endX = ex;
  r.endY = ey;
  r.arrowLength = 17;
  r.arrowWidth = 1;
  // The cast cuts toward zero, so a drag of 70 across gives 70 / 40 = 1.75 and stores 1, while -70
  // stores -1.
  r.cellsX = static_cast<std::int64_t>((ex - sx) / kCellSize);
  r.cellsY = static_cast<std::int64_t>((sy - ey) / kCellSize);
  return r;
}

std::ostream& operator<<(std::ostream& os, const ArrowRecord& r) {
  return os << "(" << r.startX << ", " << r.startY << ") -> (" << r.endX << ", " << r.endY
            << ") head " << r.arrowLength << "/" << r.arrowWidth << " cells " << r.cellsX << ", "
            << r.cellsY;
}
