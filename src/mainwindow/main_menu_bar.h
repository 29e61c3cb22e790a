#pragma once

#include "platform/menus.h"

// File (Exit), Edit (the standard editing items) and an empty Help menu.
class MainMenuBar : public platform::MenuBar {
 public:
  MainMenuBar();

  void FileMenu();
  void EditMenu();
  void HelpMenu();
};

namespace zorbanil {
// The one shared menu bar, created on the first call.
::MainMenuBar* MainMenuBar();
}  // namespace zorbanil
