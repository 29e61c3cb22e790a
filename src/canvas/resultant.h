#pragma once

#include <QPointF>
#include <QString>
#include <array>

// The arithmetic of the resultant display: circle, the two angle sectors, the degree labels and
// the two angle texts. Angles are radians toward (cos, sin) with y growing downward, so an angle
// above the x axis on the screen is negative.
namespace resultant {

struct Geometry {
  double r = 0;          // the resultant's length in pixels, the circle's radius
  double arcRadius = 0;  // the sectors' radius
  double f = 0;          // degrees to radians, with the window's truncated pi
  double a1 = 0;         // Alpha in radians: the first sector sweeps -a1
  double b = 0;          // the sector boundary in degrees
  double s2 = 0;         // (b - Alpha) in radians: the second sector sweeps -s2 from -a1
  double rho = 0;        // the angle texts' distance from the origin
  double theta1 = 0;     // middle of the first sector
  double theta2 = 0;     // middle of the second sector
};

// The next multiple of 90 degrees away from 0; a multiple of 90 is its own boundary.
double SectorBoundary(double alpha);

Geometry ComputeGeometry(double ox, double oy, double ex, double ey, double alpha, double pi);

// A degree value as shown on the canvas: three decimals and a degree sign.
QString AngleText(double degrees);

// The fixed degree labels, in drawing order.
inline const std::array<QString, 7> kDegreeLabels = {
    QStringLiteral("0°"),   QStringLiteral("90°"),  QStringLiteral("180°"), QStringLiteral("270°"),
    QStringLiteral("360°"), QStringLiteral("-90°"), QStringLiteral("-180°")};

// Where label number `index` of kDegreeLabels is drawn, given its measured width and height.
QPointF DegreeLabelPosition(std::size_t index, double ox, double oy, double r, double tw,
                            double th);

// Where an angle text of the given size is drawn so that it is centred on its sector's middle.
QPointF AngleTextPosition(double ox, double oy, double theta, double rho, double tw, double th);

}  // namespace resultant
