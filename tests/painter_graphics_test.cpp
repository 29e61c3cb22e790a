// What only real painting shows: the painter graphics draws into an image, and the test reads
// the pixels back.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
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

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// A white image of this size with what `draw` draws through the painter graphics.
QImage Painted(int width, int height, const std::function<void(platform::Graphics&)>& draw) {
  QImage image = Blank(width, height);
  {
    QPainter painter(&image);
    platform::PainterGraphics g(painter, image.width(), image.height());
    draw(g);
  }
  return image;
}

// The canvas's settings: anti-aliased, highest quality, black.
void UseCanvasSettings(platform::Graphics& g, double pen, int cap) {
  g.AntiAliased = true;
  g.AntiAliasMode = 2;
  g.DrawingColor = platform::RGB(0, 0, 0);
  g.PenSize = pen;
  g.LineCap = cap;
}

// A horizontal line from x 20 to 200 at y 40.5, drawn with the canvas's settings and square caps,
// and the given pen and dash.
QImage DrawLine(double pen, std::vector<double> dash) {
  return Painted(240, 80, [&](platform::Graphics& g) {
    UseCanvasSettings(g, pen, 2);
    g.LineDash = dash;
    g.DrawLine(20, 40.5, 200, 40.5);
  });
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

// ---- Against Qt's own stroking

// The same line stroked by a plain QPainter with the pen the settings stand for.
QImage Stroked(QImage image, QLineF line, double pen, int cap) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QPen qpen(Qt::black);
  qpen.setWidthF(pen);
  qpen.setCapStyle(cap == 2 ? Qt::SquareCap : Qt::FlatCap);
  qpen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(qpen);
  painter.drawLine(line);
  return image;
}

// The largest difference of a channel between two images of one size, and where it is.
struct Difference {
  int worst = 0;
  QPoint at;
};

Difference Compare(const QImage& a, const QImage& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int worst = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
      if (worst > d.worst) d = {worst, QPoint(x, y)};
    }
  }
  return d;
}

int InkedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 250;
  return count;
}

