#include "VideoDlg.h"

#include "MessageBox.h"

using namespace platform;

TVideoDlg::TVideoDlg(QWidget* mainWindow) : Timer1(13000, [this] { Timer1Timer(); }), mainWindow_(mainWindow) {
    SetBorderStyle(TBorderStyle::Dialog);
    SetClientSize(313, 194);
    SetDefaultFont(QStringLiteral("MS Sans Serif"), 11);
    setWindowTitle(QStringLiteral("Вы победили искусственный интеллект"));
    Scr = new TPanel(this, Qt::black);
    Place(Scr, 0, 0, 313, 194, akLeft | akTop | akRight | akBottom);
    Prikol.FileName = QStringLiteral("video.AVI");
    Prikol.SetDisplay(Scr);
    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
}

// Without the video file the dialog closes at once, without a word.
void TVideoDlg::FormShow() {
    if (mainWindow_) CenterOn(*mainWindow_);
    try {
        Prikol.Open();
    } catch (const TDeviceError&) {
        SetModalResult(mrCancel);
        return;
    }
    Prikol.Play();
    Timer1.SetEnabled(true);
}

// The player goes with its pipeline; the next victory opens a fresh one.
void TVideoDlg::FormHide() {
    Timer1.SetEnabled(false);
    if (Prikol.IsOpen()) Prikol.Stop();
    Prikol.Close();
}

void TVideoDlg::Timer1Timer() { SetModalResult(mrCancel); }
