#include "GtpReader.h"

#include "PositionReader.h"
#include "PositionText.h"
#include "ToolIo.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr int kMaxBlankLines = 64;

}  // namespace

bool TGtpReader::Next(std::string& command) {
    for (int blank = 0;; ++blank) {
        if (blank == kMaxBlankLines)
            Fail(Where() + "expected a command within " + std::to_string(kMaxBlankLines) + " lines, found none");
        if (!ReadLine(command)) return false;
        if (command.find_first_not_of(' ') != std::string::npos) return true;
    }
}

bool TGtpReader::ReadLine(std::string& text) {
    text.clear();
    bool started = false;
    bool carriageReturn = false;
    bool comment = false;
    std::size_t length = 0;
    for (char ch = 0;;) {
        errno = 0;
        if (!in_.get(ch)) {
            if (in_.bad()) Fail("cannot read standard input" + (errno ? std::string(": ") + std::strerror(errno) : ""));
            return started;
        }
        if (!started) ++line_;
        started = true;
        if (ch == '\n') return true;
        if (carriageReturn) Fail(Where() + "expected a line end after a carriage return, found " + ShownCharacter(ch));
        if (ch == '\r') {
            carriageReturn = true;
            continue;
        }
        if (++length > kMaxLineLength)
            Fail(Where() + "expected a line of at most " + std::to_string(kMaxLineLength) +
                 " characters, found a longer one");
        if (ch == '\t') ch = ' ';
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            Fail(Where() + "expected a command, found " + ShownCharacter(ch));
        if (ch == '#') comment = true;
        if (!comment) text += ch;
    }
}
