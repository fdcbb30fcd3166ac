/*
 * Drives the tool's gtp command in-process: a whole session goes in as text, and the answers are
 * compared as text. One long session checks the commands and the state they share, while short
 * sessions check the command list, repeatable moves, line preprocessing and time commands.
 * TGtpClock is also tested directly, since the milliseconds it allows for a move do not show in
 * the answers. An answer starts with = or ?, followed by the id if one was given, and ends with an
 * empty line.
 */
#include "EngineTool.h"
#include "GtpClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

struct TSession {
    int Status = 0;
    std::string Out;
    std::string Err;
};

// All input is there from the start, and its end closes the session: most callers send no quit,
// and the status is still 0.
TSession Gtp(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEngineTool({"gtp"}, in, out, err);
    return {status, out.str(), err.str()};
}

// One command per row and its whole answer; each row runs after the rows
// before it in one session.
struct TExchange {
    std::string Command;
    // Empty where the line gets no answer at all, as for a comment, a blank line or anything after
    // quit.
    std::string Answer;
};

// Order matters, since a refused command leaves the board as it was and later rows rely on that:
// the showboard after the two-column setup still prints the board before it. That board scores B+7
// because red cannot move and the 2 empty cells go to blue: 6 + 2 - 1 = 7. Later red jumps from
// 3,5 to 3,3 and takes the ball at 3,2, which leaves 2 red balls and 3 empty cells, so R+5. An id
// past 2147483647 is refused without being echoed.
const TExchange kSession[] = {
    {"protocol_version", "= 2\n\n"},
    {"12 name", "=12 zolvex-engine\n\n"},
    {"known_command setup", "= true\n\n"},
    {"known_command solve", "= false\n\n"},
    {"boardsize 7", "? unacceptable size\n\n"},
    {"boardsize 4", "=\n\n"},
    {"perft 2", "= 516\n\n"},
    {"play red 0,0 0,1", "=\n\n"},
    {"play red 3,0 3,1", "? illegal move: no red ball at 3,0\n\n"},
    {"play blue 0,3 0,1", "? illegal move: 0,1 is not empty\n\n"},
    {"play blue 0,3 4,2", "? illegal move: 4,2 is more than two steps from 0,3\n\n"},
    {"play blue 0,3 9,0", "? illegal move: no cell 9,0 on this board\n\n"},
    {"play green 0,3 0,2", "? expected red or blue, found 'green'\n\n"},
    {"play blue 0,3", "? expected play red|blue C,I C,I\n\n"},
    {"3 play blue 0,3 0,2", "=3\n\n"},  // takes red's clone back
    {"showboard", "= red to move\nrbbb\n.....\n......\nb.....r\n......\n.....\nr..b\n\n"},
    {"undo", "=\n\n"},
    {"undo", "=\n\n"},
    {"undo", "? cannot undo\n\n"},
    {"final_score", "= 0\n\n"},
    {"setup rbbb/bbxxx/xxxxxx/xxxx..x/xxxxxx/xxxxx/xxxb", "=\n\n"},
    {"genmove red", "? game over\n\n"},  // red cannot move
    {"play red 0,0 0,1", "? game over\n\n"},
    {"play blue 1,0 1,1", "? game over\n\n"},
    {"genmove blue", "? game over\n\n"},
    {"final_score", "= B+7\n\n"},
    {"setup rbbb/bbxxx", "? expected 7, 9 or 11 columns, found 2\n\n"},
    {"showboard", "= red to move\nrbbb\nbbxxx\nxxxxxx\nxxxx..x\nxxxxxx\nxxxxx\nxxxb\n\n"},
    {"setup xxxx/xxxxx/xxxxxx/xxb..r./xxxxxx/xxxxx/xxxx", "=\n\n"},
    {"zolvex-think 0", "? expected milliseconds from 1 to 3600000\n\n"},
    {"zolvex-think 50", "=\n\n"},
    {"zolvex-threads 0", "? expected a whole number from 1 to 64\n\n"},
    {"zolvex-threads 65", "? expected a whole number from 1 to 64\n\n"},
    {"zolvex-threads 2", "=\n\n"},
    {"zolvex-depth 65", "? expected a whole number from 0 to 64\n\n"},
    {"zolvex-depth 3 4", "? expected zolvex-depth D\n\n"},
    {"zolvex-nodes -1", "? expected a whole number from 0 to 1000000000000\n\n"},
    {"zolvex-depth 4", "=\n\n"},
    {"zolvex-nodes 5000", "=\n\n"},
    {"genmove red", "= 3,5 3,3\n\n"},
    {"undo", "=\n\n"},
    {"zolvex-depth 0", "=\n\n"},
    {"zolvex-nodes 0", "=\n\n"},
    {"zolvex-threads 1", "=\n\n"},
    {"genmove red", "= 3,5 3,3\n\n"},
    {"final_score", "= R+5\n\n"},
    {"clear_board", "=\n\n"},
    {"perft 1", "= 24\n\n"},
    {"perft 4", "= 375321\n\n"},
    {"perft 5", "? expected a depth from 0 to 4\n\n"},
    {"perft 1 2", "? expected perft DEPTH\n\n"},
    {"name now", "? expected name\n\n"},
    {"2 list_commands all", "?2 expected list_commands\n\n"},
    {"quit now", "? expected quit\n\n"},
    {"7 solve", "?7 unknown command\n\n"},
    {"2147483647 name", "=2147483647 zolvex-engine\n\n"},
    {"2147483648 name", "? expected an id from 0 to 2147483647, found '2147483648'\n\n"},
    {"99999999999999999999999 name", "? expected an id from 0 to 2147483647, found '99999999999999999999999'\n\n"},
    {"  # a comment line, then a blank one", ""},
    {"", ""},
    {"name # a trailing comment", "= zolvex-engine\n\n"},
    {"quit", "=\n\n"},
    {"name", ""},  // nothing after quit
};

