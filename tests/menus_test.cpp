/*
 * Checks the main menu bar's menus and items, with their names, captions, shortcuts and
 * separators, and how the Edit menu's items enable themselves from the focused control. ExpectMenu
 * compares one menu and all its items with a table of Rows. EditMenuTest finds Edit items by name
 * and emits aboutToShow, so the items are updated as they are before the menu shows, without
 * opening it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "mainwindow/main_menu_bar.h"
#include "platform/list_box.h"
#include "platform/text_area.h"
#include "support/window_fixture.h"

namespace {

struct Row {
  const char* name;
  QString caption;
  // "" means HasShortcut is true while Shortcut() gives empty text, as for the Exit item.
  const char* shortcut;  // nullptr: none at all
};

void ExpectMenu(platform::MenuItem* menu, const char* name, const QString& caption,
                const std::vector<Row>& items) {
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Name(), QString::fromLatin1(name));
  EXPECT_EQ(menu->Caption(), caption);
  EXPECT_TRUE(menu->AutoEnabled());
  EXPECT_TRUE(menu->Visible());
  // The Help menu has no items but must still be a menu.
  ASSERT_TRUE(menu->Menu()) << "shown as a menu even when empty";
  // An ASSERT so the loop never reads past the table.
  ASSERT_EQ(menu->Count(), static_cast<int>(items.size()));
  for (int i = 0; i < menu->Count(); ++i) {
    const platform::MenuItem* item = menu->ItemAt(i);
    const Row& row = items[static_cast<std::size_t>(i)];
    EXPECT_EQ(item->Name(), QString::fromLatin1(row.name));
    EXPECT_EQ(item->Caption(), row.caption);
    EXPECT_TRUE(item->AutoEnabled());
    EXPECT_TRUE(item->Visible());
    EXPECT_EQ(item->HasShortcut(), row.shortcut != nullptr) << row.name;
    if (row.shortcut) {
      EXPECT_EQ(item->Shortcut(), QString::fromLatin1(row.shortcut)) << row.name;
    }
    // A caption of "-" marks a row that must be a separator, and no other row may be one.
    EXPECT_EQ(item->Action().isSeparator(), row.caption == QLatin1String("-"));
  }
}

TEST(MainMenuBarTest, MenusItemsCaptionsAndShortcutsInOrder) {
  ::MainMenuBar* bar = zorbanil::MainMenuBar();
  ASSERT_EQ(bar->Count(), 3);
  ExpectMenu(bar->MenuAt(0), "FileMenu", QStringLiteral("&File"),
             {{"FileQuit", QStringLiteral("E&xit"), ""}});
  ExpectMenu(bar->MenuAt(1), "EditMenu", QStringLiteral("&Edit"),
             {{"EditUndo", QStringLiteral("&Undo"), "Ctrl+Z"},
              {"EditSeparator1", QStringLiteral("-"), nullptr},
              {"EditCut", QStringLiteral("Cu&t"), "Ctrl+X"},
              {"EditCopy", QStringLiteral("&Copy"), "Ctrl+C"},
              {"EditPaste", QStringLiteral("&Paste"), "Ctrl+V"},
              {"EditClear", QStringLiteral("&Delete"), ""},
              {"EditSeparator2", QStringLiteral("-"), nullptr},
              {"EditSelectAll", QStringLiteral("Select &All"), "Ctrl+A"}});
  ExpectMenu(bar->MenuAt(2), "HelpMenu", QStringLiteral("&Help"), {});
  EXPECT_EQ(bar->MenuAt(0)->ItemAt(0)->ItemKind(), platform::MenuItem::Kind::Quit);
  // The Copy item's QAction shortcut equals the standard Copy key sequence, on top of its "Ctrl+C"
  // text.
  EXPECT_EQ(bar->MenuAt(1)->ItemAt(3)->Action().shortcut(), QKeySequence(QKeySequence::Copy));
}

class EditMenuTest : public WindowTest {
 protected:
  // Searches the Edit menu's items in order and returns the first with that name, or nullptr.
  platform::MenuItem* Edit(const char* name) {
    platform::MenuItem* edit = zorbanil::MainMenuBar()->Child(QStringLiteral("EditMenu"));
    for (int i = 0; i < edit->Count(); ++i)
      if (edit->ItemAt(i)->Name() == QString::fromLatin1(name)) return edit->ItemAt(i);
    return nullptr;
  }
  // What the Edit menu offers when it opens.
  void OpenEditMenu() {
    // Emitted directly so that the enabling tied to the menu's opening runs without the menu being
    // shown.
    emit zorbanil::MainMenuBar()->Child(QStringLiteral("EditMenu"))->Menu()->aboutToShow();
  }
};

TEST_F(EditMenuTest, OnTheReadOnlyTextOnlyCopyAndSelectAllApply) {
  platform::TextArea& text = W().TextArea1();
  text.SetText(QStringLiteral("Kräfte aufteilen und summieren:\n"));
  W().activateWindow();
  text.setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), &text);

  OpenEditMenu();
  EXPECT_TRUE(Edit("EditSelectAll")->Action().isEnabled());
  EXPECT_FALSE(Edit("EditCopy")->Action().isEnabled()) << "nothing selected yet";
  for (const char* name : {"EditUndo", "EditCut", "EditPaste", "EditClear"})
    EXPECT_FALSE(Edit(name)->Action().isEnabled()) << name;

  // Triggering Select All changes what applies, so the menu is opened again before Copy is
  // checked.
  Edit("EditSelectAll")->Action().trigger();
  OpenEditMenu();
  ASSERT_TRUE(Edit("EditCopy")->Action().isEnabled());
  // Cleared so that the comparison below can pass only from this Copy.
  QApplication::clipboard()->clear();
  Edit("EditCopy")->Action().trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Kräfte aufteilen und summieren:\n"));
  EXPECT_FALSE(Edit("EditCut")->Action().isEnabled()) << "read-only text is not cut";
  EXPECT_EQ(text.Text(), QStringLiteral("Kräfte aufteilen und summieren:\n"));
}

TEST_F(EditMenuTest, WithNoTextControlFocusedNothingApplies) {
  // The list is not a text control, so all six items, Select All included, are disabled.
  W().ListBox1().setFocus();
  QCoreApplication::processEvents();
  OpenEditMenu();
  for (const char* name :
       {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    EXPECT_FALSE(Edit(name)->Action().isEnabled()) << name;
}

}  // namespace
