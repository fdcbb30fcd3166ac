/*
 * Builds the main window's commands, its context menu and the rules for when each command can run.
 * The constructor registers the commands in menu order through Add, which keeps beside each action
 * a condition on the game flow. Triggering an action first cancels a hint search, then calls the
 * window. The conditions are asked only in Update, so enabled states, the sound's check mark and
 * the tooltips stay as they were until it is called again.
 */
#include "WindowActions.h"

#include "BoardSizes.h"
#include "MainWindow.h"
#include "Spoken.h"

#include <QAction>
#include <QMenu>

namespace {
// The menu shows what follows a tab as the key, as it would show the
// shortcut; in the text, a screen reader reads the key with the name.
void Name(QAction& action, const QString& name) {
    // Reads the first shortcut alone, so the shortcuts must be set before this runs.
    action.setText(name + QLatin1Char('\t') + action.shortcut().toString(QKeySequence::NativeText));
}
}  // namespace

// The order of the calls is the order of the menu, which copies the window's actions once near the
// end; an action added after that would have its key but no menu entry.
TWindowActions::TWindowActions(TMainWindow& window) : QObject(&window), window_(window) {
    TMainWindow& w = window_;
    const TGameFlow& flow = w.Flow();
    const auto setup = [&flow] { return flow.State() == TFlowState::Setup; };
    const auto always = [] { return true; };
    // One key and one place in the menu: whichever of the two the mode has.
    Add(
        TKeyCommand::StartOrStop, QStringLiteral("Поехали..."), [&w] { w.StartGame(); }, setup);
    // Kept apart because Action() finds just the start action for the shared command. Qt triggers
    // neither of two enabled actions with the same key, so both conditions must not hold at once.
    stop_ = Add(
        TKeyCommand::StartOrStop, QStringLiteral("Стоп!!!"), [&w] { w.AskToStop(); },
        [&flow] { return flow.CanStop(); });
    Add(
        TKeyCommand::Save, QStringLiteral("Сохранить..."), [&w] { w.AskToSave(); }, always);
    Add(
        TKeyCommand::Open, QStringLiteral("Открыть..."), [&w] { w.AskToOpen(); }, always);
    Add(
        TKeyCommand::Review, QStringLiteral("Разбор партии"), [&w] { w.ShowReview(); },
        [&flow] { return !flow.Record().Moves.empty(); });
    AddSeparator();
    Add(
        TKeyCommand::Undo, QStringLiteral("Отменить ход"), [&w] { w.UndoMoves(); }, [&flow] { return flow.CanUndo(); });
    Add(
        TKeyCommand::Redo, QStringLiteral("Повторить ход"), [&w] { w.RedoMoves(); },
        [&flow] { return flow.CanStop() && flow.Game().CanRedo(); });
    Add(
        TKeyCommand::Hint, QStringLiteral("Подсказка"), [&w] { w.Flow().ShowHint(); },
        [&flow] { return flow.State() == TFlowState::PersonToMove; });
    Add(
        TKeyCommand::Status, QStringLiteral("Ход и счёт"), [&w] { w.TellStatus(); }, always);
    Add(
        TKeyCommand::NextBall, QStringLiteral("Следующий шар"), [&w] { w.GoToBall(true, false); }, always);
    Add(
        TKeyCommand::PreviousBall, QStringLiteral("Предыдущий шар"), [&w] { w.GoToBall(false, false); }, always);
    Add(
        TKeyCommand::NextMovable, QStringLiteral("Следующий шар с ходом"), [&w] { w.GoToBall(true, true); }, always);
    AddSeparator();
    AddSizeActions();
    Add(
        TKeyCommand::RedFirst, QStringLiteral("Первым ходит красный"), [&w] { w.ChooseFirst(csRed); }, setup);
    Add(
        TKeyCommand::BlueFirst, QStringLiteral("Первым ходит синий"), [&w] { w.ChooseFirst(csBlue); }, setup);
    Add(
        TKeyCommand::Sound, QStringLiteral("Звук"), [&w] { w.ToggleSound(); }, always)
        ->setCheckable(true);
    AddSeparator();
    Add(
        TKeyCommand::ZoomIn, QStringLiteral("Крупнее"), [&w] { w.ZoomBy(1); }, always);
    Add(
        TKeyCommand::ZoomOut, QStringLiteral("Мельче"), [&w] { w.ZoomBy(-1); }, always);
    Add(
        TKeyCommand::ZoomReset, QStringLiteral("Обычный размер"), [&w] { w.ZoomTo(TZoom::kDesign); }, always);
    AddSeparator();
    Add(
        TKeyCommand::Rules, QStringLiteral("Правила"), [&w] { w.ShowRules(); }, always);
    Add(
        TKeyCommand::About, QStringLiteral("О программе"), [&w] { w.ShowAbout(); }, always);
    Add(
        TKeyCommand::Exit, QStringLiteral("Выход"), [&w] { w.close(); }, always);
    // One menu for every opening: a screen reader finds a menu made afresh
    // each time only the first time.
    menu_ = new QMenu(&window_);
    menu_->addActions(window_.actions());
    // Leaves the menu alone; the window keeps it, so its key still works. Update relies on exactly
    // one of the pair being in the menu.
    menu_->removeAction(stop_);
    window_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { menu_->popup(window_.mapToGlobal(at)); });
    Update();
}

