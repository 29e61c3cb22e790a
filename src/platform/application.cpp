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

DesktopApplication* DesktopApplication::Instance() {
  return dynamic_cast<DesktopApplication*>(QCoreApplication::instance());
}

}  // namespace platform
