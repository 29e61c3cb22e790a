#pragma once

#include <ostream>

#include "model/arrow_record.h"

// The record a drawing drag from (sx, sy) to (ex, ey), in world coordinates, stores: the standard
// head, and the components in whole cells, up counted positive, cut toward zero.
ArrowRecord MakeArrow(double sx, double sy, double ex, double ey);

// For the failure messages of comparisons of records.
std::ostream& operator<<(std::ostream& os, const ArrowRecord& r);
