/*
 * Runs the main window of a two-sided board game: it builds the controls, switches between setup
 * and play, and carries out the drawing, sound, pauses and dialogs of a game. The form hands
 * itself to its base TGameWindow, so game steps come back here as calls such as DrawCell,
 * PlaySound and ShowResult. SetupMode decides which controls work, and ShowMode has to follow each
 * change of it. Controls are created before the board, and the board is freed before the form
 * goes.
 */
#include "ZolvForm.h"

#include "AboutDlg.h"
#include "Application.h"
#include "BoardTimer.h"
#include "MessageBox.h"
#include "ResultDialogs.h"
#include "RulesDlg.h"
#include "Screen.h"
#include "Sleep.h"
#include "VideoDlg.h"

#include <QTimer>

using namespace platform;

namespace {
// FormCreate registers the cursors under these numbers and RefreshCursor compares them with
// cursor_, so the two must differ.
constexpr int kRedCursor = 10;
constexpr int kBlueCursor = 11;
// Only the preloading uses this list; PlaySound takes its file names from its callers.
const QStringList kSounds = {QStringLiteral("Start.wav"), QStringLiteral("Move.wav"), QStringLiteral("Copy.wav"),
                             QStringLiteral("eat.wav"), QStringLiteral("PlayerWin.wav")};
// The order matters: an item's index goes through PlayerKindOf, so moving an item changes who
// plays.
const QStringList kPlayerKinds = {QStringLiteral("Чел."), QStringLiteral("ИИ 1"), QStringLiteral("ИИ 2"),
                                  QStringLiteral("ИИ 3")};
}  // namespace

// The base gets references to a form still under construction, so its constructor must not call
// through them.
TZolvForm::TZolvForm() : TGameWindow(*this, *this, *this, *this), view_(*this, CellPictures) {
    SetBorderStyle(TBorderStyle::Single);
    SetClientSize(674, 477);
    SetColor(Qt::white);
    SetDefaultFont(QStringLiteral("MS Sans Serif"), 11);
    setWindowTitle(QStringLiteral("Zolvex: Настройка игры"));
    setMouseTracking(true);
    // Controls come first, because FormCreate() calls ShowMode() and ShowSoundState(), which show,
    // hide and enable them.
    CreateControls();
    OnCloseQuery = [this] { return FormCloseQuery(); };
    OnClose = [this] { FormClose(); };
    FormCreate();
    CenterOnScreen();
    KeepOnScreen();
}

// OnClose may have run FormClose() already; the second pass then finds no board to free.
TZolvForm::~TZolvForm() { FormClose(); }

// The picture has no text of its own, so the hint serves both as tooltip and as the name a screen
// reader gets. The Qt parent owns the image.
TImage* TZolvForm::Picture(QWidget* parent, const QString& resource, const QString& hint) {
    auto* image = new TImage(parent);
    TBitmap bitmap;
    bitmap.LoadFromResourceName(resource);
    image->SetPicture(bitmap);
    image->setToolTip(hint);
    image->setAccessibleName(hint);
    return image;
}

