// A long random sequence of what a user can do to the main window, checking after every action
// that the drawing state, the text, the list and the layout still agree.
#include <gtest/gtest.h>

#include <QAction>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/computation_text.h"
#include "mainwindow/toolbar1.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/dispatch.h"
#include "platform/list_box.h"
#include "platform/text_area.h"
#include "splitter/vurn_splitter.h"
#include "support/arrows.h"
#include "support/test_options.h"
#include "support/window_fixture.h"

namespace {

#ifdef ZORBANIL_SANITIZE_BUILD
// Sanitized builds run ten times fewer actions by default.
constexpr long kDefaultActions = 10'000;
#else
constexpr long kDefaultActions = 100'000;
#endif
constexpr std::uint64_t kDefaultSeed = 20261212;

// Act draws one weighted random user action from random_ and Check then verifies the window's
// invariants. held_ carries the pressed mouse buttons from one event to the next. clearing_ and
// confirmed_ pass a clearing's outcome from Act to the following Check.
class RandomUse : public WindowTest {
 protected:
  // Sends a mouse event straight to a widget, as the window system would deliver it.
  void Mouse(QWidget& target, QEvent::Type type, Qt::MouseButton button, QPoint pos) {
    // held_ is updated before the event is built, so a press already counts its own button as held
    // and a release no longer does.
    if (type == QEvent::MouseButtonPress) held_ |= button;
    if (type == QEvent::MouseButtonRelease) held_ &= ~Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(target.mapToGlobal(pos)), button, held_,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
  }

  // Both bounds are inclusive.
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  void PressToolbar(const std::shared_ptr<platform::ToolItem>& item) { item->Action().trigger(); }

  void Act() {
    platform::Canvas& canvas = W().Canvas1();
    CustomToolbar1& bar = W().CustomToolbar11();
    // pick splits 1000 equal chances into weights. For example, 0–249 presses, 250–549 moves and
    // 550–799 releases, so 25%, 30% and 25% of all actions are mouse events on the canvas.
    const int pick = Uniform(0, 999);
    // Positions reach beyond every side of the canvas, so handlers also see points outside it.
    const QPoint anywhere(Uniform(-300, 1200), Uniform(-300, 800));
    const Qt::MouseButton button = Chance(0.8) ? Qt::LeftButton : Qt::RightButton;
    if (pick < 250) {
      Mouse(canvas, QEvent::MouseButtonPress, button, anywhere);
    } else if (pick < 550) {
      Mouse(canvas, QEvent::MouseMove, Qt::NoButton, anywhere);
    } else if (pick < 800) {
      // A held right button is released first, so right-button drags always end. Otherwise the
      // randomly drawn button is released, which may not be held at all.
      Mouse(canvas, QEvent::MouseButtonRelease, held_ & Qt::RightButton ? Qt::RightButton : button,
            anywhere);
    } else if (pick < 880) {
      const int rows = W().ListBox1().RowCount();
      // The range includes -1 and rows, one past the last row, so selecting nothing and selecting
      // out of range are both exercised.
      W().ListBox1().SetSelectedRowIndex(Uniform(-1, rows));
    } else if (pick < 930) {
      PressToolbar(bar.ToolItemRemove);
    } else if (pick < 950) {
      PressToolbar(bar.ToolItemSound);
    } else if (pick < 960 || (pick < 970 && W().arrows && W().arrows->Count() > 60)) {
      // More often once the chain is long, so that it stays a size a user draws.
      clearing_ = true;
      // The dialog is confirmed 70% of the time. Otherwise it is cancelled by button or by Escape,
      // each with equal chance.
      confirmed_ = Chance(0.7);
      // answer is declared before the toolbar press and stays in scope across it.
      NextDialog answer(confirmed_    ? PressButton(QStringLiteral("Löschen"))
                        : Chance(0.5) ? PressButton(QStringLiteral("Abbrechen"))
                                      : DialogAnswer(PressEscape));
      PressToolbar(bar.ToolItemClear);
    } else if (pick < 970) {
      Mouse(canvas, QEvent::MouseMove, Qt::NoButton, anywhere);
    } else if (pick < 973) {
      NextDialog answer(PressButton(QStringLiteral("OK")));
      PressToolbar(bar.ToolItemDelete);
    } else if (pick < 980) {
      // Rarer than the rest: every step of the bar repaints the whole window at once.
      Vurn_Splitter& splitter = W().Vurn_Splitter1();
      // max(0, ...) keeps the range valid when the splitter's width is zero or negative.
      const QPoint grip(Uniform(0, std::max(0, splitter.Width() - 1)), 6);
      Mouse(splitter, QEvent::MouseButtonPress, Qt::LeftButton, grip);
      for (int i = Uniform(1, 3); i > 0; --i)
        Mouse(splitter, QEvent::MouseMove, Qt::NoButton, grip + QPoint(0, Uniform(-400, 400)));
      Mouse(splitter, QEvent::MouseButtonRelease, Qt::LeftButton, grip);
    } else if (pick < 990) {
      // Content sizes from 64×64 to 1400×1000 exercise layouts both smaller and larger than
      // normal.
      W().SetContentSize(Uniform(64, 1400), Uniform(64, 1000));
    } else {
      Mouse(canvas, QEvent::MouseMove, Qt::NoButton, anywhere);
    }
  }

