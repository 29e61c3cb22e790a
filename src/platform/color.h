/*
 * A colour with 8-bit channels whose alpha counts transparency rather than opacity, turned into a
 * QColor by inverting that channel.
 */
#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// 8-bit channels; alpha 0 is opaque and 255 fully transparent.
struct Color {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Alpha = 0;

  friend bool operator==(const Color&, const Color&) = default;

  // QColor counts opacity, so the alpha is flipped: Alpha 0 gives QColor alpha 255, and Alpha 64
  // gives 191.
  QColor ToQColor() const { return QColor(Red, Green, Blue, 255 - Alpha); }
};

// Each argument is cast to 8 bits, so a value outside 0..255 wraps modulo 256 rather than
// clamping; for example, 256 becomes 0.
constexpr Color RGB(int r, int g, int b, int a = 0) {
  return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
}

}  // namespace platform
