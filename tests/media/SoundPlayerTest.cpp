/*
 * Plays sounds from a temporary folder in which some files are missing, one has an unusable rate
 * and one is too large, and compares what fileProblem reports. Messages takes the first argument
 * of each emission, so that one comparison covers the texts, their number and their order. The
 * current directory is an empty one meanwhile, since TDataFiles would look there first.
 */
#include "SoundOutput.h"
#include "SoundPlayer.h"
#include "TestWaves.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Messages(const QSignalSpy& spy) {
    QStringList messages;
    for (const QList<QVariant>& call : spy) messages << call.at(0).toString();
    return messages;
}

// Every file that cannot be played is told once, with its reason, when its
// sound is first asked for; the rest of the run stays quiet about it, and a
// file that appears later is used.
TEST(SoundPlayer, TellsEachFileThatCannotPlayOnceAndUsesOneThatAppearsLater) {
    QTemporaryDir sounds;
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    Write(sounds.filePath("Move.wav"), TWaveFile{.Rate = 1, .Samples = QByteArray(40000, 0)}.Bytes());
    // One byte over the limit; resize sets the length without the test having to write the
    // content.
    QFile huge(sounds.filePath("PlayerWin.wav"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxWaveFileBytes + 1));
    huge.close();

    const TDataFiles files({sounds.path()});
    TSoundOutput output;
    TSoundPlayer player(files, output);
    QSignalSpy problems(&player, &TSoundPlayer::fileProblem);
    player.Preload();
    EXPECT_TRUE(Messages(problems).isEmpty()) << "nothing is told before it is asked for";

    // Written only after Preload has run without it. This is the file of TSound::Capture, which is
    // why the expected list has no message for that sound.
    Write(sounds.filePath("eat.wav"), TWaveFile{.Samples = SamplesOf(std::vector<std::int32_t>(441, 100), 2)}.Bytes());
    for (const TSound sound : {TSound::Start, TSound::Move, TSound::Copy, TSound::Capture, TSound::Win}) {
        EXPECT_NO_THROW(player.Play(sound));
        // The second call must add nothing: ten calls lead to four messages.
        EXPECT_NO_THROW(player.Play(sound));
    }
    player.Stop();
    const QString missing = QStringLiteral("Не удалось открыть файл «%1»: файл не найден.");
    EXPECT_EQ(
        Messages(problems),
        (QStringList{missing.arg("Start.wav"),
                     QStringLiteral("Не удалось открыть файл «Move.wav»: частота 1 Гц вне пределов 4000–192000 Гц."),
                     missing.arg("Copy.wav"),
                     QStringLiteral("Не удалось открыть файл «PlayerWin.wav»: файл больше 32 МБ.")}));
    QDir::setCurrent(before);
}

}  // namespace
