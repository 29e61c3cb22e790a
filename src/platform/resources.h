#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class QMediaPlayer;

namespace platform {

// The folder the program's icons and sounds are looked up in: resources/ beside the executable,
// else the installed share/zorbanil/resources.
QString ResourceFolder();
void SetResourceFolder(const QString& folder);

using Picture = QImage;

// Opens the first of the names that loads from the resource folder; nothing when none does.
std::shared_ptr<Picture> LoadPicture(const QStringList& names);

// A sound file. Playing never blocks and never fails the caller; the media back end is loaded on
// the first play, not before.
class Sound {
 public:
  explicit Sound(QString path) : path_(std::move(path)) {}

  const QString& Path() const { return path_; }
  std::shared_ptr<Sound> Clone() const { return std::make_shared<Sound>(path_); }
  void Play();

  // Plays started since the program began, whether or not they could be heard.
  static int PlaysStarted();
  // Off: plays are counted but nothing reaches the audio device (the tests use this).
  static void SetOutputEnabled(bool enabled);

 private:
  QString path_;
};

// The resource manager's sound lookup: nothing for a missing or unreadable file.
std::shared_ptr<Sound> LookUpSound(const QString& name);

}  // namespace platform
