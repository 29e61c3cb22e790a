#include "platform/dispatch.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "platform/dialogs.h"

namespace platform {

namespace {
bool dialogsEnabled = true;
int reported = 0;
}  // namespace

void SetErrorDialogsEnabled(bool enabled) { dialogsEnabled = enabled; }
int UnhandledExceptionCount() { return reported; }

void ReportUnhandledException(std::exception_ptr error) {
  ++reported;
  QString what = QStringLiteral("unbekannter Fehler");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = QString::fromUtf8(e.what());
  } catch (...) {
  }
  std::fprintf(stderr, "Zorbanil: unbehandelter Fehler: %s\n", what.toUtf8().constData());
  std::fflush(stderr);
  if (!dialogsEnabled || !qApp) return;
  // Never open a modal box from inside a paint or mouse event: show it once that event is over.
  QTimer::singleShot(0, qApp, [what] {
    QMessageBox::critical(ParentForDialog(), QStringLiteral("Zorbanil"),
                          QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:\n") + what);
  });
}

}  // namespace platform
