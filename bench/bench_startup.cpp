// How fast the program opens, against the floor: a bare Qt window that shows one line of text
// (bare_window, built beside it). Both are launched alternately on a private Xvfb, first with no
// window manager, then under openbox, as a user meets them. For each launch it measures
//   - the time from the launch until its top-level window is viewable: mapped, and under a window
//     manager its frame mapped too, taken when the X server's MapNotify arrives (the benchmark
//     sleeps in poll() on the connection: no polling loop);
//   - the time until the first drawing into that window (its first paint reaching the screen),
//     from the X DAMAGE extension's notice, likewise;
//   - the CPU time the process (all its threads) has used at each of those two moments and when it
//     goes idle after them: on a busy machine the wall times swing with other work, the CPU times
//     much less;
//   - its resident memory once idle (VmRSS),
// then ends it. It prints the medians of each and the ratios program / bare window.
//
// Every launch gets the same environment: the caller's, with DISPLAY set to the private server,
// QT_QPA_PLATFORM=xcb, HOME and the XDG folders in an empty temporary folder, so that no real
// settings are read, and DBUS_SESSION_BUS_ADDRESS naming a session bus of the benchmark's own
// (dbus-daemon, package dbus-daemon), as a desktop session gives every program it starts. One launch
// of each is made first and not counted (it fills the font cache and has the bus start the
// accessibility bus that Qt asks it for).
//
// It always starts its own Xvfb, on a display Xvfb picks (-displayfd), and never uses the caller's
// DISPLAY: a desktop's window manager and compositor would change the figures. The second set runs
// under openbox (package openbox), started on that Xvfb; --no-window-manager leaves it out.
//
// Usage: bench_startup [--runs N] [--verbose] [--no-window-manager] [--program PATH] [--bare PATH]
//   --verbose   every launch's figures too
//   --program, --bare   other builds to compare, for instance a program before and after a change

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <dirent.h>
#include <map>
#include <set>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// The X DAMAGE extension, spoken through libxcb's generic request call: the benchmark needs two of its
// requests and one event, not another library.
xcb_extension_t damageExtension = {"DAMAGE", 0};
constexpr uint8_t kDamageQueryVersion = 0;
constexpr uint8_t kDamageCreate = 1;
constexpr uint8_t kReportNonEmpty = 3; // one event when a window's damage first becomes non-empty

struct DamageNotify {
    uint8_t type, level;
    uint16_t sequence;
    uint32_t drawable;
};

struct Options {
    int runs = 15;
    bool verbose = false;
    bool windowManager = true;
    std::string program = BRIGHTMILL_PROGRAM;
    std::string bare = BARE_WINDOW;
};

struct Launch {
    double mappedMs = 0; // wall time from the launch
    double drawnMs = 0;
    double cpuMappedMs = 0; // CPU time the process had used by then
    double cpuDrawnMs = 0;
    double cpuIdleMs = 0;
    double residentMiB = 0;
    double anonymousMiB = 0;
};

// What the benchmark leaves running or on disk until it ends, ended and removed when it fails too.
struct Leftovers {
    pid_t xvfb = 0;
    pid_t sessionBus = 0;
    pid_t windowManager = 0;
    std::string work; // the temporary folder
} leftovers;

