/*
 * Tests for the main window, the application object and the shared menu bar: the designed values
 * before and after opening, where controls stand and how they follow a resize, the window's limits
 * and buttons, the singleton accessors, the toolbar's buttons and tooltips, keyboard focus between
 * the list and the text area, how the text selection shows, and teardown and placement on screen.
 * Most tests run on the window that the WindowTest fixture gives through W(). FocusTest also
 * activates that window and fills it with three arrows before each test. The tests that build
 * their own Window1 call Construct, and Open when needed, in that order.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <cstring>
#include <memory>
#include <vector>

#include "app/app.h"
#include "mainwindow/main_menu_bar.h"
#include "mainwindow/toolbar1.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/list_box.h"
#include "platform/separator.h"
#include "platform/text_area.h"
#include "splitter/vurn_splitter.h"
#include "support/events.h"
#include "support/window_fixture.h"

namespace {

TEST(MainWindowConstruction, BeforeOpeningTheFormHasItsDesignedValues) {
  // Construct without Open: the form's designed values, before anything the opening events set.
  Window1 w;
  w.Construct();
  EXPECT_EQ(w.Title(), QStringLiteral("Zorbanil"));
  EXPECT_EQ(w.ListBox1().ColumnCount(), 1);
  EXPECT_EQ(w.ListBox1().DefaultRowHeight(), -1);
  platform::TextArea& text = w.TextArea1();
  EXPECT_TRUE(text.Text().isEmpty());
  EXPECT_TRUE(text.isReadOnly());
  EXPECT_EQ(text.palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(text.palette().color(QPalette::Text), QColor(0, 0, 0));
  EXPECT_EQ(text.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(w.arrows) << "the collection is made by the canvas's Opening event";
}

// The WindowTest fixture under a suite name of its own. Tests reach its window through W().
class MainWindowTest : public WindowTest {};

TEST_F(MainWindowTest, TitleCarriesMajorMinorAndNonReleaseVersion) {
  // The title joins the major, minor and non-release numbers and leaves out BugVersion, which is 0
  // (see ApplicationObject).
  EXPECT_EQ(W().Title(), QStringLiteral("Zorbanil - Version 7.6.9"));
  EXPECT_EQ(W().windowTitle().toStdString(), "Zorbanil - Version 7.6.9");
}

TEST_F(MainWindowTest, StateRightAfterOpening) {
  Window1& w = W();
  EXPECT_EQ(w.SelectedArrowID, -1);
  EXPECT_FALSE(w.Sound);
  EXPECT_EQ(w.OffsetX, 0.5);
  EXPECT_EQ(w.OffsetY, 0.5);
  EXPECT_EQ(w.LastMouseX, 0.5);
  EXPECT_EQ(w.LastMouseY, 0.5);
  EXPECT_EQ(w.arrowID, 0);
  EXPECT_EQ(w.Alpha, 0);
  EXPECT_FALSE(w.isDrawing);
  EXPECT_FALSE(w.isPanning);
  ASSERT_TRUE(w.arrows);
  EXPECT_EQ(w.arrows->Count(), 0);
  EXPECT_EQ(w.GRID_SIZE, 40.0);
  // The truncated constant, bit for bit, and what it does to a right angle.
  const double pi = w.PI;
  // memcpy reads the double's exact bit pattern without breaking aliasing rules, so a difference
  // in the last bit fails the test.
  std::uint64_t bits;
  std::memcpy(&bits, &pi, sizeof bits);
  EXPECT_EQ(bits, 0x400921FB53C8D4F1ull);
  // atan2(1, 0) is π/2 in double. Multiplied by 180/PI it gives exactly 90 only if PI is the same
  // double, and the test expects about 1.03e-7 degrees more.
  const double rightAngle = std::atan2(1.0, 0.0) * (180 / w.PI);
  EXPECT_NE(rightAngle, 90.0);
  EXPECT_NEAR(rightAngle - 90.0, 1.03e-7, 0.01e-7);
}

TEST_F(MainWindowTest, ControlsStandAtTheirDesignedPlaces) {
  Window1& w = W();
  EXPECT_EQ(w.Width(), 880);
  EXPECT_EQ(w.Height(), 688);
  // A control and its expected rectangle as (left, top, width, height).
  struct Expected {
    platform::Control* control;
    QRect rect;
  };
  // Canvas 404 high, splitter 12 high at 404, then the list and the text area side by side from
  // 416 (404 + 12) down to 688 (416 + 272). The list covers x 0 to 430 and the text area 430 to
  // 880.
  const Expected table[] = {
      {&w.Canvas1(), {0, 0, 880, 404}},    {&w.TextArea1(), {430, 416, 450, 272}},
      {&w.ListBox1(), {0, 416, 430, 272}}, {&w.Vurn_Splitter1(), {0, 404, 880, 12}},
      {&w.Separator1(), {0, 0, 880, 2}},
  };
  for (const Expected& e : table) {
    const QRect actual(e.control->Left(), e.control->Top(), e.control->Width(),
                       e.control->Height());
    // The control's objectName is streamed so that a failing row names the control.
    EXPECT_EQ(actual, e.rect) << e.control->Widget().objectName().toStdString();
  }
  // The separator lies over the canvas's top rows.
  EXPECT_EQ(w.Content().childAt(100, 1), &w.Separator1().Widget());
}

TEST_F(MainWindowTest, EdgeLocksFollowAResize) {
  Window1& w = W();
  // 100 more each way. The canvas and the splitter widen by 100, and the canvas grows from 404 to
  // 504 high. The splitter, the list and the text area move down by 100 and keep their heights.
  // The text area widens from 450 to 550 while the list keeps 430.
  w.SetContentSize(980, 788);
  // Lets the resize events reach the controls before their geometry is read.
  QCoreApplication::processEvents();
  ASSERT_EQ(w.Width(), 980);
  ASSERT_EQ(w.Height(), 788);
  struct Expected {
    platform::Control* control;
    QRect rect;
  };
  const Expected table[] = {
      {&w.Canvas1(), {0, 0, 980, 504}},    {&w.TextArea1(), {430, 516, 550, 272}},
      {&w.ListBox1(), {0, 516, 430, 272}}, {&w.Vurn_Splitter1(), {0, 504, 980, 12}},
      {&w.Separator1(), {0, 0, 980, 2}},
  };
  for (const Expected& e : table) {
    const QRect actual(e.control->Left(), e.control->Top(), e.control->Width(),
                       e.control->Height());
    EXPECT_EQ(actual, e.rect) << e.control->Widget().objectName().toStdString();
  }
  // Back to the designed size: the places come back exactly.
  w.SetContentSize(880, 688);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.ListBox1().Top(), 416);
  EXPECT_EQ(w.Canvas1().Height(), 404);
}

TEST_F(MainWindowTest, WindowLimitsAndButtons) {
  Window1& w = W();
  EXPECT_EQ(w.Content().minimumSize(), QSize(64, 64));
  EXPECT_EQ(w.Content().maximumSize(), QSize(32000, 32000));
  const Qt::WindowFlags flags = w.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
}

TEST_F(MainWindowTest, AccessorsFindTheShownControlsAndTheImplicitInstanceIsStable) {
  Window1& w = W();
  // Each accessor's control is the one the window shows at its place.
  const auto shownAt = [&w](const platform::Control& control, QPoint p) {
    QWidget* at = w.Content().childAt(p);
    return at && (at == &control.Widget() || control.Widget().isAncestorOf(at));
  };
  EXPECT_TRUE(shownAt(w.Canvas1(), {100, 100}));
  EXPECT_TRUE(shownAt(w.Vurn_Splitter1(), {100, 410}));
  EXPECT_TRUE(shownAt(w.ListBox1(), {100, 500}));
  EXPECT_TRUE(shownAt(w.TextArea1(), {600, 500}));
  // (600,500) lies right of x 430, in the text area, so it must not also count as the list.
  EXPECT_FALSE(shownAt(w.ListBox1(), {600, 500}));
  EXPECT_EQ(&w.CustomToolbar11(), w.GetToolbar());
  // zorbanil::Window1() returns the same object as W(), and the same object on every call.
  EXPECT_EQ(&zorbanil::Window1(), &w);
  EXPECT_EQ(&zorbanil::Window1(), &zorbanil::Window1());
}

TEST_F(MainWindowTest, ApplicationAndWindowShareTheOneMenuBar) {
  const App& app = zorbanil::App();
  // Pointer comparisons: the application, the window and the accessor all hand out one menu bar.
  EXPECT_EQ(app.GetMenuBar(), zorbanil::MainMenuBar());
  EXPECT_EQ(W().GetMenuBar(), zorbanil::MainMenuBar());
  EXPECT_EQ(zorbanil::MainMenuBar(), zorbanil::MainMenuBar());
}

TEST(ApplicationObject, CarriesTheVersionData) {
  const App& app = zorbanil::App();
  EXPECT_EQ(app.MajorVersion, 7);
  EXPECT_EQ(app.MinorVersion, 6);
  EXPECT_EQ(app.BugVersion, 0);
  EXPECT_EQ(app.NonReleaseVersion, 9);
  EXPECT_EQ(app.StageCode, 3);
  EXPECT_TRUE(app.LongVersion.isEmpty());
  EXPECT_TRUE(app.ShortVersion.isEmpty());
  EXPECT_TRUE(app.PackageInfo.isEmpty());
  // Unlike the title, the application's version string keeps BugVersion:
  // Major.Minor.Bug.NonRelease.
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("7.6.0.9"));
}

TEST_F(MainWindowTest, ToolbarButtonsInOrder) {
  CustomToolbar1& bar = W().CustomToolbar11();
  const struct {
    const char* name;
    QString caption;
  } expected[] = {{"ToolItemClear", QStringLiteral("Alles Löschen")},
                  {"ToolItemRemove", QStringLiteral("Letzter Pfeil entfernen")},
                  {"ToolItemSound", QStringLiteral("Sound An")},
                  {"ToolItemDelete", QStringLiteral("...")}};
  // An ASSERT so the loop below never indexes past the four buttons.
  ASSERT_EQ(bar.Buttons().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const platform::ToolItem& item = *bar.Buttons()[i];
    EXPECT_EQ(item.Name, QString::fromLatin1(expected[i].name));
    EXPECT_EQ(item.Caption(), expected[i].caption);
    EXPECT_TRUE(item.Enabled());
    EXPECT_EQ(item.ButtonStyle, 0);
    EXPECT_TRUE(item.Tooltip().isEmpty());
    EXPECT_TRUE(item.Icon()) << "the shipped icon loads";
  }
  // The named members point at the same items as the button list, at its first and last places.
  EXPECT_EQ(bar.ToolItemClear, bar.Buttons()[0]);
  EXPECT_EQ(bar.ToolItemDelete, bar.Buttons()[3]);
  EXPECT_EQ(bar.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

}  // namespace

namespace {

// Qt would show the caption where a button has no tooltip; here nothing shows, while a tooltip
// that is set does.
TEST_F(MainWindowTest, EmptyTooltipsShowNothing) {
  CustomToolbar1& bar = W().CustomToolbar11();
  const auto tooltipShows = [&bar](const platform::ToolItem& item) {
    // Null when the bar holds no widget for the action, which is reported as a failure instead of
    // dereferenced.
    QWidget* button = bar.widgetForAction(&item.Action());
    if (!button) {
      ADD_FAILURE() << "no button for " << item.Caption().toStdString();
      return false;
    }
    // A ToolTip help event sent straight to the button at (5,5), so no hover or delay is needed.
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &event);
    const bool shown = QToolTip::isVisible();
    // Hidden again so that the next button's check starts with no tooltip showing.
    QToolTip::hideText();
    return shown;
  };
  for (const auto& item : bar.Buttons())
    EXPECT_FALSE(tooltipShows(*item)) << item->Caption().toStdString();
  bar.ToolItemClear->SetTooltip(QStringLiteral("Alle Pfeile löschen"));
  EXPECT_TRUE(tooltipShows(*bar.ToolItemClear));
}

}  // namespace

namespace {

// Activates the window, so that setFocus and key clicks work, then adds three arrows through the
// fixture and fills the text area and the list with the window's BerechnungInTextarea1 and
// UpdateListboxWithArrows. The list then has rows 0 to 2, as the End cases expect.
class FocusTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    W().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    AddArrow(0, 0, 40, 0);
    AddArrow(40, 0, 40, -80);
    AddArrow(40, -80, 120, -80);
    W().BerechnungInTextarea1();
    W().UpdateListboxWithArrows();
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
};

// Tab and Shift+Tab leave the list for the next control that takes the focus, the text area,
// without walking its cells or changing the selected arrow.
TEST_F(FocusTest, TabLeavesTheListAndKeepsTheSelection) {
  platform::ListBox& list = W().ListBox1();
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    list.setFocus(Qt::OtherFocusReason);
    // Selecting row 1 also sets SelectedArrowID to 1, as the assert checks; the key presses must
    // leave both alone.
    list.SetSelectedRowIndex(1);
    ASSERT_EQ(Focus(), &list);
    ASSERT_EQ(W().SelectedArrowID, 1);
    // At most three presses, stopping once the focus has left. A list that kept Tab for walking
    // its cells would still have the focus and fail the check below.
    for (int press = 0; press < 3 && Focus() == &list; ++press) QTest::keyClick(&list, key);
    EXPECT_EQ(Focus(), &W().TextArea1()) << "key " << key;
    EXPECT_EQ(list.SelectedRowIndex(), 1);
    EXPECT_EQ(W().SelectedArrowID, 1);
  }
  // Tab from the text area must bring the focus back to the list, still without touching the
  // selection.
  QTest::keyClick(&W().TextArea1(), Qt::Key_Tab);
  EXPECT_EQ(Focus(), &list) << "and Tab from the text area comes back to the list";
  EXPECT_EQ(W().SelectedArrowID, 1);
}

// The list's keys as in any list box, after Tab has brought the focus in: with nothing selected
// Up and Down select the first arrow, Home and End the first and the last; the same after a
// rebuild while the list keeps the focus.
TEST_F(FocusTest, ListKeysSelectAsInAListBox) {
  platform::ListBox& list = W().ListBox1();
  platform::TextArea& text = W().TextArea1();
  // Each row gives the selection set before Tab, whether the list is rebuilt after focusing, the
  // keys pressed, and the row expected afterwards.
  const struct {
    const char* name;
    int selected;
    bool rebuild;
    std::vector<Qt::Key> keys;
    int expected;
  } cases[] = {
      {"down with nothing selected", -1, false, {Qt::Key_Down}, 0},
      {"down, then up", -1, false, {Qt::Key_Down, Qt::Key_Up}, 0},
      {"up with nothing selected", -1, false, {Qt::Key_Up}, 0},
      {"down twice", -1, false, {Qt::Key_Down, Qt::Key_Down}, 1},
      {"down from the first", 0, false, {Qt::Key_Down}, 1},
      {"home", 2, false, {Qt::Key_Home}, 0},
      {"end with nothing selected", -1, false, {Qt::Key_End}, 2},
      {"end, then up", 0, false, {Qt::Key_End, Qt::Key_Up}, 1},
      {"down after a rebuild", 1, true, {Qt::Key_Down}, 0},
      {"end after a rebuild", 1, true, {Qt::Key_End}, 2},
      {"home after a rebuild", 1, true, {Qt::Key_Home}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list.SetSelectedRowIndex(c.selected);
    // The focus goes into the list through a Tab from the text area, as it does from the keyboard.
    text.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&text, Qt::Key_Tab);
    ASSERT_EQ(Focus(), &list);
    ASSERT_EQ(list.SelectedRowIndex(), c.selected) << "Tab never changes the selection";
    // The rebuild clears the selection to -1 and keeps the focus on the list, so the keys start
    // again from nothing selected.
    if (c.rebuild) {
      W().UpdateListboxWithArrows();
      ASSERT_EQ(list.SelectedRowIndex(), -1);
      ASSERT_EQ(Focus(), &list);
    }
    for (Qt::Key key : c.keys) QTest::keyClick(&list, key);
    EXPECT_EQ(list.SelectedRowIndex(), c.expected);
    // The window's SelectedArrowID follows the list's row index in every case.
    EXPECT_EQ(W().SelectedArrowID, c.expected);
  }
}

// Counts pixels of the viewport's grab that exactly equal the Active group's highlight colour.
// Edge pixels that blend with the background do not match, so tests ask for more than 500 rather
// than for an exact count.
int HighlightedPixels(platform::TextArea& text) {
  const QImage image = text.viewport()->grab().toImage();
  const QRgb highlight = text.palette().color(QPalette::Active, QPalette::Highlight).rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == highlight;
  return count;
}

TEST_F(FocusTest, TextSelectionShowsOnlyWhileTheTextAreaHasTheFocus) {
  platform::TextArea& text = W().TextArea1();
  text.setFocus(Qt::OtherFocusReason);
  text.selectAll();
  // Lets the focus change and the selection's repaint happen before the grab.
  QCoreApplication::processEvents();
  ASSERT_EQ(Focus(), &text);
  EXPECT_GT(HighlightedPixels(text), 500) << "selected text shows highlighted";

  W().ListBox1().setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(HighlightedPixels(text), 0) << "no highlight without the focus";
  // Only the drawing of the selection goes away; the cursor still holds it.
  EXPECT_TRUE(text.textCursor().hasSelection()) << "the selection itself stays";

  text.setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  EXPECT_GT(HighlightedPixels(text), 500) << "and shows again with the focus";
}

// A menu of the window, opened from the keyboard, takes Qt's focus but not the user's: the
// selection that Copy would copy stays in sight. Another active window does take the focus.
TEST_F(FocusTest, TextSelectionStaysInSightUnderAMenuOfItsWindow) {
  platform::TextArea& text = W().TextArea1();
  text.setFocus(Qt::OtherFocusReason);
  text.selectAll();
  QCoreApplication::processEvents();
  ASSERT_GT(HighlightedPixels(text), 500);

  // Alt+E opens the Edit menu, whose caption is "&Edit".
  QTest::keyClick(&W(), Qt::Key_E, Qt::AltModifier);
  ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
  EXPECT_GT(HighlightedPixels(text), 500) << "shown while the Edit menu is open";
  // Escape closes the menu and leaves the menu bar holding the keyboard; the second one gives
  // the keyboard back.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
  EXPECT_GT(HighlightedPixels(text), 500) << "shown while the menu bar holds the keyboard";
  // Sent to whatever has the focus at this point, which per the comment above is the menu bar.
  // After this Escape, the focus is back on the text area.
  QTest::keyClick(Focus(), Qt::Key_Escape);
  EXPECT_EQ(Focus(), &text);
  EXPECT_GT(HighlightedPixels(text), 500) << "and after the menus closed";

  {
    // In a block so that the other window is destroyed at its end. The main window is then
    // activated again explicitly.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(HighlightedPixels(text), 0) << "hidden while another window is active";
    EXPECT_TRUE(text.textCursor().hasSelection());
  }
  W().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
  ASSERT_EQ(Focus(), &text);
  EXPECT_GT(HighlightedPixels(text), 500) << "shown again with the window";

  // From the menu bar the focus goes on to the list: hidden, though the text area itself saw
  // no focus event on the way.
  QTest::keyClick(&W(), Qt::Key_E, Qt::AltModifier);
  ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
  // Focus moved to the list straight after the menus closed, which, as the comment above says,
  // sends the text area no focus event of its own.
  W().ListBox1().setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(Focus(), &W().ListBox1());
  EXPECT_EQ(HighlightedPixels(text), 0) << "hidden while the list has the focus";
}

// Destroying a widget that has the focus clears it, and Qt reports that while the text area is
// half gone: the report must not reach it (the sanitizer build sees a call into a destroyed
// object).
TEST(TextAreaTeardown, GoesAwayWithTheFocus) {
  QWidget window;
  // Owned by window, but deleted by hand while it has the focus, so the focus is cleared during
  // its destruction.
  auto* text = new platform::TextArea(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  text->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), text);
  delete text;
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(MainWindowPlacement, OpensCentredOnThePrimaryScreen) {
  // A window of its own, constructed and opened without the fixture, so its first placement is
  // measured.
  Window1 w;
  w.Construct();
  w.Open();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = w.frameGeometry();
  // Centred to the pixel; a window larger than the screen keeps its top left corner on it.
  const auto centred = [](int start, int length, int size) {
    return std::max(start, start + (length - size) / 2);
  };
  // A tolerance of one pixel allows for rounding when the free space is odd.
  EXPECT_NEAR(frame.left(), centred(area.left(), area.width(), frame.width()), 1)
      << "screen " << area.width() << " wide, window " << frame.width();
  EXPECT_NEAR(frame.top(), centred(area.top(), area.height(), frame.height()), 1)
      << "screen " << area.height() << " high, window " << frame.height();
}

}  // namespace
