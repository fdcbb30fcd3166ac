/*
 * Shows a clip in a dialog over the main window until it is skipped or fails. Play opens the
 * dialog and starts the view; Enter, Esc, a left click, the close button and the view's failed
 * signal lead to End, which closes the dialog and emits ended. Close called directly does the same
 * without the signal.
 */
#include "VideoDialog.h"

#include "CompositorModality.h"
#include "DataFiles.h"
#include "Placement.h"
#include "SoundFiles.h"
#include "VideoView.h"

#include <QKeyEvent>
#include <QMouseEvent>

TVideoDialog::TVideoDialog(const TDataFiles& files, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      files_(files),
      mainWindow_(mainWindow),
      view_(new TVideoView(this)) {
    setWindowTitle(QStringLiteral("Вы победили искусственный интеллект"));
    SetZoom(TZoom());
    TellCompositorWhenModal(*this);
    connect(view_, &TVideoView::failed, this, &TVideoDialog::End);
}

void TVideoDialog::SetZoom(TZoom zoom) {
    setFixedSize(zoom(QSize(kWidth, kHeight)));
    view_->setGeometry(rect());
}

// By its frame, placed again once the window manager tells it, as the
// other dialogs are.
void TVideoDialog::Play() {
    if (mainWindow_) CenterByFrame(*this, CurrentFrame(*mainWindow_));
    // Set before the view starts, so a failure told at once still gets through End.
    playing_ = true;
    open();
    view_->Play(files_.Find(ClipFileName()));
}

void TVideoDialog::Close() {
    // Cleared first, so a failed signal raised while the view stops is ignored by End.
    playing_ = false;
    view_->Stop();
    hide();
}

// A skip or a failure: the flow hears of it once.
void TVideoDialog::End() {
    // A click followed by a late failure gives one ended signal, as the second call returns here.
    if (!playing_) return;
    Close();
    emit ended();
}

// Esc and the close button.
void TVideoDialog::reject() { End(); }

void TVideoDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return || event->key() == Qt::Key_Escape) {
        End();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TVideoDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) End();
    QDialog::mousePressEvent(event);
}

#include "moc_VideoDialog.cpp"
