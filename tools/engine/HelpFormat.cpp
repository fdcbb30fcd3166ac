#include "Help.h"

#include <functional>
#include <sstream>

namespace {

constexpr std::size_t kTerminalWidth = 79;

bool IsKept(std::string_view line) { return line.starts_with("  "); }

// Calls each line of text in turn, without its line end.
void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& call) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        call(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// The prose filled to the terminal's width at the indent, kept lines as
// they are, shifted by the indent.
void AppendPlain(std::string& out, std::string_view text, std::size_t indent) {
    const std::string margin(indent, ' ');
    std::string line;
    const auto endLine = [&] {
        if (!line.empty()) out += margin + line + '\n';
        line.clear();
    };
    ForEachLine(text, [&](std::string_view source) {
        if (source.empty() || IsKept(source)) {
            endLine();
            out += source.empty() ? "\n" : margin + std::string(source) + '\n';
            return;
        }
        std::istringstream words{std::string(source)};
        for (std::string word; words >> word;) {
            if (!line.empty() && indent + line.size() + 1 + word.size() > kTerminalWidth) endLine();
            line += (line.empty() ? "" : " ") + word;
        }
    });
    endLine();
}

// roff: a backslash is written \e, a minus \-, and a line may not begin
// with a control character.
std::string Escaped(std::string_view text) {
    std::string out;
    if (text.starts_with('.') || text.starts_with('\'')) out += "\\&";
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

// Prose for roff to fill, kept lines unfilled; a blank line starts a new
// paragraph, with the paragraph macro that keeps the current indent.
void AppendRoff(std::string& out, std::string_view text, std::string_view paragraph) {
    bool kept = false;
    ForEachLine(text, [&](std::string_view line) {
        if (IsKept(line) != kept && !line.empty()) {
            out += kept ? ".fi\n" : ".nf\n";
            kept = !kept;
        }
        if (line.empty()) {
            if (kept) out += ".fi\n";
            kept = false;
            out += std::string(paragraph) + '\n';
            return;
        }
        out += Escaped(line) + '\n';
    });
    if (kept) out += ".fi\n";
}

}  // namespace

std::string HelpText() {
    std::string out = "zolvex-engine: " + std::string(kHelpSummary) + ".\n";
    for (const THelpSection& section : HelpSections()) {
        out += '\n' + std::string(section.Title) + '\n';
        AppendPlain(out, section.Text, 2);
        for (const THelpItem& item : section.Items) {
            if (&item != &section.Items.front() || !section.Text.empty()) out += '\n';
            out += "  " + std::string(item.Term) + '\n';
            AppendPlain(out, item.Text, 6);
        }
    }
    return out;
}

std::string ManualPage(std::string_view version) {
    std::string out = ".TH ZOLVEX\\-ENGINE 6 \"\" \"Zolvex " + Escaped(version) + "\" \"Games\"\n";
    // Unhyphenated, so that no option is split at a line end.
    out += ".nh\n";
    out += ".SH NAME\nzolvex\\-engine \\- " + Escaped(kHelpSummary) + '\n';
    for (const THelpSection& section : HelpSections()) {
        out += ".SH " + Escaped(section.Title) + '\n';
        AppendRoff(out, section.Text, ".PP");
        for (const THelpItem& item : section.Items) {
            out += ".TP\n.B " + Escaped(item.Term) + '\n';
            AppendRoff(out, item.Text, ".IP");
        }
    }
    out += ".SH SEE ALSO\n.BR zolvex (6)\n";
    return out;
}
