/*
 * Tests the resultant drawing. SectorBoundary and AngleText are checked as plain functions. The
 * fixture then builds two-arrow chains, sets the window's Alpha, and runs PaintResultant into a
 * RecordingGraphics, whose recorded calls are inspected: one grey circle, two coloured sectors,
 * seven degree labels and two angle texts. The tests also check where these are placed, the state
 * left in the context, the dashed resultant arrow, and that nothing is drawn for fewer than two
 * arrows.
 */
#include "canvas/resultant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

#include "mainwindow/window1.h"
#include "support/recording_graphics.h"
#include "support/window_fixture.h"

namespace {

using platform::RGB;

constexpr double kDeg = std::numbers::pi / 180;
// The force analysis's angle: atan2 with the window's truncated pi.
double AlphaOf(double cellsX, double cellsY) {
  // 3.14159265 is used in place of std::numbers::pi so that Alpha matches the window's own angle.
  // For example, AlphaOf(3, 4) is about 53.130.
  return std::atan2(cellsY, cellsX) * (180 / 3.14159265);
}

TEST(SectorBoundary, IsTheNextMultipleOf90AwayFromZero) {
  struct Case {
    double alpha, b;
  };
  // An exact multiple of 90 maps to itself; anything beyond it, even by 1e-9 or 1.03e-7, goes to
  // the next one. So 0 stays 0, while 1e-9 gives 90 and -1e-9 gives -90.
  const Case cases[] = {
      {0, 0},     {1e-9, 90},      {45, 90},     {90, 90},     {90 + 1.03e-7, 180},
      {180, 180}, {180.1, 270},    {359, 360},   {-1e-9, -90}, {-45, -90},
      {-90, -90}, {-90.001, -180}, {-180, -180}, {-179, -180}, {-270.5, -360},
  };
  for (const Case& c : cases) EXPECT_EQ(resultant::SectorBoundary(c.alpha), c.b) << c.alpha;
}

TEST(AngleText, ThreeDecimalsAndADegreeSign) {
  // Rounding to three decimals hides the 1.03e-7 excess.
  EXPECT_EQ(resultant::AngleText(90 + 1.03e-7), QStringLiteral("90.000°"));
  EXPECT_EQ(resultant::AngleText(-45.0000000510), QStringLiteral("-45.000°"));
  EXPECT_EQ(resultant::AngleText(53.130102), QStringLiteral("53.130°"));
  // -0.0001 rounds to zero and must show no minus sign.
  EXPECT_EQ(resultant::AngleText(-0.0001), QStringLiteral("0.000°")) << "no minus on a zero";
  EXPECT_EQ(resultant::AngleText(1234.5678), QStringLiteral("1234.568°"));
}

class ResultantTest : public WindowTest {
 protected:
  // Two arrows from the origin (ox, oy) to the tip, by way of a point one cell to the right.
  void Chain(double ox, double oy, double ex, double ey) {
    // The arrowID reset makes the new arrows' keys start again at 0.
    W().arrows->RemoveAll();
    W().arrowID = 0;
    // The first arrow is one 40-pixel cell long, so the chain's sum ends at (ex, ey).
    AddArrow(ox, oy, ox + 40, oy);
    AddArrow(ox + 40, oy, ex, ey);
  }

  // The context as the axes leave it.
  static void AsTheAxesLeaveIt(RecordingGraphics& g) {
    g.DrawingColor = RGB(128, 128, 128);
    g.PenSize = 1;
    g.FontSize = 13;
    g.Bold = false;
  }

