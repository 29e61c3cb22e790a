#pragma once

#include <QString>
#include <memory>

#include "platform/resources.h"

// A picture loaded on first use and kept; while the file gives nothing, it is looked for again
// at the next use.
class PictureAccessor {
 public:
  explicit PictureAccessor(QString fileName) : fileName_(std::move(fileName)) {}
  std::shared_ptr<platform::Picture> Get();

 private:
  QString fileName_;
  bool flag_ = false;
  std::shared_ptr<platform::Picture> pic_;
};

// A sound looked up once in the program's life: a sound missing at its first use stays missing.
class SoundAccessor {
 public:
  explicit SoundAccessor(QString fileName) : fileName_(std::move(fileName)) {}
  std::shared_ptr<platform::Sound> Get();

 private:
  QString fileName_;
  bool loaded_ = false;
  std::shared_ptr<platform::Sound> permaSound_;
};

// The program's icons and sounds, each with its own caching rule. The application object keeps
// one set for the program's life.
struct ResourceAccessors {
  PictureAccessor editClear{QStringLiteral("edit_clear_clear_edit1.png")};
  PictureAccessor removeList{QStringLiteral("remove_list_remove_list1.png")};
  PictureAccessor volume{QStringLiteral("medium_medium_volume_volume_audio_audio.png")};
  PictureAccessor plainFace{QStringLiteral("plain_face_plain_face.png")};
  SoundAccessor drop{QStringLiteral("drop.mp3")};
  SoundAccessor zeichne{QStringLiteral("zeichne.mp3")};
};

std::shared_ptr<platform::Picture> edit_clear_clear_edit1();
std::shared_ptr<platform::Picture> remove_list_remove_list1();
std::shared_ptr<platform::Picture> medium_medium_volume_volume_audio_audio();
std::shared_ptr<platform::Picture> plain_face_plain_face();
std::shared_ptr<platform::Sound> drop();
std::shared_ptr<platform::Sound> zeichne();

// Plays a copy of the sound, so the kept one is never played itself; nothing for no sound.
void PlayCopyOf(const std::shared_ptr<platform::Sound>& sound);
