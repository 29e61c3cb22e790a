/*
 * Tests the canvas paint pass by recording every drawing call with its state through
 * `RecordingGraphics` and checking the order and arguments of those calls. A pass runs from the
 * background fill, through the grid in canvas pixels, the hint text and the translation by the pan
 * offset, to one dot, shaft and head per arrow. It then draws the axes through the chain origin, a
 * resultant when there are two or more arrows, and finally the drag preview. Tests locate the hint
 * and the axes first and index the other calls from them, so each expectation depends on that
 * order. The pixel tests render the real widget and check where grid lines and arrows land.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QTransform>
#include <cstdlib>
#include <vector>

#include "platform/canvas.h"
#include "platform/dispatch.h"
#include "support/recording_graphics.h"
#include "support/window_fixture.h"

namespace {

using platform::Color;
using platform::RGB;
using Call = RecordingGraphics::Call;

// These are the colours the recorded calls are compared against.
const Color kWhite = RGB(255, 255, 255);
const Color kGridBlue = RGB(173, 216, 230);
const Color kGrey = RGB(128, 128, 128);
const Color kBlack = RGB(0, 0, 0);
const Color kOrange = RGB(235, 119, 17);
const Color kResultantBlue = RGB(0, 78, 224);

// The hint is matched by its exact text, so any change to this string breaks `HintIndex`.
const QString kHint = QStringLiteral(
    "\n Linksklick: Ziehen um Pfeil zu erstellen\n Rechtsklick: Ziehen zum verschieben");

// Builds a vector from a braced list so it can be compared with `Call::args`.
std::vector<double> Args(std::initializer_list<double> a) { return a; }

class CanvasPaintTest : public WindowTest {
 protected:
  // The tests below assume a canvas of 880 × 404 pixels.
  int CW() { return W().Canvas1().Width(); }
  int CH() { return W().Canvas1().Height(); }

  // Paints once into the recorder, through the same handler the canvas uses.
  void Paint(RecordingGraphics& g) { W().Canvas1_Paint(W().Canvas1(), g, {}); }

  // Index of the hint text, which the translation to world coordinates follows at once.
  static int HintIndex(const RecordingGraphics& g) {
    // Returns the first DrawText call carrying the hint, or -1 when there is none.
    for (int i = 0; i < static_cast<int>(g.calls.size()); ++i)
      if (g.calls[i].op == "DrawText" && g.calls[i].text == kHint) return i;
    return -1;
  }
  // Index of the horizontal axis; the vertical one follows it.
  static int AxesIndex(const RecordingGraphics& g) {
    for (int i = 0; i < static_cast<int>(g.calls.size()); ++i)
      if (g.calls[i].op == "DrawLine" && g.calls[i].args[0] == -20000) return i;
    return -1;
  }
  static std::vector<Call> GridLines(const RecordingGraphics& g) {
    std::vector<Call> out;
    // Grid lines are told apart from axes and shafts only by their colour.
    for (const Call& c : g.Calls("DrawLine"))
      if (c.color == kGridBlue) out.push_back(c);
    return out;
  }
};

// ---- The pass as a whole

struct PassCase {
  const char* name;
  double offsetX, offsetY;
  enum { kNoCollection, kEmpty, kOneArrow } arrows;
};

TEST_F(CanvasPaintTest, PhasesWithoutAResultantOrADrag) {
  const PassCase cases[] = {
      {"start-up view", 0.5, 0.5, PassCase::kEmpty},
      {"no collection yet", 0.5, 0.5, PassCase::kNoCollection},
      {"panned, one arrow", 300.5, -123.5, PassCase::kOneArrow},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    W().OffsetX = c.offsetX;
    W().OffsetY = c.offsetY;
    W().arrows = std::make_shared<ArrowCollection>();
    W().arrowID = 0;
    // The collection is created first and then dropped, so this case paints with a null
    // collection.
    if (c.arrows == PassCase::kNoCollection) W().arrows.reset();
    if (c.arrows == PassCase::kOneArrow) AddArrow(40, 80, 120, 80);
    // Painting must not raise, so the count of unhandled exceptions must stay the same.
    const int failures = platform::UnhandledExceptionCount();

    RecordingGraphics g(CW(), CH());
    Paint(g);
    EXPECT_EQ(platform::UnhandledExceptionCount(), failures);

    // Background first, with the drawing settings of the whole pass.
    ASSERT_FALSE(g.calls.empty());
    const Call& bg = g.calls.front();
    EXPECT_EQ(bg.op, "FillRectangle");
    // The background covers the whole canvas at its origin, before any translation.
    EXPECT_EQ(bg.args, Args({0, 0, 880, 404}));
    EXPECT_EQ(bg.color, kWhite);
    EXPECT_TRUE(bg.antiAliased);
    EXPECT_EQ(bg.antiAliasMode, 2);
    EXPECT_EQ(bg.lineCap, 2);

    // The hint in canvas pixels, then the translation.
    const int hint = HintIndex(g);
    // The hint comes after the background, so its index is at least 1.
    ASSERT_GE(hint, 1);
    const Call& h = g.calls[hint];
    EXPECT_EQ(h.args, Args({10, 10, 0, 0}));
    EXPECT_EQ(h.color, kGrey);
    EXPECT_EQ(h.fontSize, 13);
    EXPECT_FALSE(h.bold);
    EXPECT_TRUE(h.transform.isIdentity()) << "the hint stays at the top left";
    // The translation comes right after the hint, so every call from here on is in world
    // coordinates.
    const Call& tr = g.calls[hint + 1];
    EXPECT_EQ(tr.op, "Translate");
    EXPECT_EQ(tr.args, Args({c.offsetX, c.offsetY}));
    // The grid lines are drawn before the translation, so they carry no transform.
    for (const Call& line : GridLines(g)) EXPECT_TRUE(line.transform.isIdentity());

    // The axes through the chain origin close the pass: no resultant, no preview.
    const double ox = c.arrows == PassCase::kOneArrow ? 40 : 0;
    const double oy = c.arrows == PassCase::kOneArrow ? 80 : 0;
    const int axes = AxesIndex(g);
    // The axes must be the last two calls, since this setup has no resultant and no preview.
    ASSERT_EQ(axes + 2, static_cast<int>(g.calls.size()));
    EXPECT_EQ(g.calls[axes].args, Args({-20000, oy, 880 + 20000, oy}));
    EXPECT_EQ(g.calls[axes + 1].args, Args({ox, -20000, ox, 404 + 20000}));
    for (const Call& axis : {g.calls[axes], g.calls[axes + 1]}) {
      EXPECT_EQ(axis.color, kGrey);
      EXPECT_EQ(axis.penSize, 1);
      EXPECT_EQ(axis.transform, QTransform::fromTranslate(c.offsetX, c.offsetY));
    }
    // The calls between the translation and the axes belong to the arrows.
    const int arrowCalls = axes - (hint + 2);
    EXPECT_EQ(arrowCalls, c.arrows == PassCase::kOneArrow ? 3 : 0)
        << "a dot, a shaft and a head per arrow";
  }
}

TEST_F(CanvasPaintTest, GridFollowsThePanOffset) {
  const struct {
    double offsetX, offsetY;
    int firstX, lastX, firstY, lastY;
  } cases[] = {
      {0.5, 0.5, 0, 880, 0, 400},  // the line at x = W is drawn too
      {-50.5, -50.5, -10, 870, -10, 390}, {50.5, 50.5, 10, 850, 10, 370},
      {-0.75, 79.9, 0, 880, 39, 399},     {1e7 + 0.5, -1e7 - 15.5, 0, 880, -15, 385},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offsetX << ", " << c.offsetY);
    W().OffsetX = c.offsetX;
    W().OffsetY = c.offsetY;
    RecordingGraphics g(CW(), CH());
    Paint(g);

    std::vector<std::vector<double>> expected;
    // The vertical lines span the full height and the horizontal lines the full width.
    for (int x = c.firstX; x <= c.lastX; x += 40)
      expected.push_back({double(x), 0, double(x), 404});
    for (int y = c.firstY; y <= c.lastY; y += 40)
      expected.push_back({0, double(y), 880, double(y)});
    std::vector<std::vector<double>> drawn;
    for (const Call& line : GridLines(g)) drawn.push_back(line.args);
    EXPECT_EQ(drawn, expected);
  }
}

TEST_F(CanvasPaintTest, ArrowsDotsAndSelection) {
  AddArrow(40, 40, 120, 40);
  AddArrow(120, 40, 120, -40);
  AddArrow(120, -40, 200, 0);
  // Each selection case runs a pass: -1 selects no arrow, and 1 selects the middle arrow.
  for (const std::int64_t selected : {std::int64_t{-1}, std::int64_t{1}}) {
    SCOPED_TRACE(selected);
    W().SelectedArrowID = selected;
    RecordingGraphics g(CW(), CH());
    Paint(g);

    // The first arrow call follows the hint and the translation.
    const int first = HintIndex(g) + 2;
    ASSERT_EQ(AxesIndex(g) - first, 9) << "a dot, a shaft and a head per arrow";
    for (std::int64_t id = 0; id < 3; ++id) {
      SCOPED_TRACE(id);
      const ArrowRecord& r = W().arrows->Value(id);
      const Color color = id == selected ? kOrange : kBlack;
      const double pen = id == selected ? 3 : 2;
      const Call& dot = g.calls[first + 3 * id];
      const Call& shaft = g.calls[first + 3 * id + 1];
      const Call& head = g.calls[first + 3 * id + 2];
      EXPECT_EQ(dot.op, "FillOval");
      // The dot is a 5 × 5 oval centred on the arrow's start.
      EXPECT_EQ(dot.args, Args({r.startX - 2.5, r.startY - 2.5, 5, 5}));
      EXPECT_EQ(shaft.op, "DrawLine");
      // The shaft starts half a pen before the start point, so a pen of 3 shifts it by 1.5.
      EXPECT_EQ(shaft.args[0], r.startX - pen / 2) << "the shaft takes the arrow's pen size";
      EXPECT_EQ(head.op, "FillPath");
      ASSERT_EQ(head.path.size(), 4u);
      EXPECT_EQ(head.path[0], QPointF(r.endX, r.endY));
      // The head is a four-point path from the tip, and its first edge is 17 long.
      EXPECT_NEAR(QLineF(head.path[0], head.path[1]).length(), 17, 1e-9);
      for (const Call* c : {&dot, &shaft, &head}) {
        EXPECT_EQ(c->color, color);
        EXPECT_EQ(c->penSize, pen);
        // This is the fixture's initial offset of 0.5 applied as the world translation.
        EXPECT_EQ(c->transform, QTransform::fromTranslate(0.5, 0.5));
      }
    }

    // The axes cross at arrow 0's start; the resultant gets that and the newest arrow's tip.
    const int axes = AxesIndex(g);
    // The axes cross at arrow 0's start, (40, 40), and reach 20000 pixels past each side: 880 +
    // 20000 = 20880.
    EXPECT_EQ(g.calls[axes].args, Args({-20000, 40, 20880, 40}));
    EXPECT_EQ(g.calls[axes + 1].args, Args({40, -20000, 40, 20404}));
    ASSERT_GT(static_cast<int>(g.calls.size()), axes + 2) << "two or more arrows: a resultant";
    int resultantHeads = 0;
    for (std::size_t i = static_cast<std::size_t>(axes) + 2; i < g.calls.size(); ++i) {
      const Call& c = g.calls[i];
      if (c.op == "FillPath" && c.color == kResultantBlue) {
        ++resultantHeads;
        // The resultant ends at the newest arrow's tip, (200, 0).
        EXPECT_EQ(c.path[0], QPointF(200, 0));
      }
    }
    EXPECT_EQ(resultantHeads, 1);
  }
}

TEST_F(CanvasPaintTest, ChainOriginWithoutArrowZeroIsTheWorldOrigin) {
  // The arrows are stored under ids 1 and 2, so there is no arrow 0.
  W().arrowID = 1;
  AddArrow(40, 40, 120, 40);
  AddArrow(120, 40, 160, 120);
  RecordingGraphics g(CW(), CH());
  Paint(g);
  const int axes = AxesIndex(g);
  EXPECT_EQ(g.calls[axes].args, Args({-20000, 0, 20880, 0}));
  EXPECT_EQ(g.calls[axes + 1].args, Args({0, -20000, 0, 20404}));
  std::vector<QPointF> resultantTips;
  for (const Call& c : g.Calls("FillPath"))
    if (c.color == kResultantBlue) resultantTips.push_back(c.path[0]);
  EXPECT_EQ(resultantTips, std::vector<QPointF>{QPointF(160, 120)}) << "the last tip still counts";
}

TEST_F(CanvasPaintTest, DragPreviewIsDrawnLastOnTopOfEverything) {
  AddArrow(0, 0, 80, 0);
  AddArrow(80, 0, 80, 80);
  W().SelectedArrowID = 1;  // leaves orange and pen 3 behind the arrow loop
  W().OffsetX = 20.5;
  W().OffsetY = 60.5;
  W().isDrawing = true;
  W().arrowStartX = 40;
  W().arrowStartY = 80;
  W().arrowEndX = 160;
  W().arrowEndY = 0;
  RecordingGraphics g(CW(), CH());
  Paint(g);

  ASSERT_GE(g.calls.size(), 5u);
  const std::size_t n = g.calls.size();
  // The preview is the last five calls: the box, the two counts, the shaft and the head.
  const Call& box = g.calls[n - 5];
  const Call& countX = g.calls[n - 4];
  const Call& countY = g.calls[n - 3];
  const Call& shaft = g.calls[n - 2];
  const Call& head = g.calls[n - 1];
  EXPECT_EQ(box.op, "DrawRectangle");
  // The box runs from the start (40, 80) to the end (160, 0), giving x 40, y 0, width 120 and
  // height 80.
  EXPECT_EQ(box.args, Args({40, 0, 120, 80}));
  EXPECT_EQ(box.lineDash, std::vector<double>({6, 3}));
  EXPECT_EQ(box.color, kGrey);
  // The counts are 120 / 40 = 3 and 80 / 40 = 2.
  EXPECT_EQ(countX.text, "3");
  EXPECT_EQ(countY.text, "2");
  EXPECT_EQ(shaft.op, "DrawLine");
  // The shaft is shifted by half of its 1.5 pen, even though the selected arrow left pen 3 behind.
  EXPECT_EQ(shaft.args[0], 40 - 0.75);
  EXPECT_EQ(shaft.args[1], 80 - 0.75);
  EXPECT_EQ(shaft.color, kBlack);
  EXPECT_EQ(shaft.penSize, 1.5);
  EXPECT_TRUE(shaft.lineDash.empty());
  EXPECT_EQ(head.op, "FillPath");
  EXPECT_EQ(head.path[0], QPointF(160, 0));
  EXPECT_EQ(head.color, kBlack);
  for (std::size_t i = n - 5; i < n; ++i)
    EXPECT_EQ(g.calls[i].transform, QTransform::fromTranslate(20.5, 60.5));
  EXPECT_EQ(g.Calls("DrawRectangle").size(), 1u);

  W().isDrawing = false;
  RecordingGraphics idle(CW(), CH());
  Paint(idle);
  EXPECT_TRUE(idle.Calls("DrawRectangle").empty());
  // Without a drag, exactly the five preview calls are missing and everything before them is
  // unchanged.
  EXPECT_EQ(idle.calls.size(), n - 5);
}

// ---- Pixels of the real canvas

class CanvasPixelTest : public CanvasPaintTest {
 protected:
  // Renders the real widget and converts it to RGB32 so each pixel can be read as a QRgb.
  QImage Grab() { return W().Canvas1().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // A grid line lies on whole pixels' edges, so anti-aliasing tints the pixels beside it; the
  // faint watermark below only darkens, so a tint shows as blue well above red.
  static bool Tinted(QRgb p) { return qBlue(p) - qRed(p) >= 15; }
  // Neutral means blue and red differ by at most 4, as in the background between grid lines.
  static bool Neutral(QRgb p) { return std::abs(qBlue(p) - qRed(p)) <= 4; }
};

TEST_F(CanvasPixelTest, GridLinesAndAStoredArrowShowWhereTheyBelong) {
  // With the 0.5 offset this arrow lies on world row 200 from x 80 to x 320.
  AddArrow(80, 200, 320, 200);
  const QImage img = Grab();
  ASSERT_EQ(img.size(), QSize(880, 404));
  // The vertical lines at x 40 and 280 tint both neighbouring pixel columns.
  for (int x : {39, 40, 279, 280}) EXPECT_TRUE(Tinted(img.pixel(x, 300))) << x;
  for (int x : {20, 60, 300}) EXPECT_TRUE(Neutral(img.pixel(x, 300))) << x;
  for (int y : {279, 280}) EXPECT_TRUE(Tinted(img.pixel(620, y))) << y;

  // The shaft, pen 2 shifted up by a pixel, covers the row above the world line entirely.
  for (int x : {100, 150, 250}) {
    const QRgb p = img.pixel(x, 199);
    // A dark pixel has channels that sum to less than 120.
    EXPECT_LT(qRed(p) + qGreen(p) + qBlue(p), 3 * 40) << x;
  }
  const QRgb below = img.pixel(150, 230);
  // A point 30 pixels below the shaft stays light.
  EXPECT_GT(qRed(below), 150) << "nothing dark away from the arrow";
}

TEST_F(CanvasPixelTest, FarPannedViewPaintsTheGridAndNeverFails) {
  AddArrow(0, 0, 80, 0);
  AddArrow(80, 0, 80, 80);
  // A drag preview is active, so the far offsets also go through the preview drawing.
  W().isDrawing = true;
  W().arrowStartX = 80;
  W().arrowStartY = 80;
  W().arrowEndX = 200;
  W().arrowEndY = 40;
  for (const double offset : {1e7 + 0.5, -1e7 - 15.5}) {
    SCOPED_TRACE(offset);
    W().OffsetX = offset;
    W().OffsetY = offset;
    // Grabbing the widget paints it, so this count guards that paint pass.
    const int failures = platform::UnhandledExceptionCount();
    const QImage img = Grab();
    EXPECT_EQ(platform::UnhandledExceptionCount(), failures);
    const int line = offset > 0 ? 40 : 25;  // whole part mod 40: 0 or -15
    // For 1e7 + 0.5 the line at 0 lies on the edge, so the next line, at 40, is checked. For the
    // negative offset the line at -15 falls off the canvas, so the next line, at 25, is checked.
    for (int x : {line - 1, line}) EXPECT_TRUE(Tinted(img.pixel(x, 300))) << x;
    // Halfway between two lines the pixel must be free of grid tint.
    EXPECT_TRUE(Neutral(img.pixel(line + 20, 300)));
    EXPECT_TRUE(Tinted(img.pixel(620, line)));
  }
}

}  // namespace