  // The calls this block makes itself, leaving out what the arrow drawing does.
  static std::vector<RecordingGraphics::Call> OwnCalls(const RecordingGraphics& g) {
    std::vector<RecordingGraphics::Call> out;
    // Calls the arrow drawing makes, such as lines and paths, are left out, so only the block's
    // own ovals, sectors and texts remain.
    for (const auto& c : g.calls)
      if (c.op == "DrawOval" || c.op == "DrawObject" || c.op == "DrawText") out.push_back(c);
    return out;
  }
};

// Sector angles in degrees on the screen (clockwise positive, so up is negative), the middle
// direction of each angle text, and the texts, for resultants in every quadrant and on the axes.
TEST_F(ResultantTest, SectorsAndAngleTextsFollowTheResultantAngle) {
  struct Case {
    const char* what;
    double cellsX, cellsY;  // the resultant, up positive
    double alpha;           // NaN: the analysis's angle of the resultant
    double r;
    // Screen angles count clockwise, so up is negative. In "up and left", alpha is atan2(2, -1) ≈
    // 116.565°. The first sector sweeps -116.565 from 0, and the second starts there and sweeps
    // -63.435 more, ending at -180.
    double start2, sweep1, sweep2;  // degrees on the screen; the first sector starts at 0
    QString t1, t2;
  };
  const double kAnalysis = std::nan("");
  const Case cases[] = {
      {"along +x", 3, 0, kAnalysis, 120, 0, 0, 0, "0.000°", "0.000°"},
      {"45 degrees", 2, 2, kAnalysis, 80 * std::sqrt(2.0), -45, -45, -45, "45.000°", "45.000°"},
      {"straight up", 0, 3, kAnalysis, 120, -90, -90, -90, "90.000°", "90.000°"},
      {"straight left", -2, 0, kAnalysis, 80, -180, -180, -90, "180.000°", "90.000°"},
      {"straight down", 0, -2, kAnalysis, 80, 90, 90, 90, "-90.000°", "-90.000°"},
      {"right and down", 1, -1, kAnalysis, 40 * std::sqrt(2.0), 45, 45, 45, "-45.000°", "-45.000°"},
      {"up and left", -1, 2, kAnalysis, 40 * std::sqrt(5.0), -116.565051, -116.565051, -63.434949,
       "116.565°", "63.435°"},
      {"closed chain, angle left over", 0, 0, 30, 0, -30, -30, -60, "30.000°", "60.000°"},
  };
  const double ox = 40, oy = 80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cells count up as positive, and the screen's y grows downward, hence the subtraction.
    const double ex = ox + 40 * c.cellsX, ey = oy - 40 * c.cellsY;
    Chain(ox, oy, ex, ey);
    W().Alpha = std::isnan(c.alpha) ? AlphaOf(c.cellsX, c.cellsY) : c.alpha;
    RecordingGraphics g;
    AsTheAxesLeaveIt(g);
    W().PaintResultant(g, ox, oy, ex, ey);

    const auto ovals = g.Calls("DrawOval");
    ASSERT_EQ(ovals.size(), 1u);
    EXPECT_EQ(ovals[0].color, RGB(170, 170, 170));
    EXPECT_EQ(ovals[0].penSize, 1);
    EXPECT_TRUE(ovals[0].lineDash.empty());
    // The circle is centred on the origin with radius r: bounding box corner (ox - r, oy - r),
    // side 2r.
    EXPECT_NEAR(ovals[0].args[0], ox - c.r, 1e-9);
    EXPECT_NEAR(ovals[0].args[1], oy - c.r, 1e-9);
    EXPECT_NEAR(ovals[0].args[2], 2 * c.r, 1e-9);
    EXPECT_NEAR(ovals[0].args[3], 2 * c.r, 1e-9);

    const auto sectors = g.Calls("DrawObject");
    ASSERT_EQ(sectors.size(), 2u);
    const platform::Color colors[] = {RGB(177, 73, 85), RGB(0, 150, 100)};
    const double starts[] = {0, c.start2};
    const double sweeps[] = {c.sweep1, c.sweep2};
    for (int i = 0; i < 2; ++i) {
      const platform::ArcShape& s = sectors[i].shape;
      EXPECT_EQ(sectors[i].args, (std::vector<double>{0, 0}));
      EXPECT_EQ(s.X, ox);
      EXPECT_EQ(s.Y, oy);
      // Sectors have radius 0.8 r, so their bounding size is 1.6 r.
      EXPECT_NEAR(s.Width, 1.6 * c.r, 1e-9);
      EXPECT_NEAR(s.Height, 1.6 * c.r, 1e-9);
      EXPECT_NEAR(s.StartAngle / kDeg, starts[i], 1e-5) << "sector " << i;
      EXPECT_NEAR(s.ArcAngle / kDeg, sweeps[i], 1e-5) << "sector " << i;
      EXPECT_EQ(s.BorderWidth, 2);
      EXPECT_EQ(s.BorderColor, colors[i]);
      EXPECT_EQ(s.FillColor, colors[i]);
      EXPECT_EQ(s.Border, 70);
      EXPECT_EQ(s.Fill, 15);
    }

    // The last two texts: centred on the middle of their sector at 0.56 r.
    const auto texts = g.Calls("DrawText");
    // Seven degree labels come first, then the two angle texts at indices 7 and 8.
    ASSERT_EQ(texts.size(), 9u);
    const QString angleTexts[] = {c.t1, c.t2};
    const double middles[] = {c.sweep1 / 2, c.start2 + c.sweep2 / 2};
    for (int i = 0; i < 2; ++i) {
      const auto& t = texts[7 + static_cast<std::size_t>(i)];
      EXPECT_EQ(t.text, angleTexts[i]);
      EXPECT_EQ(t.color, colors[i]);
      EXPECT_TRUE(t.bold);
      EXPECT_EQ(t.fontSize, 16);
      // In the recording context a text is 8 per character wide and 20 high, so cx, cy are its
      // box's centre relative to the origin.
      const double tw = 8.0 * static_cast<double>(t.text.size()), th = 20;
      const double cx = t.args[0] + tw / 2 - ox, cy = t.args[1] + th / 2 - oy;
      const double rho = 0.56 * c.r;
      // The centre lies 0.56 r from the origin, along the middle direction of its sector.
      EXPECT_NEAR(std::hypot(cx, cy), rho, 1e-9) << "text " << i;
      EXPECT_NEAR(cx, rho * std::cos(middles[i] * kDeg), 1e-5) << "text " << i;
      EXPECT_NEAR(cy, rho * std::sin(middles[i] * kDeg), 1e-5) << "text " << i;
    }
  }
}

