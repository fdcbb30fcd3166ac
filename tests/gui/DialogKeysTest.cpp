#include "ProgramFixture.h"
#include "ResultDialog.h"
#include "RulesDialog.h"

#include <QTest>

#include <set>

namespace {

// Nothing the game does while a dialog is up keeps the dialog from its
// own keys: two computers play at the real pace behind it.
class DialogKeys : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        OpenWindow(TFlowTimes{});
        ChooseItem(Window().PlayerGroup(csRed), 1);
        ChooseItem(Window().PlayerGroup(csBlue), 2);
    }
    TRulesDialog* OpenRulesByF1() {
        QTest::keyClick(&Window(), Qt::Key_F1);
        return Open<TRulesDialog>();
    }
    QMessageBox* AskToExitByCtrlQ() {
        QTest::keyClick(&Window(), Qt::Key_Q, Qt::ControlModifier);
        return OpenBox();
    }
};

// In each step of a computers' game, the rules dialog closes by Esc and the
// exit question is answered No by Esc at once; the game goes on.
TEST_F(DialogKeys, TheRulesAndTheExitQuestionTakeTheirKeysInEveryStep) {
    ChooseItem(Window().SizeGroup(), 0);
    LayOut(kRedWinsByOneMove);
    Click(Window().StartButton());
    const std::set<TFlowState> steps = {TFlowState::ComputerWaits, TFlowState::ComputerShows, TFlowState::CapturePause,
                                        TFlowState::WinnerBlinks};
    std::set<TFlowState> seen;
    while (Window().Flow().State() != TFlowState::Result) {
        const TFlowState step = Window().Flow().State();
        ASSERT_TRUE(steps.count(step)) << "step " << static_cast<int>(step);
        if (seen.insert(step).second) {
            TRulesDialog* rules = OpenRulesByF1();
            ASSERT_TRUE(rules) << "step " << static_cast<int>(step);
            QTest::keyClick(rules, Qt::Key_Escape);
            EXPECT_FALSE(Open<TRulesDialog>()) << "Esc closes the rules at once, step " << static_cast<int>(step);

            QMessageBox* box = AskToExitByCtrlQ();
            ASSERT_TRUE(box) << "step " << static_cast<int>(step);
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_FALSE(OpenBox()) << "Esc answers No at once, step " << static_cast<int>(step);
            EXPECT_TRUE(Window().isVisible());
            EXPECT_EQ(Window().Flow().State(), step) << "a step this short is still on";
        }
        ASSERT_TRUE(RunUntil([&] { return Window().Flow().State() != step; }, 5000));
    }
    EXPECT_EQ(seen, steps);
    TResultDialog* result = Open<TResultDialog>();
    ASSERT_TRUE(result);
    QTest::keyClick(result, Qt::Key_Return);
    EXPECT_TRUE(Game().InSetup()) << "Enter closes the result at once";
}

// Return on the exit question, during a computer's wait, closes the window
// at once.
TEST_F(DialogKeys, ReturnOnTheExitQuestionDuringAComputersWaitQuits) {
    Click(Window().StartButton());
    ASSERT_EQ(Window().Flow().State(), TFlowState::ComputerWaits);
    QMessageBox* box = AskToExitByCtrlQ();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Желаете выйти?"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Window().Flow().State(), TFlowState::ComputerWaits);
    EXPECT_FALSE(Window().isVisible());
}

// Stop's question holds the game; its keys answer it at once.
TEST_F(DialogKeys, TheStopQuestionTakesItsKeysDuringAComputersTurn) {
    Click(Window().StartButton());
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().State() == TFlowState::ComputerShows; }));
    QTest::keyClick(&Window(), Qt::Key_N, Qt::ControlModifier);
    QMessageBox* box = OpenBox();
    ASSERT_TRUE(box);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(OpenBox());
    EXPECT_FALSE(Game().InSetup());
    QTest::keyClick(&Window(), Qt::Key_N, Qt::ControlModifier);
    box = OpenBox();
    ASSERT_TRUE(box);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(Game().InSetup());
}

}  // namespace
