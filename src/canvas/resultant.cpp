/*
 * Computes the layout of the resultant display and paints it. ComputeGeometry turns the chain
 * origin, the resultant's end and its angle into radii, sector sweeps and text angles, and
 * PaintResultant draws from those values: the circle, two filled sectors, the dashed arrow, the
 * fixed degree labels and the two angle texts. The first sector spans 0 to Alpha, and the second
 * spans Alpha to the next multiple of 90 degrees away from zero, so together they reach that
 * boundary. The functions in the resultant namespace only compute; PaintResultant changes the
 * Graphics state as it goes.
 */
#include "canvas/resultant.h"

#include <cmath>

#include "mainwindow/window1.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace resultant {

double SectorBoundary(double alpha) {
  // Worked examples: 100 gives ceil(1.11) = 2, so 180. 90 stays 90, and 0 stays 0.
  if (alpha >= 0) return 90 * std::ceil(alpha / 90);
  // Negative angles round down, so the boundary moves further from zero: -30 gives floor(-0.33) =
  // -1, so -90.
  return 90 * std::floor(alpha / 90);
}

Geometry ComputeGeometry(double ox, double oy, double ex, double ey, double alpha, double pi) {
  Geometry geo;
  const double dx = ex - ox;
  const double dy = ey - oy;
  geo.r = std::sqrt(dx * dx + dy * dy);  // squared as in the text, alike in every build
  // The sectors take 0.8 of the resultant's length, and the texts sit at 0.7 of that: r = 100
  // gives arcRadius 80 and rho 56.
  geo.arcRadius = 0.8 * geo.r;
  geo.f = pi / 180;
  geo.a1 = alpha * geo.f;
  geo.b = SectorBoundary(alpha);
  // For alpha 100, b is 180 and s2 is 80 degrees in radians. For alpha 90 or 0, s2 is 0 and the
  // second sector is empty.
  geo.s2 = (geo.b - alpha) * geo.f;
  geo.rho = 0.7 * geo.arcRadius;
  // Half the first sector's sweep, which runs upward on the screen for a positive angle.
  const double half = 0.5 * std::fabs(alpha) * geo.f;
  geo.theta1 = alpha >= 0 ? -half : half;
  // Midway between a1 and a1 + s2, negated for the screen's downward y. For alpha 100 this is
  // -(100 + 40) = -140 degrees.
  geo.theta2 = -(geo.a1 + geo.s2 / 2);
  return geo;
}

QString AngleText(double degrees) {
  return platform::Format(degrees, QStringLiteral("-###0.000")) + QStringLiteral("°");
}

QPointF DegreeLabelPosition(std::size_t index, double ox, double oy, double r, double tw,
                            double th) {
  // Labels 0, 1, 2 and 3 sit at the circle's right, top, left and bottom. Labels 4, 6 and 5 sit
  // one text height below labels 0, 2 and 3, so they stack. Any index past 5 takes the -180°
  // position.
  switch (index) {
    case 0:  // "0°"
      return {ox + r + tw, oy - th / 2};
    case 1:  // "90°"
      return {ox - tw - 2, oy - r - th / 2};
    case 2:  // "180°"
      return {ox - r - tw - 2, oy - th / 2};
    case 3:  // "270°"
      return {ox - tw - 2, oy + r + th};
    case 4:  // "360°"
      return {ox + r + tw / 2, oy + th};
    case 5:  // "-90°"
      return {ox - tw - 2, oy + r + 2 * th};
    default:  // "-180°"
      return {ox - r - tw - 2, oy + th};
  }
}

QPointF AngleTextPosition(double ox, double oy, double theta, double rho, double tw, double th) {
  // Centres the text on the point rho along theta. For example, theta 0, rho 56, tw 40 and th 10
  // give (ox + 36, oy - 5).
  return {ox + std::cos(theta) * rho - tw / 2, oy + std::sin(theta) * rho - th / 2};
}

}  // namespace resultant

namespace {

// Both sectors share the same border and fill settings and differ only in start, sweep and colour.
platform::ArcShape Sector(double ox, double oy, double arcRadius, double start, double sweep,
                          platform::Color color) {
  platform::ArcShape shape;
  shape.X = ox;
  shape.Y = oy;
  shape.Width = 2 * arcRadius;
  shape.Height = 2 * arcRadius;
  shape.StartAngle = start;
  shape.ArcAngle = sweep;
  shape.BorderWidth = 2;
  shape.BorderColor = color;
  shape.Border = 70;
  shape.FillColor = color;
  shape.Fill = 15;
  return shape;
}

}  // namespace

// Circle, sectors, dashed resultant arrow, degree labels and angle texts around the chain origin.
// Leaves bold text of size 16 in the second sector's colour, pen size 2 and solid lines.
void Window1::PaintResultant(platform::Graphics& g, double ox, double oy, double ex, double ey) {
  // With fewer than two arrows nothing is drawn and the graphics state is left untouched.
  if (!arrows || arrows->Count() < 2) return;

  const resultant::Geometry geo = resultant::ComputeGeometry(ox, oy, ex, ey, Alpha, PI);
  const platform::Color firstColor = platform::RGB(177, 73, 85);
  const platform::Color secondColor = platform::RGB(0, 150, 100);

  g.DrawingColor = platform::RGB(170, 170, 170);
  // The circle's radius is the resultant's length, so the arrow's end lies on it.
  g.DrawOval(ox - geo.r, oy - geo.r, 2 * geo.r, 2 * geo.r);

  g.DrawObject(Sector(ox, oy, geo.arcRadius, 0, -geo.a1, firstColor), 0, 0);
  // The second sector starts at -a1, where the first one ends.
  g.DrawObject(Sector(ox, oy, geo.arcRadius, -geo.a1, -geo.s2, secondColor), 0, 0);

  g.DrawingColor = platform::RGB(0, 78, 224);
  g.LineDash = {4, 2};
  g.PenSize = 2;
  DrawArrow(g, ox, oy, ex, ey, 22, 1);
  // Clearing the dash here keeps the labels and later drawing solid. The pen size of 2 is not
  // reset.
  g.LineDash.clear();

  g.DrawingColor = platform::RGB(128, 128, 128);
  g.FontSize = 16;
  for (std::size_t i = 0; i < resultant::kDegreeLabels.size(); ++i) {
    const QString& label = resultant::kDegreeLabels[i];
    // Each label is measured at font size 16 before it is placed, so the positions adapt to the
    // text's real size.
    const double tw = g.TextWidth(label);
    const double th = g.TextHeight();
    const QPointF at = resultant::DegreeLabelPosition(i, ox, oy, geo.r, tw, th);
    g.DrawText(label, at.x(), at.y());
  }

  const auto drawAngleText = [&](const QString& text, platform::Color color, double theta) {
    g.DrawingColor = color;
    // Bold is never switched back off.
    g.Bold = true;
    const double tw = g.TextWidth(text);
    const double th = g.TextHeight();
    const QPointF at = resultant::AngleTextPosition(ox, oy, theta, geo.rho, tw, th);
    g.DrawText(text, at.x(), at.y());
  };
  drawAngleText(resultant::AngleText(Alpha), firstColor, geo.theta1);
  // The second text shows the remaining angle up to the boundary: for alpha 100 it reads as 80.
  drawAngleText(resultant::AngleText(geo.b - Alpha), secondColor, geo.theta2);
}
