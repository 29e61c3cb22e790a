#include "platform/sound_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "support/events.h"

namespace {

const QString kSound = QStringLiteral(ZORBANIL_SOURCE_DIR "/resources/drop.mp3");
const QString kPlayer = QStringLiteral(ZORBANIL_BUILD_DIR "/zorbanil_sound_player");

// Sets environment variables for the test's length; the player inherits them.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::initializer_list<std::pair<const char*, QString>> vars) {
    for (const auto& [name, value] : vars) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
      qputenv(name, value.toUtf8());
    }
  }
  ~ScopedEnvironment() {
    for (const auto& v : saved_) {
      if (v.set)
        qputenv(v.name, v.value);
      else
        qunsetenv(v.name);
    }
  }

 private:
  struct Saved {
    const char* name;
    bool set;
    QByteArray value;
  };
  std::vector<Saved> saved_;
};

QString Prefixed(const QString& cause) {
  return QCoreApplication::applicationName() + QStringLiteral(": ") + cause + QLatin1Char('\n');
}

class SoundOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    output_.SetTimeouts(300, 3000);
  }

  // A stand-in for a player whose sound stack misbehaves: a small shell script.
  QString Script(const char* name, const char* body) {
    const QString path = dir_.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.write(body);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
  }

  // Plays `n` sounds, one per event turn, waiting after each until `settled`; returns what
  // reached standard error meanwhile.
  QString Play(int n, const std::function<bool()>& settled) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < n; ++i) {
      output_.Play(kSound);
      EXPECT_TRUE(WaitUntil(settled, 15000)) << "play " << i;
    }
    ProcessPendingEvents();
    return QString::fromStdString(testing::internal::GetCapturedStderr());
  }

  // Says every report once, in our own form, and nothing else.
  void ExpectStderrIsTheReports(const QString& err) {
    QString expected;
    for (const QString& cause : output_.Reports()) expected += Prefixed(cause);
    EXPECT_EQ(err.toStdString(), expected.toStdString());
  }

  QTemporaryDir dir_;
  platform::SoundOutput output_;
};

// The real player: started with the first sound, not before; with no sound server it plays
// nothing and says so once, however many sounds come.
TEST_F(SoundOutputTest, RealPlayerWithoutASoundServerSaysSoOnce) {
  ScopedEnvironment noServer({{"PULSE_SERVER", dir_.filePath(QStringLiteral("no-server"))}});
  output_.SetPlayer(kPlayer);
  EXPECT_FALSE(output_.PlayerRunning()) << "nothing starts before a sound plays";
  const QString err = Play(3, [&] { return output_.Unanswered() == 0; });
  EXPECT_EQ(output_.Reports(),
            QStringList{QStringLiteral("kein Sound: keine Tonausgabe erreichbar")});
  EXPECT_EQ(output_.PlayerStarts(), 1);
  EXPECT_TRUE(output_.PlayerRunning());
  EXPECT_EQ(output_.PlaysStarted(), 3);
  ExpectStderrIsTheReports(err);
}

// Qt's GStreamer back end crashes when elements are missing: the player looks first, and the
// program says once what is missing and plays nothing from then on.
TEST_F(SoundOutputTest, RealPlayerWithoutGStreamerPluginsNamesWhatIsMissingOnce) {
  const QString empty = dir_.filePath(QStringLiteral("plugins"));
  ASSERT_TRUE(QDir().mkpath(empty));
  ScopedEnvironment noPlugins({{"GST_PLUGIN_SYSTEM_PATH_1_0", empty},
                               {"GST_PLUGIN_PATH_1_0", empty},
                               {"GST_REGISTRY_1_0", dir_.filePath(QStringLiteral("registry.bin"))},
                               {"QT_MEDIA_BACKEND", QStringLiteral("gstreamer")}});
  output_.SetPlayer(kPlayer);
  const QString err =
      Play(3, [&] { return !output_.Reports().isEmpty() && !output_.PlayerRunning(); });
  ASSERT_EQ(output_.Reports().size(), 1);
  EXPECT_TRUE(output_.Reports()[0].startsWith(
      QStringLiteral("kein Sound: der Medienunterbau kann nicht abspielen, es fehlt: ")))
      << output_.Reports()[0].toStdString();
  EXPECT_TRUE(output_.Reports()[0].contains(QStringLiteral("decodebin")));
  EXPECT_EQ(output_.PlayerStarts(), 1) << "a back end that can't play is not tried again";
  EXPECT_EQ(output_.PlaysSent(), 1);
  ExpectStderrIsTheReports(err);
}

