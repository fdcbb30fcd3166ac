#include "ProgramFixture.h"

#include "Platform.h"
#include "TestBoards.h"

#include <QDir>

#include <algorithm>

using namespace platform;

namespace {

class ComputerTurns : public ProgramTest {
protected:
    void Setup(int size, int redKind, int blueKind, bool sound = false) {
        ChooseItem(Form().DoskaSize, size - 4);
        ChooseItem(Form().RedIE, redKind);
        ChooseItem(Form().BlueIE, blueKind);
        if (Form().SoundEnabled != sound) Form().SoundClick();
    }
    // Plays to the end, persons by clicks and computers by themselves.
    bool PlayToTheEnd() {
        while (!Form().SetupMode) {
            if (Form().ComputerToMove()) {
                if (!RunUntil([this] { return Form().SetupMode || !Form().ComputerToMove(); })) return false;
            } else if (!PlayPersonMovesByClicks()) {
                return false;
            }
        }
        return true;
    }
};

struct Sides {
    int red, blue;
};

void PrintTo(const Sides& sides, std::ostream* os) { *os << "red " << sides.red << ", blue " << sides.blue; }

class EveryPairing : public ComputerTurns, public ::testing::WithParamInterface<Sides> {};

TEST_P(EveryPairing, PlaysAWholeGameToItsResult) {
    Setup(4, GetParam().red, GetParam().blue);
    Click(Form().Start);
    ASSERT_TRUE(PlayToTheEnd());
    ASSERT_FALSE(ModalTitles.empty());
    EXPECT_TRUE(ModalTitles.back() == QStringLiteral("Победа") || ModalTitles.back() == QStringLiteral("Ничья!"));
    EXPECT_EQ(Board().RedCount, 3);
    EXPECT_EQ(LitCount(Board()), 0);
    EXPECT_FALSE(Form().TimerHod->Enabled());
    EXPECT_FALSE(Board().BlinkTimer->Enabled());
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
    for (int size : {4, 5, 6}) {
        ModalTitles.clear();
        Setup(size, 1, 2);
        Click(Form().Start);
        ASSERT_TRUE(RunUntil([this] { return Form().SetupMode; })) << "size " << size;
        EXPECT_EQ(ModalTitles.size(), 1u);
    }
}

TEST_F(ComputerTurns, StopDuringTheBlinkAnsweredNoResumesIt) {
    SetTimeScale(0.05);
    Setup(5, 1, 0);
    Click(Form().Start);
    ASSERT_TRUE(RunUntil([this] { return Board().BlinkTimer->Enabled() && Board().BlinkCount >= 2; }));
    const int blinks = Board().BlinkCount;
    Answer = [](const TMessage&) { return mrNo; };
    Click(Form().Stop);
    EXPECT_EQ(Board().BlinkCount, blinks);
    EXPECT_TRUE(Board().BlinkTimer->Enabled());
    EXPECT_FALSE(Form().TimerHod->Enabled());
    ASSERT_TRUE(RunUntil([this] { return Form().Turn == csBlue; }));
    EXPECT_EQ(Board().RedCount, 4) << "one move, not two";
    EXPECT_FALSE(Form().TimerHod->Enabled());
    EXPECT_FALSE(Board().BlinkTimer->Enabled());
}

TEST_F(ComputerTurns, StopWhileWaitingAnsweredNoArmsAFreshTurn) {
    SetTimeScale(0.2);
    Setup(5, 2, 0);
    Click(Form().Start);
    ASSERT_TRUE(Form().TimerHod->Enabled());
    Answer = [](const TMessage&) { return mrNo; };
    Click(Form().Stop);
    EXPECT_TRUE(Form().TimerHod->Enabled());
    ASSERT_TRUE(RunUntil([this] { return Form().Turn == csBlue; }));
    EXPECT_EQ(Board().RedCount, 4);
}

TEST_F(ComputerTurns, StopAnsweredYesLeavesNothingLit) {
    SetTimeScale(0.05);
    Setup(5, 3, 0);
    Click(Form().Start);
    ASSERT_TRUE(RunUntil([this] { return Board().BlinkTimer->Enabled(); }));
    Click(Form().Stop);
    EXPECT_TRUE(Form().SetupMode);
    EXPECT_EQ(LitCount(Board()), 0);
    EXPECT_FALSE(Board().BlinkTimer->Enabled());
    EXPECT_FALSE(Form().TimerHod->Enabled());
    EXPECT_EQ(Board().RedCount, 3);
}

TEST_F(ComputerTurns, PressesDuringAComputerTurnChangeNothing) {
    SetTimeScale(0.05);
    Setup(5, 1, 0);
    Click(Form().Start);
    ASSERT_TRUE(RunUntil([this] { return Board().BlinkTimer->Enabled(); }));
    const int target = Board().AiToCol * 100 + Board().AiToIdx;
    for (int k = 0; k < 3; ++k) PressCell(Board().AiToCol, Board().AiToIdx);
    PressCell(0, 0, Qt::RightButton);
    EXPECT_TRUE(Board().Selected);
    EXPECT_EQ(Board().AiToCol * 100 + Board().AiToIdx, target);
    EXPECT_EQ(Board().Cells[0][0].State, csRed);
    ASSERT_TRUE(RunUntil([this] { return Form().Turn == csBlue; }));
    EXPECT_EQ(Board().RedCount, 4);
}

TEST_F(ComputerTurns, ClosingDuringAComputerTurnIsClean) {
    SetTimeScale(0.05);
    Setup(4, 2, 1);
    Click(Form().Start);
    ASSERT_TRUE(RunUntil([this] { return Board().BlinkTimer->Enabled(); }));
    Click(Form().Exit);
    EXPECT_EQ(Form().Doska, nullptr);
    RunUntil([] { return false; }, 300);  // any timer left would fire into freed memory now
}

// Size 4, one empty cell: red's move into it fills the board and wins.
const std::vector<std::string> kRedWinsByOneMove = {"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"};

TEST_F(ComputerTurns, PersonBeatingAComputerSeesTheVideoAndHearsTheSounds) {
    Setup(4, 0, 2, true);
    PutColumns(Board(), kRedWinsByOneMove);
    Click(Form().Start);
    PressCell(3, 2);
    PressCell(3, 3);
    EXPECT_TRUE(Form().SetupMode);
    EXPECT_EQ(ModalTitles,
              (std::vector<QString>{QStringLiteral("Вы победили искусственный интеллект"), QStringLiteral("Победа")}));
    EXPECT_EQ(Opened, (std::vector<QString>{"Start.wav", "Copy.wav", "eat.wav", "video.AVI", "PlayerWin.wav"}));
    EXPECT_TRUE(Messages.empty());
}

TEST_F(ComputerTurns, ComputerBeatingAPersonShowsNoVideo) {
    Setup(4, 1, 0);
    PutColumns(Board(), kRedWinsByOneMove);
    Click(Form().Start);
    ASSERT_TRUE(RunUntil([this] { return Form().SetupMode; }));
    EXPECT_EQ(ModalTitles, std::vector<QString>{QStringLiteral("Победа")});
}

TEST_F(ComputerTurns, DrawShowsOnlyTheDrawDialog) {
    Setup(4, 0, 0, true);
    PutColumns(Board(), {"xxxx", "xxxrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"});
    Click(Form().Start);
    PressCell(3, 2);
    PressCell(3, 3);
    EXPECT_EQ(ModalTitles, std::vector<QString>{QStringLiteral("Ничья!")});
    EXPECT_EQ(Opened, (std::vector<QString>{"Start.wav", "Copy.wav", "eat.wav"}));
}

TEST_F(ComputerTurns, MissingSoundIsReportedAndTheMoveStillCompletes) {
    HideMediaFiles();
    Setup(4, 0, 0, true);
    PutColumns(Board(), {"rrrr", "rrrrr", "rrrrrr", "rrr..bb", "bbbbbb", "bbbbb", "bbbb"});
    Click(Form().Start);
    PressCell(3, 2);
    PressCell(3, 3);
    const std::vector<QString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].contains("Start.wav"));
    EXPECT_TRUE(texts[1].contains("Copy.wav"));
    EXPECT_TRUE(texts[2].contains("eat.wav"));
    for (const TMessage& m : Messages) EXPECT_EQ(m.Title, QStringLiteral("Zolvex"));
    EXPECT_EQ(Form().Turn, csBlue);
    EXPECT_EQ(Board().Cells[4][3].State, csRed) << "the captures were made";
    EXPECT_EQ(Board().RedCount, 21);
}

