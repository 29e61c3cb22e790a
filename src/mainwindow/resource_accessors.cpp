/*
 * Implements the two caching rules and the free functions that reach the program's single set of
 * accessors, which the application object creates on first use.
 */
#include "mainwindow/resource_accessors.h"

#include "app/app.h"

std::shared_ptr<platform::Picture> PictureAccessor::Get() {
  // A kept picture is returned at once. Otherwise the file is loaded again, so an empty result is
  // retried on the next call.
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
  // loaded_ is set before the lookup, so an empty result is kept for good.
  loaded_ = true;
  permaSound_ = platform::LookUpSound(fileName_);
  return permaSound_;
}

namespace {
ResourceAccessors& Accessors() {
  std::unique_ptr<ResourceAccessors>& set = zorbanil::App().Accessors;
  if (!set) set = std::make_unique<ResourceAccessors>();
  return *set;
}
}  // namespace

std::shared_ptr<platform::Picture> edit_clear_clear_edit1() { return Accessors().editClear.Get(); }
std::shared_ptr<platform::Picture> remove_list_remove_list1() {
  return Accessors().removeList.Get();
}
std::shared_ptr<platform::Picture> medium_medium_volume_volume_audio_audio() {
  return Accessors().volume.Get();
}
std::shared_ptr<platform::Picture> plain_face_plain_face() { return Accessors().plainFace.Get(); }
std::shared_ptr<platform::Sound> drop() { return Accessors().drop.Get(); }
std::shared_ptr<platform::Sound> zeichne() { return Accessors().zeichne.Get(); }

void PlayCopyOf(const std::shared_ptr<platform::Sound>& sound) {
  // The copy is played, never the kept sound.
  if (sound) sound->Clone()->Play();
}
