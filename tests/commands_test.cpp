/*
 * Drives the main window's toolbar commands the way a user does, by triggering each button's
 * action, and checks what clearing, removing, the sound switch and the message button change and
 * what they leave alone. The fixture notes the count of unhandled handler exceptions at set-up and
 * fails at tear-down if it grew. A dialog's answer is queued with NextDialog before the press that
 * opens it, and Seen() then tells how many boxes it answered. Paints are counted only after
 * pending events have been processed, so repaints queued by the setup do not count.
 */
#include <gtest/gtest.h>

#include <QWindow>
#include <random>

#include "analysis/computation_text.h"
#include "mainwindow/resource_accessors.h"
#include "mainwindow/toolbar1.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/dispatch.h"
#include "platform/list_box.h"
#include "platform/resources.h"
#include "platform/text_area.h"
#include "support/arrows.h"
#include "support/events.h"
#include "support/paint_counter.h"
#include "support/window_fixture.h"

namespace {

class CommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Only exceptions raised during this test are counted against it.
    failuresBefore_ = platform::UnhandledExceptionCount();
  }
  void TearDown() override {
    EXPECT_EQ(platform::UnhandledExceptionCount(), failuresBefore_) << "a handler failed";
    WindowTest::TearDown();
  }

  CustomToolbar1& Bar() { return W().CustomToolbar11(); }
  // Presses a toolbar button the way the user does, through its action.
  void Press(platform::ToolItem& item) { item.Action().trigger(); }
  void PressClear() { Press(*Bar().ToolItemClear); }
  void PressRemove() { Press(*Bar().ToolItemRemove); }

  // A chain of arrows, each starting at the previous tip.
  void AddChain(std::initializer_list<std::pair<double, double>> tips) {
    // The chain starts at the origin: {{80, 0}, {80, -40}} gives (0,0)→(80,0) with id 0 and
    // (80,0)→(80,-40) with id 1.
    double x = 0, y = 0;
    for (auto [ex, ey] : tips) {
      AddArrow(x, y, ex, ey);
      x = ex;
      y = ey;
    }
  }

  // Rebuilds text and list as drawing an arrow does, so that clearing has something to empty.
  void ShowAnalysis() {
    W().BerechnungInTextarea1();
    W().UpdateListboxWithArrows();
  }

  std::vector<std::int64_t> Keys() { return W().arrows->Keys(); }

  // Lets pending repaints happen, then counts the canvas's paints from here on.
  std::unique_ptr<PaintCounter> CountCanvasPaints() {
    // Processing first keeps repaints queued by earlier steps out of the count.
    ProcessPendingEvents();
    return std::make_unique<PaintCounter>(W().Canvas1());
  }

  int failuresBefore_ = 0;
};

TEST_F(CommandsTest, ConfirmedClearResetsTheDrawingStateAndEmptiesTextAndList) {
  AddChain({{80, 0}, {80, -40}, {0, -40}});
  ShowAnalysis();
  ASSERT_EQ(W().ListBox1().RowCount(), 3);
  ASSERT_FALSE(W().TextArea1().Text().isEmpty());
  Window1& w = W();
  // Holds the pointer so the test can tell that clearing emptied this same collection instead of
  // putting a new one in its place.
  const auto collection = w.arrows;
  // Every field gets a value other than its reset value, so each reset can be seen, and so can
  // what clearing leaves alone.
  w.isDrawing = w.isPanning = true;
  w.arrowStartX = 40, w.arrowStartY = 80, w.arrowEndX = 120, w.arrowEndY = -40;
  w.OffsetX = 17.5, w.OffsetY = -3.5, w.LastMouseX = 9, w.LastMouseY = 11;
  w.SelectedArrowID = 1;
  w.Alpha = 33;
  auto paints = CountCanvasPaints();

  NextDialog answer(PressButton(QStringLiteral("Löschen")));
  PressClear();

  ASSERT_EQ(answer.Seen(), 1);
  EXPECT_EQ(w.arrows, collection) << "emptied, not replaced";
  EXPECT_EQ(w.arrows->Count(), 0);
  EXPECT_EQ(w.arrowID, 0);
  EXPECT_FALSE(w.isDrawing);
  EXPECT_FALSE(w.isPanning);
  EXPECT_EQ(w.arrowStartX, 0);
  EXPECT_EQ(w.arrowStartY, 0);
  EXPECT_EQ(w.arrowEndX, 0);
  EXPECT_EQ(w.arrowEndY, 0);
  EXPECT_EQ(w.TextArea1().Text(), QString());
  EXPECT_EQ(w.ListBox1().RowCount(), 0);
  // What clearing leaves alone.
  EXPECT_EQ(w.OffsetX, 17.5);
  EXPECT_EQ(w.OffsetY, -3.5);
  EXPECT_EQ(w.LastMouseX, 9);
  EXPECT_EQ(w.LastMouseY, 11);
  EXPECT_EQ(w.Alpha, 33);
  // The repaint comes through the event loop, so the test waits for it instead of checking at
  // once.
  EXPECT_TRUE(WaitUntil([&] { return paints->count >= 1; })) << "the canvas repaints";
}

