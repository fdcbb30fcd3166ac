#include "MediaNotice.h"
#include "PictureButton.h"
#include "ProgramFixture.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

const QString kVideoTitle = QStringLiteral("Вы победили искусственный интеллект");
const QString kWin = QStringLiteral("Победа");
const QString kDraw = QStringLiteral("Ничья!");

class ComputerTurns : public ProgramTest {
protected:
    void Setup(int size, int redKind, int blueKind, bool sound = false) {
        ChooseItem(Window().SizeGroup(), size - 4);
        ChooseItem(Window().PlayerGroup(csRed), redKind);
        ChooseItem(Window().PlayerGroup(csBlue), blueKind);
        if (Window().Flow().SoundOn() != sound) Click(Window().SoundButton());
    }
    // Plays to the end, persons by clicks and computers by themselves.
    bool PlayToTheEnd() {
        while (!Game().InSetup()) {
            if (Game().ComputerToMove() || GameIsOver()) {
                if (!RunUntil([this] { return Game().InSetup() || Window().Flow().TakesClicks(); })) return false;
            } else if (!PlayPersonMovesByClicks()) {
                return false;
            }
        }
        return true;
    }
    // A game at the quick pace, started and held at the computer's blink.
    bool StartUntilTheComputerShows(int size, int redKind, int blueKind) {
        OpenWindow(kQuickTimes);
        Setup(size, redKind, blueKind);
        Click(Window().StartButton());
        return RunUntil([this] { return Window().Flow().State() == TFlowState::ComputerShows; });
    }
    // Red's move into the one empty cell of kRedWinsByOneMove.
    void RedFillsTheBoard() {
        PressCell(3, 2);
        PressCell(3, 3);
    }
    // The program's own sounds from their files, their problems told as
    // the program tells them: the window shows, and the sounds load then.
    void UseTheSoundPlayer(TFlowTimes times = {0, 0, 0, 0, 0}) {
        window.reset();
        output_ = std::make_unique<TSoundOutput>();
        player_ = std::make_unique<TSoundPlayer>(*Files, *output_);
        window = std::make_unique<TMainWindow>(*Files, *player_, times);
        QObject::connect(player_.get(), &TSoundPlayer::fileProblem, window.get(), &TMainWindow::ShowSoundProblem);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Presses OK on every message box that is up.
    void AnswerEveryBox() {
        while (OpenBox()) ASSERT_TRUE(Answer(QStringLiteral("OK")));
    }
    void TearDown() override {
        ProgramTest::TearDown();
        player_.reset();
        output_.reset();
    }
    // The texts of the boxes that tell a problem.
    std::vector<QString> BoxTexts() const {
        std::vector<QString> texts;
        for (const TShownDialog& shown : Shown)
            if (shown.Title == QStringLiteral("Zolvex")) texts.push_back(shown.Text);
        return texts;
    }
    // What a player sees of a computer's turn.
    std::vector<bool> LitCells() {
        std::vector<bool> lit;
        const TBoardMasks& masks = *Game().Position().Masks;
        for (int bit : masks.Valid) lit.push_back(Window().Flow().IsLit(masks.Addr(bit)));
        return lit;
    }

    std::unique_ptr<TSoundOutput> output_;
    std::unique_ptr<TSoundPlayer> player_;
};

struct Sides {
    int red, blue;
};

void PrintTo(const Sides& sides, std::ostream* os) { *os << "red " << sides.red << ", blue " << sides.blue; }

class EveryPairing : public ComputerTurns, public ::testing::WithParamInterface<Sides> {};

TEST_P(EveryPairing, PlaysAWholeGameToItsResult) {
    Setup(4, GetParam().red, GetParam().blue);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    ASSERT_TRUE(PlayToTheEnd());
    ASSERT_EQ(ResultTitles.size(), 1u);
    EXPECT_TRUE(ResultTitles[0] == kWin || ResultTitles[0] == kDraw);
    EXPECT_EQ(Game().Count(csRed), 3);
    EXPECT_EQ(LitCount(Window()), 0);
    const auto layout = ColumnsOf(Game());
    Wait(50);
    EXPECT_TRUE(Game().InSetup()) << "no step is left pending";
    EXPECT_EQ(ColumnsOf(Game()), layout);
}

// Each level as red and as blue against each kind of side.
std::vector<Sides> Pairings() {
    std::vector<Sides> pairings;
    for (int red = 0; red <= 3; ++red)
        for (int blue = 0; blue <= 3; ++blue)
            if (red > 0 || blue > 0) pairings.push_back({red, blue});
    return pairings;
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryPairing, ::testing::ValuesIn(Pairings()), [](const auto& info) {
    return "red" + std::to_string(info.param.red) + "_blue" + std::to_string(info.param.blue);
});

TEST_F(ComputerTurns, TwoComputersPlayUnattendedOnEverySize) {
    CloseResultsAsTheyCome();
    for (int size : {4, 5, 6}) {
        ResultTitles.clear();
        Setup(size, 1, 2);
        Click(Window().StartButton());
        ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); })) << "size " << size;
        EXPECT_EQ(ResultTitles.size(), 1u);
    }
}

