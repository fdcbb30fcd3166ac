/*
 * Runs the engine tool on one command line after another and compares its exit status, standard
 * output and standard error with the expected text. Rows of two tables feed two parameterised
 * tests through RunTool. The first table holds requests the tool must turn down, with the answers
 * already given by then and the message that ends the run. The second holds spellings of numbers,
 * which must act like a plain spelling or be turned down. The wording of the messages is itself
 * checked, so a change of text in the tool needs the same change here.
 */
#include "CaseName.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The engine tool's refusals of bad commands, options and input, and how it
// reads each number option.
namespace {

// A run that must fail. Where a request has more than one fault, Err also fixes which is reported:
// with a.txt and b.txt on the line the complaint is about the second argument, not about whether
// a.txt can be opened, and an unknown command is refused even when --help follows it.
struct TBadCase {
    // Becomes the suffix of the test's name through CaseName, so two rows must not share it.
    const char* Name;
    // Starts at the command, without a program name: an empty list is the run with no command at
    // all.
    std::vector<std::string> Args;
    // Text for the tool to read when no FILE is named. Many rows about a bad option give kWorked,
    // a position that is answered when the options are right, so that the input is not what fails.
    std::string Input;
    std::string Out;  // answers to the positions before the bad one
    // Without the program's prefix and the closing newline, which the test adds.
    std::string Err;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// Without it a failure would show the row as raw bytes.
void PrintTo(const TBadCase& c, std::ostream* os) { *os << c.Name; }

const TBadCase kBadCases[] = {
    {"no command",
     {},
     "",
     "",
     "expected a command, analyse, play, match, perft, gtp, replay, review or tune (see --help)"},
    {"unknown command",
     {"solve"},
     "",
     "",
     "unknown command 'solve', expected analyse, play, match, perft, gtp, replay, review or tune (see --help)"},
    {"unknown command asking for help",
     {"frobnicate", "--help"},
     "",
     "",
     "unknown command 'frobnicate', expected analyse, play, match, perft, gtp, replay, review or tune (see --help)"},
    {"missing side", {"analyse", "--level", "2"}, kWorked, "", "analyse: expected --side red|blue"},
    {"missing level",
     {"analyse", "--side", "red"},
     kWorked,
     "",
     "analyse: expected --level 1|2|3, or --think MS or --depth D for the deep player"},
    {"unknown side",
     {"analyse", "--side", "green", "--level", "2"},
     kWorked,
     "",
     "--side: expected red or blue, found 'green'"},
    {"level out of range",
     {"analyse", "--side", "red", "--level", "4"},
     kWorked,
     "",
     "--level: expected 1, 2 or 3, found '4'"},
    {"level without value",
     {"analyse", "--side", "red", "--level"},
     kWorked,
     "",
     "--level: expected 1, 2 or 3, found nothing"},
    {"option given twice",
     {"analyse", "--side", "red", "--side", "blue", "--level", "1"},
     kWorked,
     "",
     "--side given twice"},
    {"option of the other command",
     {"analyse", "--side", "red", "--level", "2", "--games", "3"},
     kWorked,
     "",
     "unknown option '--games' for analyse (see --help)"},
    {"two files",
     {"analyse", "--side", "red", "--level", "2", "a.txt", "b.txt"},
     "",
     "",
     "unexpected argument 'b.txt': analyse reads one FILE"},
    {"missing file",
     {"analyse", "--side", "red", "--level", "2", "/nonexistent/zolvex.txt"},
     "",
     "",
     "'/nonexistent/zolvex.txt': expected a readable file, found No such file or directory"},
    {"negative seed",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "--seed", "-1"},
     "",
     "",
     "--seed: expected a whole number from 0 to 4294967295, found '-1'"},
    {"seed too large",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "--seed", "4294967296"},
     "",
     "",
     "--seed: expected a whole number from 0 to 4294967295, found '4294967296'"},
    {"no games",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "--games", "0"},
     "",
     "",
     "--games: expected a whole number from 1 to 1000000, found '0'"},
    {"board size",
     {"play", "--size", "7", "--red", "1", "--blue", "2"},
     "",
     "",
     "--size: expected 4, 5 or 6, found '7'"},
    {"missing blue", {"play", "--size", "5", "--red", "1"}, "", "", "play: expected --blue 1|2|3|deep"},
    {"play reads no file",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "game.txt"},
     "",
     "",
     "unexpected argument 'game.txt': play reads no file"},
    {"empty input", kAnalyse, "", "", "position 1, line 1: expected 7, 9 or 11 column lines, found 0"},
    {"eight lines", kAnalyse, "xxxx\nxxxxx\nxxxxxx\nxxxxxxx\n\nxxxxxx\nxxxxx\nxxxx\nxxxx\n", "",
     "position 1, line 9: expected 7, 9 or 11 column lines, found 8"},
    {"short column", kAnalyse, "xxxx\nxbxxx\nb..rxx\nb.bxxx\nxxx.xx\nxxxxb\nxxxb\n", "",
     "position 1, line 4: expected 7 cells for column 3, found 6"},
    {"unknown character", kAnalyse, "xxxx\nxbqxx\n", "", "position 1, line 2: expected r, b, . or x, found 'q'"},
    {"control character", kAnalyse, "xx\x01x\n", "", "position 1, line 1: expected r, b, . or x, found byte 0x1"},
    // The first position is answered before the second is read; lines
    // count from the top of the input, blank ones and separators too.
    {"bad second position", kAnalyse, kWorked + "--\n\nxxxx\nxxxxx\n--\n" + kWorked, "move 2,3 2,2 value -10\n",
     "position 2, line 12: expected 7, 9 or 11 column lines, found 2"},
    {"separator at the end", kAnalyse, kWorked + "--\n", "move 2,3 2,2 value -10\n",
     "position 2, line 8: expected 7, 9 or 11 column lines, found 0"},
    {"NUL byte", kAnalyse, std::string("xxxx\nx\0xxx\n", 11), "",
     "position 1, line 2: expected r, b, . or x, found byte 0x0"},
    {"dash in a column", kAnalyse, "xx-x\n", "", "position 1, line 1: expected r, b, . or x, found '-'"},
    {"lone dash", kAnalyse, kWorked + "-\n", "", "position 1, line 8: expected r, b, . or x, found '-'"},
    {"carriage return inside a line", kAnalyse, "xx\rxx\n", "",
     "position 1, line 1: expected a line end after a carriage return, found 'x'"},
    {"line of 257 characters", kAnalyse, "xxxx" + std::string(253, ' ') + "\n", "",
     "position 1, line 1: expected a line of at most 256 characters, found a longer one"},
    {"twelfth column line", kAnalyse, kWorked + "--\n" + kWorked + "\n" + kWorked, "move 2,3 2,2 value -10\n",
     "position 2, line 21: expected 7, 9 or 11 column lines, found more than 11"},
    {"sixty-fifth line of a position", kAnalyse, std::string(58, '\n') + kWorked, "",
     "position 1, line 65: expected at most 64 lines for a position, found more"},
    {"directory as FILE",
     {"analyse", "--side", "red", "--level", "1", "/"},
     "",
     "",
     "'/': expected a regular file, found a directory"},
    {"level and think",
     {"analyse", "--side", "red", "--level", "2", "--think", "100"},
     kWorked,
     "",
     "analyse: --level names a level, --think and --depth the deep player: give one"},
    {"think of zero",
     {"analyse", "--side", "red", "--think", "0"},
     kWorked,
     "",
     "--think: expected milliseconds from 1 to 3600000, found '0'"},
    {"depth past 64",
     {"analyse", "--side", "red", "--depth", "65"},
     kWorked,
     "",
     "--depth: expected a whole number from 1 to 64, found '65'"},
    {"deep player without a limit",
     {"play", "--size", "4", "--red", "deep", "--blue", "3"},
     "",
     "",
     "play: expected --think MS or --depth D for the deep player"},
    {"think without a deep player",
     {"play", "--size", "4", "--red", "1", "--blue", "3", "--think", "10"},
     "",
     "",
     "play: --think, --depth and --threads are for a deep player"},
    {"threads of zero",
     {"analyse", "--side", "red", "--depth", "2", "--threads", "0"},
     kWorked,
     "",
     "--threads: expected a whole number from 1 to 64, found '0'"},
    {"threads for a level",
     {"analyse", "--side", "red", "--level", "2", "--threads", "2"},
     kWorked,
     "",
     "analyse: --multipv, --threads and --json are for the deep player"},
    {"perft without depth", {"perft", "--size", "5"}, "", "", "perft: expected --depth D"},
    {"perft of size and positions",
     {"perft", "--size", "5", "--depth", "2", "--side", "red"},
     "",
     "",
     "perft: --size is for the default layout, --side for positions read"},
    {"perft of a file without a side",
     {"perft", "--depth", "2", "board.txt"},
     "",
     "",
     "perft: expected --side red|blue for the positions of FILE"},
    {"perft of a bad position",
     {"perft", "--depth", "2", "--side", "red"},
     "xxxx\nxbqxx\n",
     "",
     "position 1, line 2: expected r, b, . or x, found 'q'"},
    {"gtp with an argument", {"gtp", "--think"}, "", "", "unknown option '--think' for gtp (see --help)"},
    {"tune without a folder", {"tune"}, "", "", "tune: expected a DIR of game files"},
    {"tune of a missing folder",
     {"tune", "/nonexistent/games"},
     "",
     "",
     "tune: '/nonexistent/games': expected a folder of game files, found nothing"},
    {"tune of a folder without games",
     {"tune", ZOLVEX_ENGINE_TESTS_DIR},
     "",
     "",
     "tune: '" ZOLVEX_ENGINE_TESTS_DIR "': expected .zolvex game files, found none"},
    {"tune of a broken game",
     {"tune", ZOLVEX_ENGINE_TESTS_DIR "/tune-broken"},
     "",
     "",
     "'" ZOLVEX_ENGINE_TESTS_DIR
     "/tune-broken/game-00001.zolvex', line 16: expected a legal move for blue, found '3,0 6,3'"},
    {"tune past every position",
     {"tune", "--skip", "100", ZOLVEX_ENGINE_TESTS_DIR "/tune-games"},
     "",
     "",
     "tune: the games have no positions past the plies skipped"},
    {"seed past 64 bits",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "--seed", "18446744073709551616"},
     "",
     "",
     "--seed: expected a whole number from 0 to 4294967295, found '18446744073709551616'"},
};

