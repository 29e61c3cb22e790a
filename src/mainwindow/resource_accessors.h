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

std::shared_ptr<platform::Picture> edit_clear_clear_edit1();
std::shared_ptr<platform::Picture> remove_list_remove_list1();
std::shared_ptr<platform::Picture> medium_medium_volume_volume_audio_audio();
std::shared_ptr<platform::Picture> plain_face_plain_face();
std::shared_ptr<platform::Sound> drop();
std::shared_ptr<platform::Sound> zeichne();

// Plays a copy of the sound, so the kept one is never played itself; nothing for no sound.
void PlayCopyOf(const std::shared_ptr<platform::Sound>& sound);
