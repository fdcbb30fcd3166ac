/*
 * Builds a table of game-file texts that must be refused, each paired with the exact message
 * expected for it. Many cases join a valid beginning from the shared pieces to one broken line, so
 * that the reader gets through the beginning and stops at the fault under test. The messages carry
 * line numbers, so pieces and messages depend on one another: a line added to a shared piece
 * shifts the number expected in the cases built on it. The same pieces also begin valid games in
 * the game-file tests.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Files that are not games, each with the reader's message. The game-file
// reader's tests and the engine tool's replay run the same table.
struct TBadGameFile {
    // Becomes part of the parameterised test's name through CaseName. GoogleTest wants those names
    // unique within a suite, so two cases must still differ after that conversion.
    std::string Name;
    // The whole file as bytes, which may include zeros. The binary case therefore passes its
    // length to the string constructor, as a plain literal would end at the first zero: 14 bytes
    // of header line, 5 of "size ", the written zero and the literal's own terminator make 21.
    std::string Text;
    std::string Message;
    // GoogleTest finds this by argument-dependent lookup when it prints a parameter. It shows the
    // name alone, which keeps the zeros, broken UTF-8 and megabyte of text in some cases out of
    // the test output.
    friend void PrintTo(const TBadGameFile& file, std::ostream* out) { *out << file.Name; }
};

// The start of a valid size-5 file, up to its layout's first column.
inline const std::string kGameFileHead = "zolvex-game 1\nsize 5\nfirst red\nred person\nblue computer 2\nlayout\n";
// The default size-5 layout, nine column lines (lines 7 to 15 after the head).
inline const std::string kDefaultLayout =
    "r...b\n......\n.......\n........\nb.......r\n........\n.......\n......\nr...b\n";
// Size 4 with three cells in play in column 3: red, empty, blue.
inline const std::string kTinyGame =
    "zolvex-game 1\nsize 4\nfirst red\nred person\nblue person\nlayout\n"
    "xxxx\nxxxxx\nxxxxxx\nr.bxxxx\nxxxxxx\nxxxxx\nxxxx\nmoves\n";

inline std::vector<TBadGameFile> BadGameFiles() {
    const std::string head = kGameFileHead;
    const std::string game = head + kDefaultLayout + "moves\n";
    return {
        {"empty file", "", "line 1: expected 'zolvex-game 1', found the end of the file"},
        {"wrong header", "zolvex-save 1\n", "line 1: expected 'zolvex-game 1', found 'zolvex-save 1'"},
        {"wrong version", "zolvex-game 2\nsize 5\n", "line 1: expected version 1, found '2'"},
        {"unknown key", "zolvex-game 1\ncolour red\n", "line 2: expected 'size', found 'colour'"},
        {"keys out of order", "zolvex-game 1\nsize 5\nred person\n", "line 3: expected 'first', found 'red'"},
        {"size out of range", "zolvex-game 1\nsize 7\n", "line 2: expected size 4, 5 or 6, found '7'"},
        {"unknown side", "zolvex-game 1\nsize 5\nfirst green\n", "line 3: expected red or blue, found 'green'"},
        {"unknown player", "zolvex-game 1\nsize 5\nfirst red\nred person\nblue computer 4\n",
         "line 5: expected person or computer 1, 2 or 3, found 'computer 4'"},
        {"layout of another size", head + "r..b\n.....\n......\nb.....r\n......\n.....\nr..b\nmoves\n",
         "line 7: expected 5 cells for column 0, found 4"},
        {"layout too short for its size", head + "r...b\n......\n.......\nmoves\n",
         "line 10: expected 9 column lines for size 5, found 3"},
        {"layout too long for its size", head + kDefaultLayout + "r...b\nmoves\n",
         "line 16: expected 9 column lines for size 5, found 10"},
        {"unknown cell", head + "r...q\n", "line 7: expected r, b, . or x, found 'q'"},
        {"truncated in the layout", head + "r...b\n......\n", "line 8: expected 9 column lines for size 5, found 2"},
        {"truncated after the layout's key", head, "line 6: expected 9 column lines for size 5, found 0"},
        {"truncated in a move", game + "0,0 1,\n",
         "line 17: expected a move 'column,index column,index', found '0,0 1,'"},
        {"a move off the board", game + "0,0 0,5\n", "line 17: expected a cell of the board, found '0,5'"},
        {"an illegal move", game + "0,0 0,3\n", "line 17: expected a legal move for red, found '0,0 0,3'"},
        {"a move of the wrong side", game + "0,4 0,3\n", "line 17: expected a legal move for red, found '0,4 0,3'"},
        {"a move after the game is over", kTinyGame + "3,0 3,1\n3,2 3,1\n",
         "line 16: expected no more moves, the game being over, found '3,2 3,1'"},
        {"a result the moves do not give", kTinyGame + "3,0 3,1\nresult red 2 blue 1\n",
         "line 16: expected 'result red 3 blue 0', found 'result red 2 blue 1'"},
        {"a result while the game goes on", game + "0,0 1,0\nresult red 4 blue 2\n",
         "line 18: expected a move 'column,index column,index', found 'result red 4 blue 2'"},
        {"a move after the result", kTinyGame + "3,0 3,1\nresult red 3 blue 0\n3,2 3,1\n",
         "line 17: expected no more moves, the game being over, found '3,2 3,1'"},
        {"a move from a layout that cannot start",
         "zolvex-game 1\nsize 4\nfirst red\nred person\nblue person\nlayout\n"
         "xxxx\nxxxxx\nxxxxxx\nrbxxxxx\nxxxxxx\nxxxxx\nxxxx\nmoves\n3,0 3,2\n",
         "line 15: expected a layout where both sides can move before the first move, found '3,0 3,2'"},
        {"an engine of no side", "zolvex-game 1\nsize 5\nfirst red\nred person\nblue person\nengine green deep:100\n",
         "line 6: expected red or blue, found 'engine green deep:100'"},
        {"an engine without its name", "zolvex-game 1\nsize 5\nfirst red\nred person\nblue person\nengine red\n",
         "line 6: expected red or blue, found 'engine red'"},
        {"a side's engine twice",
         "zolvex-game 1\nsize 5\nfirst red\nred person\nblue person\nengine red level 1\nengine red level 2\n",
         "line 7: expected red or blue, found 'engine red level 2'"},
        {"a note without its number", game + "0,0 1,0 depth\n",
         "line 17: expected a move 'column,index column,index', found '0,0 1,0 depth'"},
        {"an unknown note", game + "0,0 1,0 colour 3\n",
         "line 17: expected a move 'column,index column,index', found '0,0 1,0 colour 3'"},
        {"a note twice", game + "0,0 1,0 ms 1 ms 2\n",
         "line 17: expected a move 'column,index column,index', found '0,0 1,0 ms 1 ms 2'"},
        {"a note out of range", game + "0,0 1,0 depth 1000000001\n",
         "line 17: expected a move 'column,index column,index', found '0,0 1,0 depth 1000000001'"},
        {"binary data", std::string("zolvex-game 1\nsize \0", 21), "line 2: expected UTF-8 text, found byte 0x0"},
        {"invalid UTF-8", "zolvex-game 1\n# \xc3\x28\n", "line 2: expected UTF-8 text, found byte 0xc3"},
        {"a lone carriage return", "zolvex-game 1\rsize 5\n", "line 1: expected UTF-8 text, found byte 0xd"},
        {"a file past 1 MB", head + std::string(1024 * 1024, '#'),
         "expected at most 1048576 bytes, found " + std::to_string(head.size() + 1024 * 1024) + " bytes"},
    };
}