void TZolvForm::CreateControls() {
    Stop = Picture(this, QStringLiteral("stop"), QStringLiteral("Стоп!!!"));
    Place(Stop, 627, 216, 32, 32, akRight);
    BlueFlag = Picture(this, QStringLiteral("blue_flag"), QStringLiteral("Синий игрок"));
    Place(BlueFlag, 8, 8, 60, 66);
    RedFlag = Picture(this, QStringLiteral("red_flag"), QStringLiteral("Красный игрок"));
    Place(RedFlag, 610, 8, 60, 66, akTop | akRight);
    // The plain picture and the _h picture of a flag share one rectangle; ShowTurnFlags shows one
    // of each pair.
    BlueFlagH = Picture(this, QStringLiteral("blue_flag_h"), QStringLiteral("Синий игрок ходит первым"));
    Place(BlueFlagH, 8, 8, 60, 66);
    RedFlagH = Picture(this, QStringLiteral("red_flag_h"), QStringLiteral("Красный игрок ходит первым"));
    Place(RedFlagH, 610, 8, 60, 66, akTop | akRight);
    Start = Picture(this, QStringLiteral("start"), QStringLiteral("Поехали..."));
    Place(Start, 627, 216, 32, 32, akRight);
    Exit = Picture(this, QStringLiteral("exit"), QStringLiteral("Выход"));
    Place(Exit, 627, 425, 32, 32, akRight | akBottom);
    // These pictures lie over one another, so they start hidden. ShowMode then picks Start or
    // Stop, which also share a rectangle.
    for (TImage* hidden : {Stop, BlueFlag, RedFlag, BlueFlagH, RedFlagH, Start}) hidden->hide();

    BlueQuan = new TLabel(this, QStringLiteral("000"));
    BlueQuan->SetFont(QStringLiteral("Comic Sans MS"), 21, true);
    BlueQuan->SetColor(Qt::blue);
    BlueQuan->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    BlueQuan->setToolTip(QStringLiteral("Счет Синего"));
    Place(BlueQuan, 17, 80, 41, 30);
    RedQuan = new TLabel(this, QStringLiteral("000"));
    RedQuan->SetFont(QStringLiteral("Comic Sans MS"), 21, true);
    RedQuan->SetColor(Qt::red);
    RedQuan->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    RedQuan->setToolTip(QStringLiteral("Счет Красного"));
    Place(RedQuan, 620, 80, 39, 30, akTop | akRight);

    Panel1 = new TPanel(this, Qt::white);
    Place(Panel1, 134, 428, 33, 43, akBottom);
    SoundOff = Picture(Panel1, QStringLiteral("sound_off"), QStringLiteral("Звук выключен"));
    SoundOff->setGeometry(0, 0, 32, 32);
    // Both sound pictures stay hidden until ShowSoundState shows one.
    SoundOff->hide();
    SoundOn = Picture(Panel1, QStringLiteral("sound_on"), QStringLiteral("Звук включен"));
    SoundOn->setGeometry(0, 0, 32, 32);
    SoundOn->hide();

    DoskaSize = new TRadioGroup(this, QStringLiteral(" Размер доски "), {"4", "5", "6"}, 3);
    // OnClick is still unset, so choosing the item cannot reach DoskaSizeClick, which needs a
    // board that does not exist yet.
    DoskaSize->SetItemIndex(1);
    DoskaSize->setAccessibleName(DoskaSize->title().trimmed());  // it has no hint
    Place(DoskaSize, 453, 419, 141, 41, akBottom);
    DoskaSize->OnClick = [this] { DoskaSizeClick(); };

    BlueIE = new TRadioGroup(this, QString(), kPlayerKinds, 1);
    BlueIE->SetItemIndex(0);
    BlueIE->setToolTip(QStringLiteral("Кто играет Синим?"));
    BlueIE->setAccessibleName(BlueIE->toolTip());
    Place(BlueIE, 80, 8, 65, 73);
    RedIE = new TRadioGroup(this, QString(), kPlayerKinds, 1);
    RedIE->SetItemIndex(0);
    RedIE->setToolTip(QStringLiteral("Кто играет Красным?"));
    RedIE->setAccessibleName(RedIE->toolTip());
    Place(RedIE, 536, 8, 65, 73, akTop | akRight);
    // The handlers are set after item 0 was chosen, so Kinds keeps its initial values until the
    // first click; those must agree with item 0, the person.
    BlueIE->OnClick = [this] { Kinds[csBlue] = PlayerKindOf(BlueIE->ItemIndex()); };
    RedIE->OnClick = [this] { Kinds[csRed] = PlayerKindOf(RedIE->ItemIndex()); };

    Panel2 = new TPanel(this, Qt::white);
    Place(Panel2, 24, 424, 33, 49, akLeft | akBottom);
    Ask = Picture(Panel2, QStringLiteral("ask"), QStringLiteral("Правила"));
    Ask->setGeometry(0, 0, 32, 32);
    Panel3 = new TPanel(this, Qt::white);
    Place(Panel3, 16, 232, 41, 33, akLeft);
    AboutBtn = Picture(Panel3, QStringLiteral("about"), QStringLiteral("О программе"));
    AboutBtn->setGeometry(8, 0, 32, 32);

    Stop->OnClick = [this] { StopClick(); };
    Start->OnClick = [this] { StartClick(); };
    // Both pictures of a flag get the same handler, so a click works whichever one is showing.
    BlueFlag->OnClick = BlueFlagH->OnClick = [this] { BlueFlagClick(); };
    RedFlag->OnClick = RedFlagH->OnClick = [this] { RedFlagClick(); };
    Exit->OnClick = [this] { ExitClick(); };
    SoundOff->OnClick = SoundOn->OnClick = [this] { SoundClick(); };
    Ask->OnClick = [this] { AskClick(); };
    AboutBtn->OnClick = [this] { AboutBtnClick(); };

    TimerHod = CreateTimer(500, [this] { TimerHodTimer(); });
}

