#pragma once

#include <QAbstractButton>
#include "Pictures.h"

// A button that is only its picture, named by its tooltip unless given
// an accessible name of its own. Tab reaches
// it, a quiet frame shows that it has the keyboard, and Space or Enter
// presses it; a click leaves the keyboard where it was.
class TPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    TPictureButton(const QString& pictureName, const QString& name, QWidget* parent);
    // Another picture with the name that goes with it.
    void SetPicture(const QString& pictureName, const QString& name) { SetPicture(pictureName, name, name); }
    // A new accessible name is told only when it differs from the last.
    void SetPicture(const QString& pictureName, const QString& toolTip, const QString& accessibleName);
    // The picture at the window's zoom.
    void SetZoom(TZoom zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TPicture picture_{QString()};
    TZoom zoom_;
};
