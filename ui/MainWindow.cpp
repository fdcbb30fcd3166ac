#include "MainWindow.h"

#include "AboutDialog.h"
#include "Accessibility.h"
#include "Announcer.h"
#include "BoardSizes.h"
#include "BoardWidget.h"
#include "CellName.h"
#include "ChoiceGroup.h"
#include "CursorSteps.h"
#include "DialogFonts.h"
#include "GameFileDialog.h"
#include "GameFileText.h"
#include "GameSounds.h"
#include "Geometry.h"
#include "KeyboardControl.h"
#include "ModalFocus.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "Placement.h"
#include "Questions.h"
#include "ResultDialog.h"
#include "ReviewWindow.h"
#include "RulesDialog.h"
#include "SafeWrite.h"
#include "Spoken.h"
#include "VideoDialog.h"
#include "WindowActions.h"
#include "WindowZoom.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
// The window as designed for the size-5 board; the controls keep their
// places relative to the edges as the board grows or shrinks.
constexpr QSize kDesignClient{674, 477};
constexpr QPoint kBoardOrigin{85, 20};
constexpr int kDesignSize = 5;

QStringList SizeChoices() {
    QStringList sizes;
    for (int size : kBoardSizes) sizes << QString::number(size);
    return sizes;
}

QStringList PlayerChoices() {
    QStringList kinds = {QStringLiteral("Чел.")};
    for (int level : kComputerLevelNumbers) kinds << QStringLiteral("ИИ %1").arg(level);
    return kinds;
}

enum TEdge { kNear = 1, kFar = 2 };  // left or top, right or bottom

// One axis of a control's place: kept from the near edge, from the far
// edge, or, anchored to neither, at the same fraction of the extent.
int Follow(int position, int size, int designExtent, int extent, int edges) {
    if (edges & kFar) return position + extent - designExtent;
    if (edges & kNear) return position;
    const double centre = (position + size / 2.0) / designExtent;
    return static_cast<int>(std::lround(centre * extent - size / 2.0));
}

// Where Qt draws the title bar, the compositor is told sizes without it;
// the largest must leave it room. Its frame is known once it is shown.
void LeaveRoomForTheFrame(QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle && OnWayland())
        window.setMaximumSize(window.minimumSize().grownBy(handle->frameMargins()));
}

// Inside the screen's free area where the window fits; where it does not,
// its top-left corner at least stays inside. A Wayland compositor keeps a
// grown window's corner where it was: shown afresh, the window is placed
// whole on its output.
void KeepOnScreen(QWidget& window) {
    if (OnWayland()) {
        QTimer::singleShot(0, &window, [&window] {
            if (!window.isVisible()) return;
            window.hide();
            window.show();
            LeaveRoomForTheFrame(window);
        });
        return;
    }
    const QRect area = ScreenAreaFor(&window);
    const QRect frame = window.frameGeometry();
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    window.move(window.pos() + QPoint(left, top) - frame.topLeft());
}

// A dialog made afresh at the window's zoom each time, gone once closed.
template <typename TDialog> void OpenFresh(QWidget* parent, TZoom zoom) {
    auto* dialog = new TDialog(parent, zoom);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

QCursor SideCursor(TCellState side, TZoom zoom) {
    return QCursor(LoadPicture(side == csRed ? QStringLiteral("cursor_red") : QStringLiteral("cursor_blue"), zoom), 0,
                   0);
}
}  // namespace

