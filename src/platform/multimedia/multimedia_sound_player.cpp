#include "platform/multimedia/multimedia_sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace platform {

void MultimediaSoundPlayer::Play(const QString& path) {
  // Each play gets its own player, so overlapping plays don't cut each other off; the player
  // goes away when it has finished or failed (no audio device, say).
  auto* player = new QMediaPlayer(this);
  auto* output = new QAudioOutput(player);
  player->setAudioOutput(output);
  connect(player, &QMediaPlayer::mediaStatusChanged, player,
          [player](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
              player->deleteLater();
          });
  connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->deleteLater(); });
  player->setSource(QUrl::fromLocalFile(path));
  player->play();
}

}  // namespace platform
