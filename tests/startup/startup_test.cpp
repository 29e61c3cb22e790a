#include "app/startup.h"

#include <gmock/gmock.h>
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

// A platform that cannot start ends the program with its own message naming the real cause, Qt's
// words after it where Qt knows more, and exit code 1 instead of Qt's abort. Only a display that
// does not answer is called unreachable. Each case runs in a child process, since Qt may end the
// process itself.
TEST(Startup, APlatformThatCannotStartIsNamedAndEndsWithCodeOne) {
  using testing::AllOf;
  using testing::AnyOf;
  using testing::HasSubstr;
  using testing::Not;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    const char* platform;  // nullptr: unset, for each of these
    const char* display;
    const char* waylandDisplay;
    testing::Matcher<const std::string&> message;
    // Qt's linuxfb plugin never frees its input handlers; the leak check that a sanitizer build
    // runs at exit would report them as this child's and fail the row.
    bool qtLeaksAtExit = false;
  } cases[] = {
      {"nothing set", nullptr, nullptr, nullptr,
       HasSubstr("keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)")},
      {"no server on the display", nullptr, ":9973", nullptr,
       HasSubstr("keine grafische Anzeige gefunden (DISPLAY=:9973 ist nicht erreichbar)")},
      {"X11 asked for, DISPLAY unset", "xcb", nullptr, nullptr,
       HasSubstr("keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)")},
      {"no such platform plugin", "nosuchplugin", ":9973", nullptr,
       AllOf(HasSubstr("die grafische Oberfläche kann nicht starten (Could not find the Qt "
                       "platform plugin \"nosuchplugin\""),
             Not(HasSubstr("erreichbar")))},
      // With or without Qt's Wayland plugin installed, the plugin is what failed, not X11.
      {"Wayland without a compositor", "wayland", ":9973", "zorbanil-no-compositor",
       AllOf(HasSubstr("die grafische Oberfläche kann nicht starten ("),
             AnyOf(HasSubstr("platform plugin \"wayland\""), HasSubstr("wl_display")),
             Not(HasSubstr("erreichbar")))},
      // Qt starts this platform without a screen and aborts on the first window.
      {"framebuffer that does not open", "linuxfb:fb=/nonexistent/fb0", ":9973", nullptr,
       AllOf(HasSubstr("keine grafische Anzeige gefunden (Plattform linuxfb: "),
             HasSubstr("Failed to open framebuffer /nonexistent/fb0"),
             Not(HasSubstr("erreichbar"))),
       true},
  };
  const auto set = [](const char* name, const char* value) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          set("QT_QPA_PLATFORM", c.platform);
          set("DISPLAY", c.display);
          set("WAYLAND_DISPLAY", c.waylandDisplay);
          const int code = RunProgram(1, arguments);
          if (c.qtLeaksAtExit) std::_Exit(code);
          std::exit(code);
        },
        testing::ExitedWithCode(1), c.message);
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