TEST_F(ResultantTest, DrawsInOrderAndLeavesTheContextForThePreview) {
  // The chain ends 120 right of and 160 above the origin: 3 and 4 cells, so r = 200.
  Chain(40, 80, 160, -80);
  W().Alpha = AlphaOf(3, 4);
  RecordingGraphics g;
  AsTheAxesLeaveIt(g);
  W().PaintResultant(g, 40, 80, 160, -80);

  QStringList ops;
  for (const auto& c : OwnCalls(g)) ops << c.op;
  EXPECT_EQ(ops,
            (QStringList{"DrawOval", "DrawObject", "DrawObject", "DrawText", "DrawText", "DrawText",
                         "DrawText", "DrawText", "DrawText", "DrawText", "DrawText", "DrawText"}));
  // The context is left in the second sector's colour, bold, size 16, pen 2 and undashed, which is
  // the state the drawing that follows finds.
  EXPECT_EQ(g.DrawingColor, RGB(0, 150, 100));
  EXPECT_TRUE(g.Bold);
  EXPECT_EQ(g.FontSize, 16);
  EXPECT_EQ(g.PenSize, 2);
  EXPECT_TRUE(g.LineDash.empty());
}

// Font size 16 in the recording context: a text is 8 per character wide and 20 high.
TEST_F(ResultantTest, DegreeLabelsStandAroundTheCircleByTheirOwnSize) {
  struct Expected {
    QString label;
    double kx, dx;  // x = ox + kx * r + dx
    double ky, dy;  // y = oy + ky * r + dy
  };
  // Offsets come from text sizes. "90°" is 3 characters, 24 wide, so it ends 2 pixels left of the
  // circle's top. "-180°" is 5 characters, 40 wide.
  const Expected labels[] = {
      {"0°", 1, 16, 0, -10},         {"90°", 0, -24 - 2, -1, -10}, {"180°", -1, -32 - 2, 0, -10},
      {"270°", 0, -32 - 2, 1, 20},   {"360°", 1, 16, 0, 20},       {"-90°", 0, -32 - 2, 1, 40},
      {"-180°", -1, -40 - 2, 0, 20},
  };
  const double ox = -120, oy = 40;
  // 3 cells right and 4 up, r = 200; then a closed chain, r = 0.
  for (const auto& [r, ex, ey] : {std::tuple{200.0, ox + 120, oy - 160}, std::tuple{0.0, ox, oy}}) {
    SCOPED_TRACE(r);
    Chain(ox, oy, ex, ey);
    W().Alpha = AlphaOf(3, 4);
    RecordingGraphics g;
    AsTheAxesLeaveIt(g);
    W().PaintResultant(g, ox, oy, ex, ey);
    const auto texts = g.Calls("DrawText");
    ASSERT_EQ(texts.size(), 9u);
    for (std::size_t i = 0; i < 7; ++i) {
      const Expected& e = labels[i];
      EXPECT_EQ(texts[i].text, e.label);
      // Exact equality holds because every offset is a whole number of pixels.
      EXPECT_EQ(texts[i].args[0], ox + e.kx * r + e.dx) << e.label.toStdString();
      EXPECT_EQ(texts[i].args[1], oy + e.ky * r + e.dy) << e.label.toStdString();
      EXPECT_EQ(texts[i].color, RGB(128, 128, 128));
      EXPECT_EQ(texts[i].fontSize, 16);
      EXPECT_FALSE(texts[i].bold);
    }
    if (r == 0) {
      // Both angle texts ("53.130°", "36.870°") centred on the origin.
      for (std::size_t i : {7u, 8u}) {
        // "53.130°" has 7 characters, so its box starts 28 left of the origin; 10 is half its
        // height of 20.
        EXPECT_EQ(texts[i].args[0], ox - 8.0 * 7 / 2);
        EXPECT_EQ(texts[i].args[1], oy - 10);
      }
    }
  }
}

