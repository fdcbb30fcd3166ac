/*
 * Drives the game's flow through whole games and checks each step it takes, with no real waiting
 * for its pauses. A manual timer keeps the callback of the pending wait until a test fires it, and
 * a recording view writes states, sounds, video and results into the same log, so one list shows
 * the order of waits and steps. A test lays out a board, starts the flow, sends clicks or
 * questions, fires waits and compares what the log gained since it was last taken. A running game
 * is stopped with HoldForQuestion and then Stop, or goes on with Resume. The later tests play
 * whole games by first legal moves and by random input, and check rules that hold for the board at
 * each step.
 */
#include "GameFlow.h"
#include "PositionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// A step timer run by the test; every wait and every step is recorded.
class TManualTimer : public TStepTimer {
public:
    explicit TManualTimer(std::vector<std::string>& log) : log_(log) {}
    // Starting again replaces the pending wait, so at most one callback is kept. Nothing runs
    // here; the callback waits for Fire.
    void Start(int milliseconds, std::function<void()> done) override {
        log_.push_back("wait " + std::to_string(milliseconds));
        pending_ = milliseconds;
        done_ = std::move(done);
    }
    // Dropping the callback is what makes Pending false, so a test can tell that a stopped step
    // will not come later.
    void Stop() override {
        pending_ = 0;
        done_ = nullptr;
    }
    // No time passes in this timer: until it is fired or stopped, a wait has its full length left.
    // A wait of 100 held and resumed is therefore logged as 100 again.
    int RemainingMs() const override { return pending_; }
    bool Pending() const { return static_cast<bool>(done_); }
    // Plays the end of the pending wait. With no wait pending the assertion fails the test and
    // leaves this method only; the calling test runs on.
    void Fire() {
        ASSERT_TRUE(done_) << "no wait is pending";
        // The callback is taken out and the wait cleared before the call, because the step usually
        // starts the next wait from inside it. Clearing afterwards would wipe out that new wait
        // and the flow would stand still.
        auto done = std::exchange(done_, nullptr);
        pending_ = 0;
        done();
    }

private:
    std::vector<std::string>& log_;
    int pending_ = 0;
    std::function<void()> done_;
};

// Indexed by the number of the TFlowState value, so the order here must follow the enum; a state
// added in the middle would shift the names after it. The two tables below follow TSound and
// TGameResult in the same way.
const char* const kStateNames[] = {"setup",         "person",        "computer waits", "computer shows",
                                   "capture pause", "winner blinks", "video",          "result"};
const char* const kSoundNames[] = {"Start", "Move", "Copy", "Capture", "Win"};
const char* const kResultNames[] = {"red wins", "blue wins", "draw"};

// Shares its log with the timer, so the order between a sound, a state and a wait can be checked.
// Board changes are not logged: they would only add noise between the steps.
class TRecordingView : public TFlowView {
public:
    explicit TRecordingView(std::vector<std::string>& log) : log_(log) {}
    // Set once the flow exists, as the flow needs the view for its own construction. StateChanged
    // reads the state through it, so it must be set before the flow first changes state.
    const TGameFlow* Flow = nullptr;
    void BoardChanged() override {}
    void StateChanged() override { log_.push_back(kStateNames[static_cast<int>(Flow->State())]); }
    void PlaySound(TSound sound) override { log_.push_back(std::string("sound ") + kSoundNames[int(sound)]); }
    void StopSound() override { log_.push_back("stop sound"); }
    void ShowVideo() override { log_.push_back("show video"); }
    void CloseVideo() override { log_.push_back("close video"); }
    void ShowResult(TGameResult result) override { log_.push_back(std::string("show ") + kResultNames[int(result)]); }
    // What is told for the spoken account, apart from the log of steps.
    std::vector<TMoveResult> Moves;
    std::vector<TGameResult> Ends;
    std::vector<THint> Hints;
    std::vector<TTurnStart> Turns;
    // Each turn is kept whole, and two shorter lists are drawn from it: moves only from turns
    // begun by a move, not by undo, redo or loading, and ends from whichever turn carries a
    // result.
    void TurnBegan(const TTurnStart& turn) override {
        Turns.push_back(turn);
        if (turn.Cause == TTurnCause::Move) Moves.push_back(turn.Moves.front());
        if (turn.Ended) Ends.push_back(*turn.Ended);
    }
    void HintShown(TCellAddr from, TCellAddr to) override { Hints.push_back({from, to}); }
    // What a screen reader still has to say; none is active unless a test sets it.
    int Speech = 0;
    int SpeechRemainingMs() const override { return Speech; }

private:
    std::vector<std::string>& log_;
};

class Flow : public ::testing::Test {
protected:
    // The view is built before the flow, so the link back can only be made here.
    Flow() { view.Flow = &flow; }
    // Sets the cells in setup; one string per column, top to bottom.
    void Put(const std::vector<std::string>& columns) {
        // A board of size n has 2n - 1 columns, so the size comes back from their count: 7 columns
        // give (7 + 1) / 2 = 4, and 9 give 5. The size is set first, as the cells must fit its
        // board.
        game.SetSize(static_cast<int>(columns.size() + 1) / 2);
        game.SetCells(PositionOfColumns(columns));
    }
    // Hands over the log and leaves it empty, so the next comparison sees only the steps since
    // this call. The vector itself stays in place, which keeps the references in the timer and the
    // view valid.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    // Fires the pending waits until none is left or the state is reached.
    void RunUntil(TFlowState state) {
        while (flow.State() != state && timer.Pending()) timer.Fire();
    }
    // The hint is looked for on a worker thread; the flow looks at each poll.
    void AwaitHint() {
        // The number of polls depends on how fast the worker thread is, and each one may log its
        // wait. Tests that use this look at the end of the log rather than at all of it.
        while (flow.HintSearching() && timer.Pending()) {
            // Gives the worker real time to search; without it the loop would spin through polls
            // that find nothing.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            timer.Fire();
        }
    }