  // What the text area must hold: empty after a confirmed clearing until the arrows change again,
  // else the computation of the arrows.
  void Check(long step) {
    Window1& w = W();
    SCOPED_TRACE("after action " + std::to_string(step));
    ASSERT_TRUE(w.arrows);
    const ArrowCollection& arrows = *w.arrows;
    // arrowID must stay equal to the count, and keys must run 0, 1, 2… with no gaps.
    ASSERT_EQ(arrows.Count(), w.arrowID);
    std::int64_t expectedKey = 0;
    for (const auto& [key, r] : arrows) {
      ASSERT_EQ(key, expectedKey++);
      // Each stored arrow must equal one rebuilt from its own endpoints, so no derived field is
      // stale.
      ASSERT_EQ(r, MakeArrow(r.startX, r.startY, r.endX, r.endY));
      ASSERT_EQ(std::fmod(r.startX, 40), 0);
      ASSERT_EQ(std::fmod(r.endY, 40), 0);
      ASSERT_FALSE(r.startX == r.endX && r.startY == r.endY) << "no arrow of length zero";
    }
    // The count and the last tip together stand in for "the arrows changed". A confirmed clearing
    // makes empty text expected, and only a changed fingerprint lifts that expectation.
    const std::vector<std::int64_t> fingerprint{
        arrows.Count(), arrows.Count() ? std::int64_t(arrows.Value(arrows.Count() - 1).endX) : 0,
        arrows.Count() ? std::int64_t(arrows.Value(arrows.Count() - 1).endY) : 0};
    if (clearing_ && confirmed_) {
      expectEmptyText_ = true;
    } else if (fingerprint != lastFingerprint_) {
      expectEmptyText_ = false;
    }
    lastFingerprint_ = fingerprint;
    clearing_ = false;
    if (expectEmptyText_) {
      ASSERT_TRUE(w.TextArea1().Text().isEmpty());
      ASSERT_EQ(arrows.Count(), 0);
    } else {
      ASSERT_EQ(w.TextArea1().Text(), ComputationText(&arrows, w.PI).text);
    }
    ASSERT_EQ(w.ListBox1().RowCount(), arrows.Count());
    ASSERT_GE(w.SelectedArrowID, -1);
    // The selection is -1 for none, or a valid row.
    ASSERT_LT(w.SelectedArrowID, w.ListBox1().RowCount());
    for (const platform::Control* c : {static_cast<platform::Control*>(&w.Canvas1()),
                                       static_cast<platform::Control*>(&w.ListBox1()),
                                       static_cast<platform::Control*>(&w.TextArea1()),
                                       static_cast<platform::Control*>(&w.Vurn_Splitter1())}) {
      // A size below zero reads back as written and shows as empty.
      ASSERT_EQ(c->Widget().width(), std::max(0, c->Width()));
      ASSERT_EQ(c->Widget().height(), std::max(0, c->Height()));
    }
  }

  std::mt19937_64 random_;
  Qt::MouseButtons held_;
  bool clearing_ = false;
  bool confirmed_ = false;
  // The initial values describe an empty collection with no computed text yet.
  bool expectEmptyText_ = true;  // nothing has been computed yet
  std::vector<std::int64_t> lastFingerprint_{0, 0, 0};
};

TEST_F(RandomUse, StateTextListAndLayoutStayConsistent) {
  // A nonzero seed or a positive count from the options replaces the defaults. The seed is
  // recorded and printed so a failing run can be repeated.
  const std::uint64_t seed = Options().seed ? Options().seed : kDefaultSeed;
  const long actions = Options().actions > 0 ? Options().actions : kDefaultActions;
  RecordProperty("seed", std::to_string(seed));
  std::printf("random use: seed %llu, %ld actions (rerun with --seed=N --actions=N)\n",
              static_cast<unsigned long long>(seed), actions);
  random_.seed(seed);
  // Unhandled exceptions counted before the run form the baseline; any increase during an action
  // fails the test.
  const int failuresBefore = platform::UnhandledExceptionCount();
  for (long step = 0; step < actions; ++step) {
    Act();
    Check(step);
    // An ASSERT inside Check only returns from Check, so the loop has to stop here itself.
    if (HasFatalFailure()) return;
    // Pending events, paints included, are processed every 97 actions rather than after each one.
    if (step % 97 == 0) QCoreApplication::processEvents();  // paints what is pending
    ASSERT_EQ(platform::UnhandledExceptionCount(), failuresBefore) << "a handler failed";
  }
}

}  // namespace
