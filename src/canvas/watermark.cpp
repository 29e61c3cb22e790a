#include "canvas/watermark.h"

#include <QChar>
#include <QString>
#include <array>

#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

namespace watermark {

std::vector<QPointF> CopyCentres(std::int64_t width, std::int64_t height) {
  const double w = static_cast<double>(width);
  const double h = static_cast<double>(height);
  std::vector<QPointF> centres;
  for (double t = -h; t <= h; t += kRowStep) {
    // Rows between -100 and 100 all count as row 0, so the middle may hold two unshifted rows.
    const auto row = static_cast<std::int64_t>(t / kRowStep);
    const double xStart = row % 2 != 0 ? -w + kOddRowShift : -w;
    for (double x = xStart; x <= w; x += kColumnStep) centres.emplace_back(x, t);
  }
  return centres;
}

}  // namespace watermark

// The watermark text, put together from character codes so it is not a plain string literal.
QString Window1::lolFake() {
  // "Zorbanil - Kräfte in der Ebene  "
  static constexpr std::array<char16_t, 32> codes = {
      90,  111, 114, 98,  97, 110, 105, 108, 32, 45, 32, 75,  114, 228, 102, 116,
      101, 32,  105, 110, 32, 100, 101, 114, 32, 69, 98, 101, 110, 101, 32,  32};
  QString text;
  for (char16_t code : codes) text += QChar(code);
  return text;
}

// Faint copies of the watermark text turned 45 degrees about the canvas centre. Only the
// transformation is saved and restored; the colour stays for the grid to replace.
void Window1::PaintWatermark(platform::Graphics& g) {
  g.DrawingColor = platform::RGB(0, 0, 0, 230);
  const QString text = lolFake();
  const std::int64_t width = Canvas1().Width();
  const std::int64_t height = Canvas1().Height();
  g.SaveState();
  g.Translate(static_cast<double>(width) * 0.5, static_cast<double>(height) * 0.5);
  g.Rotate((PI / 180) * 45);
  for (const QPointF& centre : watermark::CopyCentres(width, height)) {
    const double w = g.TextWidth(text);
    const double h = g.TextHeight();
    g.DrawText(text, centre.x() - w * 0.5, centre.y() - h * 0.5, 0, false);
  }
  g.RestoreState();
}
