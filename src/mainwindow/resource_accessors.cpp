#include "mainwindow/resource_accessors.h"

std::shared_ptr<platform::Picture> PictureAccessor::Get() {
  if (flag_ && pic_) return pic_;
  if (!flag_) {
    flag_ = true;
    pic_.reset();
  }
  pic_ = platform::LoadPicture({fileName_});
  return pic_;
}

std::shared_ptr<platform::Sound> SoundAccessor::Get() {
  if (loaded_) return permaSound_;
  loaded_ = true;
  permaSound_ = platform::LookUpSound(fileName_);
  return permaSound_;
}

std::shared_ptr<platform::Picture> edit_clear_clear_edit1() {
  static PictureAccessor accessor(QStringLiteral("edit_clear_clear_edit1.png"));
  return accessor.Get();
}

std::shared_ptr<platform::Picture> remove_list_remove_list1() {
  static PictureAccessor accessor(QStringLiteral("remove_list_remove_list1.png"));
  return accessor.Get();
}

std::shared_ptr<platform::Picture> medium_medium_volume_volume_audio_audio() {
  static PictureAccessor accessor(QStringLiteral("medium_medium_volume_volume_audio_audio.png"));
  return accessor.Get();
}

std::shared_ptr<platform::Picture> plain_face_plain_face() {
  static PictureAccessor accessor(QStringLiteral("plain_face_plain_face.png"));
  return accessor.Get();
}

std::shared_ptr<platform::Sound> drop() {
  static SoundAccessor accessor(QStringLiteral("drop.mp3"));
  return accessor.Get();
}

std::shared_ptr<platform::Sound> zeichne() {
  static SoundAccessor accessor(QStringLiteral("zeichne.mp3"));
  return accessor.Get();
}

void PlayCopyOf(const std::shared_ptr<platform::Sound>& sound) {
  if (sound) sound->Clone()->Play();
}