// Needs no set-up of its own; it ties the parameter type to the test.
class BadInput : public ::testing::TestWithParam<TBadCase> {};

// Every row expects status 2, be the fault in the command line, the input text or a game file, so
// a new row carries no status of its own.
TEST_P(BadInput, OneLineOnStandardErrorAndStatus2) {
    const TBadCase& c = GetParam();
    const TRun run = RunTool(c.Args, c.Input);
    EXPECT_EQ(run.Status, 2);
    // Equality over the whole stream also shows that there is exactly one line: a second message
    // or a usage text after it would fail.
    EXPECT_EQ(run.Err, "zolvex-engine: " + c.Err + "\n");
    // Answers come out position by position, so a fault in the second position leaves the first
    // one's answer standing. Where the options are at fault, nothing may have been printed.
    EXPECT_EQ(run.Out, c.Out);
}

// gtest wants a suffix that is unique and free of spaces, and the row names have spaces, hence
// CaseName. A suffix that comes out twice stops the whole test program.
INSTANTIATE_TEST_SUITE_P(EngineTool, BadInput, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return CaseName(info.param.Name); });

// Every number option is read by its value; anything but decimal digits,
// or a value out of range, is refused with the range.
struct TNumberCase {
    const char* Name;
    // A whole command line, built by Play or AnalyseAt so that just the option under test differs
    // from a good one.
    std::vector<std::string> Args;
    std::vector<std::string> SameAs;  // the plain spelling, for accepted values
    // Empty marks the row as accepted; the test branches on this and not on SameAs.
    std::string Err;                  // for refused values
};

