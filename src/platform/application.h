#pragma once

#include <QApplication>
#include <QPointer>
#include <cstdint>

#include "platform/menus.h"

namespace platform {

// The desktop application object: version data and the shared menu bar.
class DesktopApplication : public QApplication {
 public:
  DesktopApplication(int& argc, char** argv);

  std::int64_t MajorVersion = 0;
  std::int64_t MinorVersion = 0;
  std::int64_t BugVersion = 0;
  std::int64_t NonReleaseVersion = 0;
  std::int64_t StageCode = 0;
  QString LongVersion;
  QString ShortVersion;
  QString PackageInfo;

  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }

  // Publishes the version data as the application version ("7.6.0.9").
  void PublishVersion();

 private:
  QPointer<MenuBar> menuBar_;
};

}  // namespace platform
