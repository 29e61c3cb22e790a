#include "app/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "mainwindow/main_menu_bar.h"
#include "mainwindow/toolbar1.h"
#include "mainwindow/window1.h"
#include "platform/resources.h"

// Each test here makes (and ends) the application object itself, as the program does.
namespace {

char programName[] = "zorbanil";
char* arguments[] = {programName, nullptr};

TEST(Startup, OpensOneTitledWindowSharingTheMenuBarAndRunsUntilQuit) {
  std::string title;
  bool sameMenuBar = false;
  int windows = -1;
  StartupHooks hooks;
  hooks.AfterNewAppInstance = [&] {
    // Runs once the late start-up step has opened the window.
    QTimer::singleShot(100, [&] {
      Window1* w = zorbanil::ExistingWindow1();
      if (w) {
        title = w->Title().toStdString();
        sameMenuBar = w->GetMenuBar() == zorbanil::App().GetMenuBar() &&
                      w->GetMenuBar() == zorbanil::MainMenuBar();
        windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
          if (dynamic_cast<Window1*>(top)) ++windows;
      }
      QCoreApplication::quit();
    });
  };
  EXPECT_EQ(RunProgram(1, arguments, hooks), 0);
  EXPECT_EQ(title, "Zorbanil - Version 7.6.9");
  EXPECT_TRUE(sameMenuBar);
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(zorbanil::ExistingWindow1(), nullptr) << "the window goes with the program";
}

TEST(Startup, AnExceptionInEarlyStartUpOpensNoWindowAndFails) {
  bool loopRan = false;
  StartupHooks hooks;
  hooks.AfterNewAppInstance = [&] {
    QTimer::singleShot(0, [&] { loopRan = true; });
    throw std::runtime_error("kaputt");
  };
  testing::internal::CaptureStderr();
  const int code = RunProgram(1, arguments, hooks);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_FALSE(loopRan);
  EXPECT_EQ(zorbanil::ExistingWindow1(), nullptr);
  EXPECT_NE(err.find("kaputt"), std::string::npos) << err;
}

TEST(Startup, WithoutADisplayItSaysSoAndFails) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  qunsetenv("QT_QPA_PLATFORM");
  qunsetenv("DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");
  testing::internal::CaptureStderr();
  const int code = RunProgram(1, arguments);
  const std::string err = testing::internal::GetCapturedStderr();
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
  if (!display.isEmpty()) qputenv("DISPLAY", display);
  if (!wayland.isEmpty()) qputenv("WAYLAND_DISPLAY", wayland);
  EXPECT_NE(code, 0);
  EXPECT_NE(err.find("DISPLAY"), std::string::npos) << err;
}

// Kept in this binary: the icon accessors keep what they loaded for the life of the process, and
// here no window has loaded them yet.
TEST(Toolbar, WithAllIconsMissingStillHasItsFourButtons) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  std::unique_ptr<App> app = _NewAppInstance(argc, arguments);
  platform::SetResourceFolder(QStringLiteral("/nonexistent"));
  {
    CustomToolbar1 bar;
    const QStringList captions{QStringLiteral("Alles Löschen"),
                               QStringLiteral("Letzter Pfeil entfernen"),
                               QStringLiteral("Sound An"), QStringLiteral("...")};
    ASSERT_EQ(bar.Buttons().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(bar.Buttons()[i]->Caption(), captions[static_cast<int>(i)]);
      EXPECT_TRUE(bar.Buttons()[i]->Enabled());
      EXPECT_FALSE(bar.Buttons()[i]->Icon());
    }
    EXPECT_EQ(bar.actions().size(), 4);
  }
  platform::SetResourceFolder(QString());
  delete zorbanil::MainMenuBar();
}

}  // namespace
