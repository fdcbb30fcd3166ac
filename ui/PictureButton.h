#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button that is only its picture, named by its tooltip.
class TPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    TPictureButton(const QString& pictureName, const QString& name, QWidget* parent);
    // Another picture with the name that goes with it.
    void SetPicture(const QString& pictureName, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