// Reports the failure, with the log that tells more, if any, and ends the benchmark: its Xvfb is
// stopped and its temporary folder removed (the log with it, so it is printed here).
[[noreturn]] void fail(const std::string &message, const std::string &log = {})
{
    std::fprintf(stderr, "bench_startup: %s\n", message.c_str());
    if (std::FILE *file = log.empty() ? nullptr : std::fopen(log.c_str(), "r")) {
        std::fprintf(stderr, "its output:\n");
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file))
            std::fwrite(buffer, 1, read, stderr);
        std::fclose(file);
    }
    if (leftovers.windowManager > 0) {
        kill(leftovers.windowManager, SIGTERM);
        waitpid(leftovers.windowManager, nullptr, 0);
    }
    if (leftovers.sessionBus > 0) {
        kill(leftovers.sessionBus, SIGTERM);
        waitpid(leftovers.sessionBus, nullptr, 0);
    }
    if (leftovers.xvfb > 0) {
        kill(leftovers.xvfb, SIGTERM);
        waitpid(leftovers.xvfb, nullptr, 0);
    }
    if (!leftovers.work.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(leftovers.work, ignored);
    }
    std::exit(1);
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The pointers execve and posix_spawn take, into strings that must outlive them, ending in null.
std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (std::string &string : strings)
        result.push_back(string.data());
    result.push_back(nullptr);
    return result;
}

// Starts a server that writes one line to a pipe once it takes connections (Xvfb its display number,
// dbus-daemon its address) and returns that line. arguments(fd) gives its command line, naming the
// pipe's end; environment, when given, replaces the benchmark's own. Fails, naming the package, when
// no line comes within ten seconds.
std::string startServer(pid_t &pid, const std::function<std::vector<std::string>(const std::string &fd)> &arguments,
                        std::vector<std::string> environment, const std::string &package, const std::string &log)
{
    int ready[2];
    if (pipe(ready) != 0)
        fail("pipe failed");
    pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        close(ready[0]);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        std::vector<std::string> command = arguments(std::to_string(ready[1]));
        const std::vector<char *> argv = pointers(command);
        const std::vector<char *> envp = pointers(environment);
        execvpe(argv[0], argv.data(), environment.empty() ? environ : envp.data());
        _exit(127);
    }
    close(ready[1]);
    std::string line;
    pollfd waiting{ready[0], POLLIN, 0};
    char c = 0;
    while (poll(&waiting, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(ready[0]);
    if (line.empty())
        fail("cannot start " + package + " (is the " + package + " package installed?)", log);
    return line;
}

// Starts Xvfb on a display it picks itself (-displayfd), so no other server is ever taken.
pid_t startXvfb(std::string &display, const std::string &log)
{
    const auto arguments = [](const std::string &fd) {
        return std::vector<std::string>{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                        "-noreset"};
    };
    display = ':' + startServer(leftovers.xvfb, arguments, {}, "xvfb", log);
    return leftovers.xvfb;
}

// Starts a session bus of the benchmark's own, listening in the temporary folder, and returns its
// address once it takes connections (--print-address writes it then).
pid_t startSessionBus(std::string &address, const std::string &folder, const std::vector<std::string> &environment,
                      const std::string &log)
{
    const auto arguments = [&folder](const std::string &fd) {
        return std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                        "--address=unix:path=" + folder + "/bus", "--print-address=" + fd};
    };
    address = startServer(leftovers.sessionBus, arguments, environment, "dbus-daemon", log);
    return leftovers.sessionBus;
}

// The environment every launch gets, identical for the program and the bare window. A desktop's own
// session bus is not passed on, so that its accessibility services play no part: the benchmark's own
// bus (busAddress) takes its place, or, before that bus has started, none.
std::vector<std::string> childEnvironment(const std::string &display, const std::string &home,
                                          const std::string &busAddress = {})
{
    const char *const replaced[] = {"DISPLAY",        "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                                    "HOME",           "XDG_CONFIG_HOME", "XDG_CACHE_HOME",  "XDG_DATA_HOME",
                                    "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
    std::vector<std::string> result;
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (std::find(std::begin(replaced), std::end(replaced), name) == std::end(replaced))
            result.push_back(variable);
    }
    result.push_back("DISPLAY=" + display);
    result.push_back("QT_QPA_PLATFORM=xcb");
    if (!busAddress.empty())
        result.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress);
    result.push_back("HOME=" + home);
    const char *const folders[][2] = {{"XDG_CONFIG_HOME", "/.config"},
                                      {"XDG_CACHE_HOME", "/.cache"},
                                      {"XDG_DATA_HOME", "/.local"},
                                      {"XDG_STATE_HOME", "/.state"},
                                      {"XDG_RUNTIME_DIR", "/.runtime"}};
    for (const auto &[variable, folder] : folders) {
        const std::string path = home + folder;
        mkdir(path.c_str(), 0700);
        result.push_back(std::string(variable) + '=' + path);
    }
    return result;
}