TEST_F(CommandsTest, TheConfirmationAsksInGermanWithDeleteAndCancel) {
  AddChain({{40, 0}});
  // Cancelling keeps the arrow; only the box's wording and buttons are checked.
  NextDialog dialog(PressButton(QStringLiteral("Abbrechen")));
  PressClear();
  ASSERT_EQ(dialog.Seen(), 1);
  EXPECT_EQ(dialog.Text(), QStringLiteral("Möchten Sie wirklich alle Pfeile löschen?"));
  EXPECT_EQ(dialog.Explanation(),
            QStringLiteral("Diese Aktion kann nicht rückgängig gemacht werden."));
  EXPECT_EQ(dialog.Captions().size(), 2);
  EXPECT_TRUE(dialog.Captions().contains(QStringLiteral("Löschen")));
  EXPECT_TRUE(dialog.Captions().contains(QStringLiteral("Abbrechen")));
}

// Cancelling, by its button or by Escape, changes nothing and plays nothing.
TEST_F(CommandsTest, RefusedClearChangesNothing) {
  const std::vector<std::pair<const char*, DialogAnswer>> answers = {
      {"Abbrechen", PressButton(QStringLiteral("Abbrechen"))},
      {"Escape", PressEscape},
  };
  AddChain({{80, 0}, {80, 40}});
  ShowAnalysis();
  // Sound is on so that any play would show, and the drawing fields hold values a confirmed clear
  // would reset.
  W().Sound = true;
  W().isDrawing = true;
  W().arrowEndX = 120;
  const QString text = W().TextArea1().Text();
  for (const auto& [how, answer] : answers) {
    SCOPED_TRACE(how);
    // A fresh counter for each answer, so paints from the first pass do not count in the second.
    auto paints = CountCanvasPaints();
    const int plays = platform::Sound::PlaysStarted();
    NextDialog dialog(answer);
    PressClear();
    ASSERT_EQ(dialog.Seen(), 1);
    EXPECT_EQ(Keys(), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(W().arrowID, 2);
    EXPECT_TRUE(W().isDrawing);
    EXPECT_EQ(W().arrowEndX, 120);
    EXPECT_EQ(W().TextArea1().Text(), text);
    EXPECT_EQ(W().ListBox1().RowCount(), 2);
    EXPECT_EQ(platform::Sound::PlaysStarted(), plays);
    // Events are processed before checking for zero paints, so a queued repaint would have been
    // counted.
    ProcessPendingEvents();
    EXPECT_EQ(paints->count, 0);
  }
}

TEST_F(CommandsTest, SoundPlaysOncePerConfirmedClearOrRemovalOnlyWhileOn) {
  // Without the sound resource no play could start, and the play counts below would prove nothing.
  ASSERT_TRUE(zeichne()) << "zeichne.mp3 not found in the resource folder";
  struct Case {
    const char* what;
    bool sound;
    bool clear;
    int plays;
  };
  const Case cases[] = {
      {"remove, sound off", false, false, 0},
      {"remove, sound on", true, false, 1},
      {"clear, sound off", false, true, 0},
      {"clear, sound on", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddChain({{40, 0}, {40, 40}});
    W().Sound = c.sound;
    const int before = platform::Sound::PlaysStarted();
    if (c.clear) {
      NextDialog answer(PressButton(QStringLiteral("Löschen")));
      PressClear();
    } else {
      PressRemove();
    }
    // Taking the difference keeps plays from earlier cases out of it.
    EXPECT_EQ(platform::Sound::PlaysStarted() - before, c.plays);
    // Resets the collection and the id counter so each case starts again from two arrows with ids
    // 0 and 1.
    W().arrows->RemoveAll();
    W().arrowID = 0;
  }
}

TEST_F(CommandsTest, ConfirmedClearWithoutArrowsStillResetsEverything) {
  ASSERT_TRUE(zeichne());
  W().Sound = true;
  // No arrows exist, so only the hand-set text and row show whether the confirmed clear still
  // empties them.
  W().TextArea1().SetText(QStringLiteral("alt"));
  W().ListBox1().AddRow({QStringLiteral("0"), QStringLiteral("0°"), QStringLiteral("1")});
  W().isPanning = true;
  const int plays = platform::Sound::PlaysStarted();
  NextDialog answer(PressButton(QStringLiteral("Löschen")));
  PressClear();
  EXPECT_EQ(W().TextArea1().Text(), QString());
  EXPECT_EQ(W().ListBox1().RowCount(), 0);
  EXPECT_FALSE(W().isPanning);
  EXPECT_EQ(platform::Sound::PlaysStarted(), plays + 1);

  // With no collection at all only the emptying is skipped.
  W().arrows.reset();
  W().arrowID = 4;
  W().isDrawing = true;
  PressClear();
  // The one NextDialog also answers this second box, which is why Seen() is 2.
  EXPECT_EQ(answer.Seen(), 2);
  // The collection stays absent: clearing does not create one.
  EXPECT_FALSE(W().arrows);
  EXPECT_EQ(W().arrowID, 0);
  EXPECT_FALSE(W().isDrawing);
  EXPECT_EQ(platform::Sound::PlaysStarted(), plays + 2);
}

TEST_F(CommandsTest, RemoveWithoutArrowsDoesNothingAtAll) {
  ASSERT_TRUE(zeichne());
  W().Sound = true;
  W().TextArea1().SetText(QStringLiteral("bleibt"));
  W().ListBox1().AddRow({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
  for (bool absent : {false, true}) {
    SCOPED_TRACE(absent ? "no collection" : "empty collection");
    // The collection is reset only on the second pass; on the first it exists but is empty, since
    // no arrows were added.
    if (absent) W().arrows.reset();
    auto paints = CountCanvasPaints();
    const int plays = platform::Sound::PlaysStarted();
    PressRemove();
    EXPECT_EQ(W().arrowID, 0);
    // The text and list keep their hand-set contents, so remove did not rebuild them.
    EXPECT_EQ(W().TextArea1().Text(), QStringLiteral("bleibt")) << "not rebuilt";
    EXPECT_EQ(W().ListBox1().RowCount(), 1) << "not rebuilt";
    EXPECT_EQ(platform::Sound::PlaysStarted(), plays);
    ProcessPendingEvents();
    EXPECT_EQ(paints->count, 0);
  }
}

// Needs the computation text and the arrow list: they are rebuilt from what is left.
TEST_F(CommandsTest, RemoveTakesTheLastArrowAndRebuildsTextAndList) {
  // The arrows get ids 0, 1 and 2; remove takes id 2.
  AddChain({{80, 0}, {80, -120}, {40, -40}});
  ShowAnalysis();
  const QString textOfThree = W().TextArea1().Text();
  auto paints = CountCanvasPaints();

  PressRemove();
  EXPECT_EQ(Keys(), (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(W().arrowID, 2);
  EXPECT_EQ(W().arrows->Value(1).endY, -120) << "arrows 0 and 1 are untouched";
  // The expected text and angle come from the same computation, run on the two arrows that are
  // left.
  const ComputationResult two = ComputationText(W().arrows.get(), W().PI);
  EXPECT_NE(W().TextArea1().Text(), textOfThree);
  EXPECT_EQ(W().TextArea1().Text(), two.text);
  EXPECT_EQ(W().Alpha, two.alpha);
  EXPECT_EQ(W().ListBox1().RowCount(), 2);
  EXPECT_TRUE(WaitUntil([&] { return paints->count >= 1; }))
      << "the window's repaint covers the canvas";

  // The next arrow gets id 2 again.
  AddArrow(80, -120, 120, -120);
  EXPECT_EQ(Keys(), (std::vector<std::int64_t>{0, 1, 2}));

  // Removing down to none; the only arrow's removal rebuilds from the empty collection.
  PressRemove();
  PressRemove();
  EXPECT_EQ(Keys(), (std::vector<std::int64_t>{0}));
  PressRemove();
  EXPECT_EQ(W().arrows->Count(), 0);
  EXPECT_EQ(W().arrowID, 0);
  // Removing the last arrow writes the computation text for an empty collection, unlike clear,
  // which leaves the text empty.
  EXPECT_EQ(W().TextArea1().Text(), ComputationText(W().arrows.get(), W().PI).text);
  EXPECT_EQ(W().ListBox1().RowCount(), 0);
  PressRemove();
  EXPECT_EQ(W().arrowID, 0) << "a further press does nothing";
}

TEST_F(CommandsTest, RemoveOutOfStepWithTheIdsNeverGoesNegativeOrFails) {
  // Only reachable by setting the fields by hand; the press must still not fail.
  AddChain({{40, 0}});
  // arrowID no longer matches the one key 0; remove still takes that arrow and leaves arrowID at
  // 0, not -1.
  W().arrowID = 0;
  PressRemove();
  EXPECT_EQ(W().arrows->Count(), 0);
  EXPECT_EQ(W().arrowID, 0);

  // With keys -5 and -2 and arrowID 0, remove takes -2, the largest key, and arrowID stays at 0.
  W().arrows->SetValue(-5, MakeArrow(0, 0, 40, 0));
  W().arrows->SetValue(-2, MakeArrow(0, 0, 40, 0));
  PressRemove();
  EXPECT_EQ(Keys(), (std::vector<std::int64_t>{-5})) << "the largest key goes";
  EXPECT_EQ(W().arrowID, 0);
}

TEST_F(CommandsTest, SoundButtonTogglesSwitchAndCaption) {
  platform::ToolItem& item = *Bar().ToolItemSound;
  // The caption starts as "Sound An" with the switch off and flips with each press.
  ASSERT_EQ(item.Caption(), QStringLiteral("Sound An"));
  ASSERT_FALSE(W().Sound);
  Press(item);
  EXPECT_TRUE(W().Sound);
  EXPECT_EQ(item.Caption(), QStringLiteral("Sound Aus"));
  Press(item);
  EXPECT_FALSE(W().Sound);
  EXPECT_EQ(item.Caption(), QStringLiteral("Sound An"));
}

TEST_F(CommandsTest, MessageButtonShowsItsTextEveryTimeAndChangesNothing) {
  AddChain({{40, 0}, {40, 40}});
  // Two presses show that the box appears every time, not only once; Escape closes it.
  for (int press = 0; press < 2; ++press) {
    NextDialog box(PressEscape);
    Press(*Bar().ToolItemDelete);
    ASSERT_EQ(box.Seen(), 1);
    EXPECT_EQ(box.Text(), QStringLiteral("S'isch zem Ryysneegel schysse du Schälledrampper!"));
  }
  EXPECT_EQ(Keys(), (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(W().arrowID, 2);
  EXPECT_FALSE(W().Sound);
}

// Both dialogs belong to the main window, even when another window is active or none is, and
// open over it, also when it was minimised; while one is open a close request for the main window
// is refused.
TEST_F(CommandsTest, DialogsAreTransientForTheMainWindowWhichStaysWhileTheyAreOpen) {
  AddChain({{40, 0}, {40, 40}});
  // Another window is active, so the dialogs must not attach to whatever window happens to be
  // active.
  QWidget stray;
  stray.show();
  stray.activateWindow();
  for (const bool minimised : {false, true}) {
    for (const auto& item : {Bar().ToolItemClear, Bar().ToolItemDelete}) {
      SCOPED_TRACE(item->Name.toStdString() + (minimised ? ", window minimised" : ""));
      // On the second outer pass the window is minimised again before each press, since the dialog
      // before it brought the window back.
      if (minimised) W().showMinimized();
      bool transient = false, closed = true, visible = false, shown = false;
      // Runs while the box is modal: it checks the parent and transient parent, and tries closing
      // the main window while the box is open.
      NextDialog dialog([&](QWidget& modal) {
        transient = modal.parentWidget() == &W() && modal.windowHandle() &&
                    modal.windowHandle()->transientParent() == W().windowHandle();
        shown = !W().isMinimized();
        closed = W().close();
        visible = W().isVisible();
        // Closing the box with Escape lets the press return.
        PressEscape(modal);
      });
      Press(*item);
      ASSERT_EQ(dialog.Seen(), 1);
      EXPECT_TRUE(transient);
      EXPECT_TRUE(shown) << "the window comes back under its dialog";
      EXPECT_FALSE(closed) << "the close request is refused";
      EXPECT_TRUE(visible);
    }
  }
  // Both dialogs were cancelled or are message boxes, so the two arrows remain.
  EXPECT_EQ(Keys(), (std::vector<std::int64_t>{0, 1}));
  EXPECT_TRUE(W().close()) << "with no dialog open the window closes";
}

// A window iconified while its box is open comes back as soon as the user is at the box: the
// window manager hands the window's activation to its box.
TEST_F(CommandsTest, AWindowIconifiedUnderItsBoxComesBackWhenTheBoxIsActivated) {
  bool minimised = false, back = false;
  NextDialog dialog([&](QWidget& modal) {
    W().showMinimized();
    minimised = W().isMinimized();
    // The activation is sent straight to the box, in place of what the window manager would send.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&modal, &activate);
    back = !W().isMinimized();
    PressEscape(modal);
  });
  Press(*Bar().ToolItemDelete);
  ASSERT_EQ(dialog.Seen(), 1);
  EXPECT_TRUE(minimised);
  EXPECT_TRUE(back);
}

TEST_F(CommandsTest, UnknownButtonNameDoesNothing) {
  AddChain({{40, 0}, {40, 40}});
  W().TextArea1().SetText(QStringLiteral("bleibt"));
  // The item is not on the toolbar, so the handler is called with it directly.
  platform::ToolItem stranger;
  stranger.Name = QStringLiteral("ToolItemUndo");
  stranger.SetCaption(QStringLiteral("Rückgängig"));
  // The queued answer would catch any box; Seen() staying 0 shows that none opened.
  NextDialog unexpected(PressEscape);
  W().CustomToolbar11_Pressed(Bar(), stranger);
  EXPECT_EQ(unexpected.Seen(), 0) << "no dialog";
  EXPECT_EQ(Keys(), (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(W().TextArea1().Text(), QStringLiteral("bleibt"));
  EXPECT_FALSE(W().Sound);
  EXPECT_EQ(stranger.Caption(), QStringLiteral("Rückgängig"));
}

// Whatever the buttons do in whatever order, the keys stay the ids 0 .. arrowID - 1.
TEST_F(CommandsTest, RandomButtonPressesKeepTheIdsContiguous) {
  // A fixed seed makes the 60 steps the same on every run, and SCOPED_TRACE names the step that
  // fails.
  std::mt19937 rng(20240611);
  double tipX = 0, tipY = 0;
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE(step);
    // Values 0 and 1 draw, 2 removes, 3 confirms a clear, 4 cancels one and 5 toggles sound, so
    // drawing is twice as likely as each of the others.
    const auto pick = rng() % 6;
    switch (pick) {
      case 0:
      case 1: {  // draw an arrow from the last tip
        // rng() % 5 gives 0 to 4, so each coordinate moves by -80, -40, 0, 40 or 80; a zero-length
        // arrow can occur.
        const double ex = tipX + 40.0 * static_cast<double>(rng() % 5) - 80;
        const double ey = tipY + 40.0 * static_cast<double>(rng() % 5) - 80;
        AddArrow(tipX, tipY, ex, ey);
        tipX = ex;
        tipY = ey;
        break;
      }
      case 2:
        PressRemove();
        break;
      case 3:
      case 4: {
        NextDialog answer(PressButton(QString::fromUtf8(pick == 3 ? "Löschen" : "Abbrechen")));
        PressClear();
        break;
      }
      default:
        Press(*Bar().ToolItemSound);
        break;
    }
    // After every step the keys must be exactly 0, 1, …, arrowID - 1, and arrowID never negative.
    ASSERT_GE(W().arrowID, 0);
    std::vector<std::int64_t> expected;
    for (std::int64_t id = 0; id < W().arrowID; ++id) expected.push_back(id);
    ASSERT_EQ(Keys(), expected);
  }
}

}  // namespace
