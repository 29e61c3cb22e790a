#include "platform/sound_output.h"

#include <QPluginLoader>
#include <cstdio>

#include "platform/resources.h"
#include "platform/sound_player.h"

namespace platform {

SoundOutput::SoundOutput() = default;

// The module stays loaded: players it made may still be finishing.
SoundOutput::~SoundOutput() = default;

SoundPlayer* SoundOutput::Player() {
  if (tried_) return player_;
  tried_ = true;
  if (modulePath_.isEmpty()) return nullptr;
  loader_ = std::make_unique<QPluginLoader>(modulePath_);
  player_ = qobject_cast<SoundPlayer*>(loader_->instance());
  if (!player_)
    std::fprintf(stderr, "%s: no sound: %s\n", qUtf8Printable(modulePath_),
                 qUtf8Printable(loader_->errorString()));
  return player_;
}

void SoundOutput::Play(const QString& path) {
  ++playsStarted_;
  // A file that is no longer a regular one would block the player.
  if (!enabled_ || !IsRegularFile(path)) return;
  if (SoundPlayer* player = Player()) player->Play(path);
}

}  // namespace platform
