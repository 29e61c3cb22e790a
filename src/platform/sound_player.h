#pragma once

#include <QString>
#include <QtPlugin>

namespace platform {

// What the sound module offers: plays a sound file without blocking. The module, with the media
// back end behind it, is loaded only when the first sound plays.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(const QString& path) = 0;
};

}  // namespace platform

#define PLATFORM_SOUND_PLAYER_IID "platform.SoundPlayer/1.0"
Q_DECLARE_INTERFACE(platform::SoundPlayer, PLATFORM_SOUND_PLAYER_IID)
