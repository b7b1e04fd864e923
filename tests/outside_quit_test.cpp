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

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEnds,
                         testing::Values(SignalCase{"Term", {SIGTERM}}, SignalCase{"Interrupt", {SIGINT}},
                                         SignalCase{"HangUp", {SIGHUP}},
                                         SignalCase{"CtrlCTwiceThenTerm", {SIGINT, SIGINT, SIGTERM}}),
                         [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

}  // namespace
