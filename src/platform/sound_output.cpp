#include "platform/sound_output.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

#include "platform/resources.h"
#include "platform/sound_protocol.h"

namespace platform {

namespace protocol = sound_protocol;

namespace {
// A player that hangs or crashes is started again with the next sound, this often at most.
constexpr int kMaxStarts = 3;
// Plays waiting for an answer; more are dropped rather than queued behind a stuck player.
constexpr int kMaxUnanswered = 2;
}  // namespace

SoundOutput::SoundOutput() {
  watchdog_.setSingleShot(true);
  connect(&watchdog_, &QTimer::timeout, this, &SoundOutput::PlayerStuck);
}

SoundOutput::~SoundOutput() {
  StopPlayer();
  reaped_.reset();
}

void SoundOutput::SetTimeouts(int answerMs, int startMs) {
  answerMs_ = answerMs;
  startMs_ = startMs;
}

void SoundOutput::Report(const QString& cause) {
  if (reports_.contains(cause)) return;
  reports_.append(cause);
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
               qUtf8Printable(cause));
  std::fflush(stderr);
}

void SoundOutput::Play(const QString& path) {
  ++playsStarted_;
  // A file that is no longer a regular one would block the player.
  if (!enabled_ || silent_ || !IsRegularFile(path)) return;
  if (!process_ && !StartPlayer()) return;
  if (unanswered_ >= kMaxUnanswered) return;
  process_->write(path.toUtf8() + '\n');
  ++playsSent_;
  if (unanswered_++ == 0 && ready_) watchdog_.start(answerMs_);
}

bool SoundOutput::StartPlayer() {
  if (program_.isEmpty()) {
    silent_ = true;
    return false;
  }
  if (starts_ >= kMaxStarts) {
    silent_ = true;
    Report(QStringLiteral("kein Sound mehr: die Tonausgabe ist wiederholt ausgefallen"));
    return false;
  }
  ++starts_;
  ready_ = false;
  unanswered_ = 0;
  process_ = std::make_unique<QProcess>();
  // The player's own words stay with it: the program speaks for it, once per cause.
  process_->setStandardErrorFile(QProcess::nullDevice());
  connect(process_.get(), &QProcess::readyReadStandardOutput, this, &SoundOutput::ReadAnswers);
  connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) PlayerFailedToStart();
  });
  connect(process_.get(), &QProcess::finished, this,
          [this](int, QProcess::ExitStatus status) { PlayerEnded(status == QProcess::CrashExit); });
  process_->start(program_, QStringList());
  // A start that fails at once (no pipe, no fork) has been dealt with by now.
  if (!process_) return false;
  watchdog_.start(startMs_);
  return true;
}

void SoundOutput::ReadAnswers() {
  while (process_ && process_->canReadLine()) {
    const QString line = QString::fromUtf8(process_->readLine()).chopped(1);
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    if (word == QLatin1String(protocol::kReady)) {
      ready_ = true;
      watchdog_.stop();
      if (unanswered_ > 0) watchdog_.start(answerMs_);
    } else if (word == QLatin1String(protocol::kStarted)) {
      Answered();
    } else if (word == QLatin1String(protocol::kNoBackEnd)) {
      silent_ = true;
      Report(QStringLiteral("kein Sound: der Medienunterbau kann nicht abspielen, es fehlt: ") +
             rest);
      StopPlayer();
    } else if (word == QLatin1String(protocol::kUndecodable)) {
      Report(QStringLiteral("Ressource nicht lesbar: ") + rest);
    } else if (word == QLatin1String(protocol::kNoOutput)) {
      Report(QStringLiteral("kein Sound: keine Tonausgabe erreichbar"));
      Answered();
    } else if (!ready_) {
      Failed(Unusable());
    }
  }
}

void SoundOutput::Answered() {
  if (unanswered_ > 0) --unanswered_;
  if (unanswered_ > 0)
    watchdog_.start(answerMs_);
  else
    watchdog_.stop();
}

// A file in the player's place that is not our player.
QString SoundOutput::Unusable() const {
  return QStringLiteral("kein Sound: Tonprogramm unbrauchbar: ") + program_;
}

void SoundOutput::Failed(const QString& cause) {
  silent_ = true;
  Report(cause);
  StopPlayer();
}

void SoundOutput::PlayerFailedToStart() {
  const QFileInfo file(program_);
  if (file.isFile() && file.isExecutable()) {
    // Out of processes or file descriptors, say: the next sound may try again.
    Report(QStringLiteral("kein Sound: Tonprogramm startet nicht: ") + program_);
    StopPlayer();
    return;
  }
  Failed(file.isFile() ? Unusable() : QStringLiteral("kein Sound: Tonprogramm fehlt: ") + program_);
}

void SoundOutput::PlayerEnded(bool crashed) {
  if (!process_) return;
  const bool wasReady = ready_;
  StopPlayer();
  if (!wasReady)
    Failed(Unusable());
  else if (crashed)
    Report(QStringLiteral("kein Sound: die Tonausgabe ist abgestürzt"));
  // A player that ended of its own accord is started again with the next sound.
}

void SoundOutput::PlayerStuck() {
  if (!process_) return;
  Report(QStringLiteral("kein Sound: die Tonausgabe antwortet nicht"));
  StopPlayer();
}

void SoundOutput::StopPlayer() {
  watchdog_.stop();
  ready_ = false;
  unanswered_ = 0;
  if (!process_) return;
  process_->disconnect(this);
  if (process_->state() != QProcess::NotRunning) {
    // SIGKILL ends it even inside a stuck sound stack; the wait is only for the kernel to reap.
    process_->kill();
    process_->waitForFinished(1000);
  }
  // This may run inside one of the process's own signals: it goes with the next stop.
  reaped_ = std::move(process_);
}

}  // namespace platform
