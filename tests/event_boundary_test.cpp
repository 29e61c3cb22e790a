// A handler that throws is stopped where the toolkit hands an event to the program: the failure is
// counted and written to standard error, an answering handler's event gets the fallback answer,
// and the control hands its next event to the handler as before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/canvas.h"
#include "platform/container_control.h"
#include "platform/dispatch.h"
#include "platform/list_box.h"
#include "platform/toolbar.h"
#include "support/events.h"

namespace {

using platform::RGB;

// The text that a trap armed with kStdException throws. The test looks for it in the captured
// standard error to show that the report carries the exception's message.
constexpr const char* kMessage = "Griff ins Leere";
// Pure red. The cell-background handler fills the whole cell with it before answering, so a grab
// of the list shows whether the list painted over the handler's part afterwards.
const platform::Color kMarker = RGB(255, 0, 0);

// Each case runs once with each kind. An int carries no message, so for it the report is checked
// for the fallback text instead of kMessage.
enum class Thrown { kStdException, kNonStdException };

// A handler's stand-in: throws on its next call once told to, else counts the call and answers.
struct Trap {
  // Set by ThrowOnNextCall and cleared by Hit just before it throws. The test reads it after the
  // first fire to tell "the handler failed" from "the event never arrived".
  bool armed = false;
  Thrown thrown = Thrown::kStdException;
  // Counts only calls that returned. The throwing call is not counted, so a rise in calls after
  // the second fire proves that a good call got through.
  int calls = 0;
  // Returned by every call that does not throw. The cell traps set it to false, the "not painted"
  // answer.
  bool answer = true;

  void ThrowOnNextCall(Thrown what) {
    armed = true;
    thrown = what;
  }
  // The trap is disarmed before the throw, so exactly one call fails and the following call counts
  // and answers normally.
  bool Hit() {
    if (armed) {
      armed = false;
      if (thrown == Thrown::kStdException) throw std::runtime_error(kMessage);
      // A thrown value that is not derived from std::exception. The boundary must still keep it
      // from reaching the test, as the test's EXPECT_NO_THROW requires.
      throw 42;
    }
    ++calls;
    return answer;
  }
};

// One entry per handler under test. It is the key into Traps, and operator[] creates a handler's
// Trap on first use, so every handler has its own trap even if the test never touched it.
enum class Handler {
  kCanvasPaint,
  kCanvasDown,
  kCanvasDrag,
  kCanvasUp,
  kCellBackground,
  kCellText,
  kListDown,
  kListSelection,
  kContainerPaint,
  kContainerDown,
  kContainerDrag,
  kContainerEnter,
  kContainerExit,
  kToolbarPressed,
};

using Traps = std::map<Handler, Trap>;

// The container control takes its handlers as virtual overrides rather than assignable callbacks,
// so this subclass sends each override to its trap. It holds a reference to the Controls' map,
// which outlives it: traps is declared before host, so host and its child widgets are destroyed
// first.
class TrappedContainer : public platform::ContainerControl {
 public:
  TrappedContainer(Traps& traps, QWidget* parent) : ContainerControl(parent), traps_(traps) {}

  // The returned bool is the press's "taken" answer. When the trap answers true, the following
  // drag reaches kContainerDrag. When a call fails, the press is not taken and no drag follows, as
  // the ContainerMouseDown case checks.
  bool Event_MouseDown(int, int) override { return traps_[Handler::kContainerDown].Hit(); }
  void Event_MouseDrag(int, int) override { traps_[Handler::kContainerDrag].Hit(); }
  void Event_MouseEnter() override { traps_[Handler::kContainerEnter].Hit(); }
  void Event_MouseExit() override { traps_[Handler::kContainerExit].Hit(); }
  void Event_Paint(platform::Graphics&, const std::vector<QRect>&) override {
    traps_[Handler::kContainerPaint].Hit();
  }

