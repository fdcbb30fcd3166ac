#pragma once

#include "DataFiles.h"
#include "GameSounds.h"
#include "Sound.h"
#include "SoundOutput.h"
#include "WaveDecoder.h"

#include <QHash>
#include <QObject>
#include <QSet>

// The game's sounds from their files: each file is decoded once per run
// and kept, so a request only starts what is already in memory.
class TSoundPlayer : public QObject, public TGameSounds {
    Q_OBJECT
public:
    TSoundPlayer(const TDataFiles& files, TSoundOutput& output, QObject* parent = nullptr);

    // Looks the file up at every request, so one that appears later plays.
    void Play(TSound sound) override;
    void Stop() override;
    // Decodes the five and readies the output ahead; call once the window shows.
    void Preload() override;

signals:
    // Once per file and run, in Russian, e.g. «Не удалось открыть файл
    // «Start.wav»: файл не найден.» The sound is skipped, the game goes on.
    void fileProblem(const QString& message);

private:
    TWave Wave(TSound sound, bool tell);
    TDecodedWave Load(const QString& path) const;

    const TDataFiles& files_;
    TSoundOutput& output_;
    QHash<QString, TDecodedWave> decoded_;  // by path; a refused file stays refused
    QSet<QString> reported_;                // by file name
};
