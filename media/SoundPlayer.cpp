#include "SoundPlayer.h"

#include "SoundFiles.h"

#include <QFile>

#include <exception>

TSoundPlayer::TSoundPlayer(const TDataFiles& files, TSoundOutput& output, QObject* parent)
    : QObject(parent), files_(files), output_(output) {}

void TSoundPlayer::Play(TSound sound) {
    if (const TWave wave = Wave(sound, true))
        output_.Play(wave);
    else
        output_.Stop();
}

void TSoundPlayer::Stop() { output_.Stop(); }

// A file that cannot be played is told when its sound is asked for, as the
// step that asked goes on.
void TSoundPlayer::Preload() {
    output_.Prepare();
    for (const TSound sound : {TSound::Start, TSound::Move, TSound::Copy, TSound::Capture, TSound::Win})
        Wave(sound, false);
}

TWave TSoundPlayer::Wave(TSound sound, bool tell) {
    const QString name = SoundFileName(sound);
    QString error;
    try {
        if (const QString path = files_.Find(name); path.isEmpty()) {
            error = QStringLiteral("файл не найден");
        } else {
            if (!decoded_.contains(path)) decoded_.insert(path, Load(path));
            const TDecodedWave& decoded = decoded_[path];
            if (decoded.Wave) return decoded.Wave;
            error = decoded.Error;
        }
    } catch (const std::exception& e) {  // out of memory, most likely: the game goes on without the sound
        error = QString::fromLocal8Bit(e.what());
    }
    if (tell && !reported_.contains(name)) {
        reported_.insert(name);
        emit fileProblem(QStringLiteral("Не удалось открыть файл «%1»: %2.").arg(name, error));
    }
    return nullptr;
}

// The size is checked before reading, so a huge file is never read whole.
TDecodedWave TSoundPlayer::Load(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, QStringLiteral("файл не читается (%1)").arg(file.errorString())};
    if (file.size() > kMaxWaveFileBytes)
        return {nullptr, QStringLiteral("файл больше %1 МБ").arg(kMaxWaveFileBytes / (1024 * 1024))};
    return DecodeWave(file.readAll());
}

#include "moc_SoundPlayer.cpp"
