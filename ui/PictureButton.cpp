#include "PictureButton.h"

#include "Pictures.h"

#include <QPainter>

TPictureButton::TPictureButton(const QString& pictureName, const QString& name, QWidget* parent)
    : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    SetPicture(pictureName, name);
    resize(picture_.deviceIndependentSize().toSize());
}

void TPictureButton::SetPicture(const QString& pictureName, const QString& name) {
    picture_ = LoadPicture(pictureName);
    setToolTip(name);
    setAccessibleName(name);
    update();
}

void TPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSize size = picture_.deviceIndependentSize().toSize();
    painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, picture_);
}
