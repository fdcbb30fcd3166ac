/*
 * Turns the input stream into cleaned command lines. Next repeats ReadLine until a line holds
 * something besides spaces, or is too long, or the input has ended. ReadLine always reads up to
 * the line feed, so each call starts at the beginning of a line.
 */
#include "GtpReader.h"

#include "PositionReader.h"
#include "ToolIo.h"

#include <cerrno>
#include <cstring>

namespace {

// The cast matters where char is signed: without it, bytes from 0x80 up, such as those of UTF-8
// letters, would compare as negative and be dropped.
bool IsControl(char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f; }

}  // namespace

TGtpLine TGtpReader::Next(std::string& command) {
    for (;;) {
        const TGtpLine line = ReadLine(command);
        if (line != TGtpLine::Command || command.find_first_not_of(' ') != std::string::npos) return line;
    }
}

TGtpLine TGtpReader::ReadLine(std::string& text) {
    text.clear();
    bool started = false;
    bool comment = false;
    bool tooLong = false;
    for (char ch = 0;;) {
        // Cleared first, so that a reason is added to the message only if this very read set one.
        errno = 0;
        if (!in_.get(ch)) {
            if (in_.bad()) Fail("cannot read standard input" + (errno ? std::string(": ") + std::strerror(errno) : ""));
            // End is reported only when no byte of a line was read; a last line without a line
            // feed still counts as a command.
            if (!started) return TGtpLine::End;
            break;
        }
        started = true;
        if (ch == '\n') break;
        if (ch == '\t') ch = ' ';
        if (ch == '#') comment = true;
        if (comment || IsControl(ch) || tooLong) continue;
        // Only kept characters count, so a line of exactly kMaxLineLength passes and the next kept
        // one marks it too long. Reading goes on to the line feed, or the rest would be taken for
        // a new command.
        if (text.size() == kMaxLineLength)
            tooLong = true;
        else
            text += ch;
    }
    return tooLong ? TGtpLine::TooLong : TGtpLine::Command;
}
