/*
 * Tests how the canvas turns mouse input into stored arrows, panning and sound, through the window
 * fixture `W()`. The pure snap helpers are checked first, then the `Canvas1_Mouse*` handlers are
 * called directly, and finally real Qt mouse events are sent to the canvas. The tests share the
 * window's state: `arrows`, `arrowID`, `OffsetX`/`OffsetY`, `arrowStart*`/`arrowEnd*`,
 * `isDrawing`, `isPanning` and `Sound`. Table-driven tests reset that state before each case,
 * because each case's expectations depend on it. Tests that skip the reset rely on the fixture's
 * start-up state: an empty collection, offsets of 0.5, an end point at 0 and sound off.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

#include "canvas/canvas_geometry.h"
#include "mainwindow/resource_accessors.h"
#include "platform/canvas.h"
#include "platform/list_box.h"
#include "platform/resources.h"
#include "platform/text_area.h"
#include "support/events.h"
#include "support/scoped_resources.h"
#include "support/window_fixture.h"

namespace {

// The record a drag stores, with the cells the test expects stated on their own.
ArrowRecord Rec(double sx, double sy, double ex, double ey, std::int64_t cx, std::int64_t cy) {
  ArrowRecord r = MakeArrow(sx, sy, ex, ey);
  // These expected cells count from start to end in grid steps of 40, with y counted upward.
  // Rec(80, 80, 200, 40, 3, 1) gives (200 - 80) / 40 = 3 and (80 - 40) / 40 = 1.
  r.cellsX = cx;
  r.cellsY = cy;
  return r;
}

// ---- Snapping arithmetic

TEST(CanvasSnap, RoundsToTheNearestCellWithHalvesAwayFromZero) {
  // Each value is divided by the cell size 40, rounded with halves away from zero and multiplied
  // back. 99 gives 2.475, then 2, then 80, and -20 gives -0.5, then -1, then -40. The value 1e7 +
  // 20 checks that the half rule still holds far from the origin, since 1e7 is a whole number of
  // cells.
  const struct {
    double v, snapped;
  } cases[] = {
      {0, 0},     {19, 0},  {20, 40}, {-20, -40}, {60, 80},
      {-60, -80}, {99, 80}, {-19, 0}, {-59, -40}, {1e7 + 20, 1e7 + 40},
  };
  for (const auto& c : cases) {
    // The trace names the input value, so a failure shows which row broke.
    SCOPED_TRACE(c.v);
    EXPECT_EQ(canvas::SnapToGrid(c.v, 40.0), c.snapped);
  }
}

TEST(CanvasSnap, WorldPositionDropsTheFractionTowardZeroBeforeSnapping) {
  // The offset is subtracted from the mouse position before truncation, so a negative offset moves
  // the world position right: 0 - (-50.5) = 50.5.
  const struct {
    int mouse;
    double offset, world;
  } cases[] = {
      {100, 0.5, 80},   // 99.5 -> 99 -> 2.475 -> 80
      {61, 0.5, 80},    // 60.5 -> 60 -> 1.5, a half -> 80
      {-19, 0.5, 0},    // -19.5 -> -19 -> -0.475 -> 0
      {-60, 0.5, -80},  // -60.5 -> -60 -> -1.5 -> -80
      {-59, 0.5, -40},  // -59.5 -> -59 -> -1.475 -> -40
      {0, -50.5, 40},   // 50.5 -> 50 -> 1.25 -> 40
      {20, 0.9, 0},     // 19.1 -> 19 -> 0
      {0, -1e7 - 0.5, 1e7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mouse << " with offset " << c.offset);
    EXPECT_EQ(canvas::SnappedWorld(c.mouse, c.offset, 40.0), c.world);
  }
}

// ---- Press, drag and release sequences

class CanvasInputTest : public WindowTest {
 protected:
  // Every sequence step goes through the same `Canvas1` the fixture's window owns.
  platform::Canvas& C() { return W().Canvas1(); }
  // Only presses are checked for a true result, so each scripted press must be accepted by the
  // handler.
  void Press(int x, int y) { EXPECT_TRUE(W().Canvas1_MouseDown(C(), x, y)); }
  void Drag(int x, int y) { W().Canvas1_MouseDrag(C(), x, y); }
  void Release(int x, int y) { W().Canvas1_MouseUp(C(), x, y); }

  // Snapshots the collection as (id, record) pairs in iteration order. A null collection yields an
  // empty list, so an absent collection and an empty one compare equal.
  std::vector<std::pair<std::int64_t, ArrowRecord>> Stored() {
    std::vector<std::pair<std::int64_t, ArrowRecord>> out;
    if (W().arrows)
      for (const auto& [id, r] : *W().arrows) out.emplace_back(id, r);
    return out;
  }
};

// A scripted step calls the matching handler directly with canvas pixel coordinates, with no Qt
// event involved.
struct Step {
  char kind;  // 'P' press, 'D' drag, 'U' release
  int x, y;
};

struct Prior {
  double sx, sy, ex, ey;
};

// In the table, a press after a stored arrow does not set the start: the start is the last tip.
// With `firstId` 5, the one prior arrow is stored under id 5, so no arrow has id Count() - 1 = 0
// and the expected record starts at the snapped press, 121 - 0.5 = 120.5, then 120.
struct SequenceCase {
  const char* name;
  double offsetX, offsetY;
  std::vector<Prior> prior;  // arrows stored before the sequence
  std::int64_t firstId;      // the id the first prior arrow gets
  bool noCollection;         // the collection is absent when the sequence starts
  std::vector<Step> steps;
  std::optional<ArrowRecord> added;  // the record stored by the sequence, if any
};

// The records expected with the initial pan offset of 0.5 unless the case pans.
const std::vector<SequenceCase>& SequenceCases() {
  // clang-format off
  static const std::vector<SequenceCase> cases = {
      {"first arrow starts at the snapped press", 0.5, 0.5, {}, 0, false,
       {{'P', 100, 100}, {'D', 150, 100}, {'U', 221, 100}}, Rec(80, 80, 240, 80, 4, 0)},
      {"halves round away from zero", 0.5, 0.5, {}, 0, false,
       {{'P', 61, 61}, {'U', 181, 21}}, Rec(80, 80, 200, 40, 3, 1)},
      {"negative positions are cut toward zero", 0.5, 0.5, {}, 0, false,
       {{'P', 141, 141}, {'D', -19, -19}, {'U', -60, -19}}, Rec(160, 160, -80, 0, -6, 4)},
      {"three right two up", 0.5, 0.5, {}, 0, false,
       {{'P', 41, 121}, {'U', 161, 41}}, Rec(40, 120, 160, 40, 3, 2)},
      {"later arrows start at the last tip wherever the press is", 0.5, 0.5,
       {{0, 0, 40, 0}, {40, 0, 40, -80}}, 0, false,
       {{'P', 500, 300}, {'D', 600, 300}, {'U', 161, 81}}, Rec(40, -80, 160, 80, 3, -4)},
      {"click without drag away from the tip stores an arrow", 0.5, 0.5, {{0, 0, 80, 0}}, 0, false,
       {{'P', 200, 200}, {'U', 200, 200}}, Rec(80, 0, 200, 200, 3, -5)},
      {"no key Count - 1: starts at the press", 0.5, 0.5, {{0, 0, 80, 0}}, 5, false,
       {{'P', 121, 121}, {'U', 201, 121}}, Rec(120, 120, 200, 120, 2, 0)},
      {"panned view", -50.5, 10.25, {}, 0, false,
       {{'P', 0, 0}, {'U', 100, 90}}, Rec(40, 0, 160, 80, 3, -2)},
      {"missing collection counts as empty and is created", 0.5, 0.5, {}, 0, true,
       {{'P', 100, 100}, {'U', 181, 21}}, Rec(80, 80, 200, 40, 3, 1)},
      {"press and release on the same point store nothing", 0.5, 0.5, {}, 0, false,
       {{'P', 100, 100}, {'U', 100, 100}}, std::nullopt},
      {"a drag back to the start stores nothing", 0.5, 0.5, {}, 0, false,
       {{'P', 100, 100}, {'D', 300, 300}, {'U', 90, 90}}, std::nullopt},
      {"a chained click on the tip stores nothing", 0.5, 0.5, {{0, 0, 80, 0}}, 0, false,
       {{'P', 300, 300}, {'U', 81, 1}}, std::nullopt},
      {"release without press", 0.5, 0.5, {}, 0, false, {{'U', 200, 200}}, std::nullopt},
      {"drag without press", 0.5, 0.5, {}, 0, false, {{'D', 200, 200}}, std::nullopt},
  };
  // clang-format on
  return cases;
}

// All cases run in one window, so every field a case reads is set again before its steps.
TEST_F(CanvasInputTest, SequencesStoreTheExpectedRecords) {
  for (const SequenceCase& c : SequenceCases()) {
    SCOPED_TRACE(c.name);
    Window1& w = W();
    w.arrows = std::make_shared<ArrowCollection>();
    // Set before `AddArrow` so that the prior arrows take ids counting from `firstId`.
    w.arrowID = c.firstId;
    for (const Prior& p : c.prior) AddArrow(p.sx, p.sy, p.ex, p.ey);
    // The reset comes after the prior arrows are added, so a case without a collection starts from
    // a null pointer. The appended record in `expected` then shows that the release created the
    // collection.
    if (c.noCollection) w.arrows.reset();
    w.OffsetX = c.offsetX;
    w.OffsetY = c.offsetY;
    // Zeroed so that the end-point checks below cannot pass on a value left over from an earlier
    // case.
    w.arrowEndX = w.arrowEndY = 0;
    const auto before = Stored();
    const std::int64_t idBefore = w.arrowID;

    for (const Step& s : c.steps) {
      if (s.kind == 'P') Press(s.x, s.y);
      if (s.kind == 'D') Drag(s.x, s.y);
      if (s.kind == 'U') Release(s.x, s.y);
    }

    // Whatever the steps were, no gesture may stay active, and a left-button sequence must leave
    // the pan offset untouched.
    EXPECT_FALSE(w.isDrawing);
    EXPECT_FALSE(w.isPanning);
    EXPECT_EQ(w.OffsetX, c.offsetX) << "a drawing drag never pans";
    EXPECT_EQ(w.OffsetY, c.offsetY);
    auto expected = before;
    // A new record is appended under the id `arrowID` held before the sequence.
    if (c.added) expected.emplace_back(idBefore, *c.added);
    EXPECT_EQ(Stored(), expected);
    // The id counter advances by exactly one per stored arrow and not at all otherwise.
    EXPECT_EQ(w.arrowID, idBefore + (c.added ? 1 : 0));
    if (c.added) {
      // The stored tip becomes the end point, which the next arrow chains from.
      EXPECT_EQ(w.arrowEndX, c.added->endX);
      EXPECT_EQ(w.arrowEndY, c.added->endY);
    }
  }
}

TEST_F(CanvasInputTest, SnapToGridMethodUsesTheCellSize) {
  // The method uses a cell size of 40: 59 / 40 = 1.475 becomes 40, and 60 / 40 = 1.5 becomes 80.
  EXPECT_EQ(W().SnapToGrid(59), 40);
  EXPECT_EQ(W().SnapToGrid(60), 80);
  EXPECT_EQ(W().SnapToGrid(-60), -80);
}

TEST_F(CanvasInputTest, EndPointKeepsItsOldValueUntilTheFirstDragStep) {
  AddArrow(0, 0, 80, 0);
  W().arrowEndX = 80;
  W().arrowEndY = 0;
  // With an arrow already stored, the press at (300, 300) starts at the last tip (80, 0), not at
  // the press.
  Press(300, 300);
  EXPECT_TRUE(W().isDrawing);
  EXPECT_EQ(W().arrowStartX, 80);
  EXPECT_EQ(W().arrowEndX, 80) << "the press does not touch the end point";
  // (201, 121) minus 0.5 gives 200.5 and 120.5, which truncate to 200 and 120. Both are whole
  // cells, so they snap to themselves.
  Drag(201, 121);
  EXPECT_EQ(W().arrowEndX, 200);
  EXPECT_EQ(W().arrowEndY, 120);
  EXPECT_TRUE(W().isDrawing);
  EXPECT_EQ(W().arrows->Count(), 1) << "nothing is stored before the release";
}

TEST_F(CanvasInputTest, TenChainedArrowsTakeIdsZeroToNine) {
  for (int i = 0; i < 10; ++i) {
    // The first press snaps to (80, 80). Later presses are ignored because each arrow starts at
    // the previous tip.
    Press(100, 100);
    // Release i truncates to 99 + 40(i + 1) and snaps to 80 + 40(i + 1), so x always advances and
    // every release stores. For i = 9 this gives 480. The y values alternate between 80 and 120.
    Release(100 + 40 * (i + 1), 100 + 40 * (i % 2));
  }
  ASSERT_EQ(W().arrows->Count(), 10);
  EXPECT_EQ(W().arrowID, 10);
  const ArrowRecord& tenth = W().arrows->Value(9);
  EXPECT_EQ(tenth.startX, W().arrows->Value(8).endX);
  EXPECT_EQ(tenth.startY, W().arrows->Value(8).endY);
  EXPECT_EQ(tenth.endX, 80 + 400);
  EXPECT_EQ(W().arrows->Value(0).startX, 80) << "only the first starts at the press";
}

TEST_F(CanvasInputTest, StoredArrowRebuildsTheListAndTheText) {
  // This stores (40, 120) to (160, 40) and then rebuilds the list box and the text area.
  Press(41, 121);
  Release(161, 41);
  EXPECT_EQ(W().ListBox1().RowCount(), 1);
  EXPECT_FALSE(W().TextArea1().Text().isEmpty());

  // A release that stores nothing leaves both alone.
  W().TextArea1().SetText(QStringLiteral("unchanged"));
  // The start is the last tip (160, 40), and the release snaps to the same point, so nothing is
  // stored and the text set above stays.
  Press(500, 500);
  Release(161, 41);
  EXPECT_EQ(W().arrows->Count(), 1);
  EXPECT_EQ(W().TextArea1().Text(), QStringLiteral("unchanged"));
}

// ---- Panning and the mouse buttons, through real mouse events on the canvas

TEST_F(CanvasInputTest, RightButtonDragPansAndNeverDraws) {
  // A non-zero end point shows that panning leaves it alone.
  W().arrowEndX = 120;
  W().arrowEndY = 40;
  QTest::mousePress(&C(), Qt::RightButton, {}, QPoint(100, 100));
  EXPECT_TRUE(W().isPanning);
  EXPECT_FALSE(W().isDrawing);
  EXPECT_EQ(W().LastMouseX, 100);
  EXPECT_EQ(W().LastMouseY, 100);
  // Each move adds its delta to the offset. X becomes 0.5 + 4 + 6 = 10.5 and Y becomes 0.5 - 2 - 3
  // = -4.5.
  QTest::mouseMove(&C(), QPoint(104, 98));
  QTest::mouseMove(&C(), QPoint(110, 95));
  EXPECT_EQ(W().OffsetX, 10.5);
  EXPECT_EQ(W().OffsetY, -4.5);
  QTest::mouseRelease(&C(), Qt::RightButton, {}, QPoint(110, 95));
  EXPECT_FALSE(W().isPanning);
  EXPECT_EQ(W().arrows->Count(), 0);
  EXPECT_EQ(W().arrowEndX, 120) << "panning never moves the drawing end point";
  EXPECT_EQ(W().arrowEndY, 40);

  // The arrows keep their world coordinates: the next drawing press snaps against the new offset.
  QTest::mousePress(&C(), Qt::LeftButton, {}, QPoint(131, 45));
  EXPECT_EQ(W().arrowStartX, 120);  // 131 - 10.5 = 120.5 -> 120
  EXPECT_EQ(W().arrowStartY, 40);   // 45 + 4.5 = 49.5 -> 49 -> 40
  QTest::mouseRelease(&C(), Qt::LeftButton, {}, QPoint(131, 45));
}

TEST_F(CanvasInputTest, SecondButtonDuringADragIsIgnored) {
  // The left press starts drawing at (80, 80).
  QTest::mousePress(&C(), Qt::LeftButton, {}, QPoint(100, 100));
  // A second button pressed while drawing does not start a pan.
  QTest::mousePress(&C(), Qt::RightButton, {}, QPoint(150, 150));
  EXPECT_FALSE(W().isPanning);
  QTest::mouseMove(&C(), QPoint(221, 100));
  QTest::mouseRelease(&C(), Qt::RightButton, {}, QPoint(221, 100));
  EXPECT_TRUE(W().isDrawing) << "the other button's release ends nothing";
  QTest::mouseRelease(&C(), Qt::LeftButton, {}, QPoint(221, 100));
  EXPECT_FALSE(W().isDrawing);
  EXPECT_EQ(W().OffsetX, 0.5);
  EXPECT_EQ(W().OffsetY, 0.5);
  ASSERT_EQ(W().arrows->Count(), 1);
  // 221 - 0.5 = 220.5 truncates to 220, and 220 / 40 = 5.5 rounds to 6, giving x = 240. The arrow
  // spans 4 cells right and none up.
  EXPECT_EQ(W().arrows->Value(0), Rec(80, 80, 240, 80, 4, 0));
}

TEST_F(CanvasInputTest, MouseMoveWithoutAButtonDoesNothing) {
  // Without a pressed button a move neither pans nor draws, so the start-up values of 0.5 and 0
  // remain.
  QTest::mouseMove(&C(), QPoint(300, 200));
  QTest::mouseMove(&C(), QPoint(340, 260));
  EXPECT_EQ(W().OffsetX, 0.5);
  EXPECT_EQ(W().arrowEndX, 0);
  EXPECT_FALSE(W().isDrawing);
  EXPECT_FALSE(W().isPanning);
}

// ---- A release that never comes

// A mouse event as the window system delivers it: `buttons` are those down after the event.
void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               QPoint at) {
  // Unlike QTest, this lets the test state which buttons are reported down, so a press can report
  // the earlier button as already up. The global position is mapped from the widget so both
  // positions agree.
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons,
                    Qt::NoModifier);
  // The event is delivered synchronously, so the handler has run when this returns.
  QApplication::sendEvent(&widget, &event);
}

// The release of a pan or a drawing drag goes elsewhere: a menu opens, the window is minimised,
// the grab is taken, or it is simply never seen and the next press finds the button up. The
// gesture ends there (a drawing drag adds no arrow and plays nothing), and a following left drag
// draws an arrow.
TEST_F(CanvasInputTest, ALostReleaseEndsTheGestureAndTheNextPressStartsAfresh) {
  // These are the ways a release can be lost: a popup opens, the window is minimised, the mouse
  // grab is taken away, or no event arrives at all.
  enum class Loss { MenuOpens, Minimised, GrabTaken, NextPressFindsTheButtonUp };
  const struct {
    const char* name;
    Qt::MouseButton button;
    Loss loss;
  } cases[] = {
      {"pan, a menu opens", Qt::RightButton, Loss::MenuOpens},
      {"pan, minimised", Qt::RightButton, Loss::Minimised},
      {"pan, grab taken", Qt::RightButton, Loss::GrabTaken},
      {"pan, never seen", Qt::RightButton, Loss::NextPressFindsTheButtonUp},
      {"drawing, a menu opens", Qt::LeftButton, Loss::MenuOpens},
      {"drawing, minimised", Qt::LeftButton, Loss::Minimised},
      {"drawing, grab taken", Qt::LeftButton, Loss::GrabTaken},
      {"drawing, never seen", Qt::LeftButton, Loss::NextPressFindsTheButtonUp},
      {"drawing with the middle button, never seen", Qt::MiddleButton,
       Loss::NextPressFindsTheButtonUp},
  };
  // The resources point at the source tree so the drop sound can load. With `Sound` on, a stored
  // arrow would start a play, which the count check below would catch.
  ScopedResources shipped(QStringLiteral(ZORBANIL_SOURCE_DIR "/resources"));
  W().Sound = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Window1& w = W();
    w.arrows = std::make_shared<ArrowCollection>();
    w.arrowID = 0;
    w.OffsetX = w.OffsetY = 0.5;
    // Only the right button pans. The left and middle buttons both draw.
    const bool pan = c.button == Qt::RightButton;
    SendMouse(C(), QEvent::MouseButtonPress, c.button, c.button, {101, 101});
    // For a pan this move adds 120 and 40 to the offset, so X becomes 120.5.
    SendMouse(C(), QEvent::MouseMove, Qt::NoButton, c.button, {221, 141});
    ASSERT_EQ(w.isPanning, pan);
    ASSERT_EQ(w.isDrawing, !pan);
    // Plays are counted from here, so only plays caused by the loss or by the next drag count.
    const int plays = platform::Sound::PlaysStarted();

    switch (c.loss) {
      case Loss::MenuOpens: {
        QMenu menu(&w);
        menu.addAction(QStringLiteral("Kopieren"));
        menu.popup(C().mapToGlobal(QPoint(221, 141)));
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
        // Checked while the menu is still open, so the gesture must end when the popup appears,
        // not when it closes.
        EXPECT_FALSE(w.isPanning || w.isDrawing) << "ended as the menu opened";
        menu.close();
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
        break;
      }
      case Loss::Minimised:
        w.showMinimized();
        // The state change may arrive later than `showMinimized`, so the test polls for it.
        ASSERT_TRUE(WaitUntil([&] { return !w.isPanning && !w.isDrawing; }));
        w.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        break;
      case Loss::GrabTaken: {
        // An UngrabMouse event sent straight to the canvas stands for the grab being taken.
        QEvent ungrab(QEvent::UngrabMouse);
        QApplication::sendEvent(&C(), &ungrab);
        break;
      }
      case Loss::NextPressFindsTheButtonUp:
        // Nothing happens here: the gesture stays active until the next press, whose reported
        // buttons show the button up.
        break;
    }
    if (c.loss != Loss::NextPressFindsTheButtonUp) {
      EXPECT_FALSE(w.isPanning);
      EXPECT_FALSE(w.isDrawing);
    }
    EXPECT_EQ(w.arrows->Count(), 0) << "no arrow from a release the user never made";
    EXPECT_EQ(platform::Sound::PlaysStarted(), plays);
    // A pan has moved the offset by the 120 pixels dragged, while a lost drawing drag has not
    // moved it.
    EXPECT_EQ(w.OffsetX, pan ? 120.5 : 0.5);

    // The next left drag, with the lost button up.
    SendMouse(C(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {301, 301});
    EXPECT_FALSE(w.isPanning);
    EXPECT_TRUE(w.isDrawing);
    SendMouse(C(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {381, 301});
    SendMouse(C(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {421, 301});
    EXPECT_FALSE(w.isDrawing);
    ASSERT_EQ(w.arrows->Count(), 1) << "the next left drag draws an arrow";
    // Both offsets give 3 cells. After a pan, 301 - 120.5 snaps to 200 and 421 - 120.5 snaps to
    // 320. Otherwise, 301 - 0.5 snaps to 320 and 421 - 0.5 snaps to 440.
    EXPECT_EQ(w.arrows->Value(0).cellsX, 3);
    // The one stored arrow plays the drop sound once.
    EXPECT_EQ(platform::Sound::PlaysStarted(), plays + 1);
  }
}

// ---- Sound

TEST_F(CanvasInputTest, DropPlaysOnceForEachStoredArrowWithSoundOn) {
  ScopedResources shipped(QStringLiteral(ZORBANIL_SOURCE_DIR "/resources"));
  const int start = platform::Sound::PlaysStarted();
  // This arrow is stored while sound is off, so the count stays put.
  Press(101, 101);
  Release(221, 101);
  EXPECT_EQ(platform::Sound::PlaysStarted(), start) << "sound is off";

  W().Sound = true;
  // The press point is ignored: the chain continues from the tip (240, 80), and the release snaps
  // to (240, 200).
  Press(0, 0);
  Release(221, 181);
  EXPECT_EQ(platform::Sound::PlaysStarted(), start + 1);
  Press(0, 0);
  // This snaps to (320, 200), a new tip, so it stores a second arrow and plays again.
  Release(301, 181);
  EXPECT_EQ(platform::Sound::PlaysStarted(), start + 2);
  Press(0, 0);
  Release(301, 181);  // on the tip: nothing stored
  EXPECT_EQ(platform::Sound::PlaysStarted(), start + 2);
  EXPECT_EQ(W().arrows->Count(), 3);
}

TEST_F(CanvasInputTest, MissingDropSoundStoresTheArrowAndPlaysNothing) {
  // An empty temporary directory serves as a resource folder that has no drop sound.
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  ScopedResources none(empty.path());
  testing::internal::CaptureStderr();  // the missing sound is named there
  W().Sound = true;
  const int plays = platform::Sound::PlaysStarted();
  Press(101, 101);
  Release(221, 101);
  // The captured text is discarded: only the absence of a sound and of any play is checked.
  testing::internal::GetCapturedStderr();
  // No drop sound was loaded, yet the release below still stores the arrow.
  EXPECT_EQ(drop(), nullptr);
  EXPECT_EQ(W().arrows->Count(), 1);
  EXPECT_EQ(platform::Sound::PlaysStarted(), plays);
}

}  // namespace
