/*
 * Builds the toolbar's four buttons from a table. Each row names the member that receives the
 * button, its name, caption and icon function. The loop creates, sets up and adds each button in
 * table order, which is their order on the bar.
 */
#include "mainwindow/toolbar1.h"

#include "mainwindow/resource_accessors.h"

Toolbar1::Toolbar1() {
  struct Row {
    std::shared_ptr<platform::ToolItem> Toolbar1::*field;
    const char* name;
    QString caption;
    std::shared_ptr<platform::Picture> (*icon)();
  };
  const Row rows[] = {
      {&Toolbar1::ToolItemClear, "ToolItemClear", QStringLiteral("Alles Löschen"),
       edit_clear_clear_edit1},
      {&Toolbar1::ToolItemRemove, "ToolItemRemove", QStringLiteral("Letzter Pfeil entfernen"),
       remove_list_remove_list1},
      {&Toolbar1::ToolItemSound, "ToolItemSound", QStringLiteral("Sound An"),
       medium_medium_volume_volume_audio_audio},
      {&Toolbar1::ToolItemDelete, "ToolItemDelete", QStringLiteral("..."), plain_face_plain_face},
  };
  for (const Row& row : rows) {
    // A pointer to member, so one loop can fill four fields.
    auto& item = this->*row.field;
    item = std::make_shared<platform::ToolItem>();
    item->Name = QString::fromLatin1(row.name);
    item->SetCaption(row.caption);
    item->SetEnabled(true);
    item->ButtonStyle = 0;
    item->SetTooltip(QString());
    // The icon is loaded through its accessor on first use.
    item->SetIcon(row.icon());
    AddButton(item);
  }
}
