/*
 * Builds the application object on the toolkit base and finds the running one by casting Qt's
 * current instance.
 */
#include "app/app.h"

#include <stdexcept>

#include "mainwindow/main_menu_bar.h"
#include "mainwindow/resource_accessors.h"
#include "mainwindow/window1.h"

App::App(int& argc, char** argv) : platform::DesktopApplication(argc, argv) {}

App::~App() = default;

namespace zorbanil {

::App& App() {
  auto* app = dynamic_cast<::App*>(QCoreApplication::instance());
  // Throws when no application object exists yet or when it is not an App.
  if (!app) throw std::logic_error("App: no application object");
  return *app;
}

}  // namespace zorbanil
