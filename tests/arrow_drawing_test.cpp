/*
 * Checks the window's two drawing helpers against a recording graphics object that logs each call
 * together with the state it was made in. DrawArrow must emit exactly one shaft line and one
 * filled four-point head, keeping the caller's colour, pen and dash. DrawDashedRectangle must emit
 * a grey dashed box and two bold signed counts, and then leave the graphics state ready for the
 * arrow drawn after it.
 */
#include <gtest/gtest.h>

#include <QPointF>
#include <cmath>
#include <vector>

#include "support/recording_graphics.h"
#include "support/window_fixture.h"

namespace {

using platform::Color;
using platform::RGB;
using Call = RecordingGraphics::Call;

const Color kBlack = RGB(0, 0, 0);
const Color kRed = RGB(255, 0, 0);
const Color kGrey = RGB(128, 128, 128);

// A tolerance of 1e-3 fits the four-decimal values in the tables.
void ExpectNear(const QPointF& actual, const QPointF& expected) {
  EXPECT_NEAR(actual.x(), expected.x(), 1e-3) << "x";
  EXPECT_NEAR(actual.y(), expected.y(), 1e-3) << "y";
}

class ArrowDrawingTest : public WindowTest {};

// ---- DrawArrow

struct ArrowCase {
  const char* name;
  double x1, y1, x2, y2, pen;
  QPointF shaftFrom, shaftTo, a, b;
};

// 17 cos 0.5 = 14.9186, 17 sin 0.5 = 8.1503.
// clang-format off
const ArrowCase kArrowCases[] = {
    {"to the right",       0,   0,   80, 0,   2,   {-1, -1},       {77, -1},        {65.0814, -8.1503},  {65.0814, 8.1503}},
    {"straight up",        0,   0,   0,  -80, 2,   {-1, -1},       {-1, -79},       {-8.1503, -65.0814}, {8.1503, -65.0814}},
    {"start on the tip",   40,  40,  40, 40,  3,   {38.5, 38.5},   {35.5, 38.5},    {25.0814, 31.8497},  {25.0814, 48.1503}},
    {"down left, pen 1.5", 100, 100, 20, 160, 1.5, {99.25, 99.25}, {20.45, 158.35}, {36.8253, 157.5688}, {27.0450, 144.5285}},
};
// clang-format on

TEST_F(ArrowDrawingTest, DrawArrowShaftAndFilledHead) {
  // The shaft starts half a pen up and left of the start point and ends one pen short of the tip,
  // then half a pen up and left. For "down left, pen 1.5" the unit direction is (-0.8, 0.6), so
  // the end is (20 + 1.2 - 0.75, 160 - 0.9 - 0.75) = (20.45, 158.35). A zero-length arrow points
  // right.
  for (const ArrowCase& c : kArrowCases) {
    SCOPED_TRACE(c.name);
    RecordingGraphics g;
    g.PenSize = c.pen;
    g.DrawingColor = RGB(1, 2, 3);
    g.LineDash = {4, 2};
    W().DrawArrow(g, c.x1, c.y1, c.x2, c.y2, 17, 1);

    ASSERT_EQ(g.calls.size(), 2u);
    const Call& shaft = g.calls[0];
    const Call& head = g.calls[1];
    ASSERT_EQ(shaft.op, "DrawLine");
    ExpectNear({shaft.args[0], shaft.args[1]}, c.shaftFrom);
    ExpectNear({shaft.args[2], shaft.args[3]}, c.shaftTo);
    EXPECT_EQ(shaft.lineDash, std::vector<double>({4, 2})) << "the caller's dash applies";

    ASSERT_EQ(head.op, "FillPath");
    EXPECT_EQ(head.args, std::vector<double>{0}) << "filled, not stroked";
    ASSERT_EQ(head.path.size(), 4u);
    // The head is a closed path: it starts and ends on the tip, with the two back corners between.
    EXPECT_EQ(head.path[0], QPointF(c.x2, c.y2)) << "the head's point is exactly the tip";
    ExpectNear(head.path[1], c.a);
    ExpectNear(head.path[2], c.b);
    EXPECT_EQ(head.path[3], QPointF(c.x2, c.y2));

    for (const Call& call : g.calls) {
      EXPECT_TRUE(call.antiAliased);
      EXPECT_EQ(call.antiAliasMode, 2);
      EXPECT_EQ(call.lineCap, 2);
      EXPECT_EQ(call.color, RGB(1, 2, 3)) << "colour, pen and dash are the caller's";
      EXPECT_EQ(call.penSize, c.pen);
    }
    // After the call the graphics object still carries the caller's pen and dash.
    EXPECT_EQ(g.PenSize, c.pen);
    EXPECT_EQ(g.LineDash, std::vector<double>({4, 2}));
  }
}

// ---- DrawDashedRectangle

struct BoxCase {
  const char* name;
  double x1, y1, x2, y2;
  std::int64_t padX, padY;
  std::vector<double> box;  // left, top, width, height
  const char* textX;
  Color colorX;
  QPointF atX;
  const char* textY;
  Color colorY;
  QPointF atY;
};

// Recorded text metrics at size 18: 9 pixels a character, 22 high.
// clang-format off
const BoxCase kBoxCases[] = {
    {"right and up",    40,  80, 160, 0,  0, 0, {40, 0, 120, 80},   "3",  kBlack, {95.5, -20},  "2",  kBlack, {170, 51}},
    {"left and down",   160, 0,  40,  80, 0, 0, {40, 0, 120, 80},   "-3", kRed,   {91, -20},    "-2", kRed,   {170, 51}},
    {"no movement",     40,  40, 40,  40, 0, 0, {40, 40, 0, 0},     "0",  kBlack, {35.5, 20},   "0",  kBlack, {50, 51}},
    {"70 right",        0,   0,  70,  0,  0, 0, {0, 0, 70, 0},      "1",  kBlack, {30.5, -20},  "0",  kBlack, {80, 11}},
    {"70 left",         70,  0,  0,   0,  0, 0, {0, 0, 70, 0},      "-1", kRed,   {26, -20},    "0",  kBlack, {80, 11}},
    {"30 right",        0,   0,  30,  0,  0, 0, {0, 0, 30, 0},      "0",  kBlack, {10.5, -20},  "0",  kBlack, {40, 11}},
    {"30 left",         30,  0,  0,   0,  0, 0, {0, 0, 30, 0},      "0",  kBlack, {10.5, -20},  "0",  kBlack, {40, 11}},
    {"70 down",         0,   0,  0,   70, 0, 0, {0, 0, 0, 70},      "0",  kBlack, {-4.5, -20},  "-1", kRed,   {10, 46}},
    {"70 up",           0,   70, 0,   0,  0, 0, {0, 0, 0, 70},      "0",  kBlack, {-4.5, -20},  "1",  kBlack, {10, 46}},
    {"margins 1 and 2", 40,  80, 160, 0,  1, 2, {0, -80, 200, 240}, "3",  kBlack, {95.5, -100}, "2",  kBlack, {210, 51}},
};
// clang-format on

TEST_F(ArrowDrawingTest, DrawDashedRectangleBoxAndSignedCounts) {
  // For "right and up" the box spans 120 by 80, which is 3 and 2 blocks of 40, positive for right
  // and up. The X count is centred at 100 - 4.5 = 95.5, 20 above the top. The Y count sits at 160
  // + 10, at height 40 + 11. Counts drop their fraction (70 pixels gives 1 or -1, 30 gives 0 in
  // black). Negative counts are red. Each margin adds its count of blocks on both sides.
  for (const BoxCase& c : kBoxCases) {
    SCOPED_TRACE(c.name);
    RecordingGraphics g;
    g.AntiAliased = false;
    W().DrawDashedRectangle(g, c.x1, c.y1, c.x2, c.y2, c.padX, c.padY);

    ASSERT_EQ(g.calls.size(), 3u);
    const Call& box = g.calls[0];
    EXPECT_EQ(box.op, "DrawRectangle");
    EXPECT_EQ(box.args, c.box);
    EXPECT_EQ(box.lineDash, std::vector<double>({6, 3}));
    EXPECT_EQ(box.color, kGrey);
    EXPECT_EQ(box.penSize, 1.5);
    EXPECT_TRUE(box.antiAliased);

    const Call& x = g.calls[1];
    const Call& y = g.calls[2];
    EXPECT_EQ(x.text, c.textX);
    EXPECT_EQ(x.color, c.colorX);
    EXPECT_EQ(x.args, std::vector<double>({c.atX.x(), c.atX.y(), 0, 0}));
    EXPECT_EQ(y.text, c.textY);
    EXPECT_EQ(y.color, c.colorY);
    EXPECT_EQ(y.args, std::vector<double>({c.atY.x(), c.atY.y(), 0, 0}));
    for (const Call* t : {&x, &y}) {
      EXPECT_EQ(t->fontSize, 18);
      EXPECT_TRUE(t->bold);
      EXPECT_TRUE(t->lineDash.empty());
    }

    // What the preview arrow drawn next inherits.
    EXPECT_TRUE(g.LineDash.empty());
    // This pen, the cleared dash and the antialiasing are set by the call itself, although the
    // test turned antialiasing off beforehand.
    EXPECT_EQ(g.PenSize, 1.5);
    EXPECT_TRUE(g.AntiAliased);
    EXPECT_EQ(g.FontSize, 18);
    EXPECT_TRUE(g.Bold);
    EXPECT_EQ(g.DrawingColor, kBlack);
  }
}

}  // namespace
