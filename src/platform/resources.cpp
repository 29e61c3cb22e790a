/*
 * Finds the resource folder, accepts only regular readable files, and names each unreadable file
 * or missing folder once on standard error. Pictures load from the first name that decodes, and
 * sounds are made from a non-empty file's path. The free functions forward to the running
 * application's manager.
 */
#include "platform/resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "platform/application.h"

namespace platform {

QString ResourceManager::Folder() const {
  // An explicit folder wins, then the first existing candidate, then the first candidate, so
  // missing files are reported under it.
  if (!folder_.isEmpty()) return folder_;
  for (const QString& candidate : candidates_)
    if (QFileInfo(candidate).isDir()) return candidate;
  return candidates_.isEmpty() ? QString() : candidates_.front();
}

bool IsRegularFile(const QString& path) {
  std::error_code error;
  // With the error_code overload, a failing check gives false instead of throwing.
  return std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), error);
}

// Says once what could not be read: the folder when it is missing, else the file. The program
// goes on without it.
void ResourceManager::ReportMissing(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  // For /res/icons/a.png with no /res/icons folder, /res/icons is reported once and later files in
  // it stay silent.
  const QString what = QFileInfo(folder).isDir() ? path : folder;
  if (reported_.contains(what)) return;
  reported_.insert(what);
  std::fprintf(stderr, "%s: Ressource nicht lesbar: %s\n",
               qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(what));
}

bool ResourceManager::IsReadableFile(const QString& path) {
  if (IsRegularFile(path) && QFileInfo(path).isReadable()) return true;
  ReportMissing(path);
  return false;
}

std::shared_ptr<Picture> ResourceManager::LoadPicture(const QStringList& names) {
  for (const QString& name : names) {
    const QString path = Folder() + QLatin1Char('/') + name;
    // An unreadable name is skipped and the next one is tried.
    if (!IsReadableFile(path)) continue;
    QImage image;
    if (image.load(path)) return std::make_shared<Picture>(std::move(image));
    // A readable file that does not decode is reported as well.
    ReportMissing(path);
  }
  return nullptr;
}

std::shared_ptr<Sound> ResourceManager::LookUpSound(const QString& name) {
  const QString path = Folder() + QLatin1Char('/') + name;
  if (!IsReadableFile(path)) return nullptr;
  QFile file(path);
  // An empty file counts as missing.
  if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
    ReportMissing(path);
    return nullptr;
  }
  return std::make_shared<Sound>(path);
}

ResourceManager& Resources() {
  DesktopApplication* app = DesktopApplication::Instance();
  // Calling this without an application object throws std::logic_error.
  if (!app) throw std::logic_error("resources: no application object");
  return app->Resources();
}

QString ResourceFolder() { return Resources().Folder(); }
void SetResourceFolder(const QString& folder) { Resources().SetFolder(folder); }
std::shared_ptr<Picture> LoadPicture(const QStringList& names) {
  return Resources().LoadPicture(names);
}
std::shared_ptr<Sound> LookUpSound(const QString& name) { return Resources().LookUpSound(name); }

}  // namespace platform
