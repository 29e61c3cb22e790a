/*
 * Tests the resource accessors against a temporary resource folder. Pictures are looked for again
 * while they are missing and are kept once they load. Sounds are looked up only once. Named pipes
 * count as missing, and a missing file or folder is reported once on standard error. The fixture
 * points the folder at the temporary directory in SetUp and restores the default in TearDown.
 * CopyIn and Remove change the folder's contents while an accessor lives.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAudioDecoder>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "mainwindow/resource_accessors.h"

namespace {

// Points the resource folder at a temporary one for the test's length.
class ResourceFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp stops the test before it runs if the temporary directory could not be
    // made.
    ASSERT_TRUE(dir_.isValid());
    platform::SetResourceFolder(dir_.path());
  }
  // An empty string sets the folder back to its default for the following tests.
  void TearDown() override { platform::SetResourceFolder(QString()); }

  void CopyIn(const char* shipped, const QString& as) {
    // The source-directory macro joins the adjacent literal at compile time.
    const QString from = QStringLiteral(ZORBANIL_SOURCE_DIR "/resources/") + QLatin1String(shipped);
    // QFile::copy fails if the target already exists, so each name is copied in once per test.
    ASSERT_TRUE(QFile::copy(from, dir_.filePath(as)));
  }
  void Remove(const QString& name) { ASSERT_TRUE(QFile::remove(dir_.filePath(name))); }

  QTemporaryDir dir_;
};

TEST_F(ResourceFolderTest, PictureIsKeptOnceLoadedAndLookedForAgainWhileMissing) {
  PictureAccessor accessor(QStringLiteral("icon.png"));
  EXPECT_FALSE(accessor.Get()) << "missing";
  EXPECT_FALSE(accessor.Get()) << "still missing";

  CopyIn("plain_face_plain_face.png", QStringLiteral("icon.png"));
  const auto first = accessor.Get();
  ASSERT_TRUE(first) << "found once the file is there";
  EXPECT_EQ(first->size(), QSize(32, 32));

  Remove(QStringLiteral("icon.png"));
  // Even with the file gone, the same picture object comes back.
  EXPECT_EQ(accessor.Get(), first) << "the same picture, not opened again";
}

TEST_F(ResourceFolderTest, UnreadablePictureGivesNothing) {
  // Text bytes under a .png name make a file that exists but cannot be decoded.
  QFile junk(dir_.filePath(QStringLiteral("junk.png")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();
  PictureAccessor accessor(QStringLiteral("junk.png"));
  EXPECT_FALSE(accessor.Get());
}

TEST_F(ResourceFolderTest, SoundMissingAtFirstUseStaysMissing) {
  SoundAccessor accessor(QStringLiteral("drop.mp3"));
  EXPECT_FALSE(accessor.Get());
  CopyIn("drop.mp3", QStringLiteral("drop.mp3"));
  // A sound that was missing on its first Get stays missing after the file appears.
  EXPECT_FALSE(accessor.Get()) << "looked up once in the program's life";
}

TEST_F(ResourceFolderTest, SoundFoundIsTheSameObjectEveryTimeAndPlaysACopy) {
  CopyIn("zeichne.mp3", QStringLiteral("zeichne.mp3"));
  SoundAccessor accessor(QStringLiteral("zeichne.mp3"));
  const auto sound = accessor.Get();
  ASSERT_TRUE(sound);
  // Every Get returns the same pointer as the first.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(accessor.Get(), sound);

  const int before = platform::Sound::PlaysStarted();
  PlayCopyOf(sound);
  EXPECT_EQ(platform::Sound::PlaysStarted(), before + 1);
  // A null sound must leave the play count unchanged.
  PlayCopyOf(nullptr);
  EXPECT_EQ(platform::Sound::PlaysStarted(), before + 1) << "no sound, nothing plays";
}

// A named pipe in place of a resource would block the reader for good; it counts as missing,
// and each missing file is named once on standard error.
TEST_F(ResourceFolderTest, NamedPipesCountAsMissingAndAreNamedOnce) {
  // mkfifo returns 0 on success; 0600 lets only the owner read and write.
  for (const char* name : {"icon.png", "drop.mp3"})
    ASSERT_EQ(mkfifo(dir_.filePath(QLatin1String(name)).toLocal8Bit().constData(), 0600), 0);
  PictureAccessor picture(QStringLiteral("icon.png"));
  SoundAccessor sound(QStringLiteral("drop.mp3"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(picture.Get());
  EXPECT_FALSE(picture.Get()) << "looked for again, still missing";
  EXPECT_FALSE(sound.Get());
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  // The picture is asked for twice, yet its name appears only once.
  EXPECT_EQ(err.count(QStringLiteral("icon.png")), 1) << err.toStdString();
  EXPECT_EQ(err.count(QStringLiteral("drop.mp3")), 1) << err.toStdString();
}

TEST(ResourceFolder, AMissingFolderIsNamedOnceForAllItsFiles) {
  const QString folder = QStringLiteral("/nonexistent-zorbanil-resources");
  platform::SetResourceFolder(folder);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(PictureAccessor(QStringLiteral("a.png")).Get());
  EXPECT_FALSE(PictureAccessor(QStringLiteral("b.png")).Get());
  EXPECT_FALSE(SoundAccessor(QStringLiteral("c.mp3")).Get());
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  // The default folder is restored as soon as the output is captured, since this test has no
  // fixture to do it.
  platform::SetResourceFolder(QString());
  EXPECT_EQ(err.count(folder), 1) << err.toStdString();
  EXPECT_FALSE(err.contains(QStringLiteral("a.png"))) << "the folder is named, not each file";
}

// The shipped sounds are real MP3 that the media back end decodes.
class ShippedSound : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedSound, Decodes) {
  QAudioDecoder decoder;
  if (!decoder.isSupported()) GTEST_SKIP() << "no audio decoder back end on this machine";
  decoder.setSource(QUrl::fromLocalFile(QStringLiteral(ZORBANIL_SOURCE_DIR "/resources/") +
                                        QLatin1String(GetParam())));
  qint64 frames = 0;
  // Each buffer's frames add to the total.
  QObject::connect(&decoder, &QAudioDecoder::bufferReady,
                   [&] { frames += decoder.read().frameCount(); });
  QSignalSpy finished(&decoder, &QAudioDecoder::finished);
  // qOverload selects the error signal rather than the error() getter.
  QSignalSpy failed(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error));
  decoder.start();
  // The wait is at most 100 × 50 ms, or 5 s, ending early once either signal arrives.
  for (int i = 0; i < 100 && finished.isEmpty() && failed.isEmpty(); ++i) QTest::qWait(50);
  ASSERT_TRUE(failed.isEmpty()) << decoder.errorString().toStdString();
  ASSERT_FALSE(finished.isEmpty());
  // At 44100 frames per second, 4410 frames are a tenth of a second.
  EXPECT_GT(frames, 4410) << "more than a tenth of a second of sound";
}

INSTANTIATE_TEST_SUITE_P(Resources, ShippedSound, ::testing::Values("drop.mp3", "zeichne.mp3"));

}  // namespace
