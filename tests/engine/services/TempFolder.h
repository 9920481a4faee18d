/*
 * Gives a test its own folder on disk, named after the process and the running test, and deletes
 * it when the object goes out of scope.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace engine {

// A fresh, empty folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    // Needs a running test, since current_test_info() is null outside one. Two objects in the same
    // test would share one path, and the second would empty it.
    TempFolder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::path(testing::TempDir()) /
               ("idlefarm-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code, remove_all reports failure without throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace engine