    // The order of these members matters: the timer and the view bind to the log, and the flow to
    // the game, view and timer, so each is built after what it refers to. The flow is destroyed
    // first.
    std::vector<std::string> log;
    TGame game;
    TManualTimer timer{log};
    TRecordingView view{log};
    // The hint may think for 5 ms only, to keep the tests quick; the other times stay at their
    // defaults, and those are the numbers the logs are compared with.
    TGameFlow flow{game, view, timer, HintTimes(5)};

    // Static because it is called while the members are still being initialised, before there is a
    // complete fixture to call it on.
    static TFlowTimes HintTimes(int thinkMs) {
        TFlowTimes times;
        times.HintThink = thinkMs;
        return times;
    }
};

using TLog = std::vector<std::string>;

// Size 4: red's clone from (0,0) into (0,1) captures blue's (1,1); blue
// keeps a ball far away.
const std::vector<std::string> kOneCapture = {"r...", ".b...", "......", ".......", "......", ".....", "...b"};

// Size 4 with one empty cell, (3,3), which red's (3,2) clones into: the
// board is full, so blue is blocked and red wins.
const std::vector<std::string> kLastCell = {"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"};

// The pause comes after every move made with sound on, even one that captures nothing. The turn
// shown stays red through the pause and goes to blue only when the wait fires.
TEST_F(Flow, APersonsCloneSoundsThenWaitsASecondBeforeItsCaptures) {
    flow.Start();
    EXPECT_EQ(Take(), (TLog{"sound Start", "person"}));
    flow.Click({0, 0});
    EXPECT_EQ(flow.Selected(), (TCellAddr{0, 0}));
    EXPECT_TRUE(flow.IsLit({0, 1}));
    EXPECT_TRUE(flow.IsLit({0, 2})) << "a jump target";
    flow.Click({1, 1});  // a clone next to no blue ball
    EXPECT_EQ(Take(), (TLog{"sound Copy", "capture pause", "wait 1000"}));
    EXPECT_EQ(flow.ShownTurn(), csRed) << "the flags change with the captures";
    timer.Fire();
    EXPECT_EQ(Take(), (TLog{"person"})) << "nothing captured, no capture sound";
    EXPECT_EQ(flow.ShownTurn(), csBlue);
}

// The game makes the whole move at the second click, while the flow shows it in two steps. Red's 1
// ball and its clone show as 2 and blue still as 2; after the pause the captured (1,1) changes
// sides, so red shows 3.
TEST_F(Flow, CapturesShowTheirOldColourUntilThePauseEnds) {
    Put(kOneCapture);
    flow.Start();
    flow.Click({0, 0});
    flow.Click({0, 1});  // next to blue's (1,1)
    EXPECT_EQ(game.At({1, 1}), csRed) << "the game already holds the capture";
    EXPECT_EQ(flow.Shown({1, 1}), csBlue);
    EXPECT_EQ(flow.ShownCount(csRed), 2);
    EXPECT_EQ(flow.ShownCount(csBlue), 2);
    Take();
    timer.Fire();
    EXPECT_EQ(Take(), (TLog{"sound Capture", "person"}));
    EXPECT_EQ(flow.Shown({1, 1}), csRed);
    EXPECT_EQ(flow.ShownCount(csRed), 3);
}

TEST_F(Flow, WithSoundOffAMoveHasNoPause) {
    flow.SetSound(false);
    flow.Start();
    flow.Click({0, 0});
    flow.Click({0, 1});
    // The first entry is the start and the second blue's turn after the move. Neither a sound nor
    // a wait comes between them.
    EXPECT_EQ(Take(), (TLog{"person", "person"}));
    EXPECT_FALSE(timer.Pending());
}

// Seven fires in all bring the move: the first ends the wait of 500 and selects the ball to show,
// and the next six are blinks of 100, the last of which makes the move.
TEST_F(Flow, AComputerWaitsThenShowsItsMoveWithSixBlinksBeforeMaking) {
    flow.SetPlayer(csRed, TPlayerKind::Greedy);
    flow.Start();
    EXPECT_EQ(Take(), (TLog{"sound Start", "computer waits", "wait 500"}));
    EXPECT_FALSE(flow.TakesClicks());
    timer.Fire();
    EXPECT_EQ(Take(), (TLog{"computer shows", "wait 100"}));
    ASSERT_TRUE(flow.Selected());
    // Five blinks each start the next wait and log nothing else; the sixth, fired after the loop,
    // makes the move instead.
    for (int tick = 0; tick < 5; ++tick) {
        timer.Fire();
        EXPECT_EQ(Take(), (TLog{"wait 100"}));
    }
    timer.Fire();
    EXPECT_EQ(Take(), (TLog{"sound Copy", "capture pause", "wait 1000"})) << "the greedy player clones";
    EXPECT_FALSE(flow.Selected());
    timer.Fire();
    EXPECT_EQ(Take(), (TLog{"person"}));
}

// The computer's move is told 600 ms of blinks and, with sound, a second of
// pause after its wait: the wait holds back what is left of the speech.
TEST_F(Flow, AScreenReadersSpeechLengthensOnlyTheWaitsBeforeTheNextAnnouncement) {
    struct TCase {
        int Speech;
        bool Sound;
        int Wait;
    };
    // The wait is the larger of 500 and the speech less what follows the wait. With sound 600 +
    // 1000 are taken off: 1800 leaves 200, so 500 stands, and 4000 leaves 2400. Without sound only
    // 600 is taken off, so 4000 leaves 3400.
    for (const TCase& c :
         {TCase{0, true, 500}, TCase{1800, true, 500}, TCase{4000, true, 2400}, TCase{4000, false, 3400}}) {
        SCOPED_TRACE(c.Speech);
        // Each case gets its own game, log, timer and flow, so no wait or setting is carried over
        // from the case before.
        TGame fresh;
        std::vector<std::string> steps;
        TManualTimer clock{steps};
        TRecordingView paced{steps};
        TGameFlow computers{fresh, paced, clock};
        paced.Flow = &computers;
        // The speech must be set before Start, since the first computer's wait is chosen there.
        paced.Speech = c.Speech;
        computers.SetSound(c.Sound);
        computers.SetPlayer(csRed, TPlayerKind::Greedy);
        computers.SetPlayer(csBlue, TPlayerKind::Greedy);
        computers.Start();
        EXPECT_EQ(steps.back(), "wait " + std::to_string(c.Wait));
        // Ending the wait starts the blinking with speech still reported as left, so this shows
        // that only the wait before it is stretched.
        clock.Fire();
        EXPECT_EQ(steps.back(), "wait 100") << "the blinks keep their pace";
    }
}

