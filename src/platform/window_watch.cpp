#include "platform/window_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>
#include <cstdio>

#include "platform/x11_window.h"

namespace platform {

WindowWatch::WindowWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

WindowWatch::~WindowWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

void WindowWatch::Watch(QWidget& window) {
  windows_.removeAll(nullptr);
  if (windows_.contains(&window)) return;
  windows_.append(&window);
  window.installEventFilter(this);
}

bool WindowWatch::eventFilter(QObject* watched, QEvent* event) {
  // A hide we did not get from the window system (that one is a minimise) is a close or hide()
  // by the program: the window is gone for good.
  if (event->type() == QEvent::Hide && !event->spontaneous() && armed_) {
    auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && !window->isMinimized()) End(0);
  }
  return false;
}

bool WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (!armed_ || eventType != "xcb_generic_event_t") return false;
  const std::optional<WId> destroyed = x11::DestroyedWindow(message);
  if (!destroyed) return false;
  for (const QPointer<QWidget>& window : windows_) {
    // Qt destroys the X window of a window it closed itself; only a shown one is taken from us.
    if (window && window->isVisible() && window->internalWinId() == *destroyed) {
      std::fprintf(stderr, "%s: Das Hauptfenster wurde von außen zerstört; das Programm endet\n",
                   qUtf8Printable(QCoreApplication::applicationName()));
      std::fflush(stderr);
      // Qt still holds the window and is told so by the server as it lets it go: no news.
      QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.xcb.warning=false"));
      End(1);
      break;
    }
  }
  return false;
}

void WindowWatch::End(int exitCode) {
  if (ending_) return;
  ending_ = true;
  // Every event loop returns, a modal dialog's too.
  QCoreApplication::exit(exitCode);
}

}  // namespace platform
