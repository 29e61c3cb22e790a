#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

namespace platform {

// The sound player process: reads the paths of sounds from its standard input and plays each
// through Qt Multimedia, answering on its standard output. It ends when its input closes.
class MultimediaSoundPlayer : public QObject {
  Q_OBJECT

 public:
  MultimediaSoundPlayer();

 private:
  void ReadInput();
  void Play(const QString& path);
  static void Say(const char* what, const QString& path = QString());

  QSocketNotifier input_;
  QByteArray pending_;
};

}  // namespace platform