// Loads the cursors and cell pictures before the board is made, then opens in setup with the sound
// on and red to move.
void TZolvForm::FormCreate() {
    Screen::RegisterCursor(kRedCursor, QStringLiteral("IDC_CURSOR1"));
    Screen::RegisterCursor(kBlueCursor, QStringLiteral("IDC_CURSOR2"));
    CellPictures.Empty.LoadFromResourceName(QStringLiteral("EMPTY"));
    CellPictures.EmptyH.LoadFromResourceName(QStringLiteral("EMPTY_H"));
    CellPictures.Blue.LoadFromResourceName(QStringLiteral("BLUE"));
    CellPictures.BlueH.LoadFromResourceName(QStringLiteral("BLUE_H"));
    CellPictures.Red.LoadFromResourceName(QStringLiteral("RED"));
    CellPictures.RedH.LoadFromResourceName(QStringLiteral("RED_H"));
    CellPictures.Black.LoadFromResourceName(QStringLiteral("BLACK"));
    SoundPlay.FileName = QStringLiteral("Start.wav");

    Doska = std::make_unique<TDoska>(*this, 5, 85, 20);
    view_.Attach(Doska, [this] { RefreshCursor(); });
    // In setup ShowMode() resets the board, so Doska has to exist by now.
    SetupMode = true;
    ShowMode();
    SoundEnabled = true;
    ShowSoundState();
    SetTurn(csRed);
    // The clock is read in whole seconds, so two starts within one second share a std::rand()
    // sequence.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Once the window is up, so the first sound is ready without delaying it.
    QTimer::singleShot(0, this, [] { TMediaPlayer::PreloadWaves(kSounds); });
}

// Brings the controls into line with SetupMode; it does not change the flag itself, so set that
// first.
void TZolvForm::ShowMode() {
    Stop->setVisible(!SetupMode);
    Start->setVisible(SetupMode);
    DoskaSize->setEnabled(SetupMode);
    BlueIE->setEnabled(SetupMode);
    RedIE->setEnabled(SetupMode);
    // With a game on only the title is left to change; the steps below reset the cursor and the
    // board and belong to setup.
    if (!SetupMode) {
        setWindowTitle(QStringLiteral("Zolvex"));
        return;
    }
    setWindowTitle(QStringLiteral("Zolvex: Настройка игры"));
    // RefreshCursor() does nothing in setup, so the default cursor stays until play begins.
    SetCursorNumber(Screen::crDefault);
    view_.Cursor().Hide();  // setup follows a game, and the cursor ends with it
    Doska->ResetToLayout();
}

void TZolvForm::ShowSoundState() {
    SoundOn->setVisible(SoundEnabled);
    SoundOff->setVisible(!SoundEnabled);
}

// The side passed in gets its _h picture and the other its plain one: csRed shows RedFlagH and
// BlueFlag and hides the other two.
void TZolvForm::ShowTurnFlags(TCellState side) {
    RedFlagH->setVisible(side == csRed);
    BlueFlag->setVisible(side == csRed);
    BlueFlagH->setVisible(side == csBlue);
    RedFlag->setVisible(side == csBlue);
}

// The flags choose the first mover, so clicks on them are ignored once a game is on.
void TZolvForm::BlueFlagClick() {
    if (SetupMode) SetTurn(csBlue);
}

void TZolvForm::RedFlagClick() {
    if (SetupMode) SetTurn(csRed);
}

void TZolvForm::StartClick() {
    // When StartGame() refuses the layout, the person is told to rearrange the balls and the
    // handler ends there.
    if (!StartGame()) {
        MessageBox(this, QStringLiteral("Кто-то из Вас не сможет сделать ход!\nИзмените расположение шаров!"),
                   QStringLiteral("Внимание!"), TMsgIcon::Warning, TMsgButtons::Ok);
        return;
    }
    RefreshCursor();
}

// Both timers stop before the question, because a modal box keeps handling events and a tick could
// go on with the game behind it.
void TZolvForm::StopClick() {
    TimerHod->SetEnabled(false);
    // Read before the timer is stopped; after a No it tells which of the two activities to resume.
    const bool blinking = Doska->BlinkTimer->Enabled();
    Doska->BlinkTimer->SetEnabled(false);
    const int answer = MessageBox(this, QStringLiteral("Вы желаете закончить игру?"), QStringLiteral("Конец игры?"),
                                  TMsgIcon::Question, TMsgButtons::YesNo);
    if (answer == mrYes) {
        // The flag is set first, since ShowMode() reads it to bring setup back and reset the
        // board.
        SetupMode = true;
        ShowMode();
    } else if (blinking) {
        Doska->BlinkTimer->SetEnabled(true);
    } else {
        // No blink was cut short, so play resumes through the computer's turn, making up for
        // TimerHod being stopped above.
        ArmComputerTurn();
    }
}

