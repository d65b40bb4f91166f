// Runs the built prison-idle as a player would and reads its exit status and
// output, for the refusals that only show at start-up or at the end of a run.

#include "engine/system/DataFolderLock.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The default status of -1 also stands for a run that could not get its pipe.
struct Outcome {
    int status = -1;     ///< exit status; -1 when the program did not exit normally
    std::string output;  ///< stdout and stderr together
};

// Starts the game in a child process with stdout and stderr joined on one pipe, reads until that
// pipe closes, then collects the exit status. The order matters: a child that fills the pipe
// blocks until someone reads, so waiting for it first could hang both sides.
Outcome run_game(const std::vector<std::string>& args)
{
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        ::dup2(pipe_fds[1], STDERR_FILENO);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        // execv wants an argument array that ends in a null pointer, with the program's path
        // first. The pointers borrow the text of args, which stays alive through the call.
        std::vector<char*> argv{const_cast<char*>(PRISON_IDLE_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(PRISON_IDLE_PATH, argv.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    Outcome out;
    char buffer[4096];
    // read gives 0 once every write end is closed. The parent closed its own copy above; with that
    // still open the loop would wait for ever.
    for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) out.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program ended by a signal has no exit status and is reported as -1. A status of 127 comes
    // from the child's own _exit, when execv could not start the game.
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class ExecutableTest : public ::testing::Test {
protected:
    testsupport::TempDir data;

    // Runs one simulated second in this test's own folder; extra arguments go after the fixed
    // ones.
    Outcome run_short(std::vector<std::string> extra = {})
    {
        std::vector<std::string> args{"--seconds", "1", "--quiet", "--data-dir", data.path()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run_game(args);
    }
};

TEST_F(ExecutableTest, AShortRunEndsWellAndLeavesNoTemporaryFile)
{
    // Two leftovers with different name patterns are planted first, so the loop at the end checks
    // that the run clears old temporary files as well as its own.
    data.write("UserData.4242-0.tmp", "cut save of a killed run");
    data.write("prefs.json.tmp", "cut save of an older version");
    const Outcome out = run_short();
    EXPECT_EQ(out.status, 0) << out.output;
    // One second at the default rate of 60 makes 60 frames.
    EXPECT_NE(out.output.find("summary: 1.0 s simulated in 60 frames"), std::string::npos) << out.output;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << " was left in the data folder";
    }
}

TEST_F(ExecutableTest, TheDefaultRunStartsStageOneWithoutAnErrorLine)
{
    // Run without --quiet, because the start-up lines looked for below are part of the normal log.
    const Outcome out = run_game({"--seconds", "30", "--data-dir", data.path()});
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_NE(out.output.find("[Kavendro.GameInitializer.Co_Start] CALL | WorldData.Init | 1"), std::string::npos)
        << out.output;
    EXPECT_NE(out.output.find("[Kavendro.GameInitializer.Co_Start] END | isStarted"), std::string::npos) << out.output;
    // The search includes the bracket and the colon of a log line's head, so the bare word Error
    // inside some message does not count.
    for (const char* type : {"] Error: ", "] Exception: ", "] Assert: "}) {
        EXPECT_EQ(out.output.find(type), std::string::npos) << out.output;
    }
}

TEST_F(ExecutableTest, BadOptionsExitWithStatusTwoBeforeAnything)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--seed", "1.5"}, {"--data-dir", ""}, {"--seconds", "1e9", "--fps", "1e9"}}) {
        SCOPED_TRACE(args.front() + " " + args.back());
        const Outcome out = run_game(args);
        // Status 2 marks options that were refused; the tests for a folder or a save that fails
        // expect 1.
        EXPECT_EQ(out.status, 2) << out.output;
        // The message must be the very first output, so nothing was printed before the options
        // were checked.
        EXPECT_EQ(out.output.rfind("prison-idle: ", 0), 0u) << out.output;
        EXPECT_EQ(out.output.find("summary:"), std::string::npos) << "nothing ran: " << out.output;
    }
}

TEST_F(ExecutableTest, ASecondGameOnTheSameFolderIsRefused)
{
    std::string error;
    // This test holds the folder as a first game would; flock works across processes.
    const auto first = engine::DataFolderLock::acquire(data.path(), error);
    // The lock object stays in scope to the end of the test, so the folder is still held while the
    // second game tries to take it. Without the lock the test would prove nothing, hence the
    // ASSERT.
    ASSERT_NE(first, nullptr) << error;
    const Outcome out = run_short();
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("is in use by another running game"), std::string::npos) << out.output;
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/prefs.json")) << "the second game wrote nothing";
}

TEST_F(ExecutableTest, AFolderThatCannotBeWrittenIsRefusedAtStartUp)
{
    // Permission bits do not stop root, so root is shown a folder no one may write.
    std::string folder = data.path() + "/locked";
    if (::geteuid() == 0) {
        folder = "/sys";
        if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no /sys to stand in for a read-only folder";
    } else {
        std::filesystem::create_directory(folder);
        // Reading and entering stay allowed, so the folder can be found and opened and only
        // writing into it fails.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    const Outcome out = run_game({"--seconds", "1", "--quiet", "--data-dir", folder});
    // The rights come back before the checks, so the folder does not stay locked whatever they
    // find.
    if (::geteuid() != 0) std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("cannot be written"), std::string::npos) << out.output;
    EXPECT_EQ(out.output.find("summary:"), std::string::npos) << "the game did not start: " << out.output;
}

TEST_F(ExecutableTest, ASaveThatFailsDuringTheRunMakesTheExitStatusNonZero)
{
    // A folder where the preference file belongs: its save at quit cannot replace it.
    std::filesystem::create_directory(data.path() + "/prefs.json");
    // A file cannot be renamed over a folder, so the save that replaces prefs.json fails at the
    // end of an otherwise normal run.
    const Outcome out = run_short();
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("Error: FileSystem: atomic write failed for"), std::string::npos)
        << "the cause stays in a quiet run's output: " << out.output;
    // The summary is still printed, which tells this case from the refusals at start-up: the game
    // ran through, and the failed save changed just its exit status and added an error.
    EXPECT_NE(out.output.find("summary:"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("to the data folder failed during the run"), std::string::npos) << out.output;
}

}  // namespace