// The question holds the blink where it stands; No lets it go on.
TEST_F(ComputerTurns, StopDuringTheBlinkAnsweredNoResumesIt) {
    ASSERT_TRUE(StartUntilTheComputerShows(5, 1, 0));
    Wait(kQuickTimes.TargetBlink * 2);
    Click(Window().StopButton());
    ASSERT_TRUE(OpenBox());
    const std::vector<bool> held = LitCells();
    for (int k = 0; k < 10; ++k) {
        Wait(kQuickTimes.TargetBlink);
        ASSERT_EQ(LitCells(), held) << "the blink is held";
    }
    EXPECT_EQ(Window().Flow().State(), TFlowState::ComputerShows);
    EXPECT_TRUE(Answer(QStringLiteral("Нет")));
    ASSERT_TRUE(RunUntil([this] { return Game().Turn() == csBlue; }));
    EXPECT_EQ(Game().Count(csRed), 4) << "one move, not two";
    Wait(100);
    EXPECT_EQ(Game().Count(csRed), 4);
    EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove);
}

TEST_F(ComputerTurns, StopWhileWaitingAnsweredNoArmsAFreshWait) {
    constexpr int kWait = 200;
    OpenWindow({kWait, 5, 50, 20, 650});
    Setup(5, 2, 0);
    Click(Window().StartButton());
    ASSERT_EQ(Window().Flow().State(), TFlowState::ComputerWaits);
    Click(Window().StopButton());
    Wait(kWait + 100);
    EXPECT_EQ(Window().Flow().State(), TFlowState::ComputerWaits) << "the question holds the wait";
    EXPECT_EQ(Game().Turn(), csRed);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(Answer(QStringLiteral("Нет")));
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().State() != TFlowState::ComputerWaits; }));
    EXPECT_GE(clock.elapsed(), kWait - 10) << "a whole wait again";
    ASSERT_TRUE(RunUntil([this] { return Game().Turn() == csBlue; }));
    EXPECT_EQ(Game().Count(csRed), 4);
}

TEST_F(ComputerTurns, StopAnsweredYesLeavesNothingLit) {
    ASSERT_TRUE(StartUntilTheComputerShows(5, 3, 0));
    Click(Window().StopButton());
    EXPECT_TRUE(Answer(QStringLiteral("Да")));
    EXPECT_TRUE(Game().InSetup());
    EXPECT_EQ(LitCount(Window()), 0);
    EXPECT_EQ(Game().Count(csRed), 3);
    Wait(200);
    EXPECT_TRUE(Game().InSetup()) << "no step of the stopped game is left";
    EXPECT_EQ(LitCount(Window()), 0);
    EXPECT_EQ(Game().Count(csRed), 3);
}

TEST_F(ComputerTurns, PressesDuringAComputerTurnChangeNothing) {
    ASSERT_TRUE(StartUntilTheComputerShows(5, 1, 0));
    const std::optional<TCellAddr> selected = Window().Flow().Selected();
    ASSERT_TRUE(selected);
    for (TCellAddr target : Game().Targets(*selected)) PressCell(target.Col, target.Idx);
    PressCell(selected->Col, selected->Idx);
    PressCell(0, 0, Qt::RightButton);
    EXPECT_EQ(Window().Flow().Selected(), selected);
    EXPECT_EQ(Game().At({0, 0}), csRed);
    EXPECT_EQ(Game().Turn(), csRed);
    ASSERT_TRUE(RunUntil([this] { return Game().Turn() == csBlue; }));
    EXPECT_EQ(Game().Count(csRed), 4);
}

TEST_F(ComputerTurns, ClosingDuringAComputerTurnIsClean) {
    ASSERT_TRUE(StartUntilTheComputerShows(4, 2, 1));
    Click(Window().ExitButton());
    EXPECT_TRUE(Answer(QStringLiteral("Да")));
    EXPECT_FALSE(Window().isVisible());
    window.reset();
    Wait(300);  // a step left on a timer would run into freed memory now
}

