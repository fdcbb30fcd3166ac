#pragma once

#include <QDialog>

#include "Zoom.h"

class TDataFiles;
class TVideoView;

// The victory clip a person gets for beating a computer. The game flow
// times it (13 s) and closes it; the dialog only plays. Hiding or
// minimising it by the window manager leaves the clip playing.
class TVideoDialog : public QDialog {
    Q_OBJECT
public:
    TVideoDialog(const TDataFiles& files, QWidget* mainWindow);

    // Centres on the main window by its frame, shows with open() and starts the clip.
    void Play();
    // Stops the clip and hides the dialog; emits nothing further.
    void Close();
    // Its size at the main window's zoom, the clip filling it.
    void SetZoom(TZoom zoom);

    static constexpr int kWidth = 313;
    static constexpr int kHeight = 194;

signals:
    // The person skipped the clip (Esc, Enter, Return, a click on it, the
    // close button) or it cannot play.
    void ended();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void End();

    const TDataFiles& files_;
    QWidget* mainWindow_;
    TVideoView* view_;
    bool playing_ = false;
};