// CPU time used so far by all the threads of the process, in milliseconds, up to the moment of asking
// (the kernel brings a running thread's count up to date for this clock).
double cpuMs(pid_t pid)
{
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// A field of /proc/<pid>/status in MiB.
double statusMiB(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            double kib = 0;
            value >> kib;
            return kib / 1024;
        }
    }
    return -1;
}

class Bench
{
public:
    Bench(const std::string &display, std::vector<std::string> environment) : environment(std::move(environment))
    {
        int screenNumber = 0;
        connection = xcb_connect(display.c_str(), &screenNumber);
        if (xcb_connection_has_error(connection))
            fail("cannot connect to the X server at " + display);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;
        // Every top-level window created or mapped on this screen is reported to us.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 11, "_NET_WM_PID"), nullptr);
        if (!atom)
            fail("cannot look up _NET_WM_PID");
        netWmPid = atom->atom;
        free(atom);

        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &damageExtension);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        damageEvent = damage->first_event;
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint32_t clientMajor, clientMinor;
        } version = {0, 0, 0, 1, 1};
        const unsigned int sequence = sendDamageRequest(kDamageQueryVersion, &version, sizeof version, true);
        free(xcb_wait_for_reply(connection, sequence, nullptr));
    }
    ~Bench() { xcb_disconnect(connection); }

    Launch launch(const std::string &path, const std::string &log)
    {
        const std::vector<char *> envp = pointers(environment);
        std::string program = path;
        char *argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

        Launch result;
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            fail("cannot start " + path + ": " + std::strerror(spawned));

        watch(pid, start, path, log, result);
        result.cpuIdleMs = settle(pid);
        result.residentMiB = statusMiB(pid, "VmRSS");
        result.anonymousMiB = statusMiB(pid, "RssAnon");
        end(pid);
        return result;
    }

