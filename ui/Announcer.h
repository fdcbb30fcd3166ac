#pragma once

#include <QString>
#include <QWidget>

// Where the window speaks to assistive technology: a status object with
// no look of its own whose name is the latest announcement. Each
// announcement tells a change of name, even when the text repeats.
class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    const QString& Text() const { return text_; }
    void Announce(const QString& text);

private:
    QString text_;
};