TEST_F(ComputerTurns, PersonBeatingAComputerSeesTheVideoAndHearsTheSounds) {
    Setup(4, 0, 2, true);
    LayOut(kRedWinsByOneMove);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    RedFillsTheBoard();
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    EXPECT_EQ(ShownTitles(), (std::vector<QString>{kVideoTitle, kWin}));
    EXPECT_EQ(Sounds.Played, (std::vector<TSound>{TSound::Start, TSound::Copy, TSound::Capture, TSound::Win}));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ComputerTurns, ComputerBeatingAPersonShowsNoVideo) {
    Setup(4, 1, 0);
    LayOut(kRedWinsByOneMove);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    EXPECT_EQ(ShownTitles(), std::vector<QString>{kWin});
}

TEST_F(ComputerTurns, DrawShowsOnlyTheDrawDialog) {
    Setup(4, 0, 0, true);
    LayOut({"xxxx", "xxxrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"});
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    RedFillsTheBoard();
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    EXPECT_EQ(ShownTitles(), std::vector<QString>{kDraw});
    EXPECT_EQ(Sounds.Played, (std::vector<TSound>{TSound::Start, TSound::Copy, TSound::Capture}));
}

// Each missing file is told once, when its sound is first asked for; the
// game plays on without them.
TEST_F(ComputerTurns, MissingSoundsAreToldOnceEachAndTheMovesStillComplete) {
    HideMediaFiles();
    Shown.clear();
    UseTheSoundPlayer();
    Wait(300);  // the sounds load once the window is up
    EXPECT_TRUE(BoxTexts().empty()) << "nothing is told before it is asked for";

    Setup(4, 0, 0, true);
    LayOut({"rrrr", "rrrrr", "rrrrrr", "rrr..bb", "bbbbbb", "bbbbb", "bbbb"});
    Click(Window().StartButton());
    AnswerEveryBox();
    RedFillsTheBoard();
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().TakesClicks(); }));
    AnswerEveryBox();
    EXPECT_EQ(Game().Turn(), csBlue);
    EXPECT_EQ(Game().At({4, 3}), csRed) << "the captures were made";
    EXPECT_EQ(Game().Count(csRed), 21);
    const QString missing = QStringLiteral("Не удалось открыть файл «%1»: файл не найден.");
    EXPECT_EQ(BoxTexts(),
              (std::vector<QString>{missing.arg("Start.wav"), missing.arg("Copy.wav"), missing.arg("eat.wav")}));

    // A whole game with every sound asked for, and the files back for another.
    Click(Window().StopButton());
    ASSERT_TRUE(Answer(QStringLiteral("Да")));
    Setup(4, 1, 2, true);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    ASSERT_TRUE(RunUntil([this] {
        if (OpenBox()) Answer(QStringLiteral("OK"));
        return Game().InSetup();
    }));
    const std::size_t told = BoxTexts().size();
    EXPECT_GE(told, 4u) << "the win sound too";
    QDir::setCurrent(QCoreApplication::applicationDirPath());  // where the build keeps the files
    Click(Window().StartButton());
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    EXPECT_EQ(BoxTexts().size(), told) << "no file is told twice";
    EXPECT_EQ(ResultTitles.size(), 2u);
}

TEST_F(ComputerTurns, MissingVideoClosesItsDialogAtOnce) {
    HideMediaFiles();
    OpenWindow({0, 0, 0, 0, 13000});
    Setup(4, 0, 1);
    LayOut(kRedWinsByOneMove);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    RedFillsTheBoard();
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }, 3000)) << "the 13 s were not waited out";
    EXPECT_EQ(ShownTitles(), (std::vector<QString>{kVideoTitle, kWin}));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ComputerTurns, VideoDialogClosesByItsTimer) {
    constexpr int kVideo = 300;
    OpenWindow({0, 0, 0, 0, kVideo});
    Setup(4, 0, 1);
    LayOut(kRedWinsByOneMove);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    RedFillsTheBoard();
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    ASSERT_EQ(ShownTitles(), (std::vector<QString>{kVideoTitle, kWin}));
    // From the clip's showing, which follows its timer by the native window's
    // creation, to the result's: a clip cut short by its end or a fault is ~0.
    EXPECT_GE(Shown[1].AtMs - Shown[0].AtMs, kVideo - 50) << "the clip stays up for its time";
}

TEST_F(ComputerTurns, SoundOffPlaysNothing) {
    Setup(4, 1, 1);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    EXPECT_TRUE(Sounds.Played.empty());
}

// Many unattended games in the real window; the sanitizer build, where a
// game of the stronger players takes seconds, runs fewer.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSoakGames = 30;
#else
constexpr int kSoakGames = 300;
#endif

TEST_F(ComputerTurns, SoakOfComputerGames) {
    const int games = qEnvironmentVariableIntValue("ZOLVEX_SOAK_GAMES") > 0
                          ? qEnvironmentVariableIntValue("ZOLVEX_SOAK_GAMES")
                          : kSoakGames;
    Setup(4, 1, 2);
    CloseResultsAsTheyCome();
    for (int game = 0; game < games; ++game) {
        ChooseItem(Window().PlayerGroup(csRed), 1 + game % 3);
        ChooseItem(Window().PlayerGroup(csBlue), 1 + (game / 3) % 2);
        Click(Window().StartButton());
        ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); })) << "game " << game;
    }
    EXPECT_EQ(static_cast<int>(ResultTitles.size()), games);
    EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace

