#include "platform/graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

bool HasLineBreak(const QString& text) {
  for (QChar c : text)
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) return true;
  return false;
}

// The lines of a text, whatever its line breaks.
QStringList Lines(const QString& text) {
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return normalised.split(QLatin1Char('\n'));
}

}  // namespace

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height,
                                 TextLayoutCache* layouts)
    : painter_(painter),
      width_(width),
      height_(height),
      standardFont_(painter.font()),
      ownLayouts_(layouts ? nullptr : std::make_unique<TextLayoutCache>()),
      layouts_(layouts ? *layouts : *ownLayouts_) {}

PainterGraphics::~PainterGraphics() = default;

// The painter keeps what was last set on it; only what changed is set again, since a paint pass
// makes thousands of calls with the same few settings.
void PainterGraphics::ApplyHints() {
  const bool smooth = AntiAliased && AntiAliasMode >= 2;
  if (applied_.hintsKnown && applied_.antialiased == AntiAliased && applied_.smooth == smooth)
    return;
  painter_.setRenderHint(QPainter::Antialiasing, AntiAliased);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  applied_.hintsKnown = true;
  applied_.antialiased = AntiAliased;
  applied_.smooth = smooth;
}

void PainterGraphics::UsePen() {
  ApplyHints();
  const QRgb color = DrawingColor.ToQColor().rgba();
  if (applied_.mode == Applied::Mode::Pen && applied_.color == color &&
      applied_.penSize == PenSize && applied_.lineCap == LineCap && applied_.lineDash == LineDash)
    return;
  QPen pen(QColor::fromRgba(color));
  pen.setWidthF(PenSize);
  pen.setCapStyle(LineCap == 2 ? Qt::SquareCap : LineCap == 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (!LineDash.empty()) {
    // A dash pattern is pixels of visible line and visible gap. Qt measures dashes in pen widths
    // and puts the cap on every dash, so a square cap would grow each dash by a pen width and
    // close the gaps: dashed lines are drawn with flat caps.
    pen.setCapStyle(Qt::FlatCap);
    const double unit = std::max(PenSize, 1e-3);
    QList<qreal> pattern;
    for (double d : LineDash) pattern.append(std::max(d / unit, 1e-3));
    if (pattern.size() % 2 != 0) pattern.append(pattern.back());
    pen.setDashPattern(pattern);
  }
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  applied_.mode = Applied::Mode::Pen;
  applied_.color = color;
  applied_.penSize = PenSize;
  applied_.lineCap = LineCap;
  applied_.lineDash = LineDash;
}

void PainterGraphics::UseBrush() {
  ApplyHints();
  const QRgb color = DrawingColor.ToQColor().rgba();
  if (applied_.mode == Applied::Mode::Brush && applied_.color == color) return;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(QColor::fromRgba(color));
  applied_.mode = Applied::Mode::Brush;
  applied_.color = color;
}

void PainterGraphics::UseTextPen() {
  ApplyHints();
  const QRgb color = DrawingColor.ToQColor().rgba();
  if (applied_.mode == Applied::Mode::Text && applied_.color == color) return;
  painter_.setPen(QColor::fromRgba(color));
  applied_.mode = Applied::Mode::Text;
  applied_.color = color;
}

TextLayoutCache::FontLines& PainterGraphics::CurrentFont() {
  if (!fontLines_ || fontSize_ != FontSize || fontBold_ != Bold) {
    QFont font = standardFont_;
    if (FontSize > 0) font.setPointSizeF(FontSize);
    font.setBold(Bold);
    fontLines_ = &layouts_.ForFont(font);
    fontSize_ = FontSize;
    fontBold_ = Bold;
  }
  return *fontLines_;
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  ApplyHints();
  QPointF a(x1, y1), b(x2, y2);
  // Qt rasterises all of a long anti-aliased line, even far outside the device; a solid line is
  // cut to what can show. (A dashed one keeps its length so its pattern stays in phase.)
  if (LineDash.empty() && painter_.transform().isInvertible() && !ClipToDevice(a, b)) return;
  if (FillsAsRectangle(a, b)) {
    const double half = PenSize / 2;
    const double cap = LineCap == 2 ? half : 0;
    const QRectF r = a.y() == b.y() ? QRectF(QPointF(std::min(a.x(), b.x()) - cap, a.y() - half),
                                             QPointF(std::max(a.x(), b.x()) + cap, a.y() + half))
                                    : QRectF(QPointF(a.x() - half, std::min(a.y(), b.y()) - cap),
                                             QPointF(a.x() + half, std::max(a.y(), b.y()) + cap));
    painter_.fillRect(r, DrawingColor.ToQColor());
    return;
  }
  UsePen();
  painter_.drawLine(a, b);
}

// A solid horizontal or vertical line with square or flat ends is exactly a rectangle, which Qt
// fills far faster than it strokes a line. Not a line of a pixel or less on the device: Qt draws
// those with its thin-line rasteriser, which shades partly covered pixels differently.
bool PainterGraphics::FillsAsRectangle(const QPointF& a, const QPointF& b) const {
  if (!LineDash.empty() || LineCap == 1 || (a.x() != b.x() && a.y() != b.y())) return false;
  const QTransform& t = painter_.transform();
  return t.type() <= QTransform::TxScale &&
         PenSize * std::min(std::abs(t.m11()), std::abs(t.m22())) > 1;
}

// Cuts the segment a-b, in the painter's coordinates, to the paint device widened by the pen;
// false when nothing of it lies there.
bool PainterGraphics::ClipToDevice(QPointF& a, QPointF& b) const {
  const QTransform& t = painter_.transform();
  const double margin =
      PenSize * (t.isScaling() ? std::max(std::abs(t.m11()), std::abs(t.m22())) : 1.0) + 4;
  const QPaintDevice* device = painter_.device();
  if (!device) return true;
  const QRectF area =
      QRectF(0, 0, device->width(), device->height()).adjusted(-margin, -margin, margin, margin);
  const QPointF p = t.map(a), q = t.map(b);
  const QPointF d = q - p;
  double t0 = 0, t1 = 1;
  const auto cut = [&](double denominator, double numerator) {
    if (denominator == 0) return numerator >= 0;
    const double r = numerator / denominator;
    if (denominator < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!cut(-d.x(), p.x() - area.left()) || !cut(d.x(), area.right() - p.x()) ||
      !cut(-d.y(), p.y() - area.top()) || !cut(d.y(), area.bottom() - p.y()))
    return false;
  if (t0 == 0 && t1 == 1) return true;
  const QTransform back = t.inverted();
  a = back.map(p + d * t0);
  b = back.map(p + d * t1);
  return true;
}

void PainterGraphics::FillRectangle(double x, double y, double w, double h) {
  const QRectF rect(x, y, w, h);
  // An opaque rectangle on whole device pixels covers each pixel wholly or not at all, so Qt's
  // plain pixel fill gives the same picture as its anti-aliased one, without the rasteriser (and
  // the worker threads it hands large fills to).
  const QTransform& t = painter_.transform();
  if (DrawingColor.Alpha == 0 && t.type() <= QTransform::TxTranslate) {
    const QRectF device = rect.translated(t.dx(), t.dy());
    if (device == QRectF(device.toRect())) {
      painter_.fillRect(rect, DrawingColor.ToQColor());
      return;
    }
  }
  UseBrush();
  painter_.drawRect(rect);
}

void PainterGraphics::DrawRectangle(double x, double y, double w, double h) {
  UsePen();
  painter_.drawRect(QRectF(x, y, w, h));
}

void PainterGraphics::FillRoundRectangle(double x, double y, double w, double h, double arcW,
                                         double arcH) {
  UseBrush();
  painter_.drawRoundedRect(QRectF(x, y, w, h), arcW / 2, arcH / 2);
}

void PainterGraphics::DrawRoundRectangle(double x, double y, double w, double h, double arcW,
                                         double arcH) {
  UsePen();
  painter_.drawRoundedRect(QRectF(x, y, w, h), arcW / 2, arcH / 2);
}

void PainterGraphics::FillOval(double x, double y, double w, double h) {
  UseBrush();
  painter_.drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::DrawOval(double x, double y, double w, double h) {
  UsePen();
  painter_.drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::DrawText(const QString& text, double x, double y, double, bool) {
  TextLayoutCache::FontLines& font = CurrentFont();
  UseTextPen();
  const auto draw = [&](const QString& line, double baseline) {
    if (line.isEmpty()) return;
    const TextLayoutCache::Line& laidOut = font.LayOut(line);
    for (const QGlyphRun& run : laidOut.glyphs)
      painter_.drawGlyphRun(QPointF(x, baseline - laidOut.ascent), run);
  };
  if (!HasLineBreak(text)) return draw(text, y);
  double baseline = y;
  for (const QString& line : Lines(text)) {
    draw(line, baseline);
    baseline += font.LineHeight();
  }
}

double PainterGraphics::TextWidth(const QString& text) {
  // A text is laid out once per font; asking for its width again (the watermark asks fifty times
  // a pass) is a lookup.
  TextLayoutCache::FontLines& font = CurrentFont();
  if (!HasLineBreak(text)) return font.LayOut(text).width;
  double widest = 0;
  for (const QString& line : Lines(text)) widest = std::max(widest, font.LayOut(line).width);
  return widest;
}

double PainterGraphics::TextHeight() { return CurrentFont().LineHeight(); }

void PainterGraphics::Translate(double dx, double dy) { painter_.translate(dx, dy); }

void PainterGraphics::Rotate(double angle) { painter_.rotate(Degrees(angle)); }

void PainterGraphics::SaveState() { painter_.save(); }

void PainterGraphics::RestoreState() {
  painter_.restore();
  applied_ = {};  // the painter is back to its saved pen, brush and hints
}

void PainterGraphics::FillPath(const GraphicsPath& path, bool windingFill) {
  const auto& points = path.Points();
  const auto& starts = path.FigureStarts();
  if (starts.size() <= 1) {  // one figure, such as an arrow head: a polygon is cheaper
    UseBrush();
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()),
                         windingFill ? Qt::WindingFill : Qt::OddEvenFill);
    return;
  }
  QPainterPath qpath;
  qpath.setFillRule(windingFill ? Qt::WindingFill : Qt::OddEvenFill);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == 0 || std::find(starts.begin(), starts.end(), i) != starts.end())
      qpath.moveTo(points[i]);
    else
      qpath.lineTo(points[i]);
  }
  ApplyHints();
  painter_.fillPath(qpath, DrawingColor.ToQColor());
}

void PainterGraphics::DrawObject(const ArcShape& shape, double dx, double dy) {
  const QPointF centre(shape.X + dx, shape.Y + dy);
  const QRectF box(centre.x() - shape.Width / 2, centre.y() - shape.Height / 2, shape.Width,
                   shape.Height);
  // Qt's angles run counter-clockwise on the screen, ours clockwise.
  QPainterPath sector(centre);
  sector.arcTo(box, -Degrees(shape.StartAngle), -Degrees(shape.ArcAngle));
  sector.closeSubpath();

  ApplyHints();
  QColor fill = shape.FillColor.ToQColor();
  fill.setAlphaF(fill.alphaF() * std::clamp(shape.Fill / 100.0, 0.0, 1.0));
  painter_.fillPath(sector, fill);

  QColor border = shape.BorderColor.ToQColor();
  border.setAlphaF(border.alphaF() * std::clamp(shape.Border / 100.0, 0.0, 1.0));
  QPen pen(border);
  pen.setWidthF(shape.BorderWidth);
  painter_.strokePath(sector, pen);
}

}  // namespace platform
