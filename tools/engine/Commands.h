#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The tool's commands. args holds the command word first; each returns the
// exit status or throws TBadInput or TLostOutput (ToolIo.h).
int RunAnalyse(const std::vector<std::string>& args, std::istream& in, std::ostream& out);
int RunPlay(const std::vector<std::string>& args, std::ostream& out);
int RunMatch(const std::vector<std::string>& args, std::ostream& out);
int RunPerft(const std::vector<std::string>& args, std::istream& in, std::ostream& out);
int RunGtp(const std::vector<std::string>& args, std::istream& in, std::ostream& out);
int RunReplay(const std::vector<std::string>& args, std::istream& in, std::ostream& out);
// Writes its progress to err when that is a terminal.
int RunReview(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunTune(const std::vector<std::string>& args, std::ostream& out);

extern const char* const kHelp;