// The session is compared as one transcript, so a missing or extra answer fails as surely as a
// wrong one. A row put in the middle changes the state for every row after it.
TEST(Gtp, AnswersEveryCommand) {
    std::string input;
    std::string expected;
    for (const TExchange& e : kSession) {
        input += e.Command + "\n";
        expected += e.Answer;
    }
    const TSession session = Gtp(input);
    EXPECT_EQ(session.Status, 0);
    EXPECT_EQ(session.Err, "");
    EXPECT_EQ(session.Out, expected);
}

TEST(Gtp, ListsItsCommands) {
    EXPECT_EQ(Gtp("list_commands\n").Out,
              "= protocol_version\nname\nversion\nknown_command\nlist_commands\nquit\nboardsize\nclear_board\nsetup\n"
              "play\ngenmove\nundo\nshowboard\nfinal_score\nperft\nzolvex-think\ntime_settings\ntime_left\n"
              "zolvex-threads\nzolvex-depth\nzolvex-nodes\n\n");
}

// What list_commands names is what the session answers: each listed
// command is known and answered, if only with its usage, and a command
// past the list is neither.
TEST(Gtp, AnswersExactlyTheListedCommands) {
    // Skips the "= " that opens the answer, so that the first line is a bare command name like the
    // others.
    std::istringstream listed(Gtp("list_commands\n").Out.substr(2));
    // The empty line that ends the answer ends the loop. Each command gets sessions of its own, so
    // quit cannot cut the others short.
    for (std::string command; std::getline(listed, command) && !command.empty();) {
        SCOPED_TRACE(command);
        EXPECT_EQ(Gtp("known_command " + command + "\n").Out, "= true\n\n");
        // Sent without arguments, a command may well answer with its usage; that still counts as
        // known.
        EXPECT_EQ(Gtp(command + "\n").Out.find("unknown command"), std::string::npos);
    }
    EXPECT_EQ(Gtp("known_command solve\nsolve\n").Out, "= false\n\n? unknown command\n\n");
}