// One action a size.
void TWindowActions::AddSizeActions() {
    TMainWindow& w = window_;
    for (int size : kBoardSizes) {
        // Size 5 gives Qt::Key_5. This holds for one digit only: 10 would give the colon's key.
        const auto key = QKeyCombination(Qt::Key(Qt::Key_0 + size));
        Add(
            TKeyCommand::BoardSize, QStringLiteral("Размер доски %1").arg(size), [&w, size] { w.ChooseSize(size); },
            [&w] { return w.Flow().State() == TFlowState::Setup; }, {key});
    }
}

// Between the groups of the context menu: the game, playing, setup, the zoom, help.
void TWindowActions::AddSeparator() {
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    // Goes to the window, from which the menu is filled, but not into entries_, so Update never
    // touches it.
    window_.addAction(separator);
}

QAction* TWindowActions::Add(TKeyCommand command, const QString& name, std::function<void()> run,
                             std::function<bool()> enabled, const std::vector<QKeyCombination>& keys) {
    const TKeyBinding& binding = KeyBindingOf(command);
    auto* action = new QAction(this);
    action->setShortcuts(ShortcutsFor(binding, keys.empty() ? binding.Keys : keys));
    Name(*action, name);
    // Set explicitly, or Qt would derive it from the text, key included.
    action->setToolTip(name);
    // Any command's key, as any other key, stops a hint still looked for.
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        window_.Flow().CancelHintSearch();
        run();
    });
    window_.addAction(action);
    entries_.push_back({command, action, std::move(enabled)});
    return action;
}

void TWindowActions::Update() {
    for (const TEntry& entry : entries_) entry.Action->setEnabled(entry.Enabled());
    const TGameFlow& flow = window_.Flow();
    QAction* start = Action(TKeyCommand::StartOrStop);
    const bool setup = flow.State() == TFlowState::Setup;
    QAction* const shown = setup ? start : stop_;
    QAction* const hidden = setup ? stop_ : start;
    // The action leaving the menu marks the place for the one coming in, so the insertion goes
    // first. When setup ends, stop goes in before start, then start goes out. Nothing changes if
    // the right one is there already.
    if (!menu_->actions().contains(shown)) {
        menu_->insertAction(hidden, shown);
        menu_->removeAction(hidden);
    }
    QAction* sound = Action(TKeyCommand::Sound);
    // Qt flips a checkable action by itself when triggered; this sets it to what the flow says.
    sound->setChecked(flow.SoundOn());
    sound->setToolTip(SoundText(flow.SoundOn()));
    // A flag tells who moves first, in a game too.
    const auto flag = [&flow](TCellState side) {
        return FlagName({side, flow.Game().First(), true, flow.Game().Player(side)});
    };
    Action(TKeyCommand::RedFirst)->setToolTip(flag(csRed));
    Action(TKeyCommand::BlueFirst)->setToolTip(flag(csBlue));
}

// Null for a command never added. Update uses the results unchecked, so start, sound and the two
// first-move commands must be registered.
QAction* TWindowActions::Action(TKeyCommand command) const {
    for (const TEntry& entry : entries_)
        if (entry.Command == command) return entry.Action;
    return nullptr;
}
