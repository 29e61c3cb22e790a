#pragma once

#include <QString>
#include <memory>

namespace platform {

// A sound file. Playing never blocks and never fails the caller; it goes to the application's
// sound output, which starts its player process with the first play, not before.
class Sound {
 public:
  explicit Sound(QString path) : path_(std::move(path)) {}

  const QString& Path() const { return path_; }
  std::shared_ptr<Sound> Clone() const { return std::make_shared<Sound>(path_); }
  void Play();

  // Shorthands for the application's sound output: plays started, whether or not they could be
  // heard; and whether they reach the audio device (the tests turn that off).
  static int PlaysStarted();
  static void SetOutputEnabled(bool enabled);

 private:
  QString path_;
};

}  // namespace platform