// Each line is preprocessed as the protocol has it, and an overlong one is
// answered once and skipped; the session goes on to answer "name".
// A node limit gives the same moves in every session, whatever the time
// for a move says; a depth limit too.
TEST(Gtp, NodeAndDepthLimitsGiveTheSameMovesAgain) {
    for (const std::string limit : {"zolvex-nodes 30000\n", "zolvex-depth 4\n"}) {
        // One millisecond a move would make the result depend on the machine's speed if the time
        // still counted. Equal output from two sessions shows that the node or depth limit alone
        // decides.
        const std::string input = "boardsize 6\nzolvex-think 1\n" + limit + "genmove red\ngenmove blue\ngenmove red\n";
        const TSession first = Gtp(input);
        ASSERT_EQ(first.Status, 0) << first.Err;
        EXPECT_EQ(Gtp(input).Out, first.Out) << limit;
        // Two sessions that were both refused would be equal as well, so a refusal is ruled out
        // here.
        EXPECT_EQ(first.Out.find('?'), std::string::npos) << first.Out;
    }
}

TEST(Gtp, PreprocessesEachLineAndGoesOn) {
    // The NUL row passes its length, 6, because a plain literal would stop at the NUL. The
    // overlong line gets one answer for its 100000 characters, not one for each 256, while a long
    // comment is no error, even after a command.
    const struct {
        const char* Name;
        std::string Input;
        std::string Answer;
    } cases[] = {
        {"a control character", "na\001me\n", "= zolvex-engine\n\n"},
        {"a NUL byte", std::string("na\0me\n", 6), "= zolvex-engine\n\n"},
        {"a DEL", "na\177me\n", "= zolvex-engine\n\n"},
        {"a lone carriage return", "na\rme\n", "= zolvex-engine\n\n"},
        {"a CR LF line end", "name\r\n", "= zolvex-engine\n\n"},
        {"a tab between words", "known_command\tname\n", "= true\n\n"},
        {"a comment after the command", "name#version\n", "= zolvex-engine\n\n"},
        {"a long comment line", "#" + std::string(1000, 'c') + "\n", ""},
        {"a long line that is mostly comment", "name #" + std::string(1000, 'c') + "\n", "= zolvex-engine\n\n"},
        {"many blank lines", std::string(1000, '\n') + " \t \n", ""},
        {"an overlong line", std::string(100000, 'a') + "\n", "? expected a line of at most 256 characters\n\n"},
    };
    for (const auto& c : cases) {
        // The extra newline makes a blank line, which gets no answer; the name after it shows that
        // the session survived the line under test.
        const TSession session = Gtp(c.Input + "\nname\n");
        EXPECT_EQ(session.Status, 0) << c.Name;
        EXPECT_EQ(session.Err, "") << c.Name;
        EXPECT_EQ(session.Out, c.Answer + "= zolvex-engine\n\n") << c.Name;
    }
}

}  // namespace

