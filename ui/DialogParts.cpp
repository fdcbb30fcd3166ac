#include "DialogParts.h"

#include "DialogFonts.h"
#include "Placement.h"

void SetUpDialog(QDialog& dialog, const QString& caption, QSize client) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(caption);
    dialog.setAccessibleName(caption);
    dialog.setFixedSize(client);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    dialog.setPalette(palette);
    dialog.setFont(DialogFont());
    CenterByFrame(dialog, ScreenAreaFor(dialog.parentWidget()));
}

QLabel* AddLabel(QWidget& parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, &parent);
    label->setGeometry(place);
    return label;
}

QFrame* AddFrame(QWidget& parent, int frameStyle, const QRect& place) {
    auto* frame = new QFrame(&parent);
    frame->setFrameStyle(frameStyle);
    frame->setGeometry(place);
    return frame;
}

QPushButton* AddAcceptButton(QDialog& dialog, const QString& caption, QPoint topLeft) {
    auto* button = new QPushButton(caption, &dialog);
    button->setGeometry(QRect(topLeft, QSize(75, 25)));
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}
