#include <algorithm>

#include "mainwindow/resource_accessors.h"
#include "mainwindow/toolbar1.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/list_box.h"
#include "platform/text_area.h"

void Window1::CustomToolbar11_Pressed(CustomToolbar1&, platform::ToolItem& item) {
  const QString& name = item.Name;
  if (name == QLatin1String("ToolItemClear")) {
    ClearArrows();
  } else if (name == QLatin1String("ToolItemRemove")) {
    RemoveLastArrow();
  } else if (name == QLatin1String("ToolItemSound")) {
    // The caption offers the other state: "Sound An" while sound is off.
    if (Sound) {
      Sound = false;
      item.SetCaption(QStringLiteral("Sound An"));
    } else {
      Sound = true;
      item.SetCaption(QStringLiteral("Sound Aus"));
    }
  } else if (name == QLatin1String("ToolItemDelete")) {
    platform::MessageBox(QStringLiteral("S'isch zem Ryysneegel schysse du Schälledrampper!"));
  }
}

void Window1::ClearArrows() {
  platform::MessageDialog dialog;
  dialog.Message = QStringLiteral("Möchten Sie wirklich alle Pfeile löschen?");
  dialog.Explanation = QStringLiteral("Diese Aktion kann nicht rückgängig gemacht werden.");
  dialog.ActionButton.Caption = QStringLiteral("Löschen");
  dialog.CancelButton.Visible = true;
  dialog.CancelButton.Caption = QStringLiteral("Abbrechen");
  if (dialog.ShowModal() != &dialog.ActionButton) return;

  // The collection object stays; whoever holds it sees it emptied.
  if (arrows) arrows->RemoveAll();
  isDrawing = false;
  isPanning = false;
  arrowStartX = 0;
  arrowStartY = 0;
  arrowEndX = 0;
  arrowEndY = 0;
  arrowID = 0;
  TextArea1().SetText(QString());
  ListBox1().RemoveAllRows();
  Canvas1().Refresh(false);
  if (Sound) PlayCopyOf(zeichne());
}

void Window1::RemoveLastArrow() {
  if (!arrows || arrows->Count() == 0) return;

  const std::vector<std::int64_t> keys = arrows->Keys();
  std::int64_t largest = -1;
  for (std::int64_t key : keys)
    if (key > largest) largest = key;
  // Ids are never negative; should all keys be, the largest of them still goes.
  if (!arrows->HasKey(largest)) largest = keys.back();
  arrows->Remove(largest);
  // The next id follows the remaining chain; it never goes below 0.
  arrowID = std::max<std::int64_t>(arrowID - 1, 0);

  // The whole window, the canvas included.
  Refresh(false);
  BerechnungInTextarea1();
  UpdateListboxWithArrows();
  if (Sound) PlayCopyOf(zeichne());
}
