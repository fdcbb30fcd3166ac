#pragma once

#include "Controls.h"
#include "Form.h"
#include "MediaPlayer.h"
#include "TimerComponent.h"

// The victory video a person gets for beating a computer.
class TVideoDlg : public platform::TForm {
public:
    explicit TVideoDlg(QWidget* mainWindow);

    platform::TPanel* Scr;
    platform::TMediaPlayer Prikol;
    platform::TTimerComponent Timer1;

    void FormShow();
    void FormHide();
    void Timer1Timer();

private:
    QWidget* mainWindow_;
};
