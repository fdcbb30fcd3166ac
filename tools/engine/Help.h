#pragma once

#include <string>
#include <string_view>
#include <vector>

// The tool's help, the one source of --help and of the manual page
// zolvex-engine(6). A text is lines of prose, a blank line between
// paragraphs; a line that starts with two spaces is kept as it is (the
// form of an output line, a command to type).
struct THelpItem {
    std::string_view Term;  // a command, an option, a status
    std::string_view Text;
};

struct THelpSection {
    std::string_view Title;  // in capitals, as a manual page has them
    std::string_view Text;   // before the items
    std::vector<THelpItem> Items;
};

extern const std::string_view kHelpSummary;  // what the tool is, one line
const std::vector<THelpSection>& HelpSections();

// For a terminal: the summary, then each section with its items indented.
std::string HelpText();
// The roff source of zolvex-engine(6).
std::string ManualPage(std::string_view version);
