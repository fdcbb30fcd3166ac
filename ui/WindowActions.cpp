#include "WindowActions.h"

#include "BoardSizes.h"
#include "ChoiceGroup.h"
#include "MainWindow.h"
#include "PictureButton.h"

#include <QAction>
#include <QMenu>

namespace {
// As a click on the control: only when it could be clicked.
void ClickIfShown(TPictureButton* button) {
    if (button->isVisible() && button->isEnabled()) button->click();
}

// The menu shows what follows a tab as the key, as it would show the
// shortcut; in the text, a screen reader reads the key with the name.
void Name(QAction& action, const QString& name) {
    action.setText(name + QLatin1Char('\t') + action.shortcut().toString(QKeySequence::NativeText));
}
}  // namespace

TWindowActions::TWindowActions(TMainWindow& window) : QObject(&window), window_(window) {
    TMainWindow& w = window_;
    const TGameFlow& flow = w.Flow();
    const auto setup = [&flow] { return flow.State() == TFlowState::Setup; };
    const auto always = [] { return true; };
    Add(
        TKeyCommand::StartOrStop, QStringLiteral("Поехали..."),
        [&w] { ClickIfShown(w.StartButton()->isVisible() ? w.StartButton() : w.StopButton()); },
        [&flow] { return flow.State() == TFlowState::Setup || flow.CanStop(); });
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
        TKeyCommand::RedFirst, QStringLiteral("Первым ходит красный"), [&w] { ClickIfShown(w.FlagButton(csRed)); },
        setup);
    Add(
        TKeyCommand::BlueFirst, QStringLiteral("Первым ходит синий"), [&w] { ClickIfShown(w.FlagButton(csBlue)); },
        setup);
    Add(
        TKeyCommand::Sound, QStringLiteral("Звук"), [&w] { ClickIfShown(w.SoundButton()); }, always)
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
        TKeyCommand::Rules, QStringLiteral("Правила"), [&w] { ClickIfShown(w.RulesButton()); }, always);
    Add(
        TKeyCommand::About, QStringLiteral("О программе"), [&w] { ClickIfShown(w.AboutButton()); }, always);
    Add(
        TKeyCommand::Exit, QStringLiteral("Выход"), [&w] { ClickIfShown(w.ExitButton()); }, always);
    // One menu for every opening: a screen reader finds a menu made afresh
    // each time only the first time.
    menu_ = new QMenu(&window_);
    menu_->addActions(window_.actions());
    window_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { menu_->popup(window_.mapToGlobal(at)); });
    Update();
}

// One action a size, as a click on its item in the size group.
void TWindowActions::AddSizeActions() {
    TMainWindow& w = window_;
    for (int size : kBoardSizes) {
        const auto key = QKeyCombination(Qt::Key(Qt::Key_0 + size));
        Add(
            TKeyCommand::BoardSize, QStringLiteral("Размер доски %1").arg(size),
            [&w, size] {
                TChoiceGroup& group = *w.SizeGroup();
                if (group.isVisible() && group.isEnabled()) group.Choose(static_cast<int>(BoardSizeIndex(size)));
            },
            [&w] { return w.Flow().State() == TFlowState::Setup; }, {key});
    }
}

// Between the groups of the context menu: the game, playing, setup, the zoom, help.
void TWindowActions::AddSeparator() {
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    window_.addAction(separator);
}

QAction* TWindowActions::Add(TKeyCommand command, const QString& name, std::function<void()> run,
                             std::function<bool()> enabled, const std::vector<QKeyCombination>& keys) {
    const TKeyBinding& binding = KeyBindingOf(command);
    auto* action = new QAction(this);
    action->setShortcuts(ShortcutsFor(binding, keys.empty() ? binding.Keys : keys));
    Name(*action, name);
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
    const bool setup = window_.Flow().State() == TFlowState::Setup;
    Name(*Action(TKeyCommand::StartOrStop), setup ? QStringLiteral("Поехали...") : QStringLiteral("Стоп!!!"));
    Action(TKeyCommand::Sound)->setChecked(window_.Flow().SoundOn());
}

QAction* TWindowActions::Action(TKeyCommand command) const {
    for (const TEntry& entry : entries_)
        if (entry.Command == command) return entry.Action;
    return nullptr;
}
