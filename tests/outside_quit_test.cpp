// The real program, started offscreen with its music playing, ends cleanly and promptly when a signal
// tells it to: exit status 0, not killed by the signal and not left running by an audio library.
#include <dirent.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Whether the process has opened its audio device: SDL's playback thread is there.
bool AudioRunning(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return false;
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        std::ifstream comm(tasks + "/" + entry->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("SDLAudio", 0) == 0) found = true;
    }
    closedir(dir);
    return found;
}

// The child's wait status once it has ended, or nothing if it is still running after `bound`.
// The bounds below are far beyond what the program needs; they only keep a broken build from hanging.
std::optional<int> WaitForEnd(pid_t pid, std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

struct SignalCase {
    const char* name;
    std::vector<int> signals;  // sent one right after the other
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramEnds : public testing::TestWithParam<SignalCase> {
protected:
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // Starts the game with the test's environment (offscreen windows, SDL's dummy audio driver).
    void Start() {
        char* argv[] = {const_cast<char*>(GLIMROW_PROGRAM), nullptr};
        ASSERT_EQ(posix_spawn(&pid_, GLIMROW_PROGRAM, nullptr, nullptr, argv, environ), 0);
    }
    pid_t pid_ = -1;
};

TEST_P(ProgramEnds, WithStatusZeroOnSignal) {
    Start();
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!AudioRunning(pid_)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the program never opened its audio device";
        int status = 0;
        ASSERT_EQ(waitpid(pid_, &status, WNOHANG), 0) << "the program ended by itself, status " << status;
        std::this_thread::sleep_for(10ms);
    }

    for (int signal : GetParam().signals) ASSERT_EQ(kill(pid_, signal), 0);
    const std::optional<int> status = WaitForEnd(pid_, 20s);
    ASSERT_TRUE(status.has_value()) << "still running";
    pid_ = -1;
    EXPECT_FALSE(WIFSIGNALED(*status)) << "killed by signal " << WTERMSIG(*status);
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

// A restart for a new display scale runs the program again in the same process. A quit signal that comes
// while it does is held back across the exec (the restart blocks it), and the new run must take it.
TEST(RestartEnds, ASignalPendingAtTheStartEndsTheProgram) {
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    posix_spawnattr_t attr;
    ASSERT_EQ(posix_spawnattr_init(&attr), 0);
    ASSERT_EQ(posix_spawnattr_setsigmask(&attr, &term), 0);
    ASSERT_EQ(posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK), 0);
    pid_t pid = -1;
    char* argv[] = {const_cast<char*>(GLIMROW_PROGRAM), nullptr};
    ASSERT_EQ(posix_spawn(&pid, GLIMROW_PROGRAM, nullptr, &attr, argv, environ), 0);
    posix_spawnattr_destroy(&attr);
    ASSERT_EQ(kill(pid, SIGTERM), 0);  // pending from the first instruction on, as after the restart's exec
    const std::optional<int> status = WaitForEnd(pid, 20s);
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_TRUE(status.has_value()) << "the pending signal was never taken";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

class RestartSignal : public testing::TestWithParam<int> {};

// The real program restarting at once (as after はい to a new scale), told to end a few milliseconds into
// it: it ends with status 0 instead of going on in the restarted run.
TEST_P(RestartSignal, EndsTheProgram) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.emplace_back("GLIMROW_RESTART_AFTER_START=1");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    char* argv[] = {const_cast<char*>(GLIMROW_PROGRAM), nullptr};
    ASSERT_EQ(posix_spawn(&pid, GLIMROW_PROGRAM, nullptr, nullptr, argv, envp.data()), 0);
    // The title music plays just before the restart is asked for.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!AudioRunning(pid) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam()));
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const std::optional<int> status = WaitForEnd(pid, 20s);
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_TRUE(status.has_value()) << "still running after the restart";
    EXPECT_FALSE(WIFSIGNALED(*status)) << "killed by signal " << WTERMSIG(*status);
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

INSTANTIATE_TEST_SUITE_P(MillisecondsAfterTheTitle, RestartSignal, testing::Values(0, 5, 20, 50, 100, 150));

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEnds,
                         testing::Values(SignalCase{"Term", {SIGTERM}}, SignalCase{"Interrupt", {SIGINT}},
                                         SignalCase{"HangUp", {SIGHUP}},
                                         SignalCase{"CtrlCTwiceThenTerm", {SIGINT, SIGINT, SIGTERM}}),
                         [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

}  // namespace
