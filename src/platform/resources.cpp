#include "platform/resources.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSet>
#include <QUrl>
#include <cstdio>
#include <filesystem>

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

namespace {

QSet<QString> reportedMissing;

// Says once on standard error what could not be read: the folder when it is missing, else the
// file. The program goes on without it.
void ReportMissing(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  const QString what = QFileInfo(folder).isDir() ? path : folder;
  if (reportedMissing.contains(what)) return;
  reportedMissing.insert(what);
  std::fprintf(stderr, "Zorbanil: Ressource nicht lesbar: %s\n", qUtf8Printable(what));
}

// Only regular files are resources: reading a named pipe or a device would block or never end.
bool IsReadableFile(const QString& path) {
  std::error_code error;
  const bool regular =
      std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), error);
  if (regular && QFileInfo(path).isReadable()) return true;
  ReportMissing(path);
  return false;
}

}  // namespace

std::shared_ptr<Picture> LoadPicture(const QStringList& names) {
  for (const QString& name : names) {
    const QString path = ResourceFolder() + QLatin1Char('/') + name;
    if (!IsReadableFile(path)) continue;
    QImage image;
    if (image.load(path)) return std::make_shared<Picture>(std::move(image));
    ReportMissing(path);
  }
  return nullptr;
}

std::shared_ptr<Sound> LookUpSound(const QString& name) {
  const QString path = ResourceFolder() + QLatin1Char('/') + name;
  if (!IsReadableFile(path)) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
    ReportMissing(path);
    return nullptr;
  }
  return std::make_shared<Sound>(path);
}

int Sound::PlaysStarted() { return playsStarted; }
void Sound::SetOutputEnabled(bool enabled) { outputEnabled = enabled; }

void Sound::Play() {
  ++playsStarted;
  if (!outputEnabled || !QCoreApplication::instance()) return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path_.toStdString()), error)) return;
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
