#include "MediaPlayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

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

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::SetDisplay(QWidget* display) {
    video_ = new QVideoWidget(display);
    auto* layout = new QVBoxLayout(display);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(video_);
}

// Waves go through a sound effect, which decodes them itself; the
// streaming pipeline can stall when its source changes while it plays.
void TMediaPlayer::Open() {
    Close();
    if (openObserver) openObserver(FileName);
    const QString path = FindDataFile(FileName);
    if (path.isEmpty())
        throw TDeviceError(QStringLiteral("Не удалось открыть файл «%1»: файл не найден.").arg(FileName).toStdString());
    const QUrl source = QUrl::fromLocalFile(path);
    if (video_) {
        if (!player_) {
            player_ = std::make_unique<QMediaPlayer>();
            output_ = std::make_unique<QAudioOutput>();
            player_->setAudioOutput(output_.get());
            player_->setVideoOutput(video_);
        }
        if (player_->source() != source) player_->setSource(source);
    } else {
        if (!wave_) wave_ = std::make_unique<QSoundEffect>();
        wave_->setSource(source);
    }
    open_ = true;
}

void TMediaPlayer::Play() {
    if (!open_) return;
    if (player_ && video_) player_->play();
    if (wave_) wave_->play();
}

void TMediaPlayer::Stop() {
    if (!open_) return;
    if (player_) player_->stop();
    if (wave_) wave_->stop();
}

void TMediaPlayer::Close() {
    Stop();
    open_ = false;
}

}  // namespace platform
