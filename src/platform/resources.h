#pragma once

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/sound.h"

namespace platform {

using Picture = QImage;

// The resource manager of the application object: where the program's icons and sounds are
// looked up, and what could not be read (named once on standard error).
class ResourceManager {
 public:
  // The first of these folders that exists is the resource folder.
  void SetCandidateFolders(QStringList folders) { candidates_ = std::move(folders); }
  // A folder to use instead of the candidates; empty goes back to them.
  void SetFolder(const QString& folder) { folder_ = folder; }
  QString Folder() const;

  // Opens the first of the names that loads; nothing when none does.
  std::shared_ptr<Picture> LoadPicture(const QStringList& names);
  // The sound of that name; nothing for a missing or unreadable file.
  std::shared_ptr<Sound> LookUpSound(const QString& name);

 private:
  bool IsReadableFile(const QString& path);
  void ReportMissing(const QString& path);

  QStringList candidates_;
  QString folder_;
  QSet<QString> reported_;
};

// The running application's resource manager.
ResourceManager& Resources();

// Only regular files are read as resources: a named pipe or a device would block the reader.
bool IsRegularFile(const QString& path);

// Shorthands for the running application's resource manager.
QString ResourceFolder();
void SetResourceFolder(const QString& folder);
std::shared_ptr<Picture> LoadPicture(const QStringList& names);
std::shared_ptr<Sound> LookUpSound(const QString& name);

}  // namespace platform
