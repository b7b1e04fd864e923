// Starts one program under an X server and measures it from outside, the same way for the game and for the
// floor programs: time from the start to the moment its first real window is mapped, CPU while it then
// sits idle, and its peak resident memory. Prints one line of key=value pairs, then ends the program.
// Usage: startup_probe IDLE_SECONDS PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds the program is given to show a window and, at the end, to go when asked.
constexpr int kShowBound = 60;
constexpr int kEndBound = 10;
// Start-up work that follows the window (music starting, first paints) is over by then.
constexpr auto kSettle = std::chrono::seconds(1);

[[noreturn]] void Fail(const char* what, pid_t child) {
    std::fprintf(stderr, "startup_probe: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

bool Ended(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

// Waits for the first mapped window of real size (not a 1x1 helper, not a menu or tooltip) and returns when
// it was seen. The X server is a private one, so no other client maps windows meanwhile.
Clock::time_point WaitForWindow(Display* display, pid_t child) {
    const auto deadline = Clock::now() + std::chrono::seconds(kShowBound);
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            const auto seen = Clock::now();
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) != 0 && attributes.width > 1 &&
                attributes.height > 1) {
                return seen;
            }
        }
        if (Ended(child)) Fail("the program ended before it showed a window", -1);
        poll(&fd, 1, 50);
    }
    Fail("no window within the bound", child);
}

// CPU time of all the process's threads so far, in nanoseconds.
long long CpuNanos(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return 0;
    long long total = 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (in >> onCpu) total += onCpu;
    }
    closedir(dir);
    return total;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (in >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            in >> kb;
            return kb;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IDLE_SECONDS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const double idleSeconds = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) Fail("cannot open the X display", -1);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    pid_t child = -1;
    const auto started = Clock::now();
    if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0) Fail("cannot start the program", -1);
    const auto shown = WaitForWindow(display, child);

    std::this_thread::sleep_for(kSettle);
    const long long cpuBefore = CpuNanos(child);
    const auto idleFrom = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    const long long cpuAfter = CpuNanos(child);
    const auto idleTo = Clock::now();
    const long peakKb = PeakResidentKb(child);
    if (Ended(child)) Fail("the program ended while it was measured", -1);

    kill(child, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(kEndBound);
    while (!Ended(child)) {
        if (Clock::now() > deadline) Fail("the program did not end on SIGTERM", child);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XCloseDisplay(display);

    const double startupMs = std::chrono::duration<double, std::milli>(shown - started).count();
    const double idleNanos = std::chrono::duration<double, std::nano>(idleTo - idleFrom).count();
    std::printf("startup_ms=%.1f peak_rss_kb=%ld idle_cpu_percent=%.3f\n", startupMs, peakKb,
                100.0 * static_cast<double>(cpuAfter - cpuBefore) / idleNanos);
    return 0;
}
