/*
 * Tests how arrows become list rows and explanatory text. The row and direction helpers and the
 * darkening helper are checked with table cases. The window's list box is then built from arrows
 * added through the fixture: its rows, the painting of its cells call by call, presses in its
 * header, the deferred canvas repaint on selection, and a run with a hundred thousand arrows. The
 * circle constant and the grid size are arguments to the helpers, so the tests fix both.
 */
#include "analysis/arrow_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <cmath>
#include <vector>

#include "platform/canvas.h"
#include "platform/list_box.h"
#include "platform/text_area.h"
#include "support/arrows.h"
#include "support/paint_counter.h"
#include "support/recording_graphics.h"
#include "support/window_fixture.h"

namespace {

using platform::Color;
using platform::RGB;

constexpr double kPi = 3.14159265;
// One block is 40 pixels, so lengths are shown in blocks: an arrow 120 pixels long shows 3.00.
constexpr double kGrid = 40.0;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// ---- Angle and length of a row

struct RowCase {
  const char* name;
  ArrowRecord arrow;
  const char* angle;
  const char* length;
};

// Angles count upward on screen, with y growing downward, and a negative angle gets 360 added. For
// "down left", dx is -3 blocks and dy is -1 block (the y sign flipped), so atan2 gives -161.57 and
// the row shows 198.43; the length is √10 = 3.16.
const RowCase kRowCases[] = {
    {"up", MakeArrow(0, 0, 0, -40), "90.00°", "1.00"},
    {"left", MakeArrow(0, 0, -80, 0), "180.00°", "2.00"},
    {"down", MakeArrow(0, 0, 0, 120), "270.00°", "3.00"},
    {"up right", MakeArrow(0, 0, 40, -40), "45.00°", "1.41"},
    {"down right", MakeArrow(0, 0, 40, 40), "315.00°", "1.41"},
    {"right", MakeArrow(0, 0, 40, 0), "0.00°", "1.00"},
    {"three right four up", MakeArrow(0, 0, 120, -160), "53.13°", "5.00"},
    {"away from the origin", MakeArrow(-200, 80, -80, -80), "53.13°", "5.00"},
    {"down left", MakeArrow(40, 40, -80, 80), "198.43°", "3.16"},
};

TEST(ArrowList, RowCellsAngleAndLength) {
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(c.name);
    // The row number is the first argument as given; the angle and the length are both shown with
    // two decimals.
    EXPECT_EQ(ArrowRowCells(7, c.arrow, kPi, kGrid),
              QStringList({QStringLiteral("7"), U(c.angle), U(c.length)}));
  }
}

TEST(ArrowList, DirectionNearTheAxes) {
  // The truncated constant pushes the exact directions just off their whole degrees.
  const double up = DirectionOf(MakeArrow(0, 0, 0, -40), kPi, kGrid).angle;
  EXPECT_NEAR(up - 90, 1.03e-7, 0.01e-7);
  const double left = DirectionOf(MakeArrow(0, 0, -40, 0), kPi, kGrid).angle;
  EXPECT_LT(left, 180.0);
  EXPECT_NEAR(180 - left, 2.06e-7, 0.01e-7);
  const double down = DirectionOf(MakeArrow(0, 0, 0, 40), kPi, kGrid).angle;
  EXPECT_LT(down, 270.0);
  EXPECT_NEAR(270 - down, 1.03e-7, 0.01e-7);
  // Right is a negative zero, which is not below 0 and so gets no 360 added.
  const double right = DirectionOf(MakeArrow(0, 0, 40, 0), kPi, kGrid).angle;
  EXPECT_EQ(right, 0.0);
  EXPECT_TRUE(std::signbit(right));
  // For a 3-4 triangle the length is exactly 5, not merely near it.
  EXPECT_EQ(DirectionOf(MakeArrow(0, 0, 120, -160), kPi, kGrid).length, 5.0);
}

// ---- DarkerColor

