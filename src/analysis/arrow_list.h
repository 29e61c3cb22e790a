#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "model/arrow_record.h"
#include "platform/color.h"

// An arrow's direction in degrees, counter-clockwise from the positive x axis with up on the
// screen positive (0 to below 360), and its drawn length in cells.
struct ArrowDirection {
  double angle = 0;
  double length = 0;
};

ArrowDirection DirectionOf(const ArrowRecord& arrow, double pi, double gridSize);

// The three cell texts of an arrow's row: its id, its angle with a degree sign, its length.
QStringList ArrowRowCells(std::int64_t id, const ArrowRecord& arrow, double pi, double gridSize);
// The same written into cells, whose room is used again from row to row.
void WriteArrowRowCells(std::int64_t id, const ArrowRecord& arrow, double pi, double gridSize,
                        std::array<QString, 3>& cells);

// Each of red, green and blue scaled by 1 - factor and cut toward zero; the result is opaque.
platform::Color Darker(platform::Color c, double factor);
