#include "app/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "mainwindow/main_menu_bar.h"
#include "mainwindow/resource_accessors.h"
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

// Without a display the program says so in its own words and ends with a non-zero code, before
// Qt would abort. Each case runs in a child process, since Qt may end the process itself.
TEST(Startup, WithoutAReachableDisplayItSaysSoAndFails) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    const char* display;  // nullptr: unset
    const char* expected;
  } cases[] = {
      {"DISPLAY unset", nullptr, "keine grafische Anzeige gefunden \\(DISPLAY ist nicht gesetzt"},
      {"no server on the display", ":9973", "keine grafische Anzeige gefunden \\(DISPLAY=:9973"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          qunsetenv("QT_QPA_PLATFORM");
          qunsetenv("WAYLAND_DISPLAY");
          if (c.display)
            qputenv("DISPLAY", c.display);
          else
            qunsetenv("DISPLAY");
          std::exit(RunProgram(1, arguments));
        },
        testing::ExitedWithCode(1), c.expected);
  }
}

// Named pipes in place of the icons and sounds would block whoever reads them: the program
// starts as with the files missing, and plays nothing.
TEST(Startup, NamedPipesInPlaceOfTheResourcesCountAsMissing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const char* names[] = {"edit_clear_clear_edit1.png",
                         "remove_list_remove_list1.png",
                         "medium_medium_volume_volume_audio_audio.png",
                         "plain_face_plain_face.png",
                         "drop.mp3",
                         "zeichne.mp3"};
  for (const char* name : names)
    ASSERT_EQ(mkfifo(dir.filePath(QLatin1String(name)).toLocal8Bit().constData(), 0600), 0);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  bool opened = false, iconsMissing = false, soundsMissing = false;
  StartupHooks hooks;
  hooks.AfterNewAppInstance = [&] {
    platform::SetResourceFolder(dir.path());
    // Two turns on: the late start-up step, queued after this hook, opens the window first.
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        if (Window1* w = zorbanil::ExistingWindow1()) {
          opened = true;
          iconsMissing = true;
          for (const auto& item : w->CustomToolbar11().Buttons()) iconsMissing &= !item->Icon();
          soundsMissing = !drop() && !zeichne();
        }
        QCoreApplication::quit();
      });
    });
  };
  testing::internal::CaptureStderr();
  const int code = RunProgram(1, arguments, hooks);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(iconsMissing);
  EXPECT_TRUE(soundsMissing);
}

// Kept in this binary: the application object keeps the icons it loaded for its life, and this
// one is made for the test alone.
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
}

}  // namespace
