/*
 * Runs the asset maker as a separate process and judges it by its exit status and by the files it
 * leaves in temporary folders.
 */
#include "AssetFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

void make(const std::string& group, const std::string& folder) {
    const std::string command = std::string(SG_MAKE_ASSETS) + ' ' + group + ' ' + folder;
    // A fatal assertion needs a function that returns void, and it leaves only this function, not
    // the calling test.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The pictures are painted on all cores at once; the bytes must not depend on which finishes first.
TEST(Repeat, AGroupMadeTwiceGivesTheSameBytes) {
    for (const char* group : {"interface", "cards"}) {
        const TempFolder first;
        const TempFolder second;
        make(group, first.path());
        make(group, second.path());
        int files = 0;
        for (const auto& entry : fs::directory_iterator(first.path())) {
            const fs::path twin = fs::path(second.path()) / entry.path().filename();
            ASSERT_TRUE(fs::exists(twin)) << twin;
            // Comparing inside EXPECT_TRUE makes a mismatch print the file name instead of the
            // contents of both files.
            EXPECT_TRUE(assets::read(entry.path()) == assets::read(twin)) << entry.path().filename();
            ++files;
        }
        EXPECT_GT(files, 10) << group;
    }
}

TEST(Repeat, AnUnknownGroupIsRefused) {
    const TempFolder folder;
    // The shell discards the error output, so the expected refusal does not clutter the test log.
    const std::string command = std::string(SG_MAKE_ASSETS) + " nothing " + folder.path() + " 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

} // namespace