 private:
  Traps& traps_;
};

// One control of each kind on a shown window, every handler wired to its trap. The list has one
// column and two rows; only row 0's cells reach the cell traps, which answer "not painted".
struct Controls {
  // Every control is a child of host, which deletes it. The lambdas capture this. That holds
  // because Controls lives behind a unique_ptr and, having a QWidget member, can be neither copied
  // nor moved.
  Controls() {
    host.resize(640, 400);
    canvas = new platform::Canvas(&host);
    canvas->SetBounds(0, 0, 200, 150);
    canvas->Paint = [this](platform::Canvas&, platform::Graphics&, const std::vector<QRect>&) {
      traps[Handler::kCanvasPaint].Hit();
    };
    canvas->MouseDown = [this](platform::Canvas&, int, int) {
      return traps[Handler::kCanvasDown].Hit();
    };
    canvas->MouseDrag = [this](platform::Canvas&, int, int) { traps[Handler::kCanvasDrag].Hit(); };
    canvas->MouseUp = [this](platform::Canvas&, int, int) { traps[Handler::kCanvasUp].Hit(); };

    list = new platform::ListBox(&host);
    list->SetBounds(0, 160, 300, 200);
    list->SetColumnCount(1);
    list->SetDefaultRowHeight(30);
    list->AddRow({QStringLiteral("Zeile 0")});
    list->AddRow({QStringLiteral("Zeile 1")});
    list->PublishRows();
    // A good cell call answers "not painted", so the list paints the cell itself. The failed
    // call's fallback answer is judged against that plain result.
    traps[Handler::kCellBackground].answer = false;
    traps[Handler::kCellText].answer = false;
    // The marker shows only where the list does not paint the cell over it.
    list->PaintCellBackground = [this](platform::ListBox&, platform::Graphics& g, int row, int) {
      // The marker is drawn before Hit, so it is on the cell even when the trap throws. Only the
      // list's own later painting can cover it.
      g.DrawingColor = kMarker;
      g.FillRectangle(0, 0, g.Width(), g.Height());
      // The row test comes first and short-circuits. Row 1 never calls Hit, so it can neither use
      // up the armed throw nor raise calls, and it always answers false.
      return row == 0 && traps[Handler::kCellBackground].Hit();
    };
    list->PaintCellText = [this](platform::ListBox&, platform::Graphics&, int row, int, int, int) {
      return row == 0 && traps[Handler::kCellText].Hit();
    };
    list->MouseDown = [this](platform::ListBox&, int, int) {
      return traps[Handler::kListDown].Hit();
    };
    list->SelectionChanged = [this](platform::ListBox&) { traps[Handler::kListSelection].Hit(); };

    // The container has no callback members; its traps are reached only through TrappedContainer's
    // overrides.
    container = new TrappedContainer(traps, &host);
    container->SetBounds(220, 0, 200, 150);

    toolbar = new platform::Toolbar(&host);
    toolbar->setGeometry(320, 160, 300, 80);
    // Kept as a shared_ptr in Controls so the ToolbarPressed case can reach the item's Action and
    // find the button Qt made for it.
    item = std::make_shared<platform::ToolItem>();
    item->SetCaption(QStringLiteral("Knopf"));
    toolbar->AddButton(item);
    // Pressed returns nothing, so there is no fallback answer to check. This case covers only the
    // report and the recovery.
    toolbar->Pressed = [this](platform::Toolbar&, platform::ToolItem&) {
      traps[Handler::kToolbarPressed].Hit();
    };
  }

  // Row 0's cell as the list's viewport shows it.
  QRect FirstCell() const { return list->visualRect(list->model()->index(0, 0)); }

  // Declared before host so that it outlives every control that reaches it, including the
  // container's reference.
  Traps traps;
  QWidget host;
  platform::Canvas* canvas = nullptr;
  platform::ListBox* list = nullptr;
  TrappedContainer* container = nullptr;
  platform::Toolbar* toolbar = nullptr;
  std::shared_ptr<platform::ToolItem> item;
  // Written by GrabList, which is the fire of each cell case. afterFailure and afterRecovery
  // therefore read the grab taken by the fire just before them.
  QImage shot;  // the list's viewport as the last grab painted it
};

// Press, one move with the button down, release.
void DragOn(QWidget& widget, Qt::MouseButton button) {
  // (20,20) and (30,25) lie inside both the canvas and the container, which are 200 by 150 each,
  // so the same drag serves both.
  QTest::mousePress(&widget, button, {}, QPoint(20, 20));
  QTest::mouseMove(&widget, QPoint(30, 25));
  QTest::mouseRelease(&widget, button, {}, QPoint(30, 25));
}

// Pixels of black text, on any background.
int InkPixels(const QImage& image, const QRect& area) {
  // A pixel counts as ink when every channel is below 128. Red (255,0,0) and white have a channel
  // at 255, so they never count: a cell filled with the marker or plain white and without text
  // gives 0, while a dark grey (40,40,40) counts.
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      count += std::max({qRed(p), qGreen(p), qBlue(p)}) < 128;
    }
  }
  return count;
}

// fire runs twice per test, first with the trap armed and then with it disarmed. A null
// afterFailure or afterRecovery skips that check.
struct Case {
  std::string name;
  Handler handler;
  std::function<void(Controls&)> fire;  // the real events that reach the handler
  // What follows from the failed call (its fallback answer), and from the next, good one.
  std::function<void(Controls&)> afterFailure = nullptr;
  std::function<void(Controls&)> afterRecovery = nullptr;
};

