// What only real painting shows: the painter graphics draws into an image, and the test reads
// the pixels back.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/graphics.h"

namespace {

// Runs of line (true) and background (false) along row y, from x0 to x1 inclusive, as lengths.
struct Stretch {
  bool line;
  int length;
};

std::vector<Stretch> RunsAlongRow(const QImage& image, int y, int x0, int x1) {
  std::vector<Stretch> runs;
  for (int x = x0; x <= x1; ++x) {
    const bool line = qGray(image.pixel(x, y)) < 128;
    if (runs.empty() || runs.back().line != line)
      runs.push_back({line, 1});
    else
      ++runs.back().length;
  }
  return runs;
}

// A horizontal line from x 20 to 200 at y 40.5, drawn with the canvas's settings (anti-aliased,
// highest quality, square caps) and the given pen and dash.
QImage DrawLine(double pen, std::vector<double> dash) {
  QImage image(240, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterGraphics g(painter, image.width(), image.height());
  g.AntiAliased = true;
  g.AntiAliasMode = 2;
  g.LineCap = 2;
  g.DrawingColor = platform::RGB(0, 0, 0);
  g.PenSize = pen;
  g.LineDash = std::move(dash);
  g.DrawLine(20, 40.5, 200, 40.5);
  return image;
}

TEST(PainterGraphicsDash, ShowsItsPatternInPixelsOfLineAndGapWhateverTheCap) {
  const struct {
    double pen;
    std::vector<double> dash;
    int on, off;
  } cases[] = {
      {2, {4, 2}, 4, 2},    // the resultant arrow's shaft
      {1.5, {6, 3}, 6, 3},  // the drag preview's box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pen " << c.pen << ", dash " << c.on << "/" << c.off);
    const QImage image = DrawLine(c.pen, c.dash);
    // The whole length but the last period, which the line's end may cut short.
    const std::vector<Stretch> runs = RunsAlongRow(image, 40, 20, 200 - (c.on + c.off));
    ASSERT_GT(runs.size(), 30u);
    ASSERT_TRUE(runs.front().line) << "the line starts with a dash, at its start";
    for (std::size_t i = 0; i + 1 < runs.size(); ++i)
      EXPECT_EQ(runs[i].length, runs[i].line ? c.on : c.off) << "run " << i;
  }
}

TEST(PainterGraphicsDash, SolidLineStaysSolidWithItsSquareCaps) {
  const QImage image = DrawLine(2, {});
  const std::vector<Stretch> runs = RunsAlongRow(image, 40, 10, 210);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FALSE(runs[0].line);
  EXPECT_EQ(runs[0].length, 9) << "the square cap reaches one pixel before the start";
  EXPECT_TRUE(runs[1].line);
  EXPECT_EQ(runs[1].length, 182);
}

}  // namespace