void PrintTo(const TNumberCase& c, std::ostream* os) { *os << c.Name; }

// Overwrites the value in place when the base line has the option, since a second copy could be
// refused as given twice, as --side is above. Play("--size", "05") turns the 4 into 05 and leaves
// the rest alone. An option the base line lacks goes at the end with its value.
std::vector<std::string> Play(const std::string& option, const std::string& value) {
    // The fixed seed matters: accepted rows compare the output of two runs, which must play the
    // same games.
    std::vector<std::string> args = {"play", "--size", "4", "--red", "1", "--blue", "2", "--seed", "1", "--games", "2"};
    const auto at = std::find(args.begin(), args.end(), option);
    // The element after a match exists because each option in the base line is followed by its
    // value.
    if (at != args.end())
        *(at + 1) = value;
    else
        args.insert(args.end(), {option, value});
    return args;
}

// Names no FILE, so the position comes from the input the test passes.
std::vector<std::string> AnalyseAt(const std::string& level) { return {"analyse", "--side", "red", "--level", level}; }

// Stands ahead of kNumberCases because the table joins it into strings while being initialised,
// and these objects are initialised in the order of their definitions.
const std::string kSeedRange = "expected a whole number from 0 to 4294967295, found ";

// The seeds sit at the edges of the range. 4294967295 is taken and 4294967296 is not: cut to 32
// bits the latter would be 0, a valid seed, so the range must be checked before any narrowing.
// Thirty zeros before the largest seed make 40 characters, so length alone cannot decide. Signs,
// spaces at either end and trailing letters, which some library parsers let through, are refused,
// and the message quotes the text as typed: '004', not 4.
const TNumberCase kNumberCases[] = {
    {"seed with leading zeros", Play("--seed", "00000000001"), Play("--seed", "1"), ""},
    {"largest seed", Play("--seed", "4294967295"), Play("--seed", "4294967295"), ""},
    {"largest seed after 30 zeros", Play("--seed", std::string(30, '0') + "4294967295"), Play("--seed", "4294967295"),
     ""},
    {"seed zero", Play("--seed", "0000"), Play("--seed", "0"), ""},
    {"games with leading zeros", Play("--games", "003"), Play("--games", "3"), ""},
    {"size with a leading zero", Play("--size", "05"), Play("--size", "5"), ""},
    {"levels with leading zeros", Play("--red", "002"), Play("--red", "2"), ""},
    {"analyse level with leading zeros", AnalyseAt("003"), AnalyseAt("3"), ""},
    {"seed one past the largest", Play("--seed", "4294967296"), {}, "--seed: " + kSeedRange + "'4294967296'"},
    {"seed minus one", Play("--seed", "-1"), {}, "--seed: " + kSeedRange + "'-1'"},
    {"seed with a plus", Play("--seed", "+1"), {}, "--seed: " + kSeedRange + "'+1'"},
    {"empty seed", Play("--seed", ""), {}, "--seed: " + kSeedRange + "''"},
    {"seed after a space", Play("--seed", " 1"), {}, "--seed: " + kSeedRange + "' 1'"},
    {"seed before a space", Play("--seed", "1 "), {}, "--seed: " + kSeedRange + "'1 '"},
    {"seed with a letter", Play("--seed", "1x"), {}, "--seed: " + kSeedRange + "'1x'"},
    {"hexadecimal seed", Play("--seed", "0x10"), {}, "--seed: " + kSeedRange + "'0x10'"},
    {"games of zeros", Play("--games", "000"), {}, "--games: expected a whole number from 1 to 1000000, found '000'"},
    {"games past the most",
     Play("--games", "1000001"),
     {},
     "--games: expected a whole number from 1 to 1000000, found '1000001'"},
    {"size three", Play("--size", "03"), {}, "--size: expected 4, 5 or 6, found '03'"},
    {"size with a plus", Play("--size", "+5"), {}, "--size: expected 4, 5 or 6, found '+5'"},
    {"blue level zero", Play("--blue", "0"), {}, "--blue: expected 1, 2, 3 or deep, found '0'"},
    {"red level four", Play("--red", "004"), {}, "--red: expected 1, 2, 3 or deep, found '004'"},
    {"analyse level minus three", AnalyseAt("-3"), {}, "--level: expected 1, 2 or 3, found '-3'"},
    {"analyse level with a decimal point", AnalyseAt("3.0"), {}, "--level: expected 1, 2 or 3, found '3.0'"},
};

class NumberOption : public ::testing::TestWithParam<TNumberCase> {};

// kWorked goes to every row, but it matters to the analyse rows; play takes its board from --size.
TEST_P(NumberOption, ReadByValue) {
    const TNumberCase& c = GetParam();
    const TRun run = RunTool(c.Args, kWorked);
    if (c.Err.empty()) {
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        // The expected text comes from a second run with the plain spelling, so it needs no update
        // when the engine plays differently. For the largest seed both command lines are the same,
        // and the row checks that the value is taken and that its games repeat.
        EXPECT_EQ(run.Out, RunTool(c.SameAs, kWorked).Out);
    } else {
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, "zolvex-engine: " + c.Err + "\n");
        // A refused number must stop the run before any result is printed.
        EXPECT_EQ(run.Out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(EngineTool, NumberOption, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return CaseName(info.param.Name); });

}  // namespace
