#include "platform/sound.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/resources.h"

namespace platform {

int Sound::PlaysStarted() { return Resources().PlaysStarted(); }
void Sound::SetOutputEnabled(bool enabled) { Resources().SetSoundOutputEnabled(enabled); }

void Sound::Play() {
  ResourceManager& resources = Resources();
  // A file that is no longer a regular one would block the player.
  if (!resources.CountPlay() || !IsRegularFile(path_)) return;
  // Each play gets its own player, so overlapping plays don't cut each other off; the player
  // goes away when it has finished or failed (no audio device, say).
  auto* player = new QMediaPlayer(QCoreApplication::instance());
  auto* output = new QAudioOutput(player);
  player->setAudioOutput(output);
  QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                   [player](QMediaPlayer::MediaStatus status) {
                     if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                       player->deleteLater();
                   });
  QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                   [player] { player->deleteLater(); });
  player->setSource(QUrl::fromLocalFile(path_));
  player->play();
}

}  // namespace platform
