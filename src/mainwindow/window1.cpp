/*
 * Registers the first Window1 made as the application's implicit window, puts the version into the
 * title on opening, and gives access to that implicit window.
 */
#include "mainwindow/window1.h"

#include <stdexcept>

#include "app/app.h"
#include "platform/text.h"

Window1::Window1() {
  // The framework's implicit instance of the window class: the first Window1 made.
  ::App& app = zorbanil::App();
  // Later instances leave the registered window unchanged.
  if (!app.ImplicitWindow) app.ImplicitWindow = this;
}

Window1::~Window1() = default;

void Window1::Event_Opening() {
  const App& app = zorbanil::App();
  SetTitle(QStringLiteral("Zorbanil - Version ") + platform::Str(app.MajorVersion) +
           QStringLiteral(".") + platform::Str(app.MinorVersion) + QStringLiteral(".") +
           platform::Str(app.NonReleaseVersion));
}

namespace zorbanil {

::Window1& Window1() {
  ::App& app = zorbanil::App();
  if (!app.ImplicitWindow) {
    // The constructor registers the new window, so ImplicitWindow points to DefaultWindow once
    // this returns.
    app.DefaultWindow = std::make_unique<::Window1>();
    app.DefaultWindow->Construct();
    app.DefaultWindow->Open();
  }
  return *app.ImplicitWindow;
}

::Window1* ExistingWindow1() {
  // Gives null when the running application is not an App or has no window yet.
  const ::App* app = dynamic_cast<::App*>(QCoreApplication::instance());
  return app ? app->ImplicitWindow.data() : nullptr;
}

}  // namespace zorbanil
