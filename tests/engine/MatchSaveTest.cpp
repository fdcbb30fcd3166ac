#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <filesystem>

namespace {

// Files limited to a size smaller than any game, as on a full disk: each
// write past the limit fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST(MatchSave, AGameThatCannotBeWrittenLeavesNoFileAndSaysWhy) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zolvex-match-save-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    TRun run;
    {
        const FileSizeLimit limit(64);
        run = RunTool(
            {"match", "--a", "1", "--b", "2", "--size", "4", "--games", "2", "--jobs", "1", "--save", dir.string()});
    }
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err,
              "zolvex-engine: --save: cannot write '" + (dir / "game-00001.zolvex").string() + "': File too large\n");
    EXPECT_NE(run.Out.find("score a 0 b 0 draw 0 games 0\n"), std::string::npos) << run.Out;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    // tune finds nothing half written there.
    const TRun tune = RunTool({"tune", dir.string()});
    EXPECT_NE(tune.Err.find("expected .zolvex game files, found none"), std::string::npos) << tune.Err;
    std::filesystem::remove_all(dir);
}
