#pragma once

#include <QApplication>
#include <QPointer>
#include <cstdint>

#include "platform/menus.h"
#include "platform/resources.h"
#include "platform/sound_output.h"
#include "platform/window_watch.h"

namespace platform {

// The desktop application object: version data, the shared menu bar, the resources and the sound
// output, and what the event boundary has caught.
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

  ResourceManager& Resources() { return resources_; }
  SoundOutput& Sounds() { return sounds_; }

  // Exceptions stopped at the event boundary; whether each is also shown in a message box.
  int UnhandledExceptions = 0;
  bool ErrorDialogsEnabled = true;

  // Runs the event loop until the program quits or its window goes away, however it goes.
  static int exec();
  WindowWatch& Windows() { return windowWatch_; }

  // The running application object, if it is one of these.
  static DesktopApplication* Instance();

 private:
  QPointer<MenuBar> menuBar_;
  ResourceManager resources_;
  SoundOutput sounds_;
  WindowWatch windowWatch_;
};

}  // namespace platform
