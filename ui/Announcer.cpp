#include "Announcer.h"

#include <QAccessible>

// A pixel of the window, painted by nothing: hidden or empty objects are
// skipped by screen readers.
TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TAnnouncer::Announce(const QString& text) {
    text_ = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#include "moc_Announcer.cpp"