// gtest calls this to print a parameter, so failure messages name the case instead of dumping the
// bytes of its std::function members.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void GrabList(Controls& c) {
  // Converted to RGB32 so that pixel() reads one fixed format, whatever format grab produced.
  c.shot = c.list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Built once on first call. INSTANTIATE_TEST_SUITE_P takes its values from this vector.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"CanvasPaint", Handler::kCanvasPaint, [](Controls& c) { c.canvas->repaint(); }},
      {"CanvasMouseDown", Handler::kCanvasDown,
       [](Controls& c) { DragOn(*c.canvas, Qt::LeftButton); },
       [](Controls& c) {
         // The fallback for a failed press is "not taken", so the move and the release of the same
         // drag reach neither handler.
         EXPECT_EQ(c.traps[Handler::kCanvasDrag].calls, 0) << "a failed press is not taken";
         EXPECT_EQ(c.traps[Handler::kCanvasUp].calls, 0);
       },
       [](Controls& c) {
         EXPECT_EQ(c.traps[Handler::kCanvasDrag].calls, 1);
         EXPECT_EQ(c.traps[Handler::kCanvasUp].calls, 1);
       }},
      {"CanvasRightMouseDown", Handler::kCanvasDown,
       [](Controls& c) { DragOn(*c.canvas, Qt::RightButton); },
       [](Controls& c) {
         EXPECT_FALSE(c.canvas->IsContextualClick()) << "no right-button press is left behind";
         EXPECT_EQ(c.traps[Handler::kCanvasUp].calls, 0);
       },
       [](Controls& c) { EXPECT_EQ(c.traps[Handler::kCanvasUp].calls, 1); }},
      {"CanvasMouseDrag", Handler::kCanvasDrag,
       [](Controls& c) { DragOn(*c.canvas, Qt::LeftButton); },
       [](Controls& c) {
         // A failed drag call does not end the gesture; the release still reaches its handler.
         EXPECT_EQ(c.traps[Handler::kCanvasUp].calls, 1) << "the drag goes on to its release";
       }},
      {"CanvasMouseUp", Handler::kCanvasUp, [](Controls& c) { DragOn(*c.canvas, Qt::LeftButton); },
       nullptr,
       [](Controls& c) {
         // Both fires pressed successfully, one call each. If the failed release had left the
         // first drag open, the second press would not come as a new one.
         EXPECT_EQ(c.traps[Handler::kCanvasDown].calls, 2) << "the failed release ended the drag";
       }},
      {"CellBackground", Handler::kCellBackground, GrabList,
       [](Controls& c) {
         // Sampled three pixels in from the cell's right edge at mid height. That is where the red
         // marker and the list's own white fill are compared.
         const QRect cell = c.FirstCell();
         // After a failed call the cell counts as painted, so the list draws no background and the
         // marker stays red.
         EXPECT_EQ(QColor(c.shot.pixel(cell.right() - 3, cell.center().y())), QColor(Qt::red))
             << "failed counts as painted: the list paints nothing over the handler's part";
         EXPECT_GT(InkPixels(c.shot, cell), 0) << "and the cell still gets its text";
       },
       [](Controls& c) {
         const QRect cell = c.FirstCell();
         // The good call answers false, so the list fills the cell itself and covers the marker
         // with white.
         EXPECT_EQ(QColor(c.shot.pixel(cell.right() - 3, cell.center().y())), QColor(Qt::white))
             << "not painted: the list fills the cell plainly";
       }},
      {"CellText", Handler::kCellText, GrabList,
       [](Controls& c) {
         // The fallback for text is "painted" as well, so the list draws no text and the cell has
         // no ink at all.
         EXPECT_EQ(InkPixels(c.shot, c.FirstCell()), 0)
             << "failed counts as painted: the list draws no text of its own";
       },
       [](Controls& c) { EXPECT_GT(InkPixels(c.shot, c.FirstCell()), 0); }},
      {"ListMouseDown", Handler::kListDown,
       [](Controls& c) {
         // A click at the centre of row 0, so a press the list handles itself selects that row.
         QTest::mouseClick(c.list->viewport(), Qt::LeftButton, {}, c.FirstCell().center());
       },
       [](Controls& c) {
         EXPECT_EQ(c.list->SelectedRowIndex(), 0)
             << "a failed press is not taken: the list selects the row itself";
         // Cleared so that afterRecovery's expectation of -1 shows the good, taken press selected
         // nothing, rather than row 0 being left over from the failure.
         c.list->SetSelectedRowIndex(-1);
       },
       [](Controls& c) {
         // The trap answers true, so the press is taken and the list does not select the row.
         EXPECT_EQ(c.list->SelectedRowIndex(), -1) << "a taken press selects nothing";
       }},
      {"ListSelectionChanged", Handler::kListSelection,
       [](Controls& c) { QTest::keyClick(c.list, Qt::Key_Down); },
       [](Controls& c) { EXPECT_EQ(c.list->SelectedRowIndex(), 0) << "the selection still moved"; },
       [](Controls& c) { EXPECT_EQ(c.list->SelectedRowIndex(), 1); }},
      {"ContainerPaint", Handler::kContainerPaint, [](Controls& c) { c.container->repaint(); }},
      {"ContainerMouseDown", Handler::kContainerDown,
       [](Controls& c) { DragOn(*c.container, Qt::LeftButton); },
       [](Controls& c) {
         EXPECT_EQ(c.traps[Handler::kContainerDrag].calls, 0) << "a failed press is not taken";
       },
       [](Controls& c) { EXPECT_EQ(c.traps[Handler::kContainerDrag].calls, 1); }},
      {"ContainerMouseDrag", Handler::kContainerDrag,
       [](Controls& c) { DragOn(*c.container, Qt::LeftButton); }},
      {"ContainerMouseEnter", Handler::kContainerEnter,
       [](Controls& c) {
         // Built by hand and sent straight to the container, with local, scene and global
         // positions, so the enter handler runs without a real pointer move.
         QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), c.container->mapToGlobal(QPointF(5, 5)));
         QApplication::sendEvent(c.container, &enter);
       }},
      {"ContainerMouseExit", Handler::kContainerExit,
       [](Controls& c) {
         // A plain Leave event, sent the same way, reaches Event_MouseExit.
         QEvent leave(QEvent::Leave);
         QApplication::sendEvent(c.container, &leave);
       }},
      {"ToolbarPressed", Handler::kToolbarPressed,
       [](Controls& c) {
         // Finds the button Qt made for the item's action and clicks it at its centre, the default
         // position of QTest::mouseClick.
         QTest::mouseClick(c.toolbar->widgetForAction(&c.item->Action()), Qt::LeftButton);
       }},
  };
  return cases;
}

