/*
 * Writes an answer out at once and turns a failed write into an exception.
 */
#include "ToolIo.h"

#include <cerrno>

void Send(std::ostream& out, const std::string& text) {
    // Cleared so that an older error is not reported as this write's.
    errno = 0;
    out << text;
    out.flush();
    if (!out) throw TLostOutput{errno};
}
