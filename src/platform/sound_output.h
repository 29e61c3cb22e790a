#pragma once

#include <QString>
#include <memory>

class QPluginLoader;

namespace platform {

class SoundPlayer;

// Where the application's sounds go: the sound module, loaded with the first sound that plays.
// A missing or broken module is like a missing sound: nothing plays and nothing fails.
class SoundOutput {
 public:
  SoundOutput();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  void SetModule(const QString& path) { modulePath_ = path; }
  // Off: plays are counted but nothing reaches the audio device (the tests use this).
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  void Play(const QString& path);
  // Plays started, whether or not they could be heard.
  int PlaysStarted() const { return playsStarted_; }
  // Whether the module has been loaded and offers a player.
  bool ModuleLoaded() const { return player_ != nullptr; }

 private:
  SoundPlayer* Player();

  QString modulePath_;
  bool enabled_ = true;
  int playsStarted_ = 0;
  bool tried_ = false;
  std::unique_ptr<QPluginLoader> loader_;
  SoundPlayer* player_ = nullptr;
};

}  // namespace platform