// The winner's blinks have six waits, and it is the last one that is stretched. With 3000 ms of
// speech left it becomes 3000; with none it stays 400.
TEST_F(Flow, TheResultWaitsForTheEndsAnnouncementWhileAScreenReaderSpeaks) {
    for (int speech : {0, 3000}) {
        Put(kLastCell);
        // The blocked side moves first after a finished game, so without this blue would be to
        // move in the second round and the clicks on red's ball would not play.
        flow.SetFirst(csRed);
        flow.Start();
        flow.Click({3, 2});
        flow.Click({3, 3});
        view.Speech = speech;
        RunUntil(TFlowState::WinnerBlinks);
        // The first of the six waits began on entering the state, so five fires leave the sixth as
        // the last entry of the log.
        for (int blink = 0; blink < 5; ++blink) timer.Fire();
        EXPECT_EQ(log.back(), "wait " + std::to_string(std::max(400, speech)));
        RunUntil(TFlowState::Result);
        flow.ResultClosed();
        view.Speech = 0;
        Take();
    }
}

TEST_F(Flow, TheShownTargetBlinksAndEndsLit) {
    flow.SetPlayer(csRed, TPlayerKind::LookAheadOne);
    flow.Start();
    timer.Fire();
    // While a computer shows its move, its ball is the selection, so the test learns from the flow
    // which ball was chosen.
    const TCellAddr ball = *flow.Selected();
    std::vector<TCellAddr> targets = game.Targets(ball);
    std::vector<bool> unlitAfterTick;
    for (int tick = 0; tick < 5; ++tick) {
        timer.Fire();
        int unlit = 0;
        for (TCellAddr cell : targets) unlit += !flow.IsLit(cell);
        // Exactly one unlit target means that the blink touches the chosen cell alone; with two or
        // more unlit the entry would be false and the comparison would fail.
        unlitAfterTick.push_back(unlit == 1);
    }
    EXPECT_EQ(unlitAfterTick, (std::vector<bool>{true, false, true, false, true})) << "one target blinks";
    EXPECT_TRUE(flow.IsLit(ball));
}