// Players that hang or crash cost the sound: each play returns at once, the cause is named once,
// the player is started again with the next sound a few times, then never again.
TEST_F(SoundOutputTest, AHangingOrCrashingPlayerIsRestartedAFewTimesThenLeftSilent) {
  const struct {
    const char* what;
    const char* script;
    const char* cause;
  } cases[] = {
      {"answers nothing", "echo ready\nexec sleep 600\n",
       "kein Sound: die Tonausgabe antwortet nicht"},
      {"crashes on a sound", "echo ready\nread line\nkill -SEGV $$\n",
       "kein Sound: die Tonausgabe ist abgestürzt"},
      {"never gets ready", "exec sleep 600\n", "kein Sound: die Tonausgabe antwortet nicht"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SoundOutput output;
    output.SetTimeouts(200, 400);
    output.SetPlayer(Script("player", c.script));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 6; ++i) {
      const int starts = output.PlayerStarts();
      output.Play(kSound);
      // The player in hand is given up before the next sound comes.
      EXPECT_TRUE(WaitUntil([&] { return !output.PlayerRunning(); }, 15000)) << "play " << i;
      EXPECT_LE(output.PlayerStarts(), starts + 1);
    }
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(output.PlayerStarts(), 3);
    EXPECT_EQ(output.PlaysSent(), 3);
    EXPECT_EQ(output.PlaysStarted(), 6);
    EXPECT_EQ(output.Reports(),
              (QStringList{
                  QString::fromUtf8(c.cause),
                  QStringLiteral("kein Sound mehr: die Tonausgabe ist wiederholt ausgefallen")}));
    EXPECT_EQ(err, Prefixed(output.Reports()[0]) + Prefixed(output.Reports()[1]));
  }
}

// Sounds that can't start within a moment are dropped, not queued behind a stuck player.
TEST_F(SoundOutputTest, PlaysBeyondTheUnansweredFewAreDropped) {
  output_.SetTimeouts(60000, 60000);
  output_.SetPlayer(Script("player", "echo ready\nexec sleep 600\n"));
  for (int i = 0; i < 50; ++i) output_.Play(kSound);
  EXPECT_EQ(output_.PlaysStarted(), 50);
  EXPECT_EQ(output_.PlaysSent(), 2);
}

// A player that is missing or is not ours: named once, and no sound is tried again.
TEST_F(SoundOutputTest, AMissingOrForeignPlayerIsNamedOnce) {
  QFile notExecutable(dir_.filePath(QStringLiteral("not-executable")));
  ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
  notExecutable.write("#!/bin/sh\necho ready\n");
  notExecutable.close();
  const struct {
    const char* what;
    QString player;
    const char* cause;
  } cases[] = {
      {"missing", dir_.filePath(QStringLiteral("missing")), "kein Sound: Tonprogramm fehlt: "},
      {"not executable", notExecutable.fileName(), "kein Sound: Tonprogramm unbrauchbar: "},
      {"another program", Script("other", "echo hello\nexec sleep 600\n"),
       "kein Sound: Tonprogramm unbrauchbar: "},
      {"ends at once", Script("ends", "exit 0\n"), "kein Sound: Tonprogramm unbrauchbar: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SoundOutput output;
    output.SetPlayer(c.player);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
      output.Play(kSound);
      EXPECT_TRUE(WaitUntil([&] { return !output.Reports().isEmpty(); }, 15000));
    }
    ProcessPendingEvents();
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(output.Reports(), QStringList{QString::fromUtf8(c.cause) + c.player});
    EXPECT_EQ(err, Prefixed(QString::fromUtf8(c.cause) + c.player));
    EXPECT_LE(output.PlayerStarts(), 1);
    EXPECT_FALSE(output.PlayerRunning());
  }
}

// With no file descriptor left, the player cannot start: Qt says so during the start itself. The
// sound is lost, the cause named once, and the next sound may try again.
TEST_F(SoundOutputTest, APlayerThatCannotStartForWantOfDescriptorsCostsTheSound) {
#ifdef ZORBANIL_SANITIZE_BUILD
  // The sanitizer's own type checks open a pipe to probe memory; with no descriptor left they
  // report every virtual call as a wrong type.
  GTEST_SKIP() << "needs descriptors the sanitizer build uses itself";
#endif
  output_.SetPlayer(kPlayer);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  // Every descriptor below the new limit taken, so no pipe can be made.
  int highest = 0;
  for (int fd = 0; fd < 4096; ++fd)
    if (fcntl(fd, F_GETFD) != -1) highest = fd;
  testing::internal::CaptureStderr();
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(highest) + 1;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  std::vector<int> filler;
  for (int fd; (fd = open("/dev/null", O_RDONLY)) != -1;) filler.push_back(fd);
  output_.Play(kSound);
  output_.Play(kSound);
  for (int fd : filler) close(fd);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  EXPECT_FALSE(output_.PlayerRunning());
  EXPECT_EQ(output_.PlaysSent(), 0);
  EXPECT_EQ(output_.Reports(),
            QStringList{QStringLiteral("kein Sound: Tonprogramm startet nicht: ") + kPlayer});
  EXPECT_TRUE(err.contains(Prefixed(output_.Reports().value(0)))) << err.toStdString();
}

}  // namespace
