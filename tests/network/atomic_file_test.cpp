// Saves through AtomicFileWriter: what is replaced, what survives a failure,
// and what is left behind (never a temporary file).
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "network/atomic_file.h"
#include "network/errors.h"
#include "network/live_temporary_files.h"

namespace nexorin {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Every "*.tmp" under dir.
std::vector<std::string> Temporaries(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
    }
    return found;
}

unsigned ModeOf(const fs::path& p) {
    struct stat status {};
    EXPECT_EQ(::stat(p.c_str(), &status), 0) << p;
    return status.st_mode & 07777;
}

// The message of the Error that body throws, or "" when it throws none.
std::string MessageOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// Runs body in a forked child (as user nobody when asked and we are root)
// and returns what it wrote to its pipe, and how the child ended.
struct ChildResult {
    std::string said;
    int status = 0;
};

ChildResult InChild(const std::function<std::string()>& body, bool asNobody = false) {
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (asNobody && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        }
        const std::string said = body();
        if (::write(pipeFds[1], said.data(), said.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    ChildResult result;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) result.said.append(buffer, got);
    ::close(pipeFds[0]);
    ::waitpid(pid, &result.status, 0);
    return result;
}

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("nexorin-atomic-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms(0755));  // others may enter (the tests run as nobody)
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir / "locked", fs::perms(0755), ec);
        fs::remove_all(dir);
    }
    fs::path dir;
};

const std::string kNew = "*Vertices 0\r\n*Edges\r\n";
const std::string kOld = std::string(5000, 'o');

// The file a save to `saved` must replace, and the links it must leave as
// links. The fixture builds the links relative, absolute and chained.
struct TargetCase {
    const char* name;
    std::function<void(const fs::path& dir)> prepare;
    const char* saved;
    const char* replaced;
    std::vector<const char*> links;
};

TEST_F(AtomicFile, ReplacesTheFileAtTheEndOfItsLinks) {
    const std::vector<TargetCase> cases = {
        {"new file", [](const fs::path&) {}, "new.net", "new.net", {}},
        {"existing file", [](const fs::path& d) { Put(d / "old.net", kOld); }, "old.net", "old.net", {}},
        {"relative link",
         [](const fs::path& d) {
             Put(d / "real.net", kOld);
             fs::create_symlink("real.net", d / "link.net");
         },
         "link.net",
         "real.net",
         {"link.net"}},
        {"absolute link",
         [](const fs::path& d) {
             Put(d / "real.net", kOld);
             fs::create_symlink(d / "real.net", d / "link.net");
         },
         "link.net",
         "real.net",
         {"link.net"}},
        {"chain through a subdirectory",
         [](const fs::path& d) {
             fs::create_directory(d / "sub");
             Put(d / "real.net", kOld);
             fs::create_symlink("sub/b", d / "a");
             fs::create_symlink("../real.net", d / "sub" / "b");
         },
         "a",
         "real.net",
         {"a", "sub/b"}},
        {"dangling link",
         [](const fs::path& d) { fs::create_symlink("created.net", d / "link.net"); },
         "link.net",
         "created.net",
         {"link.net"}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.prepare(dir);
        WriteFileAtomically((dir / c.saved).string(), kNew);
        EXPECT_EQ(Slurp(dir / c.replaced), kNew);
        for (const char* link : c.links) EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / c.replaced)));
        EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
    }
}

struct ModeCase {
    const char* name;
    int existingMode;  // -1: no file yet
    mode_t umask;
    unsigned expected;
};

TEST_F(AtomicFile, KeepsTheReplacedModeAndGivesANewFileTheUsualOne) {
    const std::vector<ModeCase> cases = {
        {"new, umask 022", -1, 022, 0644},    {"new, umask 077", -1, 077, 0600},
        {"private file", 0600, 022, 0600},    {"group-readable file", 0640, 077, 0640},
        {"executable file", 0755, 077, 0755}, {"read-only file", 0444, 022, 0444},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = dir / "saved.net";
        fs::remove(target);
        if (c.existingMode >= 0) {
            Put(target, kOld);
            ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(c.existingMode)), 0);
        }
        const mode_t previous = ::umask(c.umask);
        WriteFileAtomically(target.string(), kNew);
        ::umask(previous);
        EXPECT_EQ(Slurp(target), kNew);
        EXPECT_EQ(ModeOf(target), c.expected);
    }
}

