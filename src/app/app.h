#pragma once

#include <QPointer>
#include <memory>

#include "platform/application.h"

class MainMenuBar;
class ResourceAccessors;
class Window1;

// The application object: the toolkit's desktop application with nothing added but what it
// keeps for the program's life: the shared menu bar, the icons and sounds once loaded, and the
// main window it opens.
class App : public platform::DesktopApplication {
 public:
  App(int& argc, char** argv);
  ~App() override;
  void Constructor() {}

  // Made on first use by their accessors. The window goes first, then the menu bar it shows.
  std::unique_ptr<::MainMenuBar> SharedMenuBar;
  std::unique_ptr<ResourceAccessors> Accessors;
  QPointer<::Window1> ImplicitWindow;  // the first main window made, whoever owns it
  std::unique_ptr<::Window1> DefaultWindow;
};

namespace zorbanil {
// The running application object.
::App& App();
}  // namespace zorbanil
