#include "MediaPlayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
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

QString FindDataFile(const QString& name) {
    const QStringList places = QStringList{QDir::currentPath()} + dataDirectories.value_or(DefaultDataDirectories());
    for (const QString& place : places) {
        if (place.isEmpty()) continue;
        const QFileInfo file(QDir(place), name);
        if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
    }
    return {};
}

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() {
    if (player_) player_->stop();
}

void TMediaPlayer::SetDisplay(QWidget* display) {
    video_ = new QVideoWidget(display);
    auto* layout = new QVBoxLayout(display);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(video_);
}

void TMediaPlayer::Open() {
    Close();
    if (openObserver) openObserver(FileName);
    const QString path = FindDataFile(FileName);
    if (path.isEmpty())
        throw TDeviceError(QStringLiteral("Не удалось открыть файл «%1»: файл не найден.")
                               .arg(FileName)
                               .toStdString());
    if (!player_) {
        player_ = std::make_unique<QMediaPlayer>();
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
        if (video_) player_->setVideoOutput(video_);
    }
    player_->setSource(QUrl::fromLocalFile(path));
    open_ = true;
}

void TMediaPlayer::Play() {
    if (open_) player_->play();
}

void TMediaPlayer::Stop() {
    if (open_) player_->stop();
}

void TMediaPlayer::Close() {
    if (!open_) return;
    player_->stop();
    player_->setSource(QUrl());
    open_ = false;
}

}  // namespace platform
