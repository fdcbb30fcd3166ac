#pragma once

#include <QAbstractButton>
#include <QPointer>
#include "Pictures.h"

class QAction;

// A button that is only its picture and shows an action, as a tool button
// shows its default action: a click triggers it, and the button's tooltip
// and enabled state follow it. It is named by its tooltip unless given an
// accessible name of its own. Tab reaches it, a quiet frame shows that it
// has the keyboard, and Space or Enter presses it; a click leaves the
// keyboard where it was.
class TPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    // Whether the button is enabled as its action is, or stays a Tab stop
    // whatever the action's state, as a flag that also shows the turn.
    enum class TEnabled { FollowsAction, Always };

    TPictureButton(const QString& pictureName, QWidget* parent);
    void ShowAction(QAction* action, TEnabled enabled = TEnabled::FollowsAction);
    void SetPicture(const QString& pictureName);
    // A name other than the tooltip; empty, the tooltip again. A new name
    // is told only when it differs from the last.
    void SetOwnName(const QString& name);
    // The picture at the window's zoom.
    void SetZoom(TZoom zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FollowAction();
    void ShowName();

    QPointer<QAction> action_;
    TEnabled enabled_ = TEnabled::FollowsAction;
    QString ownName_;
    TPicture picture_{QString()};
    TZoom zoom_;
};
