#include "canvas/watermark.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <map>

#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "support/recording_graphics.h"
#include "support/window_fixture.h"

namespace {

// Copy centres grouped by row: t -> the row's x positions, left to right.
std::map<double, std::vector<double>> Rows(const std::vector<QPointF>& centres) {
  std::map<double, std::vector<double>> rows;
  for (const QPointF& c : centres) rows[c.y()].push_back(c.x());
  return rows;
}

const std::vector<double> kEven880 = {-880, -530, -180, 170, 520, 870};
const std::vector<double> kOdd880 = {-745, -395, -45, 305, 655};

TEST(WatermarkLayout, DesignedCanvasGetsNineStaggeredRowsOfFiftyCopies) {
  const std::vector<QPointF> centres = watermark::CopyCentres(880, 404);
  EXPECT_EQ(centres.size(), 50u);
  // Row numbers -4 .. 3 with two rows numbered 0 (t = -4 and t = 96); odd ones, negative too,
  // are shifted.
  const std::map<double, std::vector<double>> expected = {
      {-404, kEven880}, {-304, kOdd880}, {-204, kEven880}, {-104, kOdd880}, {-4, kEven880},
      {96, kEven880},   {196, kOdd880},  {296, kEven880},  {396, kOdd880},
  };
  EXPECT_EQ(Rows(centres), expected);
  // Row by row from the top, each from the left.
  for (std::size_t i = 1; i < centres.size(); ++i) {
    const bool sameRow = centres[i].y() == centres[i - 1].y();
    EXPECT_TRUE(sameRow ? centres[i].x() > centres[i - 1].x() : centres[i].y() > centres[i - 1].y())
        << i;
  }
}

TEST(WatermarkLayout, BothBoundsAreInclusiveAndRowsAlternateWhenHeightIsAMultipleOf100) {
  // 2 x 525 = 3 x 350, so a column lands exactly on x = W; the last row is exactly at t = H.
  const auto rows = Rows(watermark::CopyCentres(525, 400));
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows.begin()->first, -400);
  EXPECT_EQ(rows.rbegin()->first, 400);
  const std::vector<double> even = {-525, -175, 175, 525};
  const std::vector<double> odd = {-390, -40, 310};
  int row = -4;
  for (const auto& [t, xs] : rows) {
    EXPECT_EQ(t, 100.0 * row);
    EXPECT_EQ(xs, row % 2 != 0 ? odd : even) << "t = " << t;
    ++row;
  }
}

TEST(WatermarkLayout, EmptyCanvasGetsOneCopyAtTheCentre) {
  const std::vector<QPointF> centres = watermark::CopyCentres(0, 0);
  ASSERT_EQ(centres.size(), 1u);
  EXPECT_EQ(centres[0], QPointF(0, 0));
}

class WatermarkTest : public WindowTest {};

TEST_F(WatermarkTest, TextIsAFixed32CharacterText) {
  const QString text = W().lolFake();
  EXPECT_EQ(text.size(), 32);
  EXPECT_EQ(text, QStringLiteral("Zorbanil - Kräfte in der Ebene  "));
  EXPECT_EQ(W().lolFake(), text);
}

// The copies are placed in coordinates turned about the canvas's centre, the canvas being the
// control: the context's own size plays no part.
TEST_F(WatermarkTest, CopiesAreDrawnTurnedAboutTheCanvasCentreAndTheStateIsRestored) {
  W().Canvas1().SetBounds(0, 0, 880, 404);
  ASSERT_EQ(W().Canvas1().Width(), 880);
  ASSERT_EQ(W().Canvas1().Height(), 404);
  RecordingGraphics g(300, 200);
  g.DrawingColor = platform::RGB(255, 255, 255);
  g.PenSize = 1.25;
  W().PaintWatermark(g);

  ASSERT_GE(g.calls.size(), 4u);
  EXPECT_EQ(g.calls[0].op, "SaveState");
  EXPECT_EQ(g.calls[1].op, "Translate");
  EXPECT_EQ(g.calls[1].args, (std::vector<double>{440, 202}));
  EXPECT_EQ(g.calls[2].op, "Rotate");
  EXPECT_EQ(g.calls[2].args, (std::vector<double>{(3.14159265 / 180) * 45}));
  EXPECT_EQ(g.calls.back().op, "RestoreState");

  const auto texts = g.Calls("DrawText");
  EXPECT_EQ(texts.size(), 50u);
  EXPECT_EQ(g.calls.size(), 54u) << "nothing else is drawn";
  QTransform turned;
  turned.translate(440, 202);
  turned.rotateRadians((3.14159265 / 180) * 45);
  // Standard font in the recording context: 32 characters are 192 wide and 16 high.
  std::vector<QPointF> centres;
  for (const auto& t : texts) {
    EXPECT_EQ(t.text, W().lolFake());
    EXPECT_EQ(t.color, platform::RGB(0, 0, 0, 230));
    EXPECT_EQ(t.transform, turned);
    EXPECT_EQ(t.args[2], 0);
    EXPECT_EQ(t.args[3], 0);
    centres.emplace_back(t.args[0] + 96, t.args[1] + 8);
  }
  EXPECT_EQ(centres, watermark::CopyCentres(880, 404));

  EXPECT_EQ(g.DrawingColor, platform::RGB(0, 0, 0, 230)) << "the colour outlasts the restore";
  EXPECT_EQ(g.PenSize, 1.25);
  // A later drawing is untransformed again.
  g.DrawLine(0, 0, 1, 1);
  EXPECT_TRUE(g.calls.back().transform.isIdentity());
}

}  // namespace