// The clip belongs to a person's win over a computer, so blue is made a computer here. It never
// gets to move: red's clone fills the last cell.
TEST_F(Flow, APersonWhoBeatsAComputerSeesTheBlinksTheVideoThenTheResult) {
    Put(kLastCell);
    flow.SetPlayer(csBlue, TPlayerKind::Greedy);
    flow.Start();
    flow.Click({3, 2});
    flow.Click({3, 3});
    Take();
    timer.Fire();  // the captures
    std::vector<bool> lit;
    // The light is read before each fire, so the first value is the one on entering the state: the
    // winner's balls begin lit and change at each of the six waits. The sixth fire goes on to the
    // video.
    for (int blink = 0; blink < 6; ++blink) {
        lit.push_back(flow.IsLit({0, 0}));
        timer.Fire();
    }
    EXPECT_EQ(lit, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(Take(), (TLog{"sound Capture", "winner blinks", "wait 400", "wait 400", "wait 400", "wait 400",
                            "wait 400", "wait 400", "video", "wait 13000", "show video"}));
    // Lets the clip's own wait run out, the other way for the video to end besides VideoEnded. The
    // clip is closed before the win sound and the result.
    timer.Fire();
    EXPECT_EQ(Take(), (TLog{"close video", "sound Win", "result", "show red wins"}));
    flow.ResultClosed();
    EXPECT_EQ(Take(), (TLog{"stop sound", "setup"}));
    EXPECT_EQ(game.Turn(), csBlue) << "the blocked side moves first next time";
    EXPECT_EQ(game.At({3, 3}), csEmpty) << "back to the layout the game started from";
}

// Sound off takes away the capture pause and the win sound, but the video is still shown.
TEST_F(Flow, SkippingTheVideoGoesOnToTheResultAtOnce) {
    Put(kLastCell);
    flow.SetPlayer(csBlue, TPlayerKind::Greedy);
    flow.SetSound(false);
    flow.Start();
    flow.Click({3, 2});
    flow.Click({3, 3});
    RunUntil(TFlowState::Video);
    Take();
    flow.VideoEnded();
    EXPECT_EQ(Take(), (TLog{"close video", "result", "show red wins"}));
    EXPECT_FALSE(timer.Pending()) << "the clip's 13 s are over";
    // A second report that the clip has ended finds the result already showing and must not show
    // it again.
    flow.VideoEnded();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Flow, NoVideoWhenAComputerWinsOrBothArePersons) {
    // Blue stays a person in both rounds. Red wins each time, first as a person and then as a
    // computer.
    for (TPlayerKind red : {TPlayerKind::Person, TPlayerKind::Greedy}) {
        TGame g;
        std::vector<std::string> l;
        TManualTimer t{l};
        TRecordingView v{l};
        TGameFlow f{g, v, t};
        v.Flow = &f;
        g.SetSize(4);
        g.SetCells(PositionOfColumns(kLastCell));
        f.SetPlayer(csRed, red);
        f.Start();
        // A person's move needs the clicks; the computer's comes out of the waits fired in the
        // loop below.
        if (red == TPlayerKind::Person) {
            f.Click({3, 2});
            f.Click({3, 3});
        }
        while (f.State() != TFlowState::Result && t.Pending()) t.Fire();
        EXPECT_EQ(f.State(), TFlowState::Result);
        EXPECT_EQ(std::count(l.begin(), l.end(), "show video"), 0);
    }
}

TEST_F(Flow, ADrawShowsOnlyItsDialog) {
    // Red fills (0,1), capturing nothing; blue is blocked with 4 balls to red's 4.
    Put({"r.xb", "rxxxb", "xxxxxx", "xxxxxxx", "xxxxxx", "rxxxb", "xxxb"});
    flow.Start();
    flow.Click({0, 0});
    flow.Click({0, 1});
    // One fire is enough: from the capture pause a draw goes straight to its result, with no
    // blinks, video or win sound between.
    RunUntil(TFlowState::Result);
    EXPECT_EQ(Take(),
              (TLog{"sound Start", "person", "sound Copy", "capture pause", "wait 1000", "result", "show draw"}));
}

TEST_F(Flow, TheStopQuestionHoldsABlinkWhichThenGoesOn) {
    flow.SetPlayer(csRed, TPlayerKind::Greedy);
    flow.Start();
    timer.Fire();
    timer.Fire();  // one blink of six
    Take();
    flow.HoldForQuestion();
    EXPECT_FALSE(timer.Pending());
    flow.Resume();
    EXPECT_EQ(Take(), (TLog{"wait 100"})) << "what was left of the blink's wait";
    // One blink came before the question and five come after it, which makes the six after which
    // the move is made. A count begun afresh would still be blinking here.
    for (int tick = 0; tick < 5; ++tick) timer.Fire();
    EXPECT_EQ(flow.State(), TFlowState::CapturePause) << "the move came after six blinks in all";
}

// Asked between a move's sound and its captures, the question holds the
// pause; on No the captures come after what was left of it.
TEST_F(Flow, TheStopQuestionHoldsTheCapturePause) {
    Put(kOneCapture);
    flow.Start();
    flow.Click({0, 0});
    flow.Click({0, 1});
    ASSERT_EQ(flow.State(), TFlowState::CapturePause);
    Take();
    flow.HoldForQuestion();
    EXPECT_FALSE(timer.Pending());
    EXPECT_EQ(flow.Shown({1, 1}), csBlue) << "the capture still waits";
    flow.Resume();
    // Only the wait is started again: the move's sound and the state are not repeated.
    EXPECT_EQ(Take(), (TLog{"wait 1000"}));
    timer.Fire();
    EXPECT_EQ(flow.Shown({1, 1}), csRed);
}

TEST_F(Flow, AComputerStillWaitingWaitsAfreshAfterTheQuestion) {
    flow.SetPlayer(csRed, TPlayerKind::Greedy);
    flow.Start();
    Take();
    flow.HoldForQuestion();
    flow.Resume();
    EXPECT_EQ(Take(), (TLog{"wait 500"}));
}

// The question comes while the computer shows its move, so the selection, the blink's wait and the
// turn must all be gone. Red's 3 balls are those of the starting layout.
TEST_F(Flow, StoppingReturnsToTheLayoutAndDropsThePendingStep) {
    flow.SetPlayer(csRed, TPlayerKind::Greedy);
    flow.Start();
    timer.Fire();
    flow.HoldForQuestion();
    flow.Stop();
    EXPECT_EQ(flow.State(), TFlowState::Setup);
    EXPECT_FALSE(flow.Selected());
    EXPECT_FALSE(timer.Pending());
    EXPECT_EQ(game.Count(csRed), 3);
}

TEST_F(Flow, UndoDuringThePauseDropsItsCapturesAndRedoBringsThemBack) {
    Put(kOneCapture);
    flow.Start();
    flow.Click({0, 0});
    flow.Click({0, 1});
    Take();
    // The move is already in the game though its captures do not show yet, so undo has to take
    // back the move and cancel the wait that would have shown them.
    flow.Undo();
    EXPECT_EQ(Take(), (TLog{"person"}));
    EXPECT_FALSE(timer.Pending());
    EXPECT_EQ(flow.Shown({1, 1}), csBlue);
    EXPECT_EQ(game.Turn(), csRed);
    flow.Redo();
    // Sound is on, yet the capture shows at once: a move made again by redo has no pause.
    EXPECT_EQ(flow.Shown({1, 1}), csRed);
    EXPECT_EQ(game.Turn(), csBlue);
}

// A loaded game begins its turn where its moves left it: a computer to
// move waits and moves, a blocked side ends the game, and a layout stays
// in setup. Nothing is loaded during a game.
TEST_F(Flow, ALoadedGameBeginsItsTurn) {
    TGameRecord record;
    record.Layout = PositionOfColumns(kOneCapture);
    record.Players[csBlue] = TPlayerKind::Greedy;
    // Red's one move is replayed on the layout, so the game opens with blue, the computer, to move
    // and (1,1) captured.
    record.Moves = {{{0, 0}, {0, 1}}};
    ASSERT_TRUE(flow.ShowLoaded(record));
    EXPECT_EQ(Take(), (TLog{"computer waits", "wait 500"})) << "no start sound for a game under way";
    EXPECT_EQ(game.At({1, 1}), csRed);
    // The first load put a game under way, so the second is refused and the board stays as it was.
    EXPECT_FALSE(flow.ShowLoaded(record));
    flow.Undo();
    EXPECT_EQ(game.Turn(), csRed) << "the loaded move is on the history";
    EXPECT_EQ(game.At({1, 1}), csBlue);

    flow.HoldForQuestion();
    flow.Stop();
    Take();
    // With no moves the record is a bare layout. Blue, a computer, is first to move in it, yet no
    // wait starts until the game itself is started.
    record.Moves.clear();
    record.First = csBlue;
    ASSERT_TRUE(flow.ShowLoaded(record));
    EXPECT_EQ(Take(), (TLog{"setup"}));
    EXPECT_EQ(game.Turn(), csBlue);
    EXPECT_TRUE(game.InSetup());
}

// A game played to its end is kept whole once the board is back in its
// layout, and each of the changes that make another game drops it.
TEST_F(Flow, TheFinishedGameIsKeptUntilTheSetupChangesOrAGameStarts) {
    // Each entry is one change made in setup that should drop the finished game. They run in turn
    // on the same flow, so each round has to put back what its change left behind.
    const std::vector<std::pair<std::string, std::function<void()>>> drops = {
        {"an edit",
         [&] {
             flow.EditCell({0, 0}, TCellEdit::Clear);
         }},
        {"a size", [&] { flow.SetSize(5); }},
        {"a player", [&] { flow.SetPlayer(csBlue, TPlayerKind::Greedy); }},
        {"a start", [&] { ASSERT_TRUE(flow.Start()); }},
    };
    for (const auto& [name, drop] : drops) {
        // Also brings the board back to size 4 after the round that set it to 5.
        Put(kLastCell);
        ASSERT_TRUE(flow.Start());
        flow.Click({3, 2});
        flow.Click({3, 3});
        EXPECT_FALSE(flow.Finished()) << "kept only once the game ends";
        RunUntil(TFlowState::Result);
        flow.ResultClosed();
        ASSERT_TRUE(flow.Finished()) << name;
        EXPECT_EQ(flow.Finished()->Result, TGameResult::RedWins);
        EXPECT_EQ(ColumnsOfPosition(game.Position()), kLastCell) << "the board shows the layout";
        const TGameRecord record = flow.Record();
        EXPECT_EQ(ColumnsOfPosition(record.Layout), kLastCell);
        EXPECT_EQ(record.Moves, (std::vector<TCellMove>{{{3, 2}, {3, 3}}}));
        EXPECT_EQ(record.Players, game.Record().Players);
        EXPECT_FALSE(flow.CanUndo()) << "the board is the layout, as after any game";

        // Neither the choice of the first side nor a size or player set to what it already is
        // drops the kept game. Red must be first again for the next round's clicks, as the ended
        // game left blue to move.
        flow.SetFirst(csRed);
        flow.SetSize(4);
        flow.SetPlayer(csRed, TPlayerKind::Person);
        EXPECT_TRUE(flow.Finished()) << "no change is made, none is dropped";
        drop();
        EXPECT_FALSE(flow.Finished()) << name;
        EXPECT_TRUE(flow.Record().Moves.empty()) << name;
        // Of the four changes only the start leaves setup; that new game is stopped so the next
        // round can lay out its board.
        if (flow.State() != TFlowState::Setup) {
            flow.HoldForQuestion();
            flow.Stop();
        }
        // Undoes the change of player, so the next round is again between two persons.
        flow.SetPlayer(csBlue, TPlayerKind::Person);
        Take();
    }
}

// A game opened at its end shows its final position in setup, with none of
// the end's steps; undo steps back into it, and redo ends it once more.
TEST_F(Flow, AnOpenedFinishedGameShowsItsEndAndUndoStepsBackIntoIt) {
    TGameRecord record;
    record.Layout = PositionOfColumns(kLastCell);
    record.Players[csBlue] = TPlayerKind::Greedy;
    record.Moves = {{{3, 2}, {3, 3}}};
    ASSERT_TRUE(flow.ShowLoaded(record));
    EXPECT_EQ(Take(), (TLog{"setup"}));
    EXPECT_TRUE(game.InSetup());
    EXPECT_EQ(game.At({3, 3}), csRed);
    ASSERT_TRUE(flow.Finished());
    EXPECT_EQ(flow.Finished()->Result, TGameResult::RedWins);
    EXPECT_EQ(flow.Record().Moves, record.Moves);

    ASSERT_TRUE(flow.CanUndo());
    flow.Undo();
    EXPECT_EQ(Take(), (TLog{"person"}));
    EXPECT_EQ(game.At({3, 3}), csEmpty);
    EXPECT_EQ(game.Turn(), csRed);
    EXPECT_FALSE(flow.Finished()) << "playing on is another game";
    flow.Redo();
    // Redo makes the final move again with no capture pause and goes through the end's steps,
    // which loading had left out.
    EXPECT_EQ(flow.State(), TFlowState::WinnerBlinks);
    RunUntil(TFlowState::Result);
    flow.ResultClosed();
    EXPECT_EQ(flow.Record().Moves, record.Moves);

    ASSERT_TRUE(flow.ShowLoaded(record));
    flow.EditCell({0, 0}, TCellEdit::Clear);
    EXPECT_FALSE(flow.CanUndo()) << "an edit leaves nothing to step back into";
}

// Red is a person, blue the greedy player: undo during the computer's
// wait or its blink takes back the person's move and drops the turn.
TEST_F(Flow, UndoCancelsAComputerTurnOnItsWay) {
    flow.SetSound(false);
    flow.SetPlayer(csBlue, TPlayerKind::Greedy);
    // The loop below fires blinks + 1 times: -1 fires nothing and leaves the computer in its first
    // wait, while 2 fires three times, to the showing of the move and two blinks into it.
    for (int blinks : {-1, 2}) {
        flow.Start();
        const auto start = ColumnsOfPosition(game.Position());
        flow.Click({0, 0});
        flow.Click({0, 1});
        ASSERT_EQ(flow.State(), TFlowState::ComputerWaits);
        for (int k = 0; k <= blinks; ++k) timer.Fire();
        flow.Undo();
        EXPECT_EQ(flow.State(), TFlowState::PersonToMove);
        EXPECT_FALSE(timer.Pending());
        EXPECT_FALSE(flow.Selected());
        // The whole board is compared, so a computer's move that slipped in before the undo would
        // be seen as well.
        EXPECT_EQ(ColumnsOfPosition(game.Position()), start);
        flow.HoldForQuestion();
        flow.Stop();
    }
}

TEST_F(Flow, InputIsRefusedByState) {
    flow.Click({0, 0});
    EXPECT_FALSE(flow.Selected()) << "setup edits, it does not select";
    Put(kLastCell);
    flow.SetPlayer(csBlue, TPlayerKind::Greedy);
    flow.Start();
    flow.Click({3, 2});
    flow.Click({3, 3});
    RunUntil(TFlowState::WinnerBlinks);
    // The four calls that follow come while the winner blinks, and each must be ignored: the
    // state, the pending wait and the size are checked after them.
    flow.Undo();
    flow.HoldForQuestion();
    flow.EditCell({0, 0}, TCellEdit::Clear);
    flow.SetSize(5);
    EXPECT_EQ(flow.State(), TFlowState::WinnerBlinks);
    EXPECT_TRUE(timer.Pending()) << "the blink goes on";
    EXPECT_EQ(game.Size(), 4);
}

TEST_F(Flow, TheHintBlinksLikeAComputerAndLeavesThePersonToMove) {
    flow.Start();
    flow.Click({0, 0});
    Take();
    flow.ShowHint();
    EXPECT_FALSE(flow.Selected()) << "the selection is dropped";
    AwaitHint();
    EXPECT_EQ(Take().back(), "wait 100");
    // Six blinks, as for a computer, but the last one starts no wait and makes no move; the turn
    // is still the person's and no cell stays lit.
    for (int tick = 0; tick < 6; ++tick) timer.Fire();
    EXPECT_FALSE(timer.Pending());
    EXPECT_EQ(flow.State(), TFlowState::PersonToMove);
    for (int bit : game.Position().Masks->Valid) EXPECT_FALSE(flow.IsLit(game.Position().Masks->Addr(bit)));
}

// A hint that takes long leaves the flow going: the person is still to
// move, the flow only polls, and a press, a key, undo or the stop question
// stops the search at once, with no hint shown.
TEST_F(Flow, ASlowHintIsCancelledByThePersonAtOnce) {
    const std::vector<std::pair<const char*, std::function<void(TGameFlow&)>>> acts = {
        {"press",
         [](TGameFlow& f) {
             f.Click({0, 0});
         }},
        {"key", [](TGameFlow& f) { f.CancelHintSearch(); }},
        {"undo", [](TGameFlow& f) { f.Undo(); }},
        {"stop question", [](TGameFlow& f) { f.HoldForQuestion(); }},
    };
    // This flow may think for 600000 ms, ten minutes, so a search that ends early can only have
    // been cancelled. It shares the fixture's game, view and timer, whose own flow is not started
    // in this test.
    TGameFlow slow{game, view, timer, HintTimes(600000)};
    // States must now be read from this flow, not from the fixture's.
    view.Flow = &slow;
    slow.SetSound(false);
    for (const auto& [name, act] : acts) {
        slow.Start();
        // Moves are made first so that undo has one to take back.
        slow.Click({0, 0});
        slow.Click({0, 1});
        slow.Click({0, 4});
        slow.Click({0, 3});
        slow.ShowHint();
        // Three polls with 5 ms of real time before each are longer than the fixture's usual
        // limit; the search has to be still running after them.
        for (int poll = 0; poll < 3; ++poll) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            timer.Fire();
        }
        EXPECT_TRUE(slow.HintSearching()) << name;
        EXPECT_TRUE(timer.Pending()) << name << ": the next poll";
        EXPECT_EQ(slow.State(), TFlowState::PersonToMove) << name;
        const auto before = std::chrono::steady_clock::now();
        act(slow);
        // The bound is generous so that a slow machine passes, yet far below the ten minutes that
        // waiting for the search to finish would take.
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5)) << name << ": not the full time";
        EXPECT_FALSE(slow.HintSearching()) << name;
        EXPECT_FALSE(slow.Hint()) << name;
        slow.HoldForQuestion();
        slow.Stop();
    }
    EXPECT_TRUE(view.Hints.empty());
}