TMainWindow::TMainWindow(const TDataFiles& files, TGameSounds& sound, TFlowTimes times)
    : files_(files), sound_(sound), flow_(game_, *this, timer_, times) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
    setAutoFillBackground(true);
    setFont(DialogFont(11));
    InstallAccessibility();
    CreateControls();
    videoDialog_ = new TVideoDialog(files_, this);
    connect(videoDialog_, &TVideoDialog::ended, this, [this] { flow_.VideoEnded(); });
    keyboard_ = new TKeyboardControl(*this);
    actions_ = new TWindowActions(*this);
    ShowActions();
    KeepKeysInModalDialogs(*this);
    ApplyZoom(zoom_);
    StateChanged();
    BoardChanged();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::CreateControls() {
    announcer_ = new TAnnouncer(this);
    board_ = new TBoardWidget(flow_, this);
    connect(board_, &TBoardWidget::cellPressed, this, &TMainWindow::PressCell);

    startButton_ = new TPictureButton(QStringLiteral("start"), this);
    stopButton_ = new TPictureButton(QStringLiteral("stop"), this);
    exitButton_ = new TPictureButton(QStringLiteral("exit"), this);
    soundButton_ = new TPictureButton(QStringLiteral("sound_on"), this);
    rulesButton_ = new TPictureButton(QStringLiteral("ask"), this);
    aboutButton_ = new TPictureButton(QStringLiteral("about"), this);
    flags_[csRed] = new TPictureButton(QStringLiteral("red_flag_h"), this);
    flags_[csBlue] = new TPictureButton(QStringLiteral("blue_flag"), this);

    const std::pair<const char*, QColor> counts[] = {{"Счет Красного", Qt::red}, {"Счет Синего", Qt::blue}};
    for (TCellState side : {csRed, csBlue}) {
        QLabel* label = new QLabel(this);
        QPalette colour = label->palette();
        colour.setColor(QPalette::WindowText, counts[side].second);
        label->setPalette(colour);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setToolTip(QString::fromUtf8(counts[side].first));
        label->setAccessibleDescription(label->toolTip());
        counts_[side] = label;
    }

    sizeGroup_ = new TChoiceGroup(QStringLiteral(" Размер доски "), SizeChoices(), Qt::Horizontal, this);
    sizeGroup_->Choose(static_cast<int>(BoardSizeIndex(kDesignSize)));
    sizeGroup_->setAccessibleName(sizeGroup_->title().trimmed());
    connect(sizeGroup_, &TChoiceGroup::chosen, this,
            [this](int index) { ChooseSize(kBoardSizes[static_cast<std::size_t>(index)]); });

    const char* const playerHints[] = {"Кто играет Красным?", "Кто играет Синим?"};
    for (TCellState side : {csRed, csBlue}) {
        auto* group = new TChoiceGroup(QString(), PlayerChoices(), Qt::Vertical, this);
        group->Choose(0);
        group->setToolTip(QString::fromUtf8(playerHints[side]));
        group->setAccessibleName(group->toolTip());
        connect(group, &TChoiceGroup::chosen, this, [this, side](int index) {
            flow_.SetPlayer(side, PlayerKindOf(index));
            announcer_->Announce(PlayerText(side, PlayerKindOf(index)));
        });
        players_[side] = group;
    }
}

// The flags also show the turn: Tab reaches them in a game too.
void TMainWindow::ShowActions() {
    const TWindowActions& actions = *actions_;
    startButton_->ShowAction(actions.Action(TKeyCommand::StartOrStop));
    stopButton_->ShowAction(actions.StopAction());
    exitButton_->ShowAction(actions.Action(TKeyCommand::Exit));
    soundButton_->ShowAction(actions.Action(TKeyCommand::Sound));
    rulesButton_->ShowAction(actions.Action(TKeyCommand::Rules));
    aboutButton_->ShowAction(actions.Action(TKeyCommand::About));
    flags_[csRed]->ShowAction(actions.Action(TKeyCommand::RedFirst), TPictureButton::TEnabled::Always);
    flags_[csBlue]->ShowAction(actions.Action(TKeyCommand::BlueFirst), TPictureButton::TEnabled::Always);
}