TEST_F(AtomicFile, KeepsTheOwnerAndGroupWhereItMay) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const fs::path target = dir / "theirs.net";
    Put(target, kOld);
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    WriteFileAtomically(target.string(), kNew);
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Slurp(target), kNew);
}

// A FIFO cannot be replaced: its reader gets the bytes, and it stays a FIFO.
TEST_F(AtomicFile, WritesAFifoInPlace) {
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("fifo", dir / "link");
    const std::string bytes(300'000, 'f');  // more than the pipe holds
    // Open before the save, so the save's open finds a reader; read until
    // the writer closes, or give up when nothing comes (a replaced FIFO).
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    std::string received;
    std::thread reader([&] {
        char buffer[4096];
        pollfd ready{readEnd, POLLIN, 0};
        while (::poll(&ready, 1, 10'000) > 0) {
            const ssize_t got = ::read(readEnd, buffer, sizeof buffer);
            if (got == 0) break;
            if (got > 0) received.append(buffer, static_cast<std::size_t>(got));
        }
    });
    WriteFileAtomically((dir / "link").string(), bytes);
    reader.join();
    ::close(readEnd);
    EXPECT_EQ(received, bytes);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

// /dev/stdout and its kind are /proc links whose text names no file: the
// pipe they stand for takes the bytes.
TEST_F(AtomicFile, WritesAnOpenPipeThroughItsProcLink) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string link = "/proc/self/fd/" + std::to_string(ends[1]);
    if (!fs::exists(link)) GTEST_SKIP() << "no /proc here";
    const std::string message = MessageOf([&] { WriteFileAtomically(link, kNew); });
    ::close(ends[1]);
    std::string received;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0) received.append(buffer, got);
    ::close(ends[0]);
    EXPECT_EQ(message, "");
    EXPECT_EQ(received, kNew);
}

// A device node of our own in the test's directory: the null device takes
// the bytes, the full device refuses them with its reason; both stay devices.
TEST_F(AtomicFile, WritesADeviceInPlace) {
    const fs::path null = dir / "null", full = dir / "full";
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "cannot make device nodes here";
    }
    const int probe = ::open(null.c_str(), O_WRONLY);
    if (probe < 0) GTEST_SKIP() << "device nodes cannot be opened here";
    ::close(probe);
    WriteFileAtomically(null.string(), kNew);
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(full.string(), kNew); }),
              "Cannot create file " + full.string() + ": No space left on device");
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(null)));
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(full)));
    EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

struct FailureCase {
    const char* name;
    std::function<std::string(const fs::path& dir)> prepare;  // returns the path to save to
    const char* reason;
};

