/*
 * Reports exceptions that escape handlers run through Guarded or GuardedAnswer. Each report raises
 * the application's count and writes the message to standard error; when error dialogs are on, a
 * critical message box follows once the current event is over. The switch and the count live on
 * the DesktopApplication instance, so without one the report only goes to standard error and the
 * count reads zero.
 */
#include "platform/dispatch.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "platform/application.h"
#include "platform/dialogs.h"

namespace platform {

void SetErrorDialogsEnabled(bool enabled) {
  if (DesktopApplication* app = DesktopApplication::Instance()) app->ErrorDialogsEnabled = enabled;
}

int UnhandledExceptionCount() {
  const DesktopApplication* app = DesktopApplication::Instance();
  return app ? app->UnhandledExceptions : 0;
}

void ReportUnhandledException(std::exception_ptr error) {
  DesktopApplication* app = DesktopApplication::Instance();
  if (app) ++app->UnhandledExceptions;
  QString what = QStringLiteral("unbekannter Fehler");
  try {
    // An exception not derived from std::exception keeps the default text above.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = QString::fromUtf8(e.what());
  } catch (...) {
  }
  const QString name = QCoreApplication::applicationName();
  std::fprintf(stderr, "%s: unbehandelter Fehler: %s\n", qUtf8Printable(name),
               qUtf8Printable(what));
  std::fflush(stderr);
  if (!app || !app->ErrorDialogsEnabled) return;
  // Never open a modal box from inside a paint or mouse event: show it once that event is over.
  QTimer::singleShot(0, app, [what] {
    QMessageBox::critical(ParentForDialog(), QGuiApplication::applicationDisplayName(),
                          QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:\n") + what);
  });
}

}  // namespace platform