// Fixed places, as designed for the size-5 board: what is anchored to the
// right or the bottom edge keeps its distance to it, and the start and
// stop buttons, the about button, the sound button and the size group
// keep their share of the window on the axis they are not anchored on.
// All in the design's pixels, then zoomed.
void TMainWindow::PlaceControls() {
    const QSize client = DesignClient();
    setFixedSize(zoom_(client));
    LeaveRoomForTheFrame(*this);
    const auto follow = [&](QRect design, int horizontal, int vertical) {
        return QRect(Follow(design.x(), design.width(), kDesignClient.width(), client.width(), horizontal),
                     Follow(design.y(), design.height(), kDesignClient.height(), client.height(), vertical),
                     design.width(), design.height());
    };
    const auto place = [&](QWidget* control, QRect design, int horizontal, int vertical) {
        control->setGeometry(zoom_(follow(design, horizontal, vertical)));
    };
    board_->PlaceAt(zoom_(kBoardOrigin));
    board_->BoardResized();
    place(stopButton_, {627, 216, 32, 32}, kFar, 0);
    place(startButton_, {627, 216, 32, 32}, kFar, 0);
    place(flags_[csBlue], {8, 8, 60, 66}, kNear, kNear);
    place(flags_[csRed], {610, 8, 60, 66}, kFar, kNear);
    place(exitButton_, {627, 425, 32, 32}, kFar, kFar);
    place(counts_[csBlue], {17, 80, 41, 30}, kNear, kNear);
    place(counts_[csRed], {620, 80, 39, 30}, kFar, kNear);
    // The sound button stands at the top-left of its designed 33 x 43 panel.
    const QRect soundPanel = follow({134, 428, 33, 43}, 0, kFar);
    soundButton_->setGeometry(zoom_(QRect(soundPanel.topLeft(), QSize(32, 32))));
    place(sizeGroup_, {453, 419, 141, 41}, 0, kFar);
    place(players_[csBlue], {80, 8, 65, 73}, kNear, kNear);
    place(players_[csRed], {536, 8, 65, 73}, kFar, kNear);
    place(rulesButton_, {24, 424, 32, 32}, kNear, kFar);
    // The about button stands 8 px into its designed 41 x 33 panel.
    const QRect aboutPanel = follow({16, 232, 41, 33}, kNear, 0);
    aboutButton_->setGeometry(zoom_(QRect(aboutPanel.topLeft() + QPoint(8, 0), QSize(32, 32))));
    board_->lower();
}

QSize TMainWindow::DesignClient() const {
    return kDesignClient + TBoardWidget::DesignBoardSize(game_.Size()) - TBoardWidget::DesignBoardSize(kDesignSize);
}

void TMainWindow::FitZoom() { ApplyZoom(FittingZoom(wantedZoom_, DesignClient(), ClientRoom(*this))); }

void TMainWindow::ApplyZoom(TZoom zoom) {
    zoom_ = zoom;
    setFont(DialogFont(zoom_(11)));
    QFont countFont = TitleFont(zoom_(21));
    countFont.setBold(true);
    for (QLabel* label : counts_) label->setFont(countFont);
    board_->SetZoom(zoom_);
    for (TPictureButton* button : findChildren<TPictureButton*>(Qt::FindDirectChildrenOnly)) button->SetZoom(zoom_);
    sizeGroup_->SetZoom(zoom_);
    for (TChoiceGroup* group : players_) group->SetZoom(zoom_);
    videoDialog_->SetZoom(zoom_);
    PlaceControls();
    ShowTurn();
    emit zoomChanged(zoom_);
}

// The key's step is what the player has chosen: a smaller board later keeps it.
void TMainWindow::ZoomTo(int percent) {
    const QPoint centre = frameGeometry().center();
    wantedZoom_ = percent;
    FitZoom();
    wantedZoom_ = zoom_.Percent();
    move(pos() + centre - frameGeometry().center());
    KeepOnScreen(*this);
    announcer_->Announce(ZoomText(zoom_.Percent()));
}

void TMainWindow::ZoomBy(int steps) { ZoomTo(zoom_.Percent() + steps * TZoom::kStep); }

void TMainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (std::exchange(placed_, true)) return;
    FitZoom();  // a small screen or a large scale factor
    CenterByFrame(*this, ScreenAreaFor(nullptr));
    QTimer::singleShot(0, this, [this] { LeaveRoomForTheFrame(*this); });  // once the frame is drawn
    // Once the window is up, so the first sound is ready without delaying it.
    QTimer::singleShot(100, this, [this] { sound_.Preload(); });
}

void TMainWindow::ShowSoundProblem(const QString& message) {
    Tell(this, zoom_, QMessageBox::Critical, QStringLiteral("Zolvex"), message);
}

// Without a window manager nothing holds the window to its fixed size: an
// outside resize is undone.
void TMainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (size() != minimumSize()) QTimer::singleShot(0, this, [this] { resize(minimumSize()); });
}

