/*
 * Builds dialogs from design pixels: each function passes its sizes and places through the
 * caller's zoom, so a dialog and its parts need the same one. The parts belong to their Qt parent,
 * which deletes them.
 */
#include "DialogParts.h"

#include "CompositorModality.h"
#include "DialogFonts.h"
#include "Placement.h"

void SetUpDialog(QDialog& dialog, const QString& caption, QSize client, TZoom zoom) {
    // With the customize hint Qt shows only the title bar parts listed here, hence no minimize or
    // maximize button.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(caption);
    dialog.setAccessibleName(caption);
    dialog.setFixedSize(zoom(client));
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    dialog.setPalette(palette);
    dialog.setFont(zoom(DialogFont()));
    // Comes after the fixed size, since the frame to centre depends on it.
    CenterByFrame(dialog, ScreenAreaFor(dialog.parentWidget()));
    TellCompositorWhenModal(dialog);
}

QLabel* AddLabel(QWidget& parent, const QString& text, const QRect& place, TZoom zoom) {
    auto* label = new QLabel(text, &parent);
    label->setGeometry(zoom(place));
    return label;
}

QFrame* AddFrame(QWidget& parent, int frameStyle, const QRect& place, TZoom zoom) {
    auto* frame = new QFrame(&parent);
    frame->setFrameStyle(frameStyle);
    frame->setGeometry(zoom(place));
    return frame;
}

QPushButton* AddAcceptButton(QDialog& dialog, const QString& caption, QPoint topLeft, TZoom zoom) {
    auto* button = new QPushButton(caption, &dialog);
    button->setGeometry(zoom(QRect(topLeft, QSize(75, 25))));
    // Enter presses it while another control, such as a text field, has the focus.
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}
