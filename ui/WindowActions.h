#pragma once

#include "KeyTable.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class TMainWindow;

// The main window's commands as actions: each with its Russian name, its
// tooltip and the keys of the key table (Qt's standard keys where it has
// them), added to the window so its shortcuts work in any keyboard layout
// and its context menu lists them. Each is enabled only while its command
// could act, and the window's buttons show them.
class TWindowActions : public QObject {
public:
    explicit TWindowActions(TMainWindow& window);

    // Follows the game's state: which actions are enabled, their names.
    void Update();
    // The first action of the command (the sizes have one each; start and
    // stop share a key, and start is the first).
    QAction* Action(TKeyCommand command) const;
    QAction* StopAction() const { return stop_; }

private:
    struct TEntry {
        TKeyCommand Command;
        QAction* Action;
        std::function<bool()> Enabled;
    };
    QAction* Add(TKeyCommand command, const QString& name, std::function<void()> run, std::function<bool()> enabled,
                 const std::vector<QKeyCombination>& keys = {});
    void AddSizeActions();
    void AddSeparator();

    TMainWindow& window_;
    std::vector<TEntry> entries_;
    QAction* stop_;
    QMenu* menu_;
};