// The hint stays marked once its blinks are over, until the person acts:
// a press, Esc (as the window cancels it), undo or redo, a new hint.
TEST_F(Flow, TheHintStaysMarkedUntilThePersonActs) {
    const std::vector<std::pair<const char*, std::function<void(TGameFlow&)>>> acts = {
        {"press",
         [](TGameFlow& f) {
             f.Click({0, 0});
         }},
        {"cancel", [](TGameFlow& f) { f.CancelHint(); }},
        {"undo", [](TGameFlow& f) { f.Undo(); }},
        {"redo", [](TGameFlow& f) { f.Redo(); }},
    };
    // Without sound the moves below have no pause, so the waits fired later belong to the hint
    // alone.
    flow.SetSound(false);
    for (const auto& [name, act] : acts) {
        flow.SetFirst(csRed);  // stopping leaves the side to move as it was
        flow.Start();
        flow.Click({0, 0});
        flow.Click({0, 1});
        flow.Click({0, 4});
        flow.Click({0, 3});
        flow.Undo();  // so redo has a move to make again
        flow.ShowHint();
        AwaitHint();
        ASSERT_TRUE(flow.Hint()) << name;
        // A copy, since the flow's own hint is compared with it after the blinks and cleared by
        // the act.
        const THint hint = *flow.Hint();
        EXPECT_TRUE(flow.IsLit(hint.From)) << name << ": blinking like a computer";
        while (timer.Pending()) timer.Fire();
        ASSERT_TRUE(flow.Hint()) << name << ": the blinks are over, the marks stay";
        EXPECT_EQ(flow.Hint()->From, hint.From);
        EXPECT_EQ(flow.Hint()->To, hint.To);
        // Being marked and being lit are separate: the hint is still there, but its ball no longer
        // lights up once the blinks are over.
        EXPECT_FALSE(flow.IsLit(hint.From)) << name;
        ASSERT_FALSE(view.Hints.empty());
        EXPECT_EQ(view.Hints.back().To, hint.To) << name << ": the hint is told";
        act(flow);
        EXPECT_FALSE(flow.Hint()) << name;
        flow.HoldForQuestion();
        flow.Stop();
    }
    flow.Start();
    flow.ShowHint();
    AwaitHint();
    // Goes one blink into the first hint, so the second is asked for while the first is still
    // blinking.
    timer.Fire();
    flow.ShowHint();
    AwaitHint();
    EXPECT_TRUE(flow.Hint()) << "a new hint replaces the old one";
    // A hint is told once, when it is found, and not at each blink: four rounds and the two hints
    // after them make six.
    EXPECT_EQ(view.Hints.size(), acts.size() + 2);
}