void TMainWindow::StartGame() {
    if (!game_.InSetup() || flow_.Start()) return;
    Tell(this, zoom_, QMessageBox::Warning, QStringLiteral("Внимание!"),
         QStringLiteral("Кто-то из Вас не сможет сделать ход!\nИзмените расположение шаров!"));
}

void TMainWindow::AskToStop() {
    if (!flow_.CanStop()) return;
    flow_.HoldForQuestion();
    Ask(this, zoom_, QStringLiteral("Конец игры?"), QStringLiteral("Вы желаете закончить игру?"), [this](bool yes) {
        if (!yes) {
            flow_.Resume();
            return;
        }
        flow_.Stop();
        announcer_->Announce(StopText());
    });
}

void TMainWindow::ChooseFirst(TCellState side) {
    if (!game_.InSetup()) return;
    flow_.SetFirst(side);
    announcer_->Announce(FirstText(side));
}

void TMainWindow::ChooseSize(int size) {
    if (size == game_.Size() || !game_.InSetup()) return;
    board_->HideCursor();  // its cell may be gone
    flow_.SetSize(size);
    sizeGroup_->Choose(static_cast<int>(BoardSizeIndex(size)));  // from a key, the group shows it
    FitZoom();
    KeepOnScreen(*this);
    announcer_->Announce(SizeText(size));
}

void TMainWindow::ToggleSound() {
    flow_.SetSound(!flow_.SoundOn());
    soundButton_->SetPicture(flow_.SoundOn() ? QStringLiteral("sound_on") : QStringLiteral("sound_off"));
    actions_->Update();
    announcer_->Announce(SoundText(flow_.SoundOn()));
}

// The turn that begins names the moves passed over; none is told here.
void TMainWindow::UndoMoves() {
    if (flow_.CanUndo())
        flow_.Undo();
    else
        announcer_->Announce(UndoText({}));
}

void TMainWindow::RedoMoves() {
    if (flow_.CanStop() && game_.CanRedo())
        flow_.Redo();
    else
        announcer_->Announce(RedoText({}));
}

void TMainWindow::TellStatus() {
    // Captures still to show change colours, never which cells are empty.
    announcer_->Announce(StatusText(flow_.ShownTurn(), game_.InSetup(), flow_.ShownCount(csRed),
                                    flow_.ShownCount(csBlue), game_.Position().Empty.Count()));
}

void TMainWindow::TellEdge() { announcer_->Announce(EdgeText()); }

void TMainWindow::GoToBall(bool forward, bool movableOnly) {
    if (game_.ComputerToMove()) {
        TellRefused(TKeyCommand::NextBall);
        return;
    }
    const bool setup = game_.InSetup();
    const auto wanted = [&](TCellAddr cell) {
        const TCellState state = game_.At(cell);
        if (setup) return state == csRed || state == csBlue;
        return state == game_.Turn() && (!movableOnly || !game_.Targets(cell).empty());
    };
    const auto ball = CellAfter(TGeometry::For(game_.Size()), board_->Cursor(), forward, wanted);
    if (!ball) {
        TellRefused(TKeyCommand::NextBall);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    board_->ShowCursor(*ball);
}

void TMainWindow::TellRefused(TKeyCommand command) {
    if (command == TKeyCommand::Undo)
        announcer_->Announce(UndoText({}));
    else if (command == TKeyCommand::Redo)
        announcer_->Announce(RedoText({}));
    else
        announcer_->Announce(RefusedText());
}

void TMainWindow::ShowRules() { OpenFresh<TRulesDialog>(this, zoom_); }

void TMainWindow::ShowReview() {
    auto* review = new TReviewWindow(flow_.Record(), zoom_, this);
    connect(this, &TMainWindow::zoomChanged, review, &TReviewWindow::SetZoom);
    review->show();
}

void TMainWindow::ShowAbout() { OpenFresh<TAboutDialog>(this, zoom_); }

// In setup a press edits the cell, the left button placing and the others
// clearing; in a game a left press is a click of the game's protocol.
void TMainWindow::PressCell(TCellAddr cell, Qt::MouseButton button) {
    if (game_.ComputerToMove()) return;
    flow_.CancelHint();
    if (game_.InSetup()) {
        flow_.EditCell(cell, button == Qt::LeftButton ? TCellEdit::Place : TCellEdit::Clear);
        announcer_->Announce(CellStateName(game_.At(cell)));
    } else if (button == Qt::LeftButton) {
        ClickCell(cell);
    }
}

// A screen reader drops a list item's change of name: the selection's
// reach, or that the press did nothing, is told.
void TMainWindow::ClickCell(TCellAddr cell) {
    const bool selecting = !flow_.Selected();
    const bool selectable = flow_.CanSelect(cell);
    flow_.Click(cell);
    if (!selecting) return;
    if (!selectable) {
        announcer_->Announce(RefusedText());
        return;
    }
    const TGeometry& geometry = TGeometry::For(game_.Size());
    int clones = 0;
    const std::vector<TCellAddr> targets = game_.Targets(cell);
    for (TCellAddr target : targets) clones += geometry.Distance(cell, target) == 1;
    announcer_->Announce(SelectedText(clones, static_cast<int>(targets.size()) - clones));
}

// What is saved is the game as it stood at the key press, or the game
// that ended last while the board is back in setup.
void TMainWindow::AskToSave() {
    QFileDialog* dialog = GameFileDialog(this, QFileDialog::AcceptSave);
    if (flow_.Finished()) dialog->selectFile(FinishedGameFileName());
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, record = flow_.Record()](const QString& path) { SaveTo(path, record); });
    dialog->open();
}