void TZolvForm::DoskaSizeClick() {
    // The size is the item's text read as a number, so the labels of this group must stay plain
    // numbers.
    const int size = DoskaSize->ItemText(DoskaSize->ItemIndex()).toInt();
    // Choosing the size already in use must not rebuild the board.
    if (size == Doska->Size) return;
    view_.Rebuild(*Doska, size);
    KeepOnScreen();
}

// Only later PlaySound() calls look at the flag; a sound already playing runs on.
void TZolvForm::SoundClick() {
    SoundEnabled = !SoundEnabled;
    ShowSoundState();
}

void TZolvForm::AskClick() { Dialogs.RulesDlg->ShowModal(); }

void TZolvForm::AboutBtnClick() { Dialogs.AboutDlg->ShowModal(); }

// Goes through close(), so the button asks the same question as closing the window does.
void TZolvForm::ExitClick() { close(); }

// Only a Yes lets the window close; any other answer keeps it open.
bool TZolvForm::FormCloseQuery() {
    return MessageBox(this, QStringLiteral("Желаете выйти?"), QStringLiteral("Выход?"), TMsgIcon::Question,
                      TMsgButtons::YesNo) == mrYes;
}

// Frees the board first, so none of its timers can fire into a window on
// its way out.
void TZolvForm::FormClose() {
    if (TimerHod) TimerHod->SetEnabled(false);
    if (Doska) {
        // The cells are freed while Doska still points to the board. reset() then clears the
        // pointer, which makes a later call skip this block.
        Doska->FreeCells();
        Doska.reset();
    }
    SoundPlay.Close();
}

// The number is kept beside the cursor itself so that RefreshCursor() can tell what is set.
void TZolvForm::SetCursorNumber(int number) {
    cursor_ = number;
    setCursor(Screen::Cursor(number));
}

// Sets a cursor only when the number differs, so it can be called often: on red's turn, 11 becomes
// 10 and 10 is left alone.
void TZolvForm::RefreshCursor() {
    if (SetupMode) return;
    if (Turn == csRed && cursor_ != kRedCursor) SetCursorNumber(kRedCursor);
    if (Turn == csBlue && cursor_ != kBlueCursor) SetCursorNumber(kBlueCursor);
}

// A sound that cannot be opened is reported, once per file, and the step
// that asked for it goes on.
void TZolvForm::PlaySound(const std::string& name) {
    // With the sound off no file is opened, so a missing one is not reported either.
    if (!SoundEnabled) return;
    SoundPlay.FileName = QString::fromStdString(name);
    try {
        SoundPlay.Open();
    } catch (const TDeviceError& error) {
        // insert() yields true only for a name not yet in the set: a first failure of Move.wav
        // shows the error, a second one returns quietly.
        if (reportedSounds_.insert(name).second) TApplication::ShowError(QString::fromUtf8(error.what()));
        return;
    }
    SoundPlay.Play();
}

void TZolvForm::StopSound() {
    // Stops the playback but leaves the device open; FormClose() closes it.
    if (SoundPlay.IsOpen()) SoundPlay.Stop();
}

void TZolvForm::Pause(int milliseconds) { Sleep(*this, milliseconds); }

void TZolvForm::DrawCell(int x, int y, TCellState state, bool lit) { view_.DrawCell(x, y, state, lit); }

bool TZolvForm::CanvasLocked() const { return Canvas().Locked(); }

void TZolvForm::ShowRedCount(int count) { RedQuan->setText(QString::number(count)); }

void TZolvForm::ShowBlueCount(int count) { BlueQuan->setText(QString::number(count)); }

void TZolvForm::ProcessPendingRepaints() {
    // repaint() paints at once instead of queueing an update, so changes are seen even while a
    // game step is still running.
    if (isVisible()) repaint();
}

// The dialog ends by itself after its 13 seconds, or at once when the video cannot be opened.
void TZolvForm::ShowVictoryVideo() { Dialogs.VideoDlg->ShowModal(); }

// Each outcome has a dialog of its own; a new result needs a case here, or nothing is shown for
// it.
void TZolvForm::ShowResult(TGameResult result) {
    switch (result) {
    case TGameResult::RedWins: Dialogs.RedF->ShowModal(); break;
    case TGameResult::BlueWins: Dialogs.BlueF->ShowModal(); break;
    case TGameResult::Draw: Dialogs.BlueRed->ShowModal(); break;
    }
}

// The caller owns the timer it gets; the form's own TimerHod is made here too.
std::unique_ptr<TTimer> TZolvForm::CreateTimer(int intervalMs, std::function<void()> onTick) {
    return std::make_unique<TBoardTimer>(intervalMs, std::move(onTick));
}
