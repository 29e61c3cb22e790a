#include "mainwindow/window1.h"

#include <QPointer>
#include <stdexcept>

#include "app/app.h"
#include "platform/text.h"

namespace {
// The framework's implicit instance of the window class: the first Window1 made.
QPointer<Window1>& ImplicitInstance() {
  static QPointer<Window1> instance;
  return instance;
}
}  // namespace

Window1::Window1() {
  if (!ImplicitInstance()) ImplicitInstance() = this;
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
  QPointer<::Window1>& instance = ImplicitInstance();
  if (!instance) {
    auto* window = new ::Window1();
    instance = window;
    window->Construct();
    window->Open();
  }
  return *instance;
}

::Window1* ExistingWindow1() { return ImplicitInstance(); }

}  // namespace zorbanil