// A stop not confirmed changes nothing: the hint keeps its marks, and one
// still blinking goes on blinking where it stood.
TEST_F(Flow, TheStopQuestionAnsweredNoKeepsTheHint) {
    flow.SetSound(false);
    flow.Start();
    flow.ShowHint();
    AwaitHint();
    ASSERT_TRUE(flow.Hint());
    const THint hint = *flow.Hint();
    timer.Fire();
    Take();
    flow.HoldForQuestion();
    EXPECT_FALSE(timer.Pending());
    flow.Resume();
    EXPECT_EQ(Take(), (TLog{"wait 100"})) << "the rest of the blink's wait";
    while (timer.Pending()) timer.Fire();
    // This second question comes with no wait pending, so there is nothing to hold; the marks must
    // outlast it all the same.
    flow.HoldForQuestion();
    flow.Resume();
    ASSERT_TRUE(flow.Hint());
    EXPECT_EQ(flow.Hint()->From, hint.From);
    EXPECT_EQ(flow.Hint()->To, hint.To);
    EXPECT_EQ(flow.State(), TFlowState::PersonToMove);
}

// Every move is told once its captures show, so what is said matches the
// board, and the end once the counts are final.
TEST_F(Flow, MovesAndTheEndAreToldAsTheyHappen) {
    Put(kLastCell);
    flow.SetPlayer(csBlue, TPlayerKind::Greedy);
    flow.Start();
    flow.Click({3, 2});
    flow.Click({3, 3});
    EXPECT_EQ(flow.State(), TFlowState::CapturePause);
    EXPECT_TRUE(view.Moves.empty()) << "not during the pause before the captures";
    timer.Fire();
    ASSERT_EQ(view.Moves.size(), 1u);
    EXPECT_EQ(view.Moves[0].Side, csRed);
    EXPECT_EQ(view.Moves[0].From, (TCellAddr{3, 2}));
    EXPECT_EQ(view.Moves[0].To, (TCellAddr{3, 3}));
    EXPECT_TRUE(view.Moves[0].Clone);
    // The clone in (3,3) touches blue's (3,4), (4,2) and (4,3); its other neighbours are red
    // already.
    EXPECT_EQ(view.Moves[0].Captured.size(), 3u);
    EXPECT_EQ(flow.State(), TFlowState::WinnerBlinks);
    EXPECT_EQ(view.Ends, std::vector<TGameResult>{TGameResult::RedWins});
    EXPECT_EQ(game.Count(csRed), 18 + 1 + 3) << "its balls, the clone and the captures";
}

}  // namespace

