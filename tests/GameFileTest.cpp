#include "CaseName.h"
#include "Game.h"
#include "GameFile.h"
#include "GameFileCases.h"
#include "PositionText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// ADD_FAILURE marks the test as failed but lets it run on, and unlike FAIL it may be used in a
// function that returns a value. After an error the caller gets a default record.
TGameRecord Parsed(const std::string& text) {
    TGameFileResult result = ParseGameFile(text);
    if (const auto* error = std::get_if<TGameFileError>(&result)) ADD_FAILURE() << GameFileMessage(*error);
    return std::holds_alternative<TGameRecord>(result) ? std::get<TGameRecord>(result) : TGameRecord{};
}

// Returns "accepted" for a text that parses, so a bad file let through shows up as an ordinary
// mismatch of strings.
std::string MessageFor(const std::string& text) {
    const TGameFileResult result = ParseGameFile(text);
    const auto* error = std::get_if<TGameFileError>(&result);
    return error ? GameFileMessage(*error) : "accepted";
}

// Plays the first legal move of the first ball that can move.
void PlayFirstMove(TGame& game) {
    // The order of the bits in Valid settles which ball moves, so equal positions lead to equal
    // moves and the tests repeat exactly.
    const TBoardMasks& masks = *game.Position().Masks;
    for (int bit : masks.Valid) {
        const auto targets = game.Targets(masks.Addr(bit));
        if (targets.empty()) continue;
        game.Play(masks.Addr(bit), targets.front());
        return;
    }
    // Ends only this helper: the calling test is marked as failed but goes on.
    FAIL() << "no move";
}

// What two games must share to count as the same at one moment. Players, layout and moves are not
// in it and are compared separately.
struct TSeen {
    std::vector<std::string> Columns;
    TCellState Turn;
    friend bool operator==(const TSeen&, const TSeen&) = default;
};
TSeen Seen(const TGame& game) { return {ColumnsOfPosition(game.Position()), game.Turn()}; }

// Every position undo stops at, back to the first.
std::vector<TSeen> UndoAll(TGame game) {
    // The list starts with the present position, so it is one longer than the number of undo
    // steps. The game is taken by value, which leaves the caller's own game where it was for the
    // checks that follow.
    std::vector<TSeen> seen{Seen(game)};
    while (game.Undo()) seen.push_back(Seen(game));
    return seen;
}

// A game saved mid-way and opened again: the same position, side to move,
// players and history, and the moves taken back are not saved.
TEST(GameFile, AGameSavedMidWayOpensAgainTheSame) {
    for (int size : {4, 5, 6}) {
        TGame game(size);
        game.SetFirst(csBlue);
        game.SetPlayer(csRed, TPlayerKind::LookAheadTwo);
        // Column size - 1 is the middle and longest one with 2 * size - 1 cells, so this is the
        // centre of the board: (3,3) at size 4.
        game.EditCell({size - 1, size - 1}, TCellEdit::Clear);
        game.EditCell({size - 1, size - 1}, TCellEdit::Clear);  // knocked out
        ASSERT_TRUE(game.Start());
        // Blue starts and so makes moves 1, 3, 5, 7 and 9. Undo then takes back only the ninth, as
        // blue, a person, is to move again with eight moves left.
        for (int k = 0; k < 9; ++k) PlayFirstMove(game);
        ASSERT_TRUE(game.Undo()) << "back to blue, the person";
        const TGameRecord saved = game.Record();
        EXPECT_EQ(saved.Moves.size(), 8u) << "the move taken back is not saved";

        TGame opened;
        ASSERT_TRUE(opened.Load(Parsed(GameFileText(saved))));
        EXPECT_FALSE(opened.InSetup());
        EXPECT_EQ(Seen(opened), Seen(game)) << "size " << size;
        EXPECT_EQ(opened.Player(csRed), TPlayerKind::LookAheadTwo);
        EXPECT_EQ(opened.Player(csBlue), TPlayerKind::Person);
        EXPECT_EQ(UndoAll(opened), UndoAll(game));
        // Comparing the texts also covers the starting layout and the list of moves, which Seen
        // does not show.
        EXPECT_EQ(GameFileText(opened.Record()), GameFileText(saved));
        EXPECT_FALSE(opened.Redo()) << "what was taken back before saving is gone";
    }
}

// The history that saves the moves also marks the last one: an opened game
// shows the same last move as the saved one, step by step back.
TEST(GameFile, AnOpenedGameKeepsTheLastMoveThroughUndo) {
    TGame game;
    ASSERT_TRUE(game.Start());
    for (int k = 0; k < 5; ++k) PlayFirstMove(game);
    TGame opened;
    ASSERT_TRUE(opened.Load(Parsed(GameFileText(game.Record()))));
    for (;;) {
        // Both must agree on whether there is a last move before either is dereferenced; the
        // ASSERT stops the test ahead of a null pointer.
        ASSERT_EQ(opened.LastMove() != nullptr, game.LastMove() != nullptr);
        if (game.LastMove()) {
            EXPECT_EQ(*opened.LastMove(), *game.LastMove());
        }
        // The two games step back in lockstep. Five moves give six rounds, the sixth at the start,
        // where neither can undo and the loop ends.
        const bool back = game.Undo();
        ASSERT_EQ(opened.Undo(), back);
        if (!back) break;
    }
    EXPECT_EQ(opened.LastMove(), nullptr) << "back at the start";
    ASSERT_TRUE(opened.Redo());
    ASSERT_NE(opened.LastMove(), nullptr);
    EXPECT_EQ(opened.Record().Moves.size(), 1u) << "a person moves each turn: one move at a time";
    while (opened.Redo()) {
    }
    EXPECT_EQ(opened.Record().Moves.size(), 5u) << "every move saved again";
}

