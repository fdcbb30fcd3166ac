#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QWidget>

#include <array>

// One notification with no look of its own: showing it tells a screen
// reader to speak its name.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncement(QWidget* parent);

    const QString& Text() const { return text_; }
    // Tells a change of name and shows the notification anew, even when the
    // text repeats: screen readers speak a shown notification, while they
    // speak a change of name only on the focused object.
    void Show(const QString& text);

private:
    QString text_;
};

// Where the window speaks to assistive technology. A screen reader reads a
// shown notification's name when it comes to the event, which on a loaded
// machine can be after the next announcement; so each announcement goes to
// the next of a few notifications, whose name stays until the round comes
// back to it.
class TAnnouncer : public QObject {
    Q_OBJECT
public:
    // A screen reader speaks an announcement with interruption, so the next
    // one cuts it off; espeak-ng's Russian takes about 0.3 s a word.
    static constexpr int kWordMs = 300;

    explicit TAnnouncer(QWidget* window);

    TAnnouncement* Latest() const { return notifications_[latest_]; }
    void Announce(const QString& text);
    // How long the latest announcement still takes to speak, from its
    // words; 0 while no assistive technology listens.
    int RemainingMs() const;
    // The words a screen reader speaks of the text: an arrow is two.
    static int SpokenWords(const QString& text);

private:
    static constexpr std::size_t kNotifications = 4;
    std::array<TAnnouncement*, kNotifications> notifications_;
    std::size_t latest_ = 0;
    QElapsedTimer spoken_;  // since the latest announcement
    int speechMs_ = 0;
};