// A solid line from a million pixels before the image to a million beyond it, drawn in world
// coordinates panned by `pan` as the canvas draws, shows what a segment of the same line drawn
// directly shows, its ends well outside the image.
TEST(PainterGraphicsLongLine, ShowsWhatItsVisiblePartShows) {
  const struct {
    const char* name;
    QPointF through;    // a point of the line on the image
    QPointF direction;  // on the image
    double pen;
    int cap;
    QPointF pan;
    bool shows;
  } cases[] = {
      {"horizontal", {100, 40.5}, {1, 0}, 2, 2, {300.5, -123.5}, true},
      {"vertical, far panned", {60.5, 30}, {0, 1}, 1.5, 0, {1e7 + 0.5, -1e7 - 15.5}, true},
      {"shallow", {120.3, 50.7}, {3, 1}, 2, 2, {300.5, -123.5}, true},
      {"steep, from below", {80, 40}, {-1, 4}, 1.5, 0, {0.5, 0.5}, true},
      {"diagonal, pen 1", {100.5, 50.5}, {1, 1}, 1, 2, {-40.5, 80.5}, true},
      {"beside the image, in the pen's reach", {50, -0.5}, {1, 0}, 3, 0, {0.5, 0.5}, true},
      {"missing the image", {50, -30}, {1, 0.01}, 2, 2, {0.5, 0.5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QPointF unit = c.direction / std::hypot(c.direction.x(), c.direction.y());
    const QImage drawn = Painted(240, 120, [&](platform::Graphics& g) {
      UseCanvasSettings(g, c.pen, c.cap);
      g.Translate(c.pan.x(), c.pan.y());
      const QPointF a = c.through - c.pan - 1e6 * unit, b = c.through - c.pan + 1e6 * unit;
      g.DrawLine(a.x(), a.y(), b.x(), b.y());
    });
    const QImage expected = Stroked(
        Blank(240, 120), QLineF(c.through - 400 * unit, c.through + 400 * unit), c.pen, c.cap);
    const Difference d = Compare(drawn, expected);
    EXPECT_EQ(d.worst, 0) << "at " << d.at.x() << ", " << d.at.y();
    EXPECT_EQ(InkedPixels(drawn) > 100, c.shows);
  }
}

// The layer fills a straight solid line as the rectangle it covers; stroking it shows the same.
void ExpectStraightLinesShowAsStroked(const std::vector<double>& pens,
                                      const std::vector<double>& positions) {
  for (const double pen : pens) {
    for (const double at : positions) {
      for (const int cap : {0, 2}) {
        for (const bool vertical : {false, true}) {
          SCOPED_TRACE(testing::Message() << "pen " << pen << " at " << at << ", cap " << cap
                                          << (vertical ? ", vertical" : ", horizontal"));
          const QLineF line = vertical ? QLineF(at, 20, at, 70.5) : QLineF(20, at, 70.5, at);
          const QImage filled = Painted(100, 100, [&](platform::Graphics& g) {
            UseCanvasSettings(g, pen, cap);
            g.DrawLine(line.x1(), line.y1(), line.x2(), line.y2());
          });
          const Difference d = Compare(filled, Stroked(Blank(100, 100), line, pen, cap));
          EXPECT_EQ(d.worst, 0) << "at " << d.at.x() << ", " << d.at.y();
        }
      }
    }
  }
}

TEST(PainterGraphicsStraightLine, ShowsAsQtStrokesItOnWholeAndHalfPixels) {
  ExpectStraightLinesShowAsStroked({1.5, 2}, {40, 40.5, 40.25});
  ExpectStraightLinesShowAsStroked({1}, {40.5});
}

// Qt strokes a line one pixel wide with its thin-line rasteriser, which shades a pixel the line
// half covers one level lighter than a rectangle fill would.
TEST(PainterGraphicsStraightLine, OnePixelPenAcrossPixelEdgesShowsAsQtStrokesIt) {
  ExpectStraightLinesShowAsStroked({1}, {40, 40.25});
}

// ---- Sectors

// A sector's colour over white, at the given opacity in percent.
QColor OverWhite(platform::Color c, double percent) {
  const auto channel = [percent](int v) {
    return static_cast<int>(std::lround(255 + (v - 255) * percent / 100));
  };
  return QColor(channel(c.Red), channel(c.Green), channel(c.Blue));
}

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string Describe(QColor c) {
  return "rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
         std::to_string(c.blue()) + ")";
}

// The sector spans StartAngle to StartAngle + ArcAngle, turning clockwise on the screen for a
// positive angle: just inside either edge it shows its fill over white, just outside it shows
// nothing, and in its middle the fill is the colour at the Fill opacity.
TEST(PainterGraphicsSector, FillsBetweenItsStartAndEndAngles) {
  const struct {
    const char* name;
    double start, arc;  // degrees
    double fill;        // percent
    QPointF offset;     // DrawObject's dx, dy
  } cases[] = {
      {"quarter, clockwise from 0", 0, 90, 15, {0, 0}},
      {"quarter, counter-clockwise from 0", 0, -90, 15, {0, 0}},
      {"across 0", -30, 60, 50, {0, 0}},
      {"both negative", -90, -120, 100, {0, 0}},
      {"more than half a turn", 45, 200, 15, {0, 0}},
      {"narrow, moved by the offset", 100, 20, 70, {-20, 10}},
  };
  const platform::Color colour = platform::RGB(177, 73, 85);
  const QPointF shapeCentre(140, 100);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ArcShape shape;
    shape.X = shapeCentre.x();
    shape.Y = shapeCentre.y();
    shape.Width = shape.Height = 180;
    shape.StartAngle = c.start * std::numbers::pi / 180;
    shape.ArcAngle = c.arc * std::numbers::pi / 180;
    shape.BorderWidth = 2;
    shape.BorderColor = shape.FillColor = colour;
    shape.Border = 70;
    shape.Fill = c.fill;
    const QImage image = Painted(280, 240, [&](platform::Graphics& g) {
      g.AntiAliased = true;
      g.AntiAliasMode = 2;
      g.DrawObject(shape, c.offset.x(), c.offset.y());
    });
    const QPointF centre = shapeCentre + c.offset;
    const auto at = [&](double degrees, double radius) {
      const double a = degrees * std::numbers::pi / 180;
      const QPointF p = centre + radius * QPointF(std::cos(a), std::sin(a));
      return QColor(
          image.pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
    };
    const QColor fill = OverWhite(colour, c.fill);
    const double margin = std::min(8.0, std::abs(c.arc) / 4);
    const double step = c.arc > 0 ? margin : -margin;
    const double end = c.start + c.arc;
    const struct {
      const char* where;
      double degrees;
      bool inside;
    } samples[] = {
        {"inside the start", c.start + step, true},   {"inside the end", end - step, true},
        {"before the start", c.start - step, false},  {"beyond the end", end + step, false},
        {"in the middle", c.start + c.arc / 2, true},
    };
    for (const auto& s : samples) {
      const QColor seen = at(s.degrees, 55);
      EXPECT_TRUE(Near(seen, s.inside ? fill : QColor(Qt::white), s.inside ? 3 : 1))
          << s.where << " (" << s.degrees << " degrees): " << Describe(seen) << ", expected "
          << Describe(s.inside ? fill : QColor(Qt::white));
    }
  }
}

}  // namespace
