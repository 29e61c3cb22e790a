#include "app/startup.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/version.h"
#include "mainwindow/main_menu_bar.h"
#include "mainwindow/window1.h"

namespace {

// The one message of a start that failed; the program ends after it.
void ReportStartFailure(const std::string& why = {}) {
  std::fprintf(stderr, "Zorbanil: Start fehlgeschlagen%s%s\n", why.empty() ? "" : ": ",
               why.c_str());
  std::fflush(stderr);
}

std::string NoDisplay(const std::string& detail) {
  return "keine grafische Anzeige gefunden (" + detail + ")";
}

// Qt ends the process itself when it finds no display; say so in our own words first.
void CheckDisplay() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  if (!set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
    throw std::runtime_error(NoDisplay("DISPLAY ist nicht gesetzt"));
}

// Qt ends the process itself when its platform cannot start, an unreachable display for one.
// While the application object is made, such an end gives our own message, naming the cause
// with Qt's words, and exit code instead; Qt's messages of that time are held back and passed on
// only if it starts.
class PlatformStartWatch {
 public:
  PlatformStartWatch() {
    active_ = this;
    previous_ = qInstallMessageHandler(&PlatformStartWatch::Handle);
  }
  ~PlatformStartWatch() {
    qInstallMessageHandler(previous_);
    active_ = nullptr;
    for (const Held& h : held_)
      Pass(h.type, QMessageLogContext(h.file, h.line, h.function, h.category), h.message);
  }
  PlatformStartWatch(const PlatformStartWatch&) = delete;
  PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

  // Some platforms (linuxfb without a framebuffer) start with no screen and end the process
  // only when the first window is made; fail here instead, while Qt's reasons are at hand.
  void RequireScreen() {
    if (QGuiApplication::primaryScreen()) return;
    std::string detail = "Plattform " + QGuiApplication::platformName().toStdString();
    if (const std::string said = QtSaid(); !said.empty()) detail += ": " + said;
    held_.clear();
    throw std::runtime_error(NoDisplay(detail));
  }

 private:
  struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString message;
  };

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    active_->held_.push_back(
        {type, context.file, context.line, context.function, context.category, message});
    if (type == QtFatalMsg) {
      ReportStartFailure(active_->Cause());
      std::_Exit(1);
    }
  }

  // The display is unreachable only where Qt's X11 plugin says it could not connect to it.
  std::string Cause() const {
    for (const Held& h : held_) {
      if (h.message.startsWith(QLatin1String("could not connect to display"))) {
        const std::string display = qgetenv("DISPLAY").toStdString();
        return NoDisplay(display.empty() ? "DISPLAY ist nicht gesetzt"
                                         : "DISPLAY=" + display + " ist nicht erreichbar");
      }
    }
    return "die grafische Oberfläche kann nicht starten (" + QtSaid() + ")";
  }

  // Qt's warnings and errors so far, on one line.
  std::string QtSaid() const {
    QStringList said;
    for (const Held& h : held_)
      if (h.type != QtDebugMsg && h.type != QtInfoMsg) said << h.message.simplified();
    return said.join(QStringLiteral("; ")).toStdString();
  }

  void Pass(QtMsgType type, const QMessageLogContext& context, const QString& message) const {
    if (previous_)
      previous_(type, context, message);
    else
      qt_message_output(type, context, message);
  }

  static inline PlatformStartWatch* active_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  std::vector<Held> held_;
};

void _MakeDefaultView() { zorbanil::Window1(); }

void _LateStartup() { _MakeDefaultView(); }

}  // namespace

std::unique_ptr<App> _NewAppInstance(int& argc, char** argv) {
  std::unique_ptr<App> app;
  {
    PlatformStartWatch watch;
    app = std::make_unique<App>(argc, argv);
    watch.RequireScreen();
  }
  app->Constructor();
  app->MajorVersion = ZORBANIL_VERSION_MAJOR;
  app->MinorVersion = ZORBANIL_VERSION_MINOR;
  app->BugVersion = ZORBANIL_VERSION_BUG;
  app->NonReleaseVersion = ZORBANIL_VERSION_NON_RELEASE;
  app->StageCode = 3;
  app->LongVersion = QString();
  app->ShortVersion = QString();
  app->PackageInfo = QString();
  app->PublishVersion();
  app->setApplicationName(QStringLiteral("Zorbanil"));
  app->setDesktopFileName(QStringLiteral("zorbanil"));
  // Icons and sounds: resources/ beside the program as built, else where it is installed.
  const QString programDir = QCoreApplication::applicationDirPath();
  app->Resources().SetCandidateFolders(
      {programDir + QStringLiteral("/resources"),
       QDir::cleanPath(programDir + QStringLiteral("/../share/zorbanil/resources")),
       QStringLiteral(ZORBANIL_INSTALL_DATADIR "/resources")});
  // The sound player, beside the program; started with the first sound.
  app->Sounds().SetPlayer(programDir + QStringLiteral("/zorbanil_sound_player"));
  app->SetMenuBar(zorbanil::MainMenuBar());
  return app;
}

int RunProgram(int argc, char** argv, const StartupHooks& hooks) {
  std::unique_ptr<App> app;
  int exitCode = 1;
  try {
    CheckDisplay();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (hooks.BeforeNewAppInstance) hooks.BeforeNewAppInstance();
    app = _NewAppInstance(argc, argv);
    if (hooks.AfterNewAppInstance) hooks.AfterNewAppInstance();
    std::exception_ptr lateError;
    QTimer::singleShot(0, app.get(), [&] {
      try {
        _LateStartup();
      } catch (...) {
        lateError = std::current_exception();
        QCoreApplication::exit(1);
      }
    });
    exitCode = app->exec();
    if (lateError) std::rethrow_exception(lateError);
  } catch (const std::exception& e) {
    ReportStartFailure(e.what());
    exitCode = 1;
  } catch (...) {
    ReportStartFailure();
    exitCode = 1;
  }
  // Finalisers: the application object takes the window and the menu bar with it.
  app.reset();
  return exitCode;
}
