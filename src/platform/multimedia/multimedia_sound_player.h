#pragma once

#include <QObject>

#include "platform/sound_player.h"

namespace platform {

// The sound module: plays through Qt Multimedia, which only this module links.
class MultimediaSoundPlayer : public QObject, public SoundPlayer {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID PLATFORM_SOUND_PLAYER_IID)
  Q_INTERFACES(platform::SoundPlayer)

 public:
  void Play(const QString& path) override;
};

}  // namespace platform