namespace {

// The program's own sound player, output and clip, their warnings watched
// as the program watches them: a game with sound on and the victory clip.
// Without a sound server, no-audio-device.sh runs it and reads what it says.
TEST_F(ComputerTurns, AGameWithTheRealSoundAndClip) {
    WatchMediaMessages();
    UseTheSoundPlayer();
    Setup(4, 0, 1, true);
    LayOut(kRedWinsByOneMove);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    RedFillsTheBoard();
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    EXPECT_EQ(ShownTitles(), (std::vector<QString>{kVideoTitle, kWin}));
    Setup(5, 0, 0, true);
    Click(Window().StartButton());
    ASSERT_TRUE(PlayPersonMovesByClicks());
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    EXPECT_TRUE(BoxTexts().empty());
}

// Media files that cannot be used, each beside good ones: the step that
// needs it goes on at once and the game reaches its result.
struct TBadMedia {
    const char* Name;
    const char* File;
    QByteArray Bytes;
};

void PrintTo(const TBadMedia& c, std::ostream* os) { *os << c.Name; }

// A wave header that claims one sample a second, over 100 KB of data.
QByteArray OneHertzWave() {
    QByteArray wave("RIFF\0\0\0\0WAVEfmt ", 16);
    const auto put = [&wave](quint32 value, int bytes) {
        for (int k = 0; k < bytes; ++k) wave.append(static_cast<char>((value >> (8 * k)) & 0xff));
    };
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(1, 4);  // 1 Hz
    put(2, 4);
    put(2, 2);
    put(16, 2);
    wave.append("data", 4);
    put(100 * 1024, 4);
    wave.append(QByteArray(100 * 1024, 'x'));
    return wave;
}

class BadMedia : public ComputerTurns, public ::testing::WithParamInterface<TBadMedia> {
protected:
    static bool IsClip() { return QString::fromLatin1(GetParam().File) == QStringLiteral("video.AVI"); }
    void SetUp() override {
        ComputerTurns::SetUp();
        const QDir built(QCoreApplication::applicationDirPath());
        for (const char* name : {"Start.wav", "Move.wav", "Copy.wav", "eat.wav", "PlayerWin.wav", "video.AVI"})
            QFile::copy(built.filePath(name), QDir(Nowhere.path()).filePath(name));
        QFile bad(QDir(Nowhere.path()).filePath(GetParam().File));
        bad.remove();
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(GetParam().Bytes);
        bad.close();
        HideMediaFiles();
        UseTheSoundPlayer(TFlowTimes{0, 0, 0, 0, IsClip() ? 13000 : 0});
    }
};

TEST_P(BadMedia, TheGameGoesOnToItsResult) {
    Setup(4, 0, 1, true);
    LayOut(kRedWinsByOneMove);
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    AnswerEveryBox();
    RedFillsTheBoard();
    ASSERT_TRUE(RunUntil([this] {
        if (OpenBox()) Answer(QStringLiteral("OK"));
        return Game().InSetup();
    }));
    // A clip that fails at once opens and closes between two looks at the
    // flow, so its time is taken from the dialogs as they showed.
    const auto shownAt = [this](const QString& title) {
        const auto shown = std::ranges::find(Shown, title, &TShownDialog::Title);
        return shown == Shown.end() ? std::optional<qint64>() : shown->AtMs;
    };
    const std::optional<qint64> clipShown = shownAt(kVideoTitle);
    const std::optional<qint64> resultShown = shownAt(kWin);
    ASSERT_TRUE(clipShown && resultShown) << "the game went through the clip to its result";
    if (IsClip()) {
        EXPECT_LT(*resultShown - *clipShown, 1000) << "a clip that cannot play closes at once";
    } else {
        EXPECT_EQ(BoxTexts().size(), 1u) << "the bad sound is told once";
    }
    EXPECT_EQ(ResultTitles, std::vector<QString>{kWin});
}

INSTANTIATE_TEST_SUITE_P(Files, BadMedia,
                         ::testing::Values(TBadMedia{"one_hertz_start_sound", "Start.wav", OneHertzWave()},
                                           TBadMedia{"random_bytes_start_sound", "Start.wav", QByteArray(4096, '\x5a')},
                                           TBadMedia{"empty_clip", "video.AVI", QByteArray()},
                                           TBadMedia{"random_bytes_clip", "video.AVI", QByteArray(65536, '\x5a')}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
