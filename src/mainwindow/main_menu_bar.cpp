/*
 * Builds the window's menu bar from tables of rows. Each menu method hands BuildMenu a name, a
 * caption and its items. BuildMenu adds the top menu to the bar, then looks it up again by name to
 * append each item. The constructor builds File, Edit and Help in that order, which is their order
 * on the bar. zorbanil::MainMenuBar keeps a single bar in the application object and creates it on
 * the first call.
 */
#include "mainwindow/main_menu_bar.h"

#include "app/app.h"

namespace {

struct ItemRow {
  const char* name;
  platform::MenuItem::Kind kind;
  QString caption;
  const char* shortcut;  // nullptr: a separator, which gets no shortcut at all
};

void BuildMenu(platform::MenuBar& bar, const char* name, const QString& caption,
               std::initializer_list<ItemRow> items) {
  auto* menu = new platform::MenuItem();
  menu->SetName(QString::fromLatin1(name));
  menu->SetAutoEnabled(true);
  menu->SetCaption(caption);
  menu->SetVisible(true);
  // The top menu gets an explicitly empty shortcut.
  menu->SetShortcut(QString());
  bar.AddMenu(menu);
  for (const ItemRow& row : items) {
    auto* item = new platform::MenuItem(row.kind);
    item->SetName(QString::fromLatin1(row.name));
    item->SetAutoEnabled(true);
    item->SetCaption(row.caption);
    item->SetVisible(true);
    // An empty string still calls SetShortcut with an empty value, while nullptr skips the call.
    if (row.shortcut) item->SetShortcut(QString::fromLatin1(row.shortcut));
    // The menu added above is looked up by name again for every item.
    bar.Child(QString::fromLatin1(name))->AddMenu(item);
  }
}

constexpr auto Item = platform::MenuItem::Kind::Item;

}  // namespace

MainMenuBar::MainMenuBar() {
  FileMenu();
  EditMenu();
  HelpMenu();
}

void MainMenuBar::FileMenu() {
  // Exit uses the Quit kind; every Edit item is a plain Item.
  BuildMenu(*this, "FileMenu", QStringLiteral("&File"),
            {{"FileQuit", platform::MenuItem::Kind::Quit, QStringLiteral("E&xit"), ""}});
}

void MainMenuBar::EditMenu() {
  BuildMenu(*this, "EditMenu", QStringLiteral("&Edit"),
            {
                {"EditUndo", Item, QStringLiteral("&Undo"), "Ctrl+Z"},
                {"EditSeparator1", Item, QStringLiteral("-"), nullptr},
                {"EditCut", Item, QStringLiteral("Cu&t"), "Ctrl+X"},
                {"EditCopy", Item, QStringLiteral("&Copy"), "Ctrl+C"},
                {"EditPaste", Item, QStringLiteral("&Paste"), "Ctrl+V"},
                {"EditClear", Item, QStringLiteral("&Delete"), ""},
                {"EditSeparator2", Item, QStringLiteral("-"), nullptr},
                {"EditSelectAll", Item, QStringLiteral("Select &All"), "Ctrl+A"},
            });
}

// An empty list gives a Help menu with no items.
void MainMenuBar::HelpMenu() { BuildMenu(*this, "HelpMenu", QStringLiteral("&Help"), {}); }

namespace zorbanil {

::MainMenuBar* MainMenuBar() {
  std::unique_ptr<::MainMenuBar>& bar = zorbanil::App().SharedMenuBar;
  // The application object owns the bar. Callers get a plain pointer to it.
  if (!bar) bar = std::make_unique<::MainMenuBar>();
  return bar.get();
}

}  // namespace zorbanil