TEST(ArrowList, DarkerColor) {
  struct Case {
    Color in;
    double factor;
    Color out;
  };
  // Each channel is multiplied by 1 - factor and the fraction dropped: 248 × 0.8 = 198.4 becomes
  // 198 and 204 × 0.6 = 122.4 becomes 122. In every case the alpha comes out 0.
  const Case cases[] = {
      {RGB(245, 248, 255), 0.2, RGB(196, 198, 204)},
      {RGB(255, 255, 204), 0.4, RGB(153, 153, 122)},
      {RGB(10, 20, 30, 128), 0.0, RGB(10, 20, 30, 0)},  // keeps the channels, drops the alpha
      {RGB(200, 100, 50, 7), 1.0, RGB(0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(Darker(c.in, c.factor), c.out);
  }
}

// ---- The list box on the window

class ArrowListWindow : public WindowTest {
 protected:
  // Up one cell, left two, down three.
  void AddThreeArrows() {
    AddArrow(0, 0, 0, -40);
    AddArrow(0, -40, -80, -40);
    AddArrow(-80, -40, -80, 80);
  }
  platform::ListBox& List() { return W().ListBox1(); }
};

// Columns, headers and row height are present from opening, before any arrow is added.
TEST_F(ArrowListWindow, OpeningSetsColumnsHeadersAndRowHeight) {
  EXPECT_EQ(List().ColumnCount(), 3);
  EXPECT_EQ(List().HeaderAt(0), U("Pfeil Nr."));
  EXPECT_EQ(List().HeaderAt(1), U("Winkel (°)"));
  EXPECT_EQ(List().HeaderAt(2), U("Länge in Blöcken"));
  EXPECT_EQ(List().DefaultRowHeight(), 30);
}

TEST_F(ArrowListWindow, TextAndRowsOfThreeArrows) {
  AddThreeArrows();
  W().BerechnungInTextarea1();
  W().UpdateListboxWithArrows();

  // The forces are counted in blocks with y positive upward: (0, 1), (-2, 0) and (0, -3) sum to
  // (-2, -2), so R is √8. The angle lines carry the digits that the passed constant gives, such as
  // -135.00000015426.
  EXPECT_EQ(W().TextArea1().Text(),
            U("Kräfte aufteilen und summieren:\n"
              "    • F0:\tFx = \t0\tFy = \t1\n"
              "    • F1:\tFx = \t-2\tFy = \t0\n"
              "    • F2:\tFx = \t0\tFy = \t-3\n"
              "\t______________________________________\n"
              "\tΣFx = \t-2\tΣFy = \t-2\n"
              "\n"
              "Betrag der resultierenden Kraft R (In Blöcken):\n"
              "    • R = √(ΣFx² + ΣFy²) = √(-2² + -2²) = 2.8284271247461903\n"
              "\n"
              "Winkel mit ArcTan2 (immer von 0° aus):\n"
              "    • atan2(ΣFy, ΣFx) = atan2(-2, -2) = -135.00000015426°\n"
              "\n"
              "Winkel mit ArcTan:\n"
              "    • atan(ΣFy/ΣFx) = atan(-2 / -2) = 45.000000051419995°\n"
              "\n"));

  const char* expected[3][3] = {
      {"0", "90.00°", "1.00"}, {"1", "180.00°", "2.00"}, {"2", "270.00°", "3.00"}};
  ASSERT_EQ(List().RowCount(), 3);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(List().CellTextAt(row, column), U(expected[row][column]))
          << "row " << row << " column " << column;

  // Each rebuild starts from an empty list.
  W().arrows->Remove(2);
  W().UpdateListboxWithArrows();
  ASSERT_EQ(List().RowCount(), 2);
  EXPECT_EQ(List().CellTextAt(1, 0), QStringLiteral("1"));
  // With no arrow collection at all, the rebuild gives an empty list.
  W().arrows.reset();
  W().UpdateListboxWithArrows();
  EXPECT_EQ(List().RowCount(), 0);
}

// ---- Cell painting

struct Step {
  const char* op;
  std::vector<double> args;
  Color color;
};

const Color kStripe = RGB(234, 242, 248);
const Color kWhite = RGB(255, 255, 255);
// The same colour that the DarkerColor case yields for RGB(245, 248, 255) at factor 0.2.
const Color kLine = RGB(196, 198, 204);
const Color kOrange = RGB(235, 119, 17);
const Color kBox = RGB(255, 255, 204);
// The same colour that Darker gives for kBox at factor 0.4.
const Color kBoxBorder = RGB(153, 153, 122);

// Even rows get the stripe and two lines, at y 0 and at y 29 (the height minus one). Odd rows get
// white only.
const std::vector<Step> kEvenRow = {{"FillRectangle", {0, 0, 100, 30}, kStripe},
                                    {"DrawLine", {0, 0, 100, 0}, kLine},
                                    {"DrawLine", {0, 29, 100, 29}, kLine}};
const std::vector<Step> kOddRow = {{"FillRectangle", {0, 0, 100, 30}, kWhite}};
const Step kSelection = {"FillRectangle", {0, 0, 100, 30}, kOrange};
// The box is inset by 2 on each side, so a 100 × 30 cell gives 96 × 26, with corners of radius 10.
const std::vector<Step> kBoxSteps = {{"FillRoundRectangle", {2, 2, 96, 26, 10, 10}, kBox},
                                     {"DrawRoundRectangle", {2, 2, 96, 26, 10, 10}, kBoxBorder}};

std::vector<Step> Join(std::vector<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The size is asserted first, so the indexed loop never reads past the recorded calls.
void ExpectSteps(const RecordingGraphics& g, const std::vector<Step>& expected) {
  ASSERT_EQ(g.calls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.calls[i].op, QString::fromLatin1(expected[i].op));
    EXPECT_EQ(g.calls[i].args, expected[i].args);
    EXPECT_EQ(g.calls[i].color, expected[i].color);
  }
}

TEST_F(ArrowListWindow, CellBackgroundPaintsInOrder) {
  AddThreeArrows();
  W().UpdateListboxWithArrows();
  List().SetSelectedRowIndex(2);
  ASSERT_EQ(List().SelectedRowIndex(), 2);

  struct Case {
    int row;
    int column;
    std::vector<Step> steps;
  };
  // The order is background, then the selection orange, then the box. Rows past the end still
  // alternate by parity. Column 0 and columns past the last one never get a box.
  const Case cases[] = {
      {0, 0, kEvenRow},
      {0, 1, Join({kEvenRow, kBoxSteps})},
      {1, 2, Join({kOddRow, kBoxSteps})},
      {1, 0, kOddRow},
      // Selected: orange over stripe and lines, the box on top of the orange.
      {2, 0, Join({kEvenRow, {kSelection}})},
      {2, 1, Join({kEvenRow, {kSelection}, kBoxSteps})},
      // Beyond the rows: no box.
      {3, 1, kOddRow},
      {4, 2, kEvenRow},
      // Beyond the columns: steps 1 to 3 only.
      {0, 3, kEvenRow},
      {2, 3, Join({kEvenRow, {kSelection}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
    // The recording size is the cell size that the expected rectangles use.
    RecordingGraphics g(100, 30);
    EXPECT_TRUE(W().ListBox1_PaintCellBackground(List(), g, c.row, c.column));
    ExpectSteps(g, c.steps);
  }
}

TEST_F(ArrowListWindow, CellText) {
  AddThreeArrows();
  W().UpdateListboxWithArrows();

  // Columns 1 and 2: black, ending 5 pixels from the right edge; the bold setting is left alone.
  // With the recording metrics a character is 6 wide and a text 16 high: y = 8 + 15 - 2.
  for (int column : {1, 2}) {
    SCOPED_TRACE(column);
    RecordingGraphics g(100, 30);
    g.DrawingColor = RGB(1, 2, 3);
    EXPECT_TRUE(W().ListBox1_PaintCellText(List(), g, 1, column, 4, 21));
    const QString text = List().CellTextAt(1, column);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].op, QStringLiteral("DrawText"));
    EXPECT_EQ(g.calls[0].text, text);
    // For row 1, column 1, "180.00°" is 7 characters, so x = 100 - 42 - 5 = 53; y is the value
    // passed in.
    EXPECT_EQ(g.calls[0].args,
              (std::vector<double>{100 - 6.0 * static_cast<double>(text.size()) - 5, 21, 0, 0}));
    EXPECT_EQ(g.calls[0].color, RGB(0, 0, 0));
    EXPECT_FALSE(g.calls[0].bold);
  }

  // Column 0: the id in bold at x 5, in the colour of an absent row tag made darker.
  RecordingGraphics id(100, 30);
  EXPECT_TRUE(W().ListBox1_PaintCellText(List(), id, 2, 0, 4, 21));
  ASSERT_EQ(id.calls.size(), 1u);
  EXPECT_EQ(id.calls[0].text, QStringLiteral("2"));
  EXPECT_EQ(id.calls[0].args, (std::vector<double>{5, 21, 0, 0}));
  EXPECT_EQ(id.calls[0].color, RGB(0, 0, 0));
  EXPECT_TRUE(id.calls[0].bold);

  // Any other column is left to the list box.
  RecordingGraphics other(100, 30);
  EXPECT_FALSE(W().ListBox1_PaintCellText(List(), other, 0, 3, 4, 21));
  EXPECT_TRUE(other.calls.empty());
}

TEST_F(ArrowListWindow, PressInTheHeaderIsTaken) {
  const int header = List().HeaderHeight();
  ASSERT_GT(header, 0);
  // Presses from y 0 to one above the header height are taken; any lower press goes to the list
  // box.
  EXPECT_TRUE(W().ListBox1_MouseDown(List(), 10, 0));
  EXPECT_TRUE(W().ListBox1_MouseDown(List(), 10, header - 1));
  EXPECT_FALSE(W().ListBox1_MouseDown(List(), 10, header));
  EXPECT_FALSE(W().ListBox1_MouseDown(List(), 10, header + 40));
}

TEST_F(ArrowListWindow, SelectionMarksTheArrowAndRepaintsLater) {
  AddThreeArrows();
  W().UpdateListboxWithArrows();
  // Paints queued by the rebuild are drained first, so the counter starts from a quiet canvas.
  QCoreApplication::processEvents();
  PaintCounter counter(W().Canvas1());

  List().SetSelectedRowIndex(2);
  // The selected arrow id changes at once; only the canvas repaint waits for the event loop.
  EXPECT_EQ(W().SelectedArrowID, 2);
  EXPECT_EQ(counter.count, 0);  // deferred, not painted on the spot
  QCoreApplication::processEvents();
  EXPECT_GE(counter.count, 1);

  List().SetSelectedRowIndex(0);
  EXPECT_EQ(W().SelectedArrowID, 0);

  // Rebuilding drops the selection, and the list box reports it.
  W().UpdateListboxWithArrows();
  EXPECT_EQ(List().SelectedRowIndex(), -1);
  EXPECT_EQ(W().SelectedArrowID, -1);
  // The counter's filter is taken off before the counter leaves scope.
  W().Canvas1().removeEventFilter(&counter);
}

// A large collection builds the text and the list without failure.
TEST_F(ArrowListWindow, HundredThousandArrows) {
  constexpr int kCount = 100000;
  // The arrows are laid end to end along x, each one block long, so ΣFx is 100000 and ΣFy is 0.
  for (int i = 0; i < kCount; ++i) AddArrow(i * 40.0, 0, (i + 1) * 40.0, 0);
  W().BerechnungInTextarea1();
  W().UpdateListboxWithArrows();
  QCoreApplication::processEvents();

  const QString text = W().TextArea1().Text();
  EXPECT_TRUE(text.contains(U("    • F99999:\tFx = \t1\tFy = \t0\n")));
  EXPECT_TRUE(
      text.endsWith(U("\tΣFx = \t100000\tΣFy = \t0\n"
                      "\n"
                      "Betrag der resultierenden Kraft R (In Blöcken):\n"
                      "    • R = √(ΣFx² + ΣFy²) = √(100000² + 0²) = 100000\n"
                      "\n"
                      "Winkel mit ArcTan2 (immer von 0° aus):\n"
                      "    • atan2(ΣFy, ΣFx) = atan2(0, 100000) = 0°\n"
                      "\n"
                      "Winkel mit ArcTan:\n"
                      "    • atan(ΣFy/ΣFx) = atan(0 / 100000) = 0°\n"
                      "\n")));
  EXPECT_EQ(W().Alpha, 0.0);
  ASSERT_EQ(List().RowCount(), kCount);
  // Row ids run from 0 to the count minus one.
  EXPECT_EQ(List().CellTextAt(kCount - 1, 0), QStringLiteral("99999"));
  EXPECT_EQ(List().CellTextAt(kCount - 1, 1), U("0.00°"));
  EXPECT_EQ(List().CellTextAt(kCount - 1, 2), QStringLiteral("1.00"));
}

}  // namespace
