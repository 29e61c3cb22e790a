#pragma once

#include <QPaintEvent>
#include <QRect>
#include <vector>

namespace platform {

// The rectangles a paint event asks for, as a paint handler receives them.
inline std::vector<QRect> PaintAreas(const QPaintEvent& event) {
  std::vector<QRect> areas;
  for (const QRect& r : event.region()) areas.push_back(r);
  return areas;
}

}  // namespace platform