TEST(GameFile, ASetupSavesItsCellsAsALayoutWithoutMoves) {
    TGame game(4);
    game.SetFirst(csBlue);
    game.SetPlayer(csBlue, TPlayerKind::Greedy);
    game.EditCell({3, 3}, TCellEdit::Place);
    // The ball placed at (3,3) appears as the fourth character of the fourth column line, and
    // "moves" is written even with nothing after it.
    const std::string text = GameFileText(game.Record());
    EXPECT_EQ(text,
              "zolvex-game 1\nsize 4\nfirst blue\nred person\nblue computer 1\nlayout\n"
              "r..b\n.....\n......\nb..b..r\n......\n.....\nr..b\nmoves\n");
    // Starts at another size on purpose: Load has to take over size 4 from the file. With no moves
    // in the record the game stays in setup.
    TGame opened(6);
    ASSERT_TRUE(opened.Load(Parsed(text)));
    EXPECT_TRUE(opened.InSetup());
    EXPECT_EQ(Seen(opened), Seen(game));
    EXPECT_EQ(opened.Player(csBlue), TPlayerKind::Greedy);
}

// Written by hand: comments, blank lines, spaces in the columns, CR LF.
TEST(GameFile, ReadsWhatAPersonMightWrite) {
    // A carriage return is accepted here because a line feed follows; the table of bad files has
    // one standing alone, which is refused.
    const std::string text =
        "# a game\r\nzolvex-game 1\r\n\r\nsize   5\r\nfirst red\r\n  red computer 3  \r\nblue person\r\nlayout\r\n"
        "r . . . b\r\n......\r\n.......\r\n# the middle\r\n........\r\nb.......r\r\n........\r\n.......\r\n"
        "......\r\nr...b\r\nmoves\r\n0,0 1,0\r\n\t8,4   8,2\r\n";
    const TGameRecord record = Parsed(text);
    EXPECT_EQ(record.Players[csRed], TPlayerKind::LookAheadTwo);
    // Red's ball goes one cell, from (0,0) to (1,0), then blue's goes two, from (8,4) to (8,2).
    EXPECT_EQ(record.Moves, (std::vector<TCellMove>{{{0, 0}, {1, 0}}, {{8, 4}, {8, 2}}}));
}

// A match's game names its engines and notes their moves; it reads back
// as written, and a file without them has none.
TEST(GameFile, KeepsTheEnginesAndTheirNotesOfAMatch) {
    const std::string text =
        "zolvex-game 1\nsize 5\nfirst red\nred person\nblue person\n"
        "engine red deep:100\nengine blue gtp:./old gtp  zolvex-think 100\nlayout\n" +
        kDefaultLayout + "moves\n0,0 1,0 score -35 depth 7 nodes 51234 ms 98\n8,4 8,2\n4,8 4,7 ms 0\n";
    const TGameRecord record = Parsed(text);
    EXPECT_EQ(record.Engines[csRed], "deep:100");
    EXPECT_EQ(record.Engines[csBlue], "gtp:./old gtp  zolvex-think 100");
    ASSERT_EQ(record.Notes.size(), 3U);
    EXPECT_EQ(record.Notes[0], (TMoveNote{-35, 7, 51234, 98}));
    EXPECT_EQ(record.Notes[1], TMoveNote{});
    EXPECT_EQ(record.Notes[2], (TMoveNote{{}, {}, {}, 0}));
    EXPECT_EQ(GameFileText(record), text);

    const TGameRecord plain = Parsed(kGameFileHead + kDefaultLayout + "moves\n0,0 1,0\n");
    EXPECT_EQ(plain.Engines, (std::array<std::string, 2>{}));
    EXPECT_TRUE(plain.Notes.empty());
    TGameRecord named = plain;
    named.Engines[csRed] = "gtp:\x1b[31m\n\xff engine";
    EXPECT_EQ(Parsed(GameFileText(named)).Engines[csRed], "gtp:?[31m?? engine");
}

// A game its moves end is saved with its result, notes and all; a file
// written before results were saved still reads, and gains it once saved.
TEST(GameFile, AFinishedGameEndsWithItsResult) {
    const std::string finished = kTinyGame + "3,0 3,1 score 300 depth 2\nresult red 3 blue 0\n";
    EXPECT_EQ(GameFileText(Parsed(finished)), finished);
    const std::string older = kTinyGame + "3,0 3,1 score 300 depth 2\n";
    EXPECT_EQ(GameFileText(Parsed(older)), finished);
    EXPECT_EQ(GameFileText(Parsed(kGameFileHead + kDefaultLayout + "moves\n0,0 1,0\n")).find("result"),
              std::string::npos)
        << "a game that goes on has none";
}

