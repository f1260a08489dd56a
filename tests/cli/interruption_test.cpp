// Ctrl-C while nexorin-cli saves: the program dies of the signal and takes
// its temporary file with it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace nexorin::test {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> Temporaries(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename().string());
    }
    return found;
}

// Starts nexorin-cli in dir with its output streams in files there.
pid_t StartCli(const std::vector<std::string>& args, const std::string& dir) {
    std::string program = NEXORIN_CLI_PATH;
    std::vector<std::string> copy = args;
    std::vector<char*> argv = {program.data()};
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        const int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// Waits (up to 20 seconds) until a file whose name ends in ".tmp" is created
// in the watched directory; returns its name, or "" when none came.
std::string AwaitTemporaryFile(int watch) {
    alignas(inotify_event) char buffer[4096];
    pollfd ready{watch, POLLIN, 0};
    while (::poll(&ready, 1, 20'000) > 0) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; got > 0 && at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const std::string name = event->len > 0 ? event->name : "";
            if (EndsWith(name, ".tmp")) return name;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return "";
}

// The program is stopped the moment its temporary file appears and, if it
// is still there, interrupted; a save that finished first is tried again.
TEST(CliInterrupted, ASaveInterruptedByCtrlCLeavesNoTemporaryFile) {
    const std::string dir = MakeTempDir("cli-interrupt");
    bool interruptedMidSave = false;
    for (int attempt = 0; attempt < 10 && !interruptedMidSave; ++attempt) {
        SCOPED_TRACE(attempt);
        fs::remove(dir + "/out.net");
        const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, dir.c_str(), IN_CREATE), 0);
        const pid_t pid =
            StartCli({"generate", "random", "--vertices", "3000", "--avg-edges", "100", "-o", "out.net"}, dir);
        const std::string temporary = AwaitTemporaryFile(watch);
        ::close(watch);
        ::kill(pid, SIGSTOP);
        interruptedMidSave = !temporary.empty() && fs::exists(dir + "/" + temporary);
        ::kill(pid, SIGINT);
        ::kill(pid, SIGCONT);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
        if (!interruptedMidSave) continue;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
        EXPECT_FALSE(fs::exists(dir + "/out.net"));
    }
    EXPECT_TRUE(interruptedMidSave) << "never caught a save under way";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nexorin::test
