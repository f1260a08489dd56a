// The safe save against the disk: its bytes are synced under the temporary
// name before the rename, the directory after it, and a sync that fails
// fails the save. fsync comes from the stand-in in fsync_shim.cpp, which this
// program links in front of the C library.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "network/atomic_file.h"
#include "network/errors.h"

namespace nexorin {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::vector<std::string> Temporaries(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
    }
    return found;
}

ino_t InodeOf(const fs::path& p) {
    struct stat status {};
    return ::stat(p.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::string MessageOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// Sets an environment variable for the stand-in for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) { ::setenv(name, value.c_str(), 1); }
    ~ScopedVariable() { ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
};

class AtomicFileSync : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path made =
            fs::temp_directory_path() / ("nexorin-sync-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(made);
        fs::create_directories(made / "saves");
        // The stand-in logs paths as the system names them.
        dir = fs::canonical(made) / "saves";
        log = dir.parent_path() / "syncs.log";
    }
    void TearDown() override { fs::remove_all(dir.parent_path()); }

    // The syncs the stand-in saw since the last call, one line each.
    std::vector<std::string> Syncs() {
        std::vector<std::string> lines;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        fs::remove(log);
        return lines;
    }

    fs::path dir;  // where the saves go
    fs::path log;  // beside it, so no save lists it
};

const std::string kNew = "*Vertices 2\r\n*Edges\r\n1 2\r\n2 1\r\n";
const std::string kOld = std::string(5000, 'o');

// A save and the file it replaces; `old` false when there is none yet.
struct SaveCase {
    const char* name;
    std::function<void(const fs::path& dir)> prepare;
    const char* saved;
    const char* replaced;
    bool old;
};

const std::vector<SaveCase>& SaveCases() {
    static const std::vector<SaveCase> cases = {
        {"a new file", [](const fs::path&) {}, "new.net", "new.net", false},
        {"an existing file", [](const fs::path& d) { Put(d / "old.net", kOld); }, "old.net", "old.net", true},
        {"a link to a file in a subdirectory",
         [](const fs::path& d) {
             fs::create_directory(d / "sub");
             Put(d / "sub" / "real.net", kOld);
             fs::create_symlink("sub/real.net", d / "link.net");
         },
         "link.net", "sub/real.net", true},
    };
    return cases;
}

// Whether a log line tells of a sync of the temporary file that stands in
// for file ("<file>.<16 hex digits>.tmp"), followed by outcome.
bool IsTemporarySync(const std::string& line, const fs::path& file, const std::string& outcome) {
    const std::string head = "file " + file.string() + ".";
    const std::string tail = ".tmp" + outcome;
    if (line.size() != head.size() + 16 + tail.size() || !line.starts_with(head) || !line.ends_with(tail)) return false;
    return line.find_first_not_of("0123456789abcdef", head.size()) == head.size() + 16;
}

void Prepare(const fs::path& dir, const SaveCase& c) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.prepare(dir);
}

// The bytes reach the disk under the temporary name, before the rename can
// make them the file; the directory that holds the file is synced after it,
// so the new name lasts too.
TEST_F(AtomicFileSync, SyncsTheBytesBeforeTheRenameAndTheDirectoryAfter) {
    for (const SaveCase& c : SaveCases()) {
        SCOPED_TRACE(c.name);
        Prepare(dir, c);
        const fs::path replaced = dir / c.replaced;
        {
            const ScopedVariable logged("NEXORIN_FSYNC_LOG", log.string());
            WriteFileAtomically((dir / c.saved).string(), kNew);
        }
        EXPECT_EQ(Slurp(replaced), kNew);
        const std::vector<std::string> syncs = Syncs();
        ASSERT_EQ(syncs.size(), 2u) << "the fsync stand-in is not in front of the C library, or a sync is missing";
        EXPECT_TRUE(IsTemporarySync(syncs[0], replaced, "")) << syncs[0];
        EXPECT_EQ(syncs[1], "directory " + replaced.parent_path().string());
    }
}

// A disk that reports the loss of written bytes only when asked to sync them
// (a full thin-provisioned disk, a network file system): the save fails with
// the system's reason and replaces nothing.
TEST_F(AtomicFileSync, ASyncThatFailsFailsTheSaveAndKeepsTheOldFile) {
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> ways = {
        {"in one block", [](const std::string& path) { WriteFileAtomically(path, kNew); }},
        {"streamed",
         [](const std::string& path) {
             AtomicFileWriter writer(path);
             for (int line = 0; line < 20'000; ++line) writer.Write("123 456\r\n");
             writer.Commit();
         }},
    };
    for (const SaveCase& c : SaveCases()) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(c.name) + ", " + way.first);
            Prepare(dir, c);
            const fs::path replaced = dir / c.replaced;
            const ino_t inode = InodeOf(replaced);
            const std::string path = (dir / c.saved).string();
            std::string message;
            {
                const ScopedVariable failing("NEXORIN_FSYNC_FAIL", "file");
                const ScopedVariable logged("NEXORIN_FSYNC_LOG", log.string());
                message = MessageOf([&] { way.second(path); });
            }
            EXPECT_EQ(message, "Cannot create file " + path + ": Input/output error");
            if (c.old) {
                EXPECT_EQ(Slurp(replaced), kOld);
                EXPECT_EQ(InodeOf(replaced), inode) << "the old file was replaced";
            } else {
                EXPECT_FALSE(fs::exists(fs::symlink_status(replaced)));
            }
            if (std::string(c.saved) != c.replaced) {
                EXPECT_TRUE(fs::is_symlink(dir / c.saved));
            }
            EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
            const std::vector<std::string> syncs = Syncs();
            ASSERT_EQ(syncs.size(), 1u);
            EXPECT_TRUE(IsTemporarySync(syncs[0], replaced, " failed")) << syncs[0];
        }
    }
}

// By the time the directory is synced the file has its new name and bytes;
// a directory that cannot be synced leaves the save complete, the new file
// in place and nothing else behind.
TEST_F(AtomicFileSync, ADirectoryThatCannotBeSyncedLeavesTheNewFile) {
    for (const SaveCase& c : SaveCases()) {
        SCOPED_TRACE(c.name);
        Prepare(dir, c);
        const std::string path = (dir / c.saved).string();
        std::string message;
        {
            const ScopedVariable failing("NEXORIN_FSYNC_FAIL", "directory");
            const ScopedVariable logged("NEXORIN_FSYNC_LOG", log.string());
            message = MessageOf([&] { WriteFileAtomically(path, kNew); });
        }
        EXPECT_EQ(message, "");
        EXPECT_EQ(Slurp(dir / c.replaced), kNew);
        EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
        const std::vector<std::string> syncs = Syncs();
        ASSERT_EQ(syncs.size(), 2u);
        EXPECT_EQ(syncs[1], "directory " + (dir / c.replaced).parent_path().string() + " failed");
    }
}

}  // namespace
}  // namespace nexorin
