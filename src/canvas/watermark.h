#pragma once

#include <QPointF>
#include <cstdint>
#include <vector>

// The watermark's layout: staggered rows of copies around the canvas centre, in the turned
// coordinates, covering twice the canvas in each direction.
namespace watermark {

inline constexpr double kRowStep = 100;
inline constexpr double kColumnStep = 350;
inline constexpr double kOddRowShift = 135;

// The centre of every copy, row by row from the top, each row from left to right.
std::vector<QPointF> CopyCentres(std::int64_t width, std::int64_t height);

}  // namespace watermark
