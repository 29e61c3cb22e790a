// Start-up probes for bench/startup_memory.sh. Built twice: as the program itself (through its
// real start-up, with a hook that only watches) and as a bare Qt window of the same size. Each
// prints, when its main window has painted for the first time, the wall-clock time in
// nanoseconds and the peak resident memory in KiB, then quits.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

#ifdef PROBE_PROGRAM
#include "app/startup.h"
#include "mainwindow/window1.h"
#endif

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(bool (*isMainWindow)(QObject*)) : isMainWindow_(isMainWindow) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && isMainWindow_(watched)) {
      done_ = true;
      // Report once this paint has finished.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool (*isMainWindow_)(QObject*);
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
#ifdef PROBE_PROGRAM
  static FirstPaint* probe = nullptr;
  StartupHooks hooks;
  hooks.AfterNewAppInstance = [] {
    probe = new FirstPaint([](QObject* o) {
      auto* w = qobject_cast<QWidget*>(o);
      return w && dynamic_cast<Window1*>(w->window()) != nullptr;
    });
    qApp->installEventFilter(probe);
  };
  return RunProgram(argc, argv, hooks);
#else
  QApplication app(argc, argv);
  FirstPaint probe([](QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->isWindow();
  });
  app.installEventFilter(&probe);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(880, 688);
  window.show();
  return app.exec();
#endif
}
