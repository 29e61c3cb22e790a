#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QProcess;

namespace platform {

// Where the application's sounds go: a player process of ours, started with the first sound.
// The user-interface thread only hands it a path and never waits for it, so a sound stack that
// hangs or crashes costs the sound, never the window. A play that gets no answer within a moment
// is dropped and the player started afresh with the next sound, a few times at most. What keeps
// sounds from playing is said once per cause on standard error.
class SoundOutput : public QObject {
 public:
  SoundOutput();
  ~SoundOutput() override;
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  void SetPlayer(const QString& program) { program_ = program; }
  // Off: plays are counted but nothing reaches the player (the tests use this).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // How long the player may take to answer a play, or to start up.
  void SetTimeouts(int answerMs, int startMs);

  void Play(const QString& path);
  // Plays started, whether or not they could be heard.
  int PlaysStarted() const { return playsStarted_; }
  // Plays handed to a player.
  int PlaysSent() const { return playsSent_; }
  // Plays handed to the player that it has not answered yet.
  int Unanswered() const { return unanswered_; }
  // Player processes started so far.
  int PlayerStarts() const { return starts_; }
  bool PlayerRunning() const { return process_ != nullptr; }
  // What has been said on standard error, in order.
  const QStringList& Reports() const { return reports_; }

 private:
  bool StartPlayer();
  void ReadAnswers();
  void Answered();
  void PlayerFailedToStart();
  void PlayerEnded(bool crashed);
  void PlayerStuck();
  // Ends the player for good or until the next sound, without waiting on its sound stack.
  void StopPlayer();
  QString Unusable() const;
  void Failed(const QString& cause);
  void Report(const QString& cause);

  QString program_;
  bool enabled_ = true;
  bool silent_ = false;  // nothing will play any more
  bool ready_ = false;
  int playsStarted_ = 0;
  int playsSent_ = 0;
  int unanswered_ = 0;
  int starts_ = 0;
  int answerMs_ = 2000;
  int startMs_ = 10000;
  std::unique_ptr<QProcess> process_;
  std::unique_ptr<QProcess> reaped_;  // the last player stopped
  QTimer watchdog_;
  QStringList reports_;
};

}  // namespace platform