class BadGameFile : public ::testing::TestWithParam<TBadGameFile> {};

TEST_P(BadGameFile, IsRefusedWithItsLineAndWhatWasExpected) {
    EXPECT_EQ(MessageFor(GetParam().Text), GetParam().Message);
}

// gtest allows only letters, digits and underscores in these names, while the table's names have
// spaces and apostrophes, hence CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, BadGameFile, ::testing::ValuesIn(BadGameFiles()),
                         [](const auto& info) { return CaseName(info.param.Name); });

// The file's type is checked before it is opened, and on what was opened.
TEST(GameFile, OnlyARegularFileIsRead) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zolvex-files-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = (dir / "big").string();
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before it is read. Its size is 2 * 1048576 = 2097152 bytes, the number in the message
    // below.
    std::ofstream(big) << std::string(2 * kMaxGameFileBytes, '#');
    const std::pair<std::string, std::string> cases[] = {
        {dir.string(), "expected a regular file, found a directory"},
        {fifo, "expected a regular file, found a FIFO"},
        {"/dev/zero", "expected a regular file, found a device"},
        {(dir / "missing").string(), "expected a readable file, found No such file or directory"},
        {big, "expected at most 1048576 bytes, found 2097152 bytes"},
    };
    for (const auto& [path, message] : cases) {
        const TGameFileResult result = LoadGameFile(path);
        const auto* error = std::get_if<TGameFileError>(&result);
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(GameFileMessage(*error), message);
    }
    std::filesystem::remove_all(dir);
}

// A path swapped between a game file and a FIFO in a loop: each read finds
// the game, nothing or the FIFO, and none waits for a writer. Were one to
// wait, a writer opened once the reads have stood still for seconds lets it
// go, and the test fails. A reader's brief non-blocking open of the FIFO,
// which a writer may also meet, is not a wait.
TEST(GameFile, APathSwappedForAFifoNeverBlocksTheReader) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zolvex-swap-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "game.zolvex").string();
    const std::string file = (dir / "file").string();
    const std::string fifo = (dir / "fifo").string();
    const std::string swapIn = (dir / "next").string();
    std::ofstream(file) << kGameFileHead + kDefaultLayout + "moves\n";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(link(file.c_str(), path.c_str()), 0);
    std::atomic<bool> done = false;
    std::atomic<bool> waited = false;
    std::atomic<int> reads = 0;
    // Each rename replaces what stands at the path in one step, with the
    // same file and the same FIFO each time.
    std::thread swapper([&] {
        while (!done)
            for (const std::string& name : {fifo, file}) {
                unlink(swapIn.c_str());
                link(name.c_str(), swapIn.c_str());
                std::rename(swapIn.c_str(), path.c_str());
            }
    });
    std::thread watchdog([&] {
        int lastReads = -1;
        auto lastProgress = std::chrono::steady_clock::now();
        while (!done) {
            if (const int now = reads; now != lastReads) {
                lastReads = now;
                lastProgress = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - lastProgress > std::chrono::seconds(5)) {
                // Opens only while a reader waits on the FIFO.
                const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    waited = true;
                    close(writer);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    int games = 0;
    for (int k = 0; k < 2000; ++k, ++reads) {
        const TGameFileResult result = LoadGameFile(path);
        if (std::holds_alternative<TGameRecord>(result)) {
            ++games;
            continue;
        }
        const std::string message = GameFileMessage(std::get<TGameFileError>(result));
        EXPECT_EQ(message, "expected a regular file, found a FIFO");
    }
    done = true;
    swapper.join();
    watchdog.join();
    EXPECT_FALSE(waited);
    EXPECT_GT(games, 0);
    std::filesystem::remove_all(dir);
}

// The model refuses a record the reader did not check, and keeps its own.
TEST(GameFile, AGameRefusesARecordThatBreaksTheRules) {
    TGameRecord record = Parsed(kGameFileHead + kDefaultLayout + "moves\n0,0 1,0\n");
    // Illegal twice over: after red's first move it is blue's turn, yet this starts from red's
    // corner, and (0,3) is three cells away.
    record.Moves.push_back({{0, 0}, {0, 3}});
    TGame game(4);
    game.SetFirst(csBlue);
    EXPECT_FALSE(game.Load(record));
    // Size 4 and blue to start differ from the record's size 5 and red, so a Load that failed
    // halfway would be seen here.
    EXPECT_EQ(game.Size(), 4);
    EXPECT_EQ(game.Turn(), csBlue);
    EXPECT_TRUE(game.InSetup());
    ASSERT_TRUE(game.Start());
    EXPECT_FALSE(game.Load(Parsed(kGameFileHead + kDefaultLayout + "moves\n"))) << "only in setup";
}

}  // namespace