TEST_F(ResultantTest, NothingWithFewerThanTwoArrows) {
  W().Alpha = 45;
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    W().arrows->RemoveAll();
    W().arrowID = 0;
    // With one arrow the tip exists, but there is still no resultant to draw.
    if (count == 1) AddArrow(0, 0, 80, -80);
    RecordingGraphics g;
    W().PaintResultant(g, 0, 0, 80, -80);
    EXPECT_TRUE(g.calls.empty());
  }
  // A null collection must also draw nothing.
  W().arrows.reset();
  RecordingGraphics g;
  W().PaintResultant(g, 0, 0, 80, -80);
  EXPECT_TRUE(g.calls.empty()) << "no collection";
}

// Needs the arrow drawing: the resultant arrow's dashed blue shaft and its 22-pixel head.
TEST_F(ResultantTest, ResultantArrowIsDashedBlueWithALongerHead) {
  Chain(0, 0, 120, -160);
  W().Alpha = AlphaOf(3, 4);
  RecordingGraphics g;
  AsTheAxesLeaveIt(g);
  W().PaintResultant(g, 0, 0, 120, -160);

  // The second sector is found by searching from just after the first.
  const int secondSector = g.IndexOf("DrawObject", g.IndexOf("DrawObject") + 1);
  const int shaft = g.IndexOf("DrawLine");
  const int head = g.IndexOf("FillPath");
  ASSERT_GE(shaft, 0);
  ASSERT_GE(head, 0);
  // The shaft comes after both sectors, and the head comes before the first text.
  EXPECT_GT(shaft, secondSector);
  EXPECT_LT(head, g.IndexOf("DrawText"));
  const auto& line = g.calls[static_cast<std::size_t>(shaft)];
  EXPECT_EQ(line.color, RGB(0, 78, 224));
  EXPECT_EQ(line.lineDash, (std::vector<double>{4, 2}));
  EXPECT_EQ(line.penSize, 2);
  const auto& path = g.calls[static_cast<std::size_t>(head)].path;
  ASSERT_EQ(path.size(), 4u);
  // The head's path starts at the tip; its next two points are 22 from it, giving the longer head.
  EXPECT_EQ(path[0], QPointF(120, -160)) << "the head's point is the last tip";
  EXPECT_NEAR(std::hypot(path[1].x() - 120, path[1].y() + 160), 22, 1e-9);
  EXPECT_NEAR(std::hypot(path[2].x() - 120, path[2].y() + 160), 22, 1e-9);
  EXPECT_EQ(g.calls[static_cast<std::size_t>(head)].color, RGB(0, 78, 224));
}

}  // namespace
