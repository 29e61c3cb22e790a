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

QStringList Lines(const QString& text) {
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return normalised.split(QLatin1Char('\n'));
}

}  // namespace

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height)
    : painter_(painter), width_(width), height_(height), standardFont_(painter.font()) {}

void PainterGraphics::ApplyHints() {
  painter_.setRenderHint(QPainter::Antialiasing, AntiAliased);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, AntiAliased && AntiAliasMode >= 2);
}

void PainterGraphics::UsePen() {
  ApplyHints();
  QPen pen(DrawingColor.ToQColor());
  pen.setWidthF(PenSize);
  pen.setCapStyle(LineCap == 2 ? Qt::SquareCap : LineCap == 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (!LineDash.empty()) {
    // Qt measures dashes in pen widths; ours are pixels.
    const double unit = std::max(PenSize, 1e-3);
    QList<qreal> pattern;
    for (double d : LineDash) pattern.append(std::max(d / unit, 1e-3));
    if (pattern.size() % 2 != 0) pattern.append(pattern.back());
    pen.setDashPattern(pattern);
  }
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

void PainterGraphics::UseBrush() {
  ApplyHints();
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(DrawingColor.ToQColor());
}

QFont PainterGraphics::CurrentFont() const {
  QFont font = standardFont_;
  if (FontSize > 0) font.setPointSizeF(FontSize);
  font.setBold(Bold);
  return font;
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  UsePen();
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::FillRectangle(double x, double y, double w, double h) {
  UseBrush();
  painter_.drawRect(QRectF(x, y, w, h));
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
  ApplyHints();
  const QFont font = CurrentFont();
  painter_.setFont(font);
  painter_.setPen(DrawingColor.ToQColor());
  const double lineHeight = QFontMetricsF(font).height();
  double baseline = y;
  for (const QString& line : Lines(text)) {
    if (!line.isEmpty()) painter_.drawText(QPointF(x, baseline), line);
    baseline += lineHeight;
  }
}

double PainterGraphics::TextWidth(const QString& text) {
  const QFontMetricsF metrics(CurrentFont());
  double widest = 0;
  for (const QString& line : Lines(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

double PainterGraphics::TextHeight() { return QFontMetricsF(CurrentFont()).height(); }

void PainterGraphics::Translate(double dx, double dy) { painter_.translate(dx, dy); }

void PainterGraphics::Rotate(double angle) { painter_.rotate(Degrees(angle)); }

void PainterGraphics::SaveState() { painter_.save(); }

void PainterGraphics::RestoreState() { painter_.restore(); }

void PainterGraphics::FillPath(const GraphicsPath& path, bool windingFill) {
  QPainterPath qpath;
  qpath.setFillRule(windingFill ? Qt::WindingFill : Qt::OddEvenFill);
  const auto& points = path.Points();
  const auto& starts = path.FigureStarts();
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