TEST_F(AtomicFile, SaysWhyAFileCannotBeCreated) {
    const std::vector<FailureCase> cases = {
        {"a directory",
         [](const fs::path& d) {
             fs::create_directory(d / "sub");
             return (d / "sub").string();
         },
         "Is a directory"},
        {"a link to a directory",
         [](const fs::path& d) {
             fs::create_directory(d / "sub");
             fs::create_symlink("sub", d / "link");
             return (d / "link").string();
         },
         "Is a directory"},
        {"a missing directory", [](const fs::path& d) { return (d / "none" / "x.net").string(); },
         "No such file or directory"},
        {"a file taken for a directory",
         [](const fs::path& d) {
             Put(d / "file", kOld);
             return (d / "file" / "x.net").string();
         },
         "Not a directory"},
        {"a loop of links",
         [](const fs::path& d) {
             fs::create_symlink("b", d / "a");
             fs::create_symlink("a", d / "b");
             return (d / "a").string();
         },
         "Too many levels of symbolic links"},
        {"an empty name", [](const fs::path&) { return std::string(); }, "No such file or directory"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string path = c.prepare(dir);
        EXPECT_EQ(MessageOf([&] { WriteFileAtomically(path, kNew); }), "Cannot create file " + path + ": " + c.reason);
        EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
        EXPECT_FALSE(fs::is_regular_file(dir / "sub")) << "a directory was replaced";
    }
}

// Root ignores permissions, so the save runs as nobody in a child process.
TEST_F(AtomicFile, SaysPermissionDeniedAndKeepsTheOldFile) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    Put(locked / "x.net", kOld);
    ASSERT_EQ(::chmod((locked / "x.net").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    const std::string path = (locked / "x.net").string();
    const ChildResult child = InChild([&] { return MessageOf([&] { WriteFileAtomically(path, kNew); }); },
                                      /*asNobody=*/true);
    ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << child.status;
    EXPECT_EQ(child.said, "Cannot create file " + path + ": Permission denied");
    EXPECT_EQ(Slurp(locked / "x.net"), kOld);
    EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

// The write itself fails once the temporary file exists: the file size
// limit is reached (SIGXFSZ ignored, so write() reports EFBIG).
TEST_F(AtomicFile, AWriteThatFailsLeavesNoTemporaryFile) {
    const std::string path = (dir / "big.net").string();
    const std::string big(1 << 20, 'b');
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"one block", [&] { WriteFileAtomically(path, big); }},
        {"streamed line by line",
         [&] {
             AtomicFileWriter writer(path);
             for (int line = 0; line < 100'000; ++line) writer.Write("123 456\r\n");
             writer.Commit();
         }},
        {"small enough for the buffer, failing in Commit",
         [&] {
             AtomicFileWriter writer(path);
             writer.Write(std::string(20'000, 'c'));
             writer.Commit();
         }},
    };
    Put(path, kOld);
    for (const auto& [name, save] : ways) {
        SCOPED_TRACE(name);
        const ChildResult child = InChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16'384;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return MessageOf(save);
        });
        ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << child.status;
        EXPECT_EQ(child.said, "Cannot create file " + path + ": File too large");
        EXPECT_EQ(Slurp(path), kOld);
        EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
    }
}

// The interrupt handler (installed by both programs) removes the temporary
// files of the saves under way, and only those, then dies of the signal.
TEST_F(AtomicFile, AnInterruptedSaveLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        fs::remove(dir / "done.net");
        Put(dir / "first.net", kOld);
        const ChildResult child = InChild([&]() -> std::string {
            InstallInterruptCleanup();
            WriteFileAtomically((dir / "done.net").string(), kNew);  // finished: stays
            AtomicFileWriter first((dir / "first.net").string());
            first.Write(std::string(200'000, '1'));
            AtomicFileWriter second((dir / "second.net").string());
            second.Write("2");
            if (Temporaries(dir).size() != 2) return "the saves have no temporary files";
            ::raise(signal);
            return "survived the signal";
        });
        EXPECT_EQ(child.said, "");
        EXPECT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == signal) << child.status;
        EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
        EXPECT_EQ(Slurp(dir / "first.net"), kOld);
        EXPECT_FALSE(fs::exists(dir / "second.net"));
        EXPECT_EQ(Slurp(dir / "done.net"), kNew);
    }
}

// Started under nohup: the hang-up stays ignored, and the save goes on.
TEST_F(AtomicFile, AnIgnoredSignalStaysIgnored) {
    const ChildResult child = InChild([&]() -> std::string {
        ::signal(SIGHUP, SIG_IGN);
        InstallInterruptCleanup();
        AtomicFileWriter save((dir / "network.net").string());
        save.Write("*Vertices 1\r\n");
        ::raise(SIGHUP);
        if (Temporaries(dir).size() != 1) return "the temporary file is gone";
        save.Commit();
        return "";
    });
    ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << child.status;
    EXPECT_EQ(child.said, "");
    EXPECT_EQ(Slurp(dir / "network.net"), "*Vertices 1\r\n");
    EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

}  // namespace
}  // namespace nexorin
