/*
 * Holds the version data, publishes it, and arms the window watch only while the event loop runs.
 */
#include "platform/application.h"

namespace platform {

DesktopApplication::DesktopApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void DesktopApplication::PublishVersion() {
  setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                            .arg(MajorVersion)
                            .arg(MinorVersion)
                            .arg(BugVersion)
                            .arg(NonReleaseVersion));
}

int DesktopApplication::exec() {
  DesktopApplication* app = Instance();
  // If the application object is not a DesktopApplication, the loop runs without the watch.
  if (app) app->windowWatch_.SetArmed(true);
  const int code = QApplication::exec();
  if (app) app->windowWatch_.SetArmed(false);
  return code;
}

DesktopApplication* DesktopApplication::Instance() {
  return dynamic_cast<DesktopApplication*>(QCoreApplication::instance());
}

}  // namespace platform
