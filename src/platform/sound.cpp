/*
 * Sends each sound's plays, and the shared counters and switch, to the one sound output held by
 * the application object; with no application object every call throws std::logic_error.
 */
#include "platform/sound.h"

#include <stdexcept>

#include "platform/application.h"

namespace platform {

namespace {
SoundOutput& Output() {
  DesktopApplication* app = DesktopApplication::Instance();
  if (!app) throw std::logic_error("sound: no application object");
  return app->Sounds();
}
}  // namespace

int Sound::PlaysStarted() { return Output().PlaysStarted(); }
void Sound::SetOutputEnabled(bool enabled) { Output().SetEnabled(enabled); }

// Only the path goes over, so a copy made by Clone plays the same way.
void Sound::Play() { Output().Play(path_); }

}  // namespace platform