private:
    // Follows the launch on the X server until the process's top-level window is mapped and then
    // drawn into for the first time, and notes the wall and CPU times of both.
    void watch(pid_t pid, Clock::time_point start, const std::string &path, const std::string &log, Launch &result)
    {
        const int fd = xcb_get_file_descriptor(connection);
        xcb_window_t window = XCB_NONE;
        std::map<xcb_window_t, xcb_window_t> frameOf; // top-level window -> the frame a window manager gave it
        std::set<xcb_window_t> mappedFrames;
        bool viewable = false, drawn = false;
        // Viewable once the window is mapped and, under a window manager, its frame too.
        const auto checkViewable = [&](double now) {
            if (viewable || window == XCB_NONE)
                return;
            const auto frame = frameOf.find(window);
            if (frame != frameOf.end() && !mappedFrames.count(frame->second))
                return;
            viewable = true;
            result.mappedMs = now;
            result.cpuMappedMs = cpuMs(pid);
        };
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const double now = msSince(start);
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    // Watched from its creation, so that no drawing into it can be missed, and on its
                    // own (a window manager takes it out from under the root into a frame).
                    const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                    if (!created->override_redirect && created->parent == root) {
                        watchDrawing(created->window);
                        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                        xcb_change_window_attributes(connection, created->window, XCB_CW_EVENT_MASK, &mask);
                        xcb_flush(connection);
                    }
                } else if (type == XCB_REPARENT_NOTIFY) {
                    const auto *moved = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
                    if (moved->parent != root)
                        frameOf[moved->window] = moved->parent;
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    if (window == XCB_NONE && isOurs(event, pid))
                        window = map->window;
                    else if (map->event == root)
                        mappedFrames.insert(map->window);
                    checkViewable(now);
                } else if (type == damageEvent && window != XCB_NONE && !drawn &&
                           reinterpret_cast<DamageNotify *>(event)->drawable == window) {
                    drawn = true;
                    result.drawnMs = now;
                    result.cpuDrawnMs = cpuMs(pid);
                }
                free(event);
                if (viewable && drawn) {
                    // Seen by the user only once both have happened.
                    if (result.drawnMs < result.mappedMs) {
                        result.drawnMs = result.mappedMs;
                        result.cpuDrawnMs = result.cpuMappedMs;
                    }
                    return;
                }
            }
            if (xcb_connection_has_error(connection))
                fail("lost the X server");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                fail(path + " ended before showing a window", log);
            if (msSince(start) > 30000) {
                end(pid);
                fail(path + (window ? " drew nothing" : " showed no window") + " within 30 s", log);
            }
            pollfd readable{fd, POLLIN, 0};
            poll(&readable, 1, 100);
        }
    }

    // Asks the X server (DAMAGE extension) to report the first drawing into the window.
    void watchDrawing(xcb_window_t window)
    {
        struct {
            uint8_t major, minor;
            uint16_t length;
            uint32_t damage, drawable;
            uint8_t level, pad[3];
        } request = {0, 0, 0, xcb_generate_id(connection), window, kReportNonEmpty, {}};
        sendDamageRequest(kDamageCreate, &request, sizeof request, false);
        xcb_flush(connection);
    }

    unsigned int sendDamageRequest(uint8_t opcode, void *request, std::size_t size, bool hasReply)
    {
        // libxcb wants two vectors of its own before the request; it fills in the opcodes and length.
        iovec parts[3] = {{}, {}, {request, size}};
        const xcb_protocol_request_t protocol = {1, &damageExtension, opcode, !hasReply};
        return xcb_send_request(connection, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &protocol);
    }

    bool isOurs(xcb_generic_event_t *event, pid_t pid)
    {
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (map->override_redirect)
            return false; // a menu or tool tip, not a window
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, map->window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        bool match = false;
        if (reply && xcb_get_property_value_length(reply) == 4)
            match = *static_cast<uint32_t *>(xcb_get_property_value(reply)) == static_cast<uint32_t>(pid);
        free(reply);
        return match;
    }

    // Waits until the process has used less than 0.2 ms of CPU in each of five 10 ms slices, at most
    // 5 s, and returns the CPU time it had used by then.
    static double settle(pid_t pid)
    {
        const Clock::time_point start = Clock::now();
        double last = cpuMs(pid);
        int quiet = 0;
        while (quiet < 5 && msSince(start) < 5000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const double now = cpuMs(pid);
            quiet = now - last < 0.2 ? quiet + 1 : 0;
            last = now;
        }
        return last;
    }

    static void end(pid_t pid)
    {
        kill(pid, SIGTERM);
        const Clock::time_point start = Clock::now();
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (msSince(start) > 2000) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t netWmPid = 0;
    uint8_t damageEvent = 0;
    std::vector<std::string> environment;
};

constexpr int kMeasures = 6;

struct Summary {
    double median, low, high;
};

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

