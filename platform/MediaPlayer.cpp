#include "MediaPlayer.h"

#include "AudioNotice.h"
#include "WaveOutput.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMediaPlayer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <malloc.h>

#include <optional>

#ifndef ZOLVEX_DATA_DIR
#define ZOLVEX_DATA_DIR ""
#endif

namespace platform {

namespace {
std::optional<QStringList> dataDirectories;
std::function<void(const QString&)> openObserver;

QStringList DefaultDataDirectories() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, programDir + QStringLiteral("/../share/zolvex"), QStringLiteral(ZOLVEX_DATA_DIR)};
}

// Each wave file is decoded once per run and kept, so that a request only
// starts what is already in memory.
TWave Wave(const QString& path) {
    static QHash<QString, TWave> waves;
    TWave& wave = waves[path];
    if (!wave) wave = DecodeWave(path);
    return wave;
}

// A video pipeline frees much memory at once; hand it back to the system
// rather than keep it for the rest of the run.
void ReturnFreedMemory() { malloc_trim(0); }
}  // namespace

void SetDataDirectories(const QStringList& directories) { dataDirectories = directories; }
void UseDefaultDataDirectories() { dataDirectories.reset(); }

void TMediaPlayer::SetOpenObserver(std::function<void(const QString&)> observer) { openObserver = std::move(observer); }

QStringList DataSearchPath() {
    QStringList places = QStringList{QDir::currentPath()} + dataDirectories.value_or(DefaultDataDirectories());
    places.removeAll(QString());
    return places;
}

QString FindDataFile(const QString& name) {
    for (const QString& place : DataSearchPath()) {
        const QFileInfo file(QDir(place), name);
        if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
    }
    return {};
}

void TMediaPlayer::PreloadWaves(const QStringList& names) {
    TWaveOutput::Instance();
    for (const QString& name : names)
        if (const QString path = FindDataFile(name); !path.isEmpty()) Wave(path);
}

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() { Close(); }

void TMediaPlayer::SetDisplay(QWidget* display) {
    video_ = new QVideoWidget(display);
    auto* layout = new QVBoxLayout(display);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(video_);
}

// The file is looked up at every request, so one that appears later plays.
void TMediaPlayer::Open() {
    Close();
    if (openObserver) openObserver(FileName);
    const QString path = FindDataFile(FileName);
    if (path.isEmpty())
        throw TDeviceError(QStringLiteral("Не удалось открыть файл «%1»: файл не найден.").arg(FileName).toStdString());
    if (video_)
        OpenVideo(path);
    else
        wave_ = Wave(path);
    open_ = true;
}

// A fresh player for every showing: the pipeline is let go on Close.
void TMediaPlayer::OpenVideo(const QString& path) {
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(output_.get());
    player_->setVideoOutput(video_);
    player_->setSource(QUrl::fromLocalFile(path));
}

void TMediaPlayer::Play() {
    if (!open_) return;
    if (player_) player_->play();
    if (wave_) TWaveOutput::Instance().Play(wave_);
}

void TMediaPlayer::Stop() {
    if (!open_) return;
    if (player_) player_->stop();
    if (wave_) TWaveOutput::Instance().Stop();
}

void TMediaPlayer::Close() {
    Stop();
    open_ = false;
    wave_.reset();
    if (!player_) return;
    player_.reset();
    output_.reset();
    ReturnFreedMemory();
}

}  // namespace platform
