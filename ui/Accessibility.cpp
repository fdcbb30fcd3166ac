/*
 * Supplies the accessible interfaces Qt asks for when assistive technology inspects the program's
 * own widgets. Once installed, the factory receives a class name and an object, and picks an
 * interface by comparing the name. The interfaces read the live widget at each query and keep no
 * copy of its state.
 */
#include "Accessibility.h"

#include "Announcer.h"
#include "BoardAccessible.h"
#include "BoardWidget.h"
#include "PictureButton.h"

#include <QAccessibleWidget>

namespace {
// A picture button is a push button whose press is its click.
class TPictureButtonAccessible : public QAccessibleWidget {
public:
    explicit TPictureButtonAccessible(TPictureButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    // The press comes first, ahead of the actions the base class offers, such as taking focus;
    // doAction must handle each name listed here or pass it on.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<TPictureButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

class TAnnouncementAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncementAccessible(TAnnouncement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    // TAnnouncement::Show stores its text before raising its events, so a reader asking for the
    // name in response gets the new words.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<TAnnouncement*>(widget())->Text() : QAccessibleWidget::text(t);
    }
};

// The name must match before the cast, which checks nothing itself.
QAccessibleInterface* Interface(const QString& className, QObject* object) {
    if (className == QLatin1String("TBoardWidget")) return new TBoardAccessible(static_cast<TBoardWidget*>(object));
    if (className == QLatin1String("TPictureButton"))
        return new TPictureButtonAccessible(static_cast<TPictureButton*>(object));
    if (className == QLatin1String("TAnnouncement"))
        return new TAnnouncementAccessible(static_cast<TAnnouncement*>(object));
    // A top-level plain widget reads as a filler; the program's windows are frames.
    if (className == QLatin1String("TMainWindow") || className == QLatin1String("TReviewWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Null is no failure: Qt goes on to ask with the base class's name, down to its stock widgets.
    return nullptr;
}
}  // namespace

void InstallAccessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&Interface);
        return true;
    }();
}
