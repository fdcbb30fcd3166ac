#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

// Game files written by a test into a folder of its own, gone after it.
class TGameFileFolder : public ::testing::Test {
protected:
    explicit TGameFileFolder(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("zolvex-" + name + "-" + std::to_string(getpid()))) {}
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write(const std::string& text) {
        std::filesystem::create_directories(dir_);
        const std::string path = (dir_ / ("game" + std::to_string(++count_) + ".zolvex")).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A path in the folder that names no file.
    std::string Missing() const { return (dir_ / "missing.zolvex").string(); }

private:
    std::filesystem::path dir_;
    int count_ = 0;
};