Options parse(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--runs" && hasValue)
            options.runs = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--program" && hasValue)
            options.program = argv[++i];
        else if (argument == "--bare" && hasValue)
            options.bare = argv[++i];
        else if (argument == "--verbose")
            options.verbose = true;
        else if (argument == "--no-window-manager")
            options.windowManager = false;
        else
            fail("usage: bench_startup [--runs N] [--verbose] [--no-window-manager] [--program PATH] [--bare PATH]");
    }
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = parse(argc, argv);

    char folder[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(folder))
        fail("cannot make a temporary folder");
    const std::string work = folder;
    leftovers.work = work;
    const std::string home = work + "/home";
    mkdir(home.c_str(), 0700);

    std::string display;
    const pid_t xvfb = startXvfb(display, work + "/xvfb.log");
    std::string bus;
    const pid_t sessionBus = startSessionBus(bus, work, childEnvironment(display, home), work + "/bus.log");

    const char *const rows[kMeasures] = {"window viewable after (ms)", "first drawn after (ms)",
                                         "CPU until viewable (ms)",    "CPU until drawn (ms)",
                                         "CPU until idle (ms)",        "resident once shown (MiB)"};
    std::printf("program:     %s\nbare window: %s\n", options.program.c_str(), options.bare.c_str());
    for (const bool managed : {false, true}) {
        if (managed && !options.windowManager)
            break;
        if (managed) {
            // openbox on the same server; the launches wait until it manages the screen.
            std::vector<std::string> variables = childEnvironment(display, home, bus);
            const std::vector<char *> envp = pointers(variables);
            char name[] = "openbox";
            char *argv[] = {name, nullptr};
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            const std::string log = work + "/openbox.log";
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
            pid_t wm = 0;
            const int spawned = posix_spawnp(&wm, "openbox", &actions, nullptr, argv, envp.data());
            posix_spawn_file_actions_destroy(&actions);
            if (spawned != 0)
                fail(std::string("cannot start openbox (package openbox): ") + std::strerror(spawned));
            leftovers.windowManager = wm;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }

        struct Subject {
            const char *name;
            std::string path;
            std::vector<double> measures[kMeasures];
        } subjects[] = {{"program", options.program, {}}, {"bare window", options.bare, {}}};
        {
            Bench bench(display, childEnvironment(display, home, bus));
            for (int run = -1; run < options.runs; ++run) {
                for (Subject &subject : subjects) {
                    const Launch launch = bench.launch(subject.path, work + "/launch.log");
                    if (run < 0)
                        continue; // the warm-up launch
                    const double values[kMeasures] = {launch.mappedMs,   launch.drawnMs,   launch.cpuMappedMs,
                                                      launch.cpuDrawnMs, launch.cpuIdleMs, launch.residentMiB};
                    for (int m = 0; m < kMeasures; ++m)
                        subject.measures[m].push_back(values[m]);
                    if (options.verbose)
                        std::printf("%-11s %2d: viewable %6.1f ms, drawn %6.1f ms (CPU %5.1f, %5.1f, idle %5.1f ms), "
                                    "resident %5.1f MiB (%4.1f anonymous)\n",
                                    subject.name, run + 1, launch.mappedMs, launch.drawnMs, launch.cpuMappedMs,
                                    launch.cpuDrawnMs, launch.cpuIdleMs, launch.residentMiB, launch.anonymousMiB);
                }
            }
        }

        std::printf("\n%d launches each, alternately, on Xvfb %s %s\n", options.runs, display.c_str(),
                    managed ? "under openbox" : "with no window manager");
        std::printf("%-28s %-24s %-24s %s\n", "median (fastest - slowest)", "program", "bare window", "program / bare");
        for (int m = 0; m < kMeasures; ++m) {
            const Summary program = summarise(subjects[0].measures[m]);
            const Summary bare = summarise(subjects[1].measures[m]);
            std::printf("%-28s %6.1f (%6.1f - %6.1f)  %6.1f (%6.1f - %6.1f)  %5.2f", rows[m], program.median,
                        program.low, program.high, bare.median, bare.low, bare.high, program.median / bare.median);
            if (m == kMeasures - 1)
                std::printf(" (%+.1f MiB)", program.median - bare.median);
            std::printf("\n");
        }
    }
    if (leftovers.windowManager > 0) {
        kill(leftovers.windowManager, SIGTERM);
        waitpid(leftovers.windowManager, nullptr, 0);
    }
    kill(sessionBus, SIGTERM);
    waitpid(sessionBus, nullptr, 0);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    std::filesystem::remove_all(work);
    leftovers = {};
    return 0;
}
