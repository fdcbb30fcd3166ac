#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// Resident memory in kB and threads of this process, for tests that check
// a showing gives back what it took.
struct TFootprint {
    long ResidentKb = 0;
    long Threads = 0;
};

// Idle workers of Qt's and GLib's thread pools are not counted: they end
// by themselves once they have been idle for a while.
inline TFootprint Footprint() {
    TFootprint footprint;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) footprint.ResidentKb = std::stol(line.substr(6));
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name != "Thread (pooled)" && name.rfind("pool-", 0) != 0) ++footprint.Threads;
    }
    return footprint;
}

// Under the address sanitizer freed memory waits in its quarantine, so the
// resident size only grows; the threads still count.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kResidentMemoryCounts = false;
#else
inline constexpr bool kResidentMemoryCounts = true;
#endif