// Each parameter is a (case, thrown kind) pair, so every case runs once with a std::exception and
// once with an int.
class EventBoundaryTest : public ::testing::TestWithParam<std::tuple<Case, Thrown>> {
 protected:
  void SetUp() override {
    // A fresh Controls per test, so every trap count, the selection and the grab start clean.
    controls_ = std::make_unique<Controls>();
    controls_->host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls_->host));
    ProcessPendingEvents();  // the first paints, so that none comes in between
  }

  std::unique_ptr<Controls> controls_;
};

// First fire: the armed handler throws, and the test checks that nothing escaped, that the handler
// was reached, and that the failure was counted once and reported. Second fire: the handler is
// reached again and no new failure is counted.
TEST_P(EventBoundaryTest, AThrowingHandlerIsReportedAndTheControlGoesOn) {
  const auto& [c, thrown] = GetParam();
  Controls& controls = *controls_;
  Trap& trap = controls.traps[c.handler];
  // The failure counter is read before firing and compared by difference, because the counter is
  // not reset between tests.
  const int before = platform::UnhandledExceptionCount();

  trap.ThrowOnNextCall(thrown);
  // Standard error is captured only around the failing fire, so the report checked below belongs
  // to that one failure.
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(c.fire(controls));
  const std::string report = testing::internal::GetCapturedStderr();
  // An ASSERT, because if the trap is still armed the handler never ran and none of the checks
  // that follow would mean anything.
  ASSERT_FALSE(trap.armed) << "the event never reached the handler";
  EXPECT_EQ(platform::UnhandledExceptionCount(), before + 1);
  EXPECT_THAT(report, testing::HasSubstr(thrown == Thrown::kStdException ? kMessage
                                                                         : "unbekannter Fehler"));
  if (c.afterFailure) c.afterFailure(controls);

  // Taken after the failure; the failed call did not count, so any rise comes from the second
  // fire.
  const int calls = trap.calls;
  // Not wrapped in EXPECT_NO_THROW because the trap is disarmed now and answers normally.
  c.fire(controls);
  EXPECT_GT(trap.calls, calls) << "the next event reaches the handler";
  // Still before + 1: the good call added no failure.
  EXPECT_EQ(platform::UnhandledExceptionCount(), before + 1);
  if (c.afterRecovery) c.afterRecovery(controls);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, EventBoundaryTest,
    ::testing::Combine(::testing::ValuesIn(Cases()),
                       ::testing::Values(Thrown::kStdException, Thrown::kNonStdException)),
    [](const auto& info) {
      // Appends the thrown kind to the case name, for example "CellText_StdException" and
      // "CellText_Int". Each name stays unique and uses only letters, digits and underscores, as
      // gtest requires.
      return std::get<0>(info.param).name +
             (std::get<1>(info.param) == Thrown::kStdException ? "_StdException" : "_Int");
    });

}  // namespace
