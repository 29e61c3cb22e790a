// One full paint pass of the force diagram canvas, at its designed size, into an image: through
// the graphics context the canvas paints with, and beside it the same picture drawn with plain
// QPainter calls as a reference. A drag preview is on, so every phase of the pass is drawn.
// With CANVAS_PAINT_IMAGES=<folder> set, the two pictures at 2 arrows are saved there.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_main.h"
#include "canvas/canvas_geometry.h"
#include "canvas/resultant.h"
#include "canvas/watermark.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/text_layout_cache.h"
#include "window_with_chain.h"

namespace {

// The chain with one arrow selected and a drag in progress from its tip.
std::unique_ptr<Window1> WindowWhileDragging(std::int64_t n) {
  auto w = WindowWithChain(n);
  // With two or more arrows the arrow with ID 1 is selected, otherwise arrow 0, so the pass also
  // draws one arrow in the selected colour and with the thicker pen.
  w->SelectedArrowID = n > 1 ? 1 : 0;
  // The preview starts at the end of arrow n - 1 and runs to NextTip, so the drag continues the
  // chain.
  const ArrowRecord last = w->arrows->Value(n - 1);
  const QPointF to = NextTip(*w);
  // Only with isDrawing set does the pass draw its last phase: the dashed box, its two cell counts
  // and the thin preview arrow.
  w->isDrawing = true;
  w->arrowStartX = last.endX;
  w->arrowStartY = last.endY;
  w->arrowEndX = to.x();
  w->arrowEndY = to.y();
  return w;
}

// Saves only for the 2-arrow size and only when the variable is non-empty. It is called after the
// timed loop, so the image holds the last iteration's picture and the save is never timed.
void SaveIfAsked(const QImage& image, std::int64_t arrows, const char* name) {
  const QByteArray folder = qgetenv("CANVAS_PAINT_IMAGES");
  if (arrows == 2 && !folder.isEmpty())
    image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

// QPainterPath::arcTo takes degrees, so the resultant's radians go through here: pi / 2 gives 90.
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// An arrow as the pass draws it: the shaft stroked with the given pen, the head filled.
void DrawArrow(QPainter& p, const QPen& pen, double x1, double y1, double x2, double y2,
               double headLength, double headAngle) {
  // ArrowGeometry takes the pen width along with head length and angle. The shaft is stroked with
  // no brush, then the head triangle is filled in the pen's colour with no outline, so the head's
  // edges are not stroked.
  const canvas::ArrowShape s =
      canvas::ArrowGeometry(x1, y1, x2, y2, pen.widthF(), headLength, headAngle);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawLine(s.shaftFrom, s.shaftTo);
  p.setPen(Qt::NoPen);
  p.setBrush(pen.color());
  const QPointF head[] = {s.tip, s.a, s.b};
  p.drawPolygon(head, 3);
}

// Works on a copy, so the painter's starting font stays as it was.
QFont Sized(const QFont& standard, double points, bool bold) {
  QFont font = standard;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The reference: the canvas's picture written the plain way, one QPainter call per shape, with
// the window's state and the canvas's geometry helpers as the pass uses them.
void PaintReference(QPainter& p, Window1& w, int width, int height) {
  // Read before any setFont, so every later font is derived from the painter's starting font and
  // not from a size set earlier in the pass.
  const QFont standard = p.font();
  const QColor gray(128, 128, 128);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 0, width, height), Qt::white);

  // Watermark.
  p.save();
  // The watermark is drawn rotated 45 degrees about the picture's centre. save and restore keep
  // that turn out of the later phases. Each copy is centred on its point by moving back half its
  // advance and half its height.
  p.translate(width * 0.5, height * 0.5);
  p.rotate(45);
  p.setFont(standard);
  p.setPen(QColor(0, 0, 0, 25));
  const QString mark = w.lolFake();
  for (const QPointF& centre : watermark::CopyCentres(width, height)) {
    const QFontMetricsF metrics(standard);
    const double tw = metrics.horizontalAdvance(mark);
    p.drawText(QPointF(centre.x() - tw * 0.5, centre.y() - metrics.height() * 0.5), mark);
  }
  p.restore();

  // Grid.
  const int step = static_cast<int>(w.GRID_SIZE);
  p.setPen(QPen(QColor(173, 216, 230), 1, Qt::SolidLine, Qt::SquareCap));
  // The pen width is truncated to whole pixels through step. GridStart places the first line from
  // the pan offset, and lines are drawn up to and including the right and bottom edges.
  for (int x = canvas::GridStart(w.OffsetX, step); x <= width; x += step)
    p.drawLine(QPointF(x, 0), QPointF(x, height));
  for (int y = canvas::GridStart(w.OffsetY, step); y <= height; y += step)
    p.drawLine(QPointF(0, y), QPointF(width, y));

  // Hint.
  const QFont hintFont = Sized(standard, 13, false);
  const double lineHeight = QFontMetricsF(hintFont).height();
  p.setFont(hintFont);
  p.setPen(gray);
  // Two hint lines with baselines at 10 + lineHeight and 10 + 2 * lineHeight.
  p.drawText(QPointF(10, 10 + lineHeight),
             QStringLiteral(" Linksklick: Ziehen um Pfeil zu erstellen"));
  p.drawText(QPointF(10, 10 + 2 * lineHeight),
             QStringLiteral(" Rechtsklick: Ziehen zum verschieben"));

  // Arrows.
  p.translate(w.OffsetX, w.OffsetY);
  // The origin comes from the arrow with ID 0 and stays at 0, 0 if there is none. The tip is the
  // end of the last record visited.
  double ox = 0, oy = 0, ex = 0, ey = 0;
  for (const auto& [id, r] : *w.arrows) {
    const bool selected = id == w.SelectedArrowID;
    const QColor color = selected ? QColor(235, 119, 17) : QColor(0, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // A 5 x 5 dot, centred on the arrow's start.
    p.drawEllipse(QRectF(r.startX - 2.5, r.startY - 2.5, 5, 5));
    DrawArrow(p, QPen(color, selected ? 3 : 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin),
              r.startX, r.startY, r.endX, r.endY, static_cast<double>(r.arrowLength),
              static_cast<double>(r.arrowWidth));
    if (id == 0) {
      ox = r.startX;
      oy = r.startY;
    }
    ex = r.endX;
    ey = r.endY;
  }

  // Axes.
  p.setPen(QPen(gray, 1, Qt::SolidLine, Qt::SquareCap));
  // The axes reach 20000 pixels past each edge, so they cross the whole picture for any pan
  // offset.
  p.drawLine(QPointF(-20000, oy), QPointF(width + 20000, oy));
  p.drawLine(QPointF(ox, -20000), QPointF(ox, height + 20000));

  // Resultant.
  if (w.arrows->Count() >= 2) {
    // Gives the circle's radius r, the sector radius, the sector angles a1 and s2, the label
    // radius rho with its angles theta1 and theta2, and the total b.
    const resultant::Geometry geo = resultant::ComputeGeometry(ox, oy, ex, ey, w.Alpha, w.PI);
    p.setPen(QPen(QColor(170, 170, 170), 1, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(ox, oy), geo.r, geo.r);

    const QColor firstColor(177, 73, 85);
    const QColor secondColor(0, 150, 100);
    // The angles are negated for arcTo, which counts the other way from these radians. color is a
    // copy, so the two alpha values (0.7 for the border, 0.15 for the fill) touch neither
    // firstColor nor secondColor.
    const auto sector = [&](double start, double sweep, QColor color) {
      const double a = geo.arcRadius;
      QPainterPath path(QPointF(ox, oy));
      path.arcTo(QRectF(ox - a, oy - a, 2 * a, 2 * a), -Degrees(start), -Degrees(sweep));
      path.closeSubpath();
      QColor border = color;
      border.setAlphaF(0.7f);
      color.setAlphaF(0.15f);
      p.setPen(QPen(border, 2));
      p.setBrush(color);
      p.drawPath(path);
    };
    sector(0, -geo.a1, firstColor);
    // The second sector starts where the first ends, at -a1, so the two lie side by side.
    sector(-geo.a1, -geo.s2, secondColor);

    QPen dashed(QColor(0, 78, 224), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    dashed.setDashPattern({2, 1});  // 4 and 2 pixels at width 2
    // The resultant runs from the origin to the chain's tip, with a head of length 22.
    DrawArrow(p, dashed, ox, oy, ex, ey, 22, 1);

    const QFont labelFont = Sized(standard, 16, false);
    const QFontMetricsF labelMetrics(labelFont);
    p.setFont(labelFont);
    p.setPen(gray);
    // Each label is placed around the circle at radius r, using its measured width and height.
    for (std::size_t i = 0; i < resultant::kDegreeLabels.size(); ++i) {
      const QString& label = resultant::kDegreeLabels[i];
      p.drawText(
          resultant::DegreeLabelPosition(i, ox, oy, geo.r, labelMetrics.horizontalAdvance(label),
                                         labelMetrics.height()),
          label);
    }

    const QFont angleFont = Sized(standard, 16, true);
    const QFontMetricsF angleMetrics(angleFont);
    p.setFont(angleFont);
    const auto angleText = [&](double degrees, QColor color, double theta) {
      // Three decimals and a degree sign: 30 gives "30.000°".
      const QString text = QString::number(degrees, 'f', 3) + QChar(0xb0);
      p.setPen(color);
      p.drawText(
          resultant::AngleTextPosition(ox, oy, theta, geo.rho, angleMetrics.horizontalAdvance(text),
                                       angleMetrics.height()),
          text);
    };
    angleText(w.Alpha, firstColor, geo.theta1);
    // The second angle is the rest of b after Alpha, in the second sector's colour.
    angleText(geo.b - w.Alpha, secondColor, geo.theta2);
  }

  // Drag preview.
  if (w.isDrawing) {
    const canvas::DashedBox box = canvas::DashedBoxGeometry(
        w.arrowStartX, w.arrowStartY, w.arrowEndX, w.arrowEndY, 0, 0, w.GRID_SIZE);
    QPen boxPen(gray, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    boxPen.setDashPattern({4, 2});  // 6 and 3 pixels at width 1.5
    p.setPen(boxPen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(box.left, box.top, box.width, box.height));

    const QFont numberFont = Sized(standard, 18, true);
    const QFontMetricsF numberMetrics(numberFont);
    p.setFont(numberFont);
    const QString textX = QString::number(box.cellsX);
    // Negative cell counts are shown in red. The X count sits centred 20 pixels above the box, and
    // the Y count sits 10 pixels to the right of it, centred vertically.
    p.setPen(box.cellsX < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    p.drawText(QPointF(box.left + box.width * 0.5 - numberMetrics.horizontalAdvance(textX) * 0.5,
                       box.top - 20),
               textX);
    const QString textY = QString::number(box.cellsY);
    p.setPen(box.cellsY < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    p.drawText(QPointF(box.left + box.width + 10,
                       box.top + box.height * 0.5 + numberMetrics.height() * 0.5),
               textY);

    // The preview arrow is thinner than the chain's arrows, with a head of length 17.
    DrawArrow(p, QPen(Qt::black, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin), w.arrowStartX,
              w.arrowStartY, w.arrowEndX, w.arrowEndY, 17, 1);
  }
}

// The pass as the canvas runs it: a new context per paint over the canvas's lasting layout
// cache.
void BM_CanvasPaint(benchmark::State& state) {
  auto w = WindowWhileDragging(state.range(0));
  platform::Canvas& canvas = w->Canvas1();
  // One image serves every iteration. The single area covers the whole canvas, so each pass
  // redraws all of it.
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_ARGB32_Premultiplied);
  const std::vector<QRect> areas{QRect(0, 0, canvas.Width(), canvas.Height())};
  // Lives outside the loop, so the first pass fills the cache and later passes measure cached text
  // layouts.
  platform::TextLayoutCache layouts;
  for (auto _ : state) {
    QPainter painter(&image);
    platform::PainterGraphics g(painter, canvas.Width(), canvas.Height(), &layouts);
    w->Canvas1_Paint(canvas, g, areas);
    // Ends the painting before the image is read, so the pass's work has reached the pixels.
    painter.end();
    // Marks the pixels as used, so the pass is not treated as dead work.
    benchmark::DoNotOptimize(image.constBits());
  }
  SaveIfAsked(image, state.range(0), "canvas_paint_layer.png");
}

// Same image and state as BM_CanvasPaint, but with neither the graphics context nor the layout
// cache.
void BM_CanvasPaintReference(benchmark::State& state) {
  auto w = WindowWhileDragging(state.range(0));
  const platform::Canvas& canvas = w->Canvas1();
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    PaintReference(painter, *w, canvas.Width(), canvas.Height());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  SaveIfAsked(image, state.range(0), "canvas_paint_reference.png");
}

}  // namespace

int main(int argc, char** argv) {
  // Registered size by size, the pass and its reference one after the other.
  for (const std::int64_t n : {2, 1000, 10000}) {
    // Both functions are registered per size with identical settings, so their medians can be
    // compared as ratios.
    for (auto [name, fn] : {std::pair{"BM_CanvasPaint", &BM_CanvasPaint},
                            std::pair{"BM_CanvasPaintReference", &BM_CanvasPaintReference}})
      benchmark::RegisterBenchmark(name, fn)
          ->Arg(n)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(10)
          ->ReportAggregatesOnly(true);
  }
  // Unless told otherwise, all repetitions run in random order, so that the pass and its
  // reference meet the same load on the machine.
  std::vector<char*> args(argv, argv + argc);
  // A writable array, because argv entries are char* and benchmark::Initialize may move them.
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  // The flag is added only when none beginning with this name was given, so an explicit setting
  // wins.
  if (std::none_of(args.begin(), args.end(), [](const char* a) {
        return std::string_view(a).starts_with("--benchmark_enable_random_interleaving");
      }))
    args.insert(args.begin() + 1, interleave);
  const int count = static_cast<int>(args.size());
  // A null entry follows the last argument, as argv[argc] does. count leaves it out.
  args.push_back(nullptr);
  // Each line prints the pass's median over the reference's. The goals are 0.6 at 2 arrows and
  // 0.85 at 1000, and 0 at 10000 prints the ratio with no goal.
  return RunBenchmarks(count, args.data(),
                       {{"BM_CanvasPaint/2", "BM_CanvasPaintReference/2", 0.6},
                        {"BM_CanvasPaint/1000", "BM_CanvasPaintReference/1000", 0.85},
                        {"BM_CanvasPaint/10000", "BM_CanvasPaintReference/10000", 0}});
}