bool TMainWindow::SaveTo(const QString& path, const TGameRecord& record) {
    const std::string text = GameFileText(record);
    const QString failure = WriteWholeFile(path, QByteArray::fromStdString(text));
    if (!failure.isEmpty()) {
        Tell(this, zoom_, QMessageBox::Critical, QStringLiteral("Ошибка файла"), SaveProblem(path, failure));
        return false;
    }
    announcer_->Announce(SavedText(QFileInfo(path).fileName()));
    return true;
}

// The game is held while the question and the dialog are up.
void TMainWindow::AskToOpen() {
    if (flow_.State() == TFlowState::Setup) {
        ShowOpenDialog();
        return;
    }
    if (!flow_.CanStop()) return;
    flow_.HoldForQuestion();
    Ask(this, zoom_, QStringLiteral("Конец игры?"), QStringLiteral("Вы желаете закончить игру?"), [this](bool yes) {
        if (yes)
            ShowOpenDialog();
        else
            flow_.Resume();
    });
}

void TMainWindow::ShowOpenDialog() {
    QFileDialog* dialog = GameFileDialog(this, QFileDialog::AcceptOpen);
    connect(dialog, &QFileDialog::fileSelected, this, &TMainWindow::OpenFrom);
    connect(dialog, &QDialog::rejected, this, [this] { flow_.Resume(); });
    dialog->open();
}

// The file is read whole and checked before the game before it is stopped.
bool TMainWindow::OpenFrom(const QString& path) {
    const TGameFileResult result = LoadGameFile(QFile::encodeName(path).toStdString());
    if (const auto* error = std::get_if<TGameFileError>(&result)) {
        Tell(this, zoom_, QMessageBox::Critical, QStringLiteral("Ошибка файла"), GameFileProblem(path, *error));
        flow_.Resume();
        return false;
    }
    const int sizeBefore = game_.Size();
    board_->HideCursor();  // its cell may be gone
    if (flow_.State() != TFlowState::Setup) flow_.Stop();
    if (!flow_.ShowLoaded(std::get<TGameRecord>(result))) return false;
    ShowLoadedControls(sizeBefore);
    if (const auto& finished = flow_.Finished())
        announcer_->Announce(LoadedFinishedText(finished->Result, game_.Count(csRed), game_.Count(csBlue)));
    else if (game_.InSetup())
        announcer_->Announce(LoadedLayoutText(game_.Size(), game_.First()));
    return true;
}

// The size and player groups show the loaded game's.
void TMainWindow::ShowLoadedControls(int sizeBefore) {
    sizeGroup_->Choose(static_cast<int>(BoardSizeIndex(game_.Size())));
    for (TCellState side : {csRed, csBlue}) players_[side]->Choose(NumberOf(game_.Player(side)));
    if (game_.Size() == sizeBefore) return;
    FitZoom();
    KeepOnScreen(*this);
}

