#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

// Ends the event loop when a program window goes away for good, whatever takes it: a close the
// window accepted ends it with 0, the window system destroying the window under us with 1 and one
// message. Qt's own quit on the last window closed is not enough: any window shown in between
// (a tooltip, a dialog) cancels it, and a window that refuses to close while a dialog is open
// refuses Qt's quit too. Acts only while armed, so that tests that open and close windows in the
// one application object keep it.
class WindowWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  WindowWatch();
  ~WindowWatch() override;

  void Watch(QWidget& window);
  void SetArmed(bool armed) { armed_ = armed; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void End(int exitCode);

  QList<QPointer<QWidget>> windows_;
  bool armed_ = false;
  bool ending_ = false;
};

}  // namespace platform
