// The sound player: a process of its own, started by the program with its first sound, so that
// whatever the media stack does (hang on a mute sound server, crash for want of a plug-in) costs
// the sound and never the window.
#include <sys/prctl.h>

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "platform/multimedia/gstreamer_check.h"
#include "platform/multimedia/multimedia_sound_player.h"
#include "platform/sound_protocol.h"

namespace {
// The program speaks for us: the media stack's own warnings would come once per sound.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

int main(int argc, char** argv) {
  // Go when the program goes, even while stuck inside the media stack.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  qInstallMessageHandler(Quiet);
  QCoreApplication app(argc, argv);

  const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
  if (backend.isEmpty() || backend == "gstreamer") {
    if (const QStringList missing = platform::MissingGStreamerElements(); !missing.isEmpty()) {
      std::printf("%s %s\n", platform::sound_protocol::kNoBackEnd,
                  qUtf8Printable(missing.join(QStringLiteral(", "))));
      return 0;
    }
  }
  platform::MultimediaSoundPlayer player;
  std::printf("%s\n", platform::sound_protocol::kReady);
  std::fflush(stdout);
  return app.exec();
}