TEST_F(ComputerTurns, EachMissingSoundIsReportedOnceAndPlaysWhenItReappears) {
    HideMediaFiles();
    Setup(4, 1, 2, true);
    Click(Form().Start);
    ASSERT_TRUE(RunUntil([this] { return Form().SetupMode; }));
    std::vector<QString> texts = MessageTexts();
    ASSERT_GE(texts.size(), 3u) << "Start, a move and the win at least";
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end()) << "one box per file";

    const size_t boxes = Messages.size();
    UseDefaultDataDirectories();
    QDir::setCurrent(StartDirectory);
    Opened.clear();
    Form().PlaySound("Start.wav");
    EXPECT_EQ(Messages.size(), boxes);
    EXPECT_EQ(Opened, std::vector<QString>{"Start.wav"});
    EXPECT_TRUE(Form().SoundPlay.IsOpen());
}

TEST_F(ComputerTurns, MissingVideoClosesItsDialogAtOnce) {
    HideMediaFiles();
    Setup(4, 0, 1);
    PutColumns(Board(), kRedWinsByOneMove);
    Click(Form().Start);
    PressCell(3, 2);
    PressCell(3, 3);
    EXPECT_EQ(Opened, std::vector<QString>{"video.AVI"});
    EXPECT_EQ(ModalTitles, std::vector<QString>{QStringLiteral("Победа")});
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(Form().SetupMode);
}