// A move gets nine tenths of its share. Main time is shared over 20 moves, so 20 s gives 20000 /
// 20 * 0.9 = 900 ms. A period is shared over its moves, so 1 s for 10 moves gives 90 ms, and the
// two together give 990.
TEST(GtpClock, TheTimeForAMoveFollowsTheSettingsAndWhatIsLeft) {
    struct TCase {
        const char* Name;
        std::function<void(TGtpClock&)> Set;
        int Ms;
    };
    // Time left replaces the settings for its own side: 2 s of main time gives 2000 / 20 * 0.9 =
    // 90, and 0.5 s for 5 moves also gives 90. The cap is reached exactly at 80000 s, as 80000 /
    // 20 * 0.9 = 3600 s, while 3999.99 s for one move stays just below it at 3599991 ms.
    const TCase cases[] = {
        {"no settings", [](TGtpClock&) {}, 700},
        {"no limit", [](TGtpClock& c) { c.Settings(0, 5, 0); }, 700},
        {"byo-yomi only", [](TGtpClock& c) { c.Settings(0, 1, 10); }, 90},
        {"main time", [](TGtpClock& c) { c.Settings(20, 0, 0); }, 900},
        {"main and byo-yomi", [](TGtpClock& c) { c.Settings(20, 1, 10); }, 990},
        {"left in main time",
         [](TGtpClock& c) {
             c.Settings(20, 0, 0);
             c.Left(csRed, 2, 0);
         },
         90},
        {"left in a period",
         [](TGtpClock& c) {
             c.Settings(20, 3, 10);
             c.Left(csRed, 0.5, 5);
         },
         90},
        {"the other side's time",
         [](TGtpClock& c) {
             c.Settings(20, 0, 0);
             c.Left(csBlue, 2, 0);
         },
         900},
        {"none left",
         [](TGtpClock& c) {
             c.Settings(20, 0, 0);
             c.Left(csRed, 0, 0);
         },
         700},
        // Around the limits: the longest think time, and never below 1 ms.
        {"main time at the longest think", [](TGtpClock& c) { c.Settings(80000, 0, 0); }, 3600000},
        {"main time past it", [](TGtpClock& c) { c.Settings(80000.5, 0, 0); }, 3600000},
        {"the longest main time", [](TGtpClock& c) { c.Settings(1e7, 0, 0); }, 3600000},
        {"the longest period for one move", [](TGtpClock& c) { c.Settings(0, 1e7, 1); }, 3600000},
        {"a period just under the longest think", [](TGtpClock& c) { c.Settings(0, 3999.99, 1); }, 3599991},
        {"a microsecond left",
         [](TGtpClock& c) {
             c.Settings(1e7, 0, 0);
             c.Left(csRed, 1e-6, 0);
         },
         1},
        {"the longest time left for the most moves",
         [](TGtpClock& c) {
             c.Settings(0, 1, 1);
             c.Left(csRed, 1e7, 100000);
         },
         90000},
    };
    for (const TCase& c : cases) {
        TGtpClock clock;
        c.Set(clock);
        // 700 is the think time to fall back on; it comes back when there are no settings, no
        // limit or no time left.
        EXPECT_EQ(clock.ThinkMs(csRed, 700), c.Ms) << c.Name;
    }
}

// The bounds themselves, 10000000 seconds and 100000 moves, are taken, and the next step past them
// is not. Infinity, NaN and 1e-400, too small for a double, are refused too.
TEST(GtpClock, TimeCommandsAreChecked) {
    EXPECT_EQ(Gtp("time_settings 0 0.2 2\ntime_left blue 0.1 1\n").Out, "=\n\n=\n\n");
    EXPECT_EQ(Gtp("time_settings 1 0\n").Out, "? expected time_settings MAIN BYO_YOMI STONES\n\n");
    const struct {
        std::string Command;
        bool Taken;
    } limits[] = {
        {"time_settings 10000000 0 0", true},      {"time_settings 0 10000000 1", true},
        {"time_settings 10000000.001 0 0", false}, {"time_settings 1e8 0 0", false},
        {"time_settings inf 0 0", false},          {"time_settings nan 0 0", false},
        {"time_settings -1 0 0", false},           {"time_settings 1e-400 0 0", false},
        {"time_settings 0 1 100000", true},        {"time_settings 0 1 100001", false},
        {"time_left red 10000000 100000", true},   {"time_left red 1 99999999999999999999", false},
    };
    // An accepted time command has nothing to say, so its answer starts with = and a newline; a
    // refusal starts with ? and a space.
    for (const auto& c : limits) EXPECT_EQ(Gtp(c.Command + "\n").Out.substr(0, 2), c.Taken ? "=\n" : "? ") << c.Command;
    EXPECT_EQ(Gtp("time_settings -1 0 0\n").Out, "? expected seconds from 0 to 10000000, found '-1'\n\n");
    EXPECT_EQ(Gtp("time_left red 1 100001\n").Out, "? expected a number of moves from 0 to 100000, found '100001'\n\n");
    EXPECT_EQ(Gtp("time_left green 1 0\n").Out, "? expected red or blue, found 'green'\n\n");
    // Compares just the two empty answers and the opening of the third, 3 + 3 + 2 = 8 characters,
    // because a move chosen under so short a time may differ between runs.
    EXPECT_EQ(Gtp("boardsize 6\ntime_settings 0 0.05 1\ngenmove red\n").Out.substr(0, 8), "=\n\n=\n\n= ");
}