namespace {

// Two persons by their first legal moves, on every size: the game ends,
// its result is shown once and setup returns to the layout.
TEST_F(Flow, APersonsGameRunsToItsEndOnEverySize) {
    for (int size : {4, 5, 6}) {
        flow.SetSize(size);
        const auto layout = ColumnsOfPosition(game.Position());
        ASSERT_TRUE(flow.Start());
        int moves = 0;
        while (flow.State() != TFlowState::Result) {
            // Jumps do not fill the board, so a game need not end by itself; the limit turns an
            // endless one into a failure.
            ASSERT_LT(moves, 2000);
            if (timer.Pending()) {
                timer.Fire();
                // Goes back to the loop's condition, because the step just fired may have reached
                // the result.
                continue;
            }
            const TBoardMasks& masks = *game.Position().Masks;
            std::optional<TCellAddr> ball;
            // Keeps the first ball that has a target. If the side to move has none, the flow
            // should have ended the game at the start of this turn, and the assertion below says
            // so.
            for (int bit : game.Position().Balls[game.Turn()])
                if (!game.Targets(masks.Addr(bit)).empty()) ball = ball ? ball : masks.Addr(bit);
            ASSERT_TRUE(ball) << "the game should have ended";
            flow.Click(*ball);
            flow.Click(game.Targets(*ball).front());
            ++moves;
        }
        EXPECT_EQ(game.Count(csRed) + game.Count(csBlue), game.Position().Masks->Valid.Count()) << "all filled";
        // Built while the result shows, as closing it puts the layout back and the final counts
        // are gone from the board.
        const std::string result =
            "result red " + std::to_string(game.Count(csRed)) + " blue " + std::to_string(game.Count(csBlue)) + "\n";
        flow.ResultClosed();
        EXPECT_EQ(ColumnsOfPosition(game.Position()), layout);
        // What a save writes then reads back to the same moves, and ends with the result.
        const std::string text = GameFileText(flow.Record());
        EXPECT_TRUE(text.ends_with(result)) << text;
        const TGameFileResult reread = ParseGameFile(text);
        ASSERT_TRUE(std::holds_alternative<TGameRecord>(reread)) << text;
        EXPECT_EQ(std::get<TGameRecord>(reread).Moves.size(), static_cast<std::size_t>(moves));
        EXPECT_EQ(std::get<TGameRecord>(reread).Moves, flow.Finished()->Record.Moves);
        // Guards against a game that ends after a few moves and would make the checks above prove
        // little.
        EXPECT_GT(moves, 10);
        Take();
    }
}

// Random clicks, edits, undos, hints and stops on random layouts; after
// every step the shown counts match the shown cells and only the
// selection's ball and its empty cells within reach are lit.
TEST_F(Flow, InvariantsHoldAfterEveryRandomStep) {
    // A fixed seed, so a failure can be repeated.
    std::mt19937 random(20261220);
    for (int round = 0; round < 40; ++round) {
        // Even rounds go through the capture pauses and odd ones play without them; the sizes go
        // round 4, 5, 6.
        flow.SetSound(round % 2 == 0);
        flow.SetSize(4 + round % 3);
        // Taken after the size is set, as the masks belong to it; no step below changes the size
        // within a round.
        const TBoardMasks* masks = game.Position().Masks;
        const auto anyCell = [&] {
            const int bits = masks->Valid.Count();
            // Picks a number below the count of cells and walks that many cells on, so each cell
            // is equally likely. The walk finds its cell before it ends; the return after it only
            // satisfies the compiler.
            int k = std::uniform_int_distribution<int>(0, bits - 1)(random);
            for (int bit : masks->Valid)
                if (k-- == 0) return masks->Addr(bit);
            return TCellAddr{};
        };
        for (int step = 0; step < 300; ++step) {
            switch (flow.State()) {
            case TFlowState::Setup:
                // One step in forty tries to start, so a layout gets some dozens of random edits
                // first. If the start fails, the state is still setup and the editing goes on.
                if (random() % 40 == 0)
                    flow.Start();
                else
                    flow.EditCell(anyCell(), random() % 2 ? TCellEdit::Place : TCellEdit::Clear);
                break;
            case TFlowState::PersonToMove: {
                // Four of the fifty values bring an undo, a redo, a hint or a stop. The click
                // below follows in any case, so it also arrives with a search just begun or back
                // in setup after a stop.
                const int what = static_cast<int>(random() % 50);
                if (what == 0) flow.Undo();
                if (what == 1) flow.Redo();
                if (what == 2) flow.ShowHint();
                if (what == 3) {
                    flow.HoldForQuestion();
                    flow.Stop();
                }
                TCellAddr target = anyCell();
                // Looks for a lit cell or a ball of the side to move, so that many clicks select
                // or move. Each try has one chance in eight of giving up, which leaves a cell
                // picked blindly and keeps useless clicks in the mix.
                for (int tries = 0; tries < 30 && random() % 8 != 0; ++tries) {
                    const TCellAddr a = anyCell();
                    if (flow.IsLit(a) || game.At(a) == game.Turn()) {
                        target = a;
                        break;
                    }
                }
                flow.Click(target);
                break;
            }
            case TFlowState::Result: flow.ResultClosed(); break;
            // The states left over go on by a wait; if one had none pending, Fire would fail the
            // test.
            default: timer.Fire();
            }

            // Counted from the cells as shown, not from the game, so captures still held back by a
            // pause count for their old side here too.
            int shown[2] = {0, 0};
            for (int bit : masks->Valid) {
                const TCellAddr cell = masks->Addr(bit);
                const TCellState state = flow.Shown(cell);
                if (state == csRed || state == csBlue) ++shown[state];
                ASSERT_FALSE(flow.IsLit(cell) && state == csBlocked);
                if (flow.IsLit(cell) && flow.State() == TFlowState::PersonToMove && flow.Selected()) {
                    const auto targets = game.Targets(*flow.Selected());
                    ASSERT_TRUE(cell == *flow.Selected() ||
                                std::find(targets.begin(), targets.end(), cell) != targets.end());
                }
            }
            ASSERT_EQ(flow.ShownCount(csRed), shown[csRed]);
            ASSERT_EQ(flow.ShownCount(csBlue), shown[csBlue]);
        }
        if (flow.State() != TFlowState::Setup) {
            flow.HoldForQuestion();
            flow.Stop();
            // If the stop took effect, the flow is in setup with no wait pending: this returns at
            // once, and closing a result must leave setup as it is. If the game was in its end's
            // steps, it is driven on to the result and closed.
            RunUntil(TFlowState::Result);
            flow.ResultClosed();
        }
        ASSERT_EQ(flow.State(), TFlowState::Setup);
    }
}

}  // namespace

