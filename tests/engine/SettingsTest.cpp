/*
 * Checks that Settings gives back typed values, keeps them across a reload, sets unreadable files
 * aside, and stands up to several threads and to a process killed while saving. A reload is played
 * by constructing another Settings on the same path, which can know only what reached the file.
 * The tests share the Stored fixture, and googletest builds a new one for each test, so each
 * starts in its own folder without a settings file.
 */
#include "engine/Settings.h"
#include "engine/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

struct Stored : testing::Test {
    std::string path() const { return folder.path("settings.txt"); }

    TempFolder folder;
};

TEST_F(Stored, TypedReadsFallBackOnTheirDefaultAndAnIntegerReadsAsItsText) {
    Settings settings(path());
    EXPECT_EQ(settings.getInt("missing", 7), 7);
    EXPECT_TRUE(settings.getBool("missing", true));
    EXPECT_EQ(settings.getString("missing", "none"), "none");
    // The sign survives both ways: the number can be read as the text "-42" and as an integer
    // again.
    settings.setInt("realmIndex", -42);
    settings.setBool("Music", false);
    settings.setString("nickName", "a=b%c\nd");
    EXPECT_EQ(settings.getString("realmIndex"), "-42");
    EXPECT_EQ(settings.getInt("realmIndex", 3), -42);
    EXPECT_FALSE(settings.getBool("Music", true));
    EXPECT_EQ(settings.getString("nickName"), "a=b%c\nd");
}

TEST_F(Stored, AFlushKeepsEveryValueInAFileOnlyItsOwnerCanRead) {
    {
        Settings settings(path());
        // The file holds key=value lines with % escapes, so a key containing = and a control
        // character must be escaped, or reading would split it in the wrong place.
        settings.setString("name\x01=", "\xE4\xB8\xAD");
        settings.setInt("floorid", 12);
        ASSERT_TRUE(settings.flush());
    }
    struct stat status {};
    ASSERT_EQ(stat(path().c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600);
    const Settings again(path());
    EXPECT_EQ(again.getString("name\x01="), "\xE4\xB8\xAD");
    EXPECT_EQ(again.getInt("floorid"), 12);
}

TEST_F(Stored, ACorruptFileIsSetAsideNotOverwrittenAndReadsAsDefaults) {
    // The third text has no closing end line, as if it had been cut short. The fourth has one, but
    // G is not a hexadecimal digit, so its escape is invalid.
    for (const std::string bytes : {"", "garbage", "settings 1\nkey=value\n", "settings 1\nk=%G1\nend\n"}) {
        // The folder is emptied for each text. Otherwise the .corrupt file of the round before
        // would still be there, and the next one would get another name.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        std::ofstream(path()) << bytes;
        {
            Settings settings(path());
            EXPECT_EQ(settings.getString("key", "default"), "default") << bytes;
            settings.setString("key", "new");
            EXPECT_TRUE(settings.flush());
        }
        EXPECT_EQ(readFile(path() + ".corrupt"), bytes);
        EXPECT_EQ(Settings(path()).getString("key"), "new");
    }
    // A second corrupt file does not replace the first one kept.
    std::ofstream(path()) << "again";
    // Constructing is enough to set the file aside, no flush is needed. The .corrupt name is still
    // taken by the last round of the loop, hence the 2.
    const Settings settings(path());
    EXPECT_EQ(readFile(path() + ".corrupt2"), "again");
}

TEST_F(Stored, AnyThreadMayReadWriteAndFlush) {
    Settings settings(path());
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop goes on changing it. The
        // settings are shared by reference and outlive the threads, which are joined below.
        threads.emplace_back([&settings, t] {
            for (int i = 0; i < 300; ++i) {
                settings.setInt("key" + std::to_string(t), i);
                // The neighbour's key may be at any stage of its count, so only the upper limit is
                // certain.
                EXPECT_LE(settings.getInt("key" + std::to_string((t + 1) % 4)), 299);
                if (i % 50 == 0)
                    settings.flush();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // The threads last flush at 250, so the values up to 299 may exist only in memory until this
    // call.
    ASSERT_TRUE(settings.flush());
    const Settings again(path());
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(again.getInt("key" + std::to_string(t)), 299);
}

// A child flushes over and over until it is killed; whenever that happens, the file holds one whole round.
TEST_F(Stored, SurviveAKillInTheMiddleOfAFlush) {
    // Many keys make a flush long enough for the kill to land inside it, and the differing delays
    // spread the kills over its stages.
    constexpr int kKeys = 2000;
    for (const int delayMicroseconds : {0, 300, 1000, 3000, 7000}) {
        std::filesystem::remove(path());
        {
            // Round 0 must be on disk when this block ends, since a child killed at once may never
            // save anything.
            Settings first(path());
            first.setInt("round", 0);
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves its loop, so it cannot run on into the rest of the test as a
            // second copy.
            Settings settings(path());
            for (int round = 1;; ++round) {
                for (int key = 0; key < kKeys; ++key)
                    settings.setInt("k" + std::to_string(key), round);
                settings.setInt("round", round);
                settings.flush();
            }
        }
        usleep(static_cast<useconds_t>(delayMicroseconds));
        kill(child, SIGKILL);
        int status = 0;
        // The signal may take effect after kill has returned. Waiting makes sure the child no
        // longer writes when the file is read, and clears up its process entry.
        waitpid(child, &status, 0);

        const auto bytes = readFile(path());
        // The bytes are decoded directly first, because constructing a Settings would set a
        // damaged file aside and answer with defaults.
        ASSERT_TRUE(bytes && Settings::decode(*bytes)) << delayMicroseconds;
        const Settings after(path());
        const int round = after.getInt("round", -1);
        ASSERT_GE(round, 0);
        // Looks at 21 of the 2000 keys. If the kill came before the first saved round, these keys
        // do not exist, and their default of 0 equals round 0.
        for (int key = 0; key < kKeys; key += 97)
            EXPECT_EQ(after.getInt("k" + std::to_string(key), 0), round);
    }
}

} // namespace
