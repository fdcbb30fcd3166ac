#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

const std::string kEngine = ZOLVEX_ENGINE_PATH;

// Processes whose parent is this one and that have not ended; with the test
// a subreaper, what an engine's shell leaves behind is counted here too.
std::vector<std::string> LiveChildren() {
    std::vector<std::string> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) != 2) continue;
        if (parent == getpid() && state != 'Z') children.push_back(line.substr(0, close + 1));
    }
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return children;
}

std::string SummaryGames(const std::string& out) {
    const std::size_t at = out.find("score a ");
    if (at == std::string::npos) return "no summary";
    return out.substr(out.find(" games ", at) + 1, out.find('\n', at) - out.find(" games ", at) - 1);
}

}  // namespace

TEST(HostileEngines, EachEndsTheMatchInTimeWithOneLineTheSummaryAndNoChildLeft) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const struct {
        std::string Name;
        std::string Command;
        std::vector<std::string> Faults;  // any of them; none for a match played out
        std::string Games;                // the summary's count of games finished
    } cases[] = {
        {"silent", "sleep 100000", {"no answer to 'zolvex-think 1' within its deadline"}, "games 0"},
        {"endless line", "cat /dev/zero 2>/dev/null", {"it wrote a line of more than 4096 bytes"}, "games 0"},
        {"no newline", "printf '= x'; sleep 100000", {"no answer to 'zolvex-think 1' within"}, "games 0"},
        {"no empty line", "yes '= x' 2>/dev/null", {"without the empty line that ends it"}, "games 0"},
        {"ignores quit and TERM", kEngine + " gtp; trap '' TERM; sleep 100000", {}, "games 8"},
        {"closes its output and sleeps", "exec >&-; sleep 100000", {"it ended without an answer"}, "games 0"},
        {"exits at once", "true", {"it ended without an answer to 'zolvex-think 1'"}, "games 0"},
        // The kill may come before the engine answers the 20th line, or as
        // the runner sends or awaits the 21st.
        {"crashes mid-game",
         "{ sed -u 20q; kill -KILL 0; } | " + kEngine + " gtp",
         {"it ended without an answer to '", "cannot send '"},
         "games 4"},
        {"control bytes",
         "while read -r line; do printf '? \\033]0;x\\007\\n\\n'; done",
         {"'zolvex-think 1' answered '? \\x1b]0;x\\x07'"},
         "games 0"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const TRun run = RunTool({"match", "--a", "1", "--b", "gtp:" + c.Command, "--size", "4", "--games", "8",
                                  "--max-moves", "6", "--jobs", "1", "--gtp-think", "1", "--gtp-timeout", "500"});
        const auto took = std::chrono::steady_clock::now() - start;
        // A deadline of half a second, a second's grace for quit and one
        // after SIGTERM, and room for a loaded machine.
        EXPECT_LT(took, std::chrono::seconds(10)) << c.Name;
        EXPECT_EQ(SummaryGames(run.Out), c.Games) << c.Name << "\n" << run.Out;
        if (c.Faults.empty()) {
            EXPECT_EQ(run.Status, 0) << c.Name << ": " << run.Err;
            EXPECT_EQ(run.Err, "") << c.Name;
        } else {
            EXPECT_EQ(run.Status, 2) << c.Name;
            EXPECT_TRUE(run.Err.starts_with("zolvex-engine: gtp engine '" + c.Command + "': ")) << run.Err;
            EXPECT_TRUE(std::ranges::any_of(
                c.Faults, [&](const std::string& fault) { return run.Err.find(fault) != std::string::npos; }))
                << c.Name << ": " << run.Err;
            EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << c.Name << ": " << run.Err;
            EXPECT_EQ(run.Err.find('\033'), std::string::npos) << c.Name;
        }
        // SIGKILL to a group takes effect at once, but its last member may
        // take a moment to become a zombie.
        std::vector<std::string> left = LiveChildren();
        for (int k = 0; k < 50 && !left.empty(); ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            left = LiveChildren();
        }
        EXPECT_TRUE(left.empty()) << c.Name << ": " << (left.empty() ? "" : left.front());
    }
}
