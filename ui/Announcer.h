#pragma once

#include <QString>
#include <QWidget>

// Where the window speaks to assistive technology: a notification with
// no look of its own whose name is the latest announcement. Each
// announcement tells a change of name and shows the notification anew,
// even when the text repeats: screen readers speak a shown notification,
// while they speak a change of name only on the focused object.
class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    const QString& Text() const { return text_; }
    void Announce(const QString& text);

private:
    QString text_;
};
