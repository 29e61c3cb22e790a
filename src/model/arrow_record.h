#pragma once

#include <cstdint>

#include "platform/dictionary.h"

// One drawn force: start and end in world coordinates (whole multiples of the cell size), the
// drawn head's length and opening, and the components in cells with up counted positive.
struct ArrowRecord {
  double startX = 0;
  double startY = 0;
  double endX = 0;
  double endY = 0;
  std::int64_t arrowLength = 17;
  std::int64_t arrowWidth = 1;
  std::int64_t cellsX = 0;
  std::int64_t cellsY = 0;

  friend bool operator==(const ArrowRecord&, const ArrowRecord&) = default;
};

// Arrow id -> record; ids are 0 .. arrowID - 1 and are listed in ascending order.
using ArrowCollection = platform::Dictionary<std::int64_t, ArrowRecord>;
