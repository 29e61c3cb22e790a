/*
 * Tests the splitter bar Vurn_Splitter and its MovableControl adapter. The tests run a table of
 * drag steps in both orientations on a bare host widget, then check how controls register on each
 * side, and then the bar's defaults, cursor and painting. Last, the bar is dragged on the main
 * window with real mouse events. The table and registration tests call the bar's Event_MouseDown
 * and Event_MouseDrag directly and read sizes back through the Control interface. The main-window
 * tests send press, move and release through QTest, so the window's edge locks take part.
 * PaintCounter counts the repaints of the fixture's window W().
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/container_control.h"
#include "platform/control.h"
#include "platform/exceptions.h"
#include "platform/list_box.h"
#include "platform/text_area.h"
#include "splitter/movable_control.h"
#include "splitter/vurn_splitter.h"
#include "support/events.h"
#include "support/paint_counter.h"
#include "support/recording_graphics.h"
#include "support/window_fixture.h"

namespace {

using platform::Color;
using platform::RGB;
using Cursor = platform::ContainerControl::Cursor;

// ---- Drag steps on a bar of its own, with the main window (the fixture's) taking the window
// repaints. Along the drag axis: the before control at 0, the bar (12 thick) right after it, the
// after control right after the bar; across it everything is 300 long (a square bar is 12 x 12).

enum class Orientation { Horizontal, Vertical };

// One row of a drag: the pointer offset, whether the bar takes it, and the geometry along the axis
// afterwards. A refused step expects the same values as the row before it.
struct DragStep {
  int d;  // pointer movement since the last applied step
  bool applied;
  int beforeSize, afterPos, afterSize, barPos;  // along the drag axis, after the step
};

// Each registration passes a minimum of 0, so both sides keep the bar's default minimum of 100. A
// count of 0 leaves that side unregistered, and 2 registers the same control twice.
struct DragCase {
  std::string name;
  int beforeSize, afterSize;
  int beforeRegistrations = 1, afterRegistrations = 1;
  bool square = false;
  std::vector<DragStep> steps;
};

// Lets gtest name a case in test output instead of dumping its bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class SplitterDragTest : public WindowTest,
                         public ::testing::WithParamInterface<std::tuple<DragCase, Orientation>> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const auto& [c, orientation] = GetParam();
    // Vertical means a tall bar dragged left and right, so the drag axis is x. Horizontal drags
    // along y.
    vertical_ = orientation == Orientation::Vertical;
    host_.resize(700, 700);
    before_ = new platform::Canvas(&host_);
    after_ = new platform::ContainerControl(&host_);
    bar_ = new Vurn_Splitter(&host_);
    Place(*before_, 0, c.beforeSize, 300);
    Place(*bar_, c.beforeSize, 12, c.square ? 12 : 300);
    Place(*after_, c.beforeSize + 12, c.afterSize, 300);
    // Registering a control more than once makes each applied step change it that many times, as
    // ControlRegisteredTwiceChangesTwice expects.
    for (int i = 0; i < c.beforeRegistrations; ++i) bar_->AddControlBefore(before_, 0);
    for (int i = 0; i < c.afterRegistrations; ++i) bar_->AddControlAfter(after_, 0);
    // Counts the reports and checks that the bar passes itself as the sender.
    bar_->SplitterMoved = [this](Vurn_Splitter& sender) {
      EXPECT_EQ(&sender, bar_);
      ++moved_;
    };
    host_.show();
    // Lets the show and its pending events finish before the test presses the bar and starts
    // counting repaints.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    QCoreApplication::processEvents();
  }

  // Places c at pos with size along the drag axis and length across it.
  void Place(platform::Control& c, int pos, int size, int across) const {
    if (vertical_)
      c.SetBounds(pos, 0, size, across);
    else
      c.SetBounds(0, pos, across, size);
  }
  // These four helpers read along and across the drag axis, so one table serves both orientations:
  // vertical reads x and width, horizontal reads y and height.
  int Pos(const platform::Control& c) const { return vertical_ ? c.Left() : c.Top(); }
  int Size(const platform::Control& c) const { return vertical_ ? c.Width() : c.Height(); }
  int CrossPos(const platform::Control& c) const { return vertical_ ? c.Top() : c.Left(); }
  int CrossSize(const platform::Control& c) const { return vertical_ ? c.Height() : c.Width(); }
  // A point in the bar's own coordinates, d along the axis from the press point.
  QPoint Pointer(int d) const { return vertical_ ? QPoint(6 + d, 6) : QPoint(6, 6 + d); }

  bool vertical_ = false;
  QWidget host_;
  // Owned by host_ as Qt children; these pointers only refer to them.
  platform::Canvas* before_ = nullptr;
  platform::ContainerControl* after_ = nullptr;
  Vurn_Splitter* bar_ = nullptr;
  int moved_ = 0;
};

// Each step drags from the fixed press point by d in the bar's own coordinates. Because an applied
// step moves the bar, d is the movement since the last applied step. In
// BeforeAtItsMinimumRefusesToShrink, d = −1 would leave the canvas at 99, below 100, so nothing
// changes. d = +1 then gives 101, with the after control at 101 + 12 = 113 and 200 − 1 = 199 long.
TEST_P(SplitterDragTest, StepsMoveResizeRepaintAndReportAsTheTableSays) {
  const DragCase& c = std::get<0>(GetParam());
  const QPoint press = Pointer(0);
  ASSERT_TRUE(bar_->Event_MouseDown(press.x(), press.y()));
  PaintCounter windowPaints(W());
  PaintCounter barPaints(*bar_);
  int expectedMoved = 0;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const DragStep& s = c.steps[i];
    SCOPED_TRACE("step " + std::to_string(i) + ", d = " + std::to_string(s.d));
    windowPaints.count = 0;
    barPaints.count = 0;
    const QPoint p = Pointer(s.d);
    bar_->Event_MouseDrag(p.x(), p.y());
    // One immediate window repaint per registration on an applied step, none on a refused one.
    // With 2 and 2 registrations that is 4.
    const int expectedWindowPaints = s.applied ? c.beforeRegistrations + c.afterRegistrations : 0;
    EXPECT_EQ(windowPaints.count, expectedWindowPaints) << "immediate window repaints";
    if (s.applied) ++expectedMoved;
    EXPECT_EQ(moved_, expectedMoved) << "SplitterMoved";

    EXPECT_EQ(Size(*before_), s.beforeSize);
    EXPECT_EQ(Pos(*after_), s.afterPos);
    EXPECT_EQ(Size(*after_), s.afterSize);
    EXPECT_EQ(Pos(*bar_), s.barPos);
    // What no step may change: the before control stays at 0, the bar stays 12 thick, and nothing
    // moves across the axis.
    EXPECT_EQ(Pos(*before_), 0);
    EXPECT_EQ(Size(*bar_), 12);
    EXPECT_EQ(CrossSize(*before_), 300) << "nothing changes across the drag axis";
    EXPECT_EQ(CrossSize(*after_), 300);
    EXPECT_EQ(CrossPos(*after_), 0);
    EXPECT_EQ(CrossPos(*bar_), 0);

    // The bar's own repaint is a later one: it arrives once posted events are handled.
    ProcessPendingEvents();
    if (s.applied)
      EXPECT_GE(barPaints.count, 1) << "the bar asks for its repaint";
    else
      EXPECT_EQ(barPaints.count, 0) << "a refused step repaints nothing";
  }
}

// Steps: d, applied, then before size, after position, after size and bar position along the axis.
// clang-format off
const std::vector<DragCase> kDragCases = {
    // name                                          before after regs    square
    {"BeforeAtItsMinimumRefusesToShrink",             100,  200,  1, 1,  false,
     {{ -1, false, 100, 112, 200, 100},
      { +1, true,  101, 113, 199, 101}}},
    {"BeforeJustAboveItsMinimumPassesDownToIt",       101,  200,  1, 1,  false,
     {{ -1, true,  100, 112, 201, 100},
      { -1, false, 100, 112, 201, 100}}},
    {"OneStepCarriesBelowTheMinimumThenOnlyTheOtherWayPasses",
                                                      110,  200,  1, 1,  false,
     {{-40, true,   70,  82, 240,  70},
      { -1, false,  70,  82, 240,  70},
      { +5, true,   75,  87, 235,  75}}},
    {"AfterAtItsMinimumRefusesToShrink",              300,  100,  1, 1,  false,
     {{ +1, false, 300, 312, 100, 300},
      { -1, true,  299, 311, 101, 299}}},
    {"ZeroStepWritesBackAndStillRepaintsAndReports",  100,  100,  1, 1,  false,
     {{  0, true,  100, 112, 100, 100}}},
    {"SquareBarMovesNothingButRepaintsAndReports",    150,  150,  1, 1,  true,
     {{-20, true,  150, 162, 150, 150},
      {+20, true,  150, 162, 150, 150}}},
    {"WithoutRegisteredControlsOnlyTheBarMoves",      150,  150,  0, 0,  false,
     {{-30, true,  150, 162, 150, 120},
      {+50, true,  150, 162, 150, 170}}},
    {"ControlRegisteredTwiceChangesTwice",            200,  200,  2, 2,  false,
     {{+10, true,  220, 232, 180, 210}}},
    // A long step stops where a control reaches zero size, so the bar stays beside its controls:
    // the toolkit reports a size below zero as 0, and the rest of the step would part them.
    {"StepPastZeroSizeStopsAtZero",                   150,  200,  1, 1,  false,
     {{ -400, true,    0,  12, 350,   0},
      {   -1, false,   0,  12, 350,   0},
      {  +30, true,   30,  42, 320,  30},
      {+1000, true,  350, 362,   0, 350},
      {   +1, false, 350, 362,   0, 350}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Splitter, SplitterDragTest,
    ::testing::Combine(::testing::ValuesIn(kDragCases),
                       ::testing::Values(Orientation::Horizontal, Orientation::Vertical)),
    [](const auto& info) {
      // Appends the orientation, so each case runs twice under distinct names, such as
      // StepPastZeroSizeStopsAtZero_Vertical.
      return std::get<0>(info.param).name +
             (std::get<1>(info.param) == Orientation::Vertical ? "_Vertical" : "_Horizontal");
    });

// ---- Registration

class SplitterRegistrationTest : public WindowTest {
 protected:
  // Declared before bar_ so it exists when bar_ is built as its child. It is destroyed after bar_,
  // so the bar has left its parent before the parent deletes its children.
  QWidget host_;
  Vurn_Splitter bar_{&host_};
};

// A minimum of 150 raises MinAfter, a later 120 leaves it, and 0 on the before side keeps the
// default 100. The bar lies across at y 200, so dragging from y 6 to 7 is d = +1. That step would
// shrink the 150-high lower canvas, which is at its minimum, so it is refused.
TEST_F(SplitterRegistrationTest, MinimumIsRaisedNeverLoweredAndGuardsThatSide) {
  platform::Canvas above(&host_);
  platform::Canvas below(&host_);
  above.SetBounds(0, 0, 300, 200);
  bar_.SetBounds(0, 200, 300, 12);
  below.SetBounds(0, 212, 300, 150);

  bar_.AddControlAfter(&below, 150);
  EXPECT_EQ(bar_.MinAfter, 150);
  bar_.AddControlAfter(&below, 120);
  EXPECT_EQ(bar_.MinAfter, 150) << "a smaller minimum leaves the larger one";
  bar_.AddControlBefore(&above, 0);
  EXPECT_EQ(bar_.MinBefore, 100);

  int moved = 0;
  bar_.SplitterMoved = [&](Vurn_Splitter&) { ++moved; };
  bar_.Event_MouseDown(150, 6);
  bar_.Event_MouseDrag(150, 7);
  EXPECT_EQ(moved, 0) << "150 high is at the raised minimum";
  EXPECT_EQ(below.Height(), 150);
  // One pixel above the minimum, the same step passes. below is registered twice, so it moves down
  // 2 to 214 and shrinks to 149, under the minimum. above, registered once, grows to 201.
  below.SetBounds(0, 212, 300, 151);
  bar_.Event_MouseDrag(150, 7);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(below.Top(), 214) << "registered twice, moved twice";
  EXPECT_EQ(below.Height(), 149);
  EXPECT_EQ(above.Height(), 201);
}

TEST_F(SplitterRegistrationTest, AnythingButAControlIsRejectedWithTheMessageAndNotRegistered) {
  QObject plainObject;
  QWidget plainWidget(&host_);
  // nullptr is rejected just like an object that is no control.
  const std::vector<QObject*> rejected = {&plainObject, &plainWidget, nullptr};
  for (QObject* o : rejected) {
    for (bool before : {true, false}) {
      SCOPED_TRACE(before ? "before" : "after");
      try {
        if (before)
          bar_.AddControlBefore(o, 500);
        else
          bar_.AddControlAfter(o, 500);
        // Reached only if the call returned without throwing.
        ADD_FAILURE() << "no exception";
      } catch (const platform::UnsupportedOperationException& e) {
        EXPECT_STREQ(e.what(), "The passed item is not a control or a container");
        EXPECT_EQ(e.ErrorNumber, 0);
      }
    }
  }
  // None of the rejected calls applied its minimum of 500.
  EXPECT_EQ(bar_.MinBefore, 100);
  EXPECT_EQ(bar_.MinAfter, 100);

  // Nothing registered: a step moves only the bar and repaints no window.
  plainWidget.setGeometry(0, 0, 300, 200);
  bar_.SetBounds(0, 200, 300, 12);
  PaintCounter windowPaints(W());
  int moved = 0;
  bar_.SplitterMoved = [&](Vurn_Splitter&) { ++moved; };
  bar_.Event_MouseDown(10, 6);
  // d = −20 along y moves the bar from 200 to 180. No neighbour is resized and no window repaints,
  // yet SplitterMoved still fires.
  bar_.Event_MouseDrag(10, -14);
  EXPECT_EQ(bar_.Top(), 180);
  EXPECT_EQ(plainWidget.geometry(), QRect(0, 0, 300, 200));
  EXPECT_EQ(windowPaints.count, 0);
  EXPECT_EQ(moved, 1);
}

// ---- The bar itself

TEST(SplitterBar, DefaultConstructionGivesTheClassDesign) {
  // Built without a parent or bounds, so these are the values before any SetBounds.
  Vurn_Splitter bar;
  EXPECT_EQ(QRect(bar.Left(), bar.Top(), bar.Width(), bar.Height()), QRect(0, 0, 300, 300));
  EXPECT_TRUE(bar.LockLeft);
  EXPECT_TRUE(bar.LockTop);
  EXPECT_FALSE(bar.LockRight);
  EXPECT_FALSE(bar.LockBottom);
  EXPECT_EQ(bar.BackgroundColor, RGB(255, 255, 255));
  EXPECT_FALSE(bar.HasBackgroundColor);
  EXPECT_EQ(bar.MinBefore, 100);
  EXPECT_EQ(bar.MinAfter, 100);
  EXPECT_TRUE(bar.isEnabled());
  EXPECT_EQ(bar.focusPolicy(), Qt::NoFocus);
}

TEST(SplitterBar, CursorFollowsTheShapeAndExitRestoresTheStandardOne) {
  struct Row {
    int width, height;
    Cursor cursor;
  };
  // A bar taller than wide gets the east-west cursor. A wide bar gets north-south, and so does a
  // square one.
  for (const Row& r : {Row{12, 300, Cursor::ArrowEastWest}, Row{880, 12, Cursor::ArrowNorthSouth},
                       Row{12, 12, Cursor::ArrowNorthSouth}}) {
    SCOPED_TRACE(std::to_string(r.width) + " x " + std::to_string(r.height));
    Vurn_Splitter bar;
    bar.SetBounds(0, 0, r.width, r.height);
    bar.Event_MouseEnter();
    EXPECT_EQ(bar.MouseCursor(), r.cursor);
    EXPECT_EQ(bar.cursor().shape(),
              r.cursor == Cursor::ArrowEastWest ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    bar.Event_MouseExit();
    EXPECT_EQ(bar.MouseCursor(), Cursor::Standard);
    EXPECT_EQ(bar.cursor().shape(), Qt::ArrowCursor);
  }
}

TEST(SplitterBar, PaintsTheTopEdgeAndTheCentredGripInSixLines) {
  const Color light = RGB(224, 224, 224);
  const Color dark = RGB(160, 160, 160);
  struct Row {
    int width, height, x0, y0;  // x0, y0 truncated toward zero, not floored
  };
  // The grip is 30 long and centred. For a 13-wide bar that is (13 − 30) / 2 = −8.5, which must
  // come out as −8.
  for (const Row& r : {Row{880, 12, 425, 3}, Row{13, 13, -8, 3}, Row{12, 300, -9, 147}}) {
    SCOPED_TRACE(std::to_string(r.width) + " x " + std::to_string(r.height));
    Vurn_Splitter bar;
    bar.SetBounds(0, 0, r.width, r.height);
    RecordingGraphics g(r.width, r.height);
    bar.Event_Paint(g, {});
    // Expected order: the two edge lines across the full width at y 2 and then 1, then the grip's
    // lines at y0, y0 + 1, y0 + 3 and y0 + 4, alternating light and dark.
    const double w = r.width, x0 = r.x0, x1 = r.x0 + 30, y0 = r.y0;
    const std::vector<std::pair<Color, std::vector<double>>> expected = {
        {light, {0, 2, w, 2}},
        {dark, {0, 1, w, 1}},
        {light, {x0, y0, x1, y0}},
        {dark, {x0, y0 + 1, x1, y0 + 1}},
        {light, {x0, y0 + 3, x1, y0 + 3}},
        {dark, {x0, y0 + 4, x1, y0 + 4}},
    };
    ASSERT_EQ(g.calls.size(), expected.size()) << "six lines and nothing else";
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(g.calls[i].op, QStringLiteral("DrawLine")) << i;
      EXPECT_EQ(g.calls[i].color, expected[i].first) << i;
      EXPECT_EQ(g.calls[i].args, expected[i].second) << i;
    }
  }
}

// ---- The adapter

TEST(SplitterMovableControl, ReadsAndWritesAnyControlOrContainer) {
  QWidget host;
  host.resize(500, 500);
  platform::Canvas canvas(&host);
  platform::ContainerControl container(&host);
  platform::TextArea text(&host);
  for (platform::Control* c : std::vector<platform::Control*>{&canvas, &container, &text}) {
    c->SetBounds(10, 20, 200, 100);
    // Converted from a plain QObject pointer, so the adapter must find the control behind it.
    MovableControl m = MovableControl::Operator_Convert(dynamic_cast<QObject*>(c));
    EXPECT_EQ(m.Left(), 10);
    EXPECT_EQ(m.Top(), 20);
    EXPECT_EQ(m.Width(), 200);
    EXPECT_EQ(m.Height(), 100);
    c->SetBounds(1, 2, 3, 4);  // changed some other way: read afresh
    EXPECT_EQ(QRect(m.Left(), m.Top(), m.Width(), m.Height()), QRect(1, 2, 3, 4));
    m.SetLeft(30);
    m.SetTop(40);
    m.SetWidth(150);
    // Writes the height back unchanged, so only position and width differ afterwards.
    m.SetHeight(m.Height() + 0);
    EXPECT_EQ(QRect(c->Left(), c->Top(), c->Width(), c->Height()), QRect(30, 40, 150, 4));
    // A negative size is passed on and reads back as written; the control shows it as empty.
    m.SetHeight(-25);
    EXPECT_EQ(c->Height(), -25);
    EXPECT_EQ(m.Height(), -25);
    EXPECT_EQ(c->Widget().height(), 0);
    EXPECT_EQ(m.Width(), 150);
  }
}

TEST(SplitterMovableControl, ANonControlOrAVanishedOneReadsZeroAndIgnoresWrites) {
  QObject plainObject;
  QWidget plainWidget;
  plainWidget.setGeometry(5, 6, 70, 80);
  auto* gone = new platform::Canvas();
  gone->SetBounds(5, 6, 70, 80);
  MovableControl adapters[] = {MovableControl::Operator_Convert(&plainObject),
                               MovableControl::Operator_Convert(&plainWidget),
                               MovableControl::Operator_Convert(gone),
                               MovableControl::Operator_Convert(nullptr)};
  // Deleted after the adapter was made, so the adapter must notice that its control is gone.
  delete gone;
  for (MovableControl& m : adapters) {
    m.SetLeft(1);
    m.SetTop(2);
    m.SetWidth(3);
    m.SetHeight(4);
    EXPECT_EQ(m.Left(), 0);
    EXPECT_EQ(m.Top(), 0);
    EXPECT_EQ(m.Width(), 0);
    EXPECT_EQ(m.Height(), 0);
  }
  // The plain widget has geometry of its own, but the adapter neither read nor moved it.
  EXPECT_EQ(plainWidget.geometry(), QRect(5, 6, 70, 80));
}

// ---- The bar on the main window, dragged with the mouse

class SplitterOnWindowTest : public WindowTest {
 protected:
  // Compared with ==, and printed through operator<< when an expectation fails.
  struct Place {
    int left, top, width, height;
    friend bool operator==(const Place&, const Place&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Place& p) {
      return os << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
    }
  };
  static Place PlaceOf(const platform::Control& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
  }

  // Presses the bar's grip, moves the pointer by each offset in turn (in the window's content
  // coordinates, from the press point) and releases it.
  void Drag(const std::vector<int>& dys) {
    Vurn_Splitter& bar = W().Vurn_Splitter1();
    QWidget& content = W().Content();
    // The press point is fixed in content coordinates. Each offset is added there and then mapped
    // into the bar as it stands at that moment. The bar moves between moves, so bar coordinates
    // alone would not measure from the press point.
    const QPoint start = bar.mapTo(&content, QPoint(bar.Width() / 2, 6));
    QTest::mousePress(&bar, Qt::LeftButton, {}, bar.mapFrom(&content, start));
    QPoint at = start;
    for (int dy : dys) {
      at = start + QPoint(0, dy);
      QTest::mouseMove(&bar, bar.mapFrom(&content, at));
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.mapFrom(&content, at));
  }

  // Expected layout with the bar's top at barTop: the canvas above it over the full width, the bar
  // 12 high, and below it a 430-wide list box beside the text area, both reaching the bottom.
  void ExpectPanes(int barTop) {
    Window1& w = W();
    const int width = w.Width();
    const int bottom = w.Height();
    EXPECT_EQ(PlaceOf(w.Canvas1()), (Place{0, 0, width, barTop}));
    EXPECT_EQ(PlaceOf(w.Vurn_Splitter1()), (Place{0, barTop, width, 12}));
    EXPECT_EQ(PlaceOf(w.ListBox1()), (Place{0, barTop + 12, 430, bottom - barTop - 12}));
    EXPECT_EQ(PlaceOf(w.TextArea1()), (Place{430, barTop + 12, width - 430, bottom - barTop - 12}));
  }
};

TEST_F(SplitterOnWindowTest, DraggingTheBarUpShortensTheCanvasAndRaisesTheLowerPanel) {
  ASSERT_EQ(W().Height(), 688);
  ExpectPanes(404);
  PaintCounter windowPaints(W());
  // From 404, the offsets give steps of 40, 30 and 30 and end at 304. With three window repaints
  // per step, at least 9 are counted.
  Drag({-40, -70, -100});  // three steps: 40, 30 and 30 pixels
  ExpectPanes(304);
  EXPECT_GE(windowPaints.count, 9) << "three immediate window repaints per step";

  // Offsets start afresh from the new press point, so +60 takes 304 to 364.
  Drag({60});
  ExpectPanes(364);
}

TEST_F(SplitterOnWindowTest, EdgeLocksKeepWorkingAfterADragAndADragAfterAResize) {
  Drag({-100});
  ExpectPanes(304);
  // Growing the content by 100 each way moves the bar from 304 to 404: the canvas takes the extra
  // height, and the canvas and text area take the extra width.
  W().SetContentSize(980, 788);
  QCoreApplication::processEvents();
  ASSERT_EQ(W().Width(), 980);
  ASSERT_EQ(W().Height(), 788);
  ExpectPanes(404);  // the canvas stretches, the bar and the lower panel follow the bottom

  Drag({+50});
  ExpectPanes(454);  // and the canvas and the text area keep the width the resize gave them
  // Shrinking by 100 again brings 454 down to 354.
  W().SetContentSize(880, 688);
  QCoreApplication::processEvents();
  ExpectPanes(354);
}

TEST_F(SplitterOnWindowTest, ADragWhileTheCanvasIsBelowZeroKeepsThePanesJoined) {
  // 409 pixels less: the edge locks leave the canvas 5 pixels below zero height.
  W().SetContentSize(880, 279);
  QCoreApplication::processEvents();
  ASSERT_EQ(W().Height(), 279);
  ExpectPanes(-5);
  EXPECT_EQ(W().Canvas1().Widget().height(), 0) << "shown clamped";

  // The canvas is below its minimum, but growing it is allowed: −5 + 100 = 95.
  Drag({+100});
  ExpectPanes(95);
  W().SetContentSize(880, 688);
  QCoreApplication::processEvents();
  // 95 + 409 = 504. The check below makes sure the canvas widget ends exactly where the bar
  // begins.
  ExpectPanes(504);
  const QRect canvas = W().Canvas1().Widget().geometry();
  EXPECT_EQ(canvas.bottom() + 1, W().Vurn_Splitter1().Widget().geometry().top())
      << "no overlap or gap between the canvas and the bar";
}

TEST_F(SplitterOnWindowTest, AFlickFarPastTheWindowsEdgesLeavesNoPartedOrNegativePanes) {
  // Far above the window: the canvas goes to zero height, not below, and the bar stays beside it.
  Drag({-3000});
  ExpectPanes(0);
  // Back down from there and on far below the window in one drag.
  Drag({+200, +5000});
  ExpectPanes(676);
  Drag({-300});
  // 676 − 300 = 376.
  ExpectPanes(376);
  // No control may end with a negative size.
  for (const platform::Control* c : std::vector<const platform::Control*>{
           &W().Canvas1(), &W().ListBox1(), &W().TextArea1(), &W().Vurn_Splitter1()}) {
    EXPECT_GE(c->Width(), 0);
    EXPECT_GE(c->Height(), 0);
  }
}

}  // namespace