TEST_F(ComputerTurns, VideoDialogClosesByItsTimer) {
    Hold = [this](TForm& form) { return &form == &program->VideoDlg; };
    SetTimeScale(0.001);
    Setup(4, 0, 1);
    PutColumns(Board(), kRedWinsByOneMove);
    Click(Form().Start);
    PressCell(3, 2);
    PressCell(3, 3);  // the video stays up until its 13 s (scaled) are over
    EXPECT_EQ(ModalTitles.size(), 2u);
    EXPECT_FALSE(program->VideoDlg.Timer1.Enabled());
    EXPECT_TRUE(Form().SetupMode);
}

TEST_F(ComputerTurns, SoundOffOpensNoFile) {
    Setup(4, 1, 1);
    Click(Form().Start);
    ASSERT_TRUE(RunUntil([this] { return Form().SetupMode; }));
    EXPECT_TRUE(Opened.empty());
}

// Many unattended games in the real window; the sanitizer build runs it too.
TEST_F(ComputerTurns, SoakOfComputerGames) {
    const int games =
        qEnvironmentVariableIntValue("ZOLVEX_SOAK_GAMES") > 0 ? qEnvironmentVariableIntValue("ZOLVEX_SOAK_GAMES") : 300;
    Setup(4, 1, 2);
    for (int game = 0; game < games; ++game) {
        ChooseItem(Form().RedIE, 1 + game % 3);
        ChooseItem(Form().BlueIE, 1 + (game / 3) % 2);
        Click(Form().Start);
        ASSERT_TRUE(RunUntil([this] { return Form().SetupMode; })) << "game " << game;
    }
    EXPECT_EQ(static_cast<int>(ModalTitles.size()), games);
    EXPECT_TRUE(Messages.empty());
}

}  // namespace
