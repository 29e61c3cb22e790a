#pragma once

#include "platform/application.h"

// The application object: the toolkit's desktop application with nothing added.
class App : public platform::DesktopApplication {
 public:
  App(int& argc, char** argv) : platform::DesktopApplication(argc, argv) {}
  void Constructor() {}
};

namespace zorbanil {
// The running application object.
::App& App();
}  // namespace zorbanil
