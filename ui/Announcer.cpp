#include "Announcer.h"

#include <QAccessible>
#include <QRegularExpression>

#include <algorithm>

// A pixel of the window, painted by nothing: hidden or empty objects are
// skipped by screen readers.
TAnnouncement::TAnnouncement(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TAnnouncement::Show(const QString& text) {
    text_ = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

TAnnouncer::TAnnouncer(QWidget* window) : QObject(window) {
    // Each one's interface is made now: one first made by its own
    // announcement lost that announcement to a listening client now and then.
    for (TAnnouncement*& notification : notifications_) {
        notification = new TAnnouncement(window);
        QAccessible::queryAccessibleInterface(notification);
    }
}

void TAnnouncer::Announce(const QString& text) {
    latest_ = (latest_ + 1) % kNotifications;
    notifications_[latest_]->Show(text);
    // A screen reader names the role first: «уведомление».
    speechMs_ = (SpokenWords(text) + 1) * kWordMs;
    spoken_.start();
}

int TAnnouncer::RemainingMs() const {
    if (!QAccessible::isActive() || !spoken_.isValid()) return 0;
    return std::max<qint64>(0, speechMs_ - spoken_.elapsed());
}

int TAnnouncer::SpokenWords(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\w+"));
    int words = 2 * static_cast<int>(text.count(QChar(0x2192)));
    for (auto matches = word.globalMatch(text); matches.hasNext(); matches.next()) ++words;
    return words;
}

#include "moc_Announcer.cpp"
