/*
 * Runs the save store against real files in a temporary folder and judges it by what a newly
 * opened store, or the raw file, then holds. Every store gets the same path and a disk whose
 * replacing and renaming can be made to fail, so a test can plant bytes, open a store over them
 * and inspect the result. The later tests turn to background saves, to several threads sharing one
 * store, and to a child process that is killed while it flushes.
 */
#include "engine/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/disk_files.h"
#include "engine/text.h"
#include "tools/harness/temporary_folder.h"

namespace test {
namespace {

using namespace engine;
using testing::HasSubstr;

/// The real disk, which can be made full or read-only.
struct FailingFiles : DiskFiles {
    std::error_code replace(const std::filesystem::path& path, std::string_view bytes) override {
        return failure ? failure : DiskFiles::replace(path, bytes);
    }
    std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return renameFailure ? renameFailure : DiskFiles::rename(from, to);
    }

    // A default error code converts to false, which lets the call through to the disk. A set one
    // is returned before the disk is touched, so the old file stays as it was.
    std::error_code failure;
    std::error_code renameFailure;
};

class Saving : public testing::Test {
protected:
    Store open() { return {files, file, nobody}; }
    void write(std::string_view text) { ASSERT_FALSE(files.replace(file, text)); }
    std::string contents(const std::string& suffix = "") {
        std::string text;
        EXPECT_FALSE(files.read(file.string() + suffix, text));
        return text;
    }

    // Must stand before the path, which is built from it: members are initialised in the order of
    // their declaration.
    tools::TemporaryFolder folder;
    // Nothing here creates "new folder", so the first replace has to make it.
    const std::filesystem::path file = folder.path() / "new folder" / "save.json";
    FailingFiles files;
    Observer nobody;
};

TEST_F(Saving, KeepsEachTypeAndReadsAWrongTypeAsAbsentWithoutLosingIt) {
    write(R"({"text": "7", "huge": 99999999999, "list": [1]})");
    {
        Store store = open();
        store.set("flag", true);
        store.set("coins", 350);
        // This save also carries the flag and the coins to the disk, which until now were only
        // set.
        store.save("ratio", 1.0f);
        // Set after the last save and never flushed, so closing the store drops it and the
        // reopened store reads 0.
        store.set("never flushed", 1);
    }
    const Store store = open();
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("coins"), 350);
    EXPECT_EQ(store.getFloat("ratio"), 1);
    // No value is converted: a ratio of exactly 1, the text "7" and a number beyond the range of
    // int all read as 0.
    for (const char* key : {"flag", "ratio", "text", "huge", "list", "never flushed"})
        EXPECT_EQ(store.getInt(key), 0) << key;
    EXPECT_FALSE(store.getBool("coins"));
    EXPECT_THAT(contents(), HasSubstr("99999999999"));
}

TEST_F(Saving, MovesEachUnreadableFileAsideAndSaysSo) {
    int number = 0;
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // In turn: a missing closing brace, an empty file, an array where an object is needed, and
    // well-formed JSON nested 100,000 deep.
    for (const std::string& damaged : {std::string(R"({"coins": 35)"), std::string(), std::string("[1]"), deep}) {
        write(damaged);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(open().save("coins", 1));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("damaged"));
        // The earlier damaged files stay in place, so the suffix counts up from .damaged-1 to
        // .damaged-4, each with its bytes unchanged.
        EXPECT_TRUE(contents(formatted(".damaged-%d", ++number)) == damaged);
    }
}

TEST_F(Saving, NeverOverwritesAnUnreadableFileThatCannotBeMoved) {
    write("precious");
    // Only renaming fails. Replacing would still work, so the bytes survive only if the store
    // refuses to save.
    files.renameFailure = make_error_code(std::errc::permission_denied);
    EXPECT_FALSE(open().save("coins", 1));
    EXPECT_EQ(contents(), "precious");
}

TEST_F(Saving, AFullDiskIsReportedOnceAndLosesNothing) {
    Store store = open();
    store.save("coins", 1);
    files.failure = make_error_code(std::errc::no_space_on_device);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.save("coins", 2));
    EXPECT_FALSE(store.save("coins", 3));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("No space left"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    EXPECT_EQ(open().getInt("coins"), 1);

    files.failure = {};
    // Saving another key also writes the 3 that the failed save left in memory.
    store.save("other", true);
    EXPECT_EQ(open().getInt("coins"), 3);
}

TEST_F(Saving, ABackgroundSaveNeverUndoesALaterOneAndOutlivesNoStore) {
    for (int round = 1; round <= 20; ++round) {
        Store store = open();
        store.saveInBackground("tally", round);
        store.save("coins", round);
        // The store closes right after this call, so -round reaches the disk only if closing waits
        // for the background save.
        store.saveInBackground("tally", -round);
    }
    EXPECT_EQ(open().getInt("coins"), 20);
    EXPECT_EQ(open().getInt("tally"), -20);
}

TEST_F(Saving, IsSafeFromSeveralThreads) {
    Store store = open();
    {
        // A jthread joins when it is destroyed, so the end of this block waits for all the
        // writers.
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 4; ++writer) {
            writers.emplace_back([&store, writer] {
                for (int i = 0; i < 25; ++i) store.save(formatted("%d-%d", writer, i), true);
            });
        }
    }
    // Four writers with 25 keys each make 100 entries of one colon each, as keys such as "3-24"
    // hold none.
    EXPECT_EQ(std::ranges::count(contents(), ':'), 100);
}

TEST_F(Saving, ReopensWholeAfterAKillDuringItsFlushes) {
    constexpr int kKeys = 400;
    for (int round = 0; round < 40; ++round) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Store store = open();
            for (int generation = 1;; ++generation) {
                // Every key gets the same number, so a file that mixed two flushes would show two
                // different ones.
                for (int key = 0; key < kKeys; ++key) store.set(formatted("%d", key), generation);
                // The byte sent is the terminating zero of "", and it goes out once, when the
                // first whole file is on the disk. _exit leaves without running the test program's
                // own clean-up in the child.
                if (!store.flush() || (generation == 1 && ::write(flushed[1], "", 1) != 1)) _exit(1);
            }
        }
        // With the parent's copy of the writing end closed, a child that dies early makes the read
        // return 0 instead of blocking.
        close(flushed[1]);
        char signal = 0;
        ASSERT_EQ(read(flushed[0], &signal, 1), 1);
        close(flushed[0]);
        // Each round looks on for a little longer, so that the kill lands at another point of a flush.
        for (int look = 0; look < round; ++look) ASSERT_TRUE(contents().ends_with("}\n"));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Store store = open();
        ASSERT_GE(store.getInt("0"), 1);
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(store.getInt(formatted("%d", key)), store.getInt("0"));
    }
}

}  // namespace
}  // namespace test