// The exit question lets the game go on behind it.
void TMainWindow::closeEvent(QCloseEvent* event) {
    if (exitConfirmed_) {
        event->accept();
        return;
    }
    event->ignore();
    if (exitQuestion_) return;
    exitQuestion_ = Ask(this, zoom_, QStringLiteral("Выход?"), QStringLiteral("Желаете выйти?"), [this](bool yes) {
        if (!yes) return;
        exitConfirmed_ = true;
        close();
    });
}

void TMainWindow::BoardChanged() {
    board_->CellsChanged();
    ShowCounts();
    actions_->Update();
}

void TMainWindow::ShowCounts() {
    for (TCellState side : {csRed, csBlue}) {
        const int count = flow_.ShownCount(side);
        counts_[side]->setText(QString::number(count));
        counts_[side]->setAccessibleName(CountName(side, count));
    }
}

// The framed flag shows the side to move, and a game gives the pointer
// that side's colour. The accessible names say who moves and who waits.
void TMainWindow::ShowTurn() {
    const TCellState turn = flow_.ShownTurn();
    const auto show = [&](TCellState side, const QString& framed, const QString& plain) {
        flags_[side]->SetPicture(turn == side ? framed : plain);
        flags_[side]->SetOwnName(FlagName({side, turn, game_.InSetup(), game_.Player(side)}));
    };
    show(csRed, QStringLiteral("red_flag_h"), QStringLiteral("red_flag"));
    show(csBlue, QStringLiteral("blue_flag_h"), QStringLiteral("blue_flag"));
    if (game_.InSetup())
        unsetCursor();
    else
        setCursor(SideCursor(turn, zoom_));
}

void TMainWindow::StateChanged() {
    const bool setup = flow_.State() == TFlowState::Setup;
    // The button pressed by Space hides, and Stop cannot act once the game
    // ends; the keyboard goes to the board, not to the next control. The
    // stop question holds the window's keyboard on Stop meanwhile.
    const bool buttonHasKeyboard = focusWidget() == startButton_ || focusWidget() == stopButton_;
    const bool pressedHides = startButton_->isVisible() != setup;
    const bool stopIdle = !setup && !flow_.CanStop();
    if (buttonHasKeyboard && (pressedHides || stopIdle)) setFocus(Qt::OtherFocusReason);
    startButton_->setVisible(setup);
    stopButton_->setVisible(!setup);
    sizeGroup_->setEnabled(setup);
    players_[csRed]->setEnabled(setup);
    players_[csBlue]->setEnabled(setup);
    ShowCaption(setup ? QStringLiteral("Zolvex: Настройка игры") : QStringLiteral("Zolvex"));
    if (setup) board_->HideCursor();  // setup follows a game, and the cursor ends with it
    ShowTurn();
    BoardChanged();
}

// The window's accessible name is its caption; Qt does not tell a new one.
void TMainWindow::ShowCaption(const QString& caption) {
    if (windowTitle() == caption) return;
    setWindowTitle(caption);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void TMainWindow::PlaySound(TSound sound) { sound_.Play(sound); }

void TMainWindow::StopSound() { sound_.Stop(); }

void TMainWindow::ShowVideo() { videoDialog_->Play(); }

void TMainWindow::CloseVideo() { videoDialog_->Close(); }

// A fresh dialog for every game, so none depends on how the last one closed.
void TMainWindow::ShowResult(TGameResult result) {
    auto* dialog = new TResultDialog(result, game_.Count(csRed), game_.Count(csBlue), this, zoom_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this] { flow_.ResultClosed(); });
    dialog->open();
}

// A person to move hears the score and whose turn it is.
void TMainWindow::TurnBegan(const TTurnStart& turn) {
    const TCellState side = game_.Turn();
    announcer_->Announce(
        TurnBeganText({turn, side, !game_.IsComputer(side), game_.IsComputer(Opponent(side)), game_.Count(csRed),
                       game_.Count(csBlue), static_cast<int>(game_.MovesMade()) + 1, board_->Cursor()}));
}

void TMainWindow::HintShown(TCellAddr from, TCellAddr to) { announcer_->Announce(HintText(from, to)); }

int TMainWindow::SpeechRemainingMs() const { return announcer_->RemainingMs(); }

#include "moc_MainWindow.cpp"
