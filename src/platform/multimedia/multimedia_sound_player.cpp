#include "platform/multimedia/multimedia_sound_player.h"

#include <unistd.h>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <cstdio>

#include "platform/sound_protocol.h"

namespace platform {

namespace protocol = sound_protocol;

MultimediaSoundPlayer::MultimediaSoundPlayer() : input_(STDIN_FILENO, QSocketNotifier::Read) {
  connect(&input_, &QSocketNotifier::activated, this, &MultimediaSoundPlayer::ReadInput);
}

void MultimediaSoundPlayer::Say(const char* what, const QString& path) {
  if (path.isEmpty())
    std::printf("%s\n", what);
  else
    std::printf("%s %s\n", what, qUtf8Printable(path));
  std::fflush(stdout);
}

void MultimediaSoundPlayer::ReadInput() {
  char buffer[4096];
  const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n <= 0) {  // the program has gone or has no more sounds for us
    input_.setEnabled(false);
    QCoreApplication::quit();
    return;
  }
  pending_.append(buffer, n);
  for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
    const QString path = QString::fromUtf8(pending_.left(end));
    pending_.remove(0, end + 1);
    if (!path.isEmpty()) Play(path);
  }
}

void MultimediaSoundPlayer::Play(const QString& path) {
  // With no audio output at all (no sound server, say) the media stack would only complain.
  if (QMediaDevices::audioOutputs().isEmpty()) {
    Say(protocol::kNoOutput);
    return;
  }
  // Each play gets its own player, so overlapping plays don't cut each other off; the player
  // goes away when it has finished or failed.
  auto* player = new QMediaPlayer(this);
  auto* output = new QAudioOutput(player);
  player->setAudioOutput(output);
  connect(player, &QMediaPlayer::mediaStatusChanged, player,
          [player, path](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) Say(protocol::kUndecodable, path);
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
              player->deleteLater();
          });
  player->setSource(QUrl::fromLocalFile(path));
  player->play();
  Say(protocol::kStarted);
}

}  // namespace platform
