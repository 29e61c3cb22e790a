#include "platform/resources.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace platform {

namespace {
QString overrideFolder;
int playsStarted = 0;
bool outputEnabled = true;
}  // namespace

QString ResourceFolder() {
  if (!overrideFolder.isEmpty()) return overrideFolder;
  const QString besideProgram =
      QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
  if (QFileInfo(besideProgram).isDir()) return besideProgram;
  const QString installed =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zorbanil/resources");
  if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
#ifdef ZORBANIL_INSTALL_DATADIR
  return QStringLiteral(ZORBANIL_INSTALL_DATADIR "/resources");
#else
  return besideProgram;
#endif
}

void SetResourceFolder(const QString& folder) { overrideFolder = folder; }

std::shared_ptr<Picture> LoadPicture(const QStringList& names) {
  for (const QString& name : names) {
    QImage image;
    if (image.load(ResourceFolder() + QLatin1Char('/') + name))
      return std::make_shared<Picture>(std::move(image));
  }
  return nullptr;
}

std::shared_ptr<Sound> LookUpSound(const QString& name) {
  const QString path = ResourceFolder() + QLatin1Char('/') + name;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return nullptr;
  return std::make_shared<Sound>(path);
}

int Sound::PlaysStarted() { return playsStarted; }
void Sound::SetOutputEnabled(bool enabled) { outputEnabled = enabled; }

void Sound::Play() {
  ++playsStarted;
  if (!outputEnabled || !QCoreApplication::instance()) return;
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