namespace {

// Each turn tells the view why it begins and what it passed over.
TEST_F(Flow, EachTurnTellsWhyItBegins) {
    // Takes the turns told so far and empties the list, giving each turn's cause and how many
    // moves it carries. A check of a turn's details has to come before the call.
    const auto causes = [this] {
        std::vector<std::pair<TTurnCause, std::size_t>> seen;
        for (const TTurnStart& turn : std::exchange(view.Turns, {})) seen.emplace_back(turn.Cause, turn.Moves.size());
        return seen;
    };
    using TSeen = std::vector<std::pair<TTurnCause, std::size_t>>;
    Put(kOneCapture);
    flow.SetSound(false);
    flow.Start();
    EXPECT_EQ(causes(), (TSeen{{TTurnCause::Start, 0}}));
    flow.Click({0, 0});
    flow.Click({0, 1});
    flow.Click({6, 3});
    flow.Click({6, 2});
    // Blue's clone from (6,3) to (6,2) follows red's move, so two turns begin, each with the one
    // move that led to it.
    EXPECT_EQ(causes(), (TSeen{{TTurnCause::Move, 1}, {TTurnCause::Move, 1}}));
    flow.Undo();
    ASSERT_EQ(view.Turns.size(), 1u);
    EXPECT_EQ(view.Turns[0].Moves[0].From, (TCellAddr{6, 3})) << "the move taken back";
    EXPECT_EQ(causes(), (TSeen{{TTurnCause::Undo, 1}}));
    flow.Redo();
    EXPECT_EQ(causes(), (TSeen{{TTurnCause::Redo, 1}}));

    // Taken while the game holds both moves, the second made again by redo. Loading it begins one
    // turn that carries no moves, as none of them is told again.
    TGameRecord record = game.Record();
    flow.HoldForQuestion();
    flow.Stop();
    ASSERT_TRUE(flow.ShowLoaded(record));
    EXPECT_EQ(causes(), (TSeen{{TTurnCause::Load, 0}}));
    EXPECT_FALSE(view.Turns.size()) << "nothing else";
}

}  // namespace
