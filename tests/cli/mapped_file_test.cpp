// The command line's mapped input: what it maps, and a file shortened by
// another program while mapped, which must end with the read error's message
// rather than a bus error.
#include "cli/mapped_file.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace nexorin::cli {
namespace {

namespace fs = std::filesystem;

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("nexorin-mapped-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Put(const std::string& name, const std::string& bytes) const {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path dir;
};

TEST_F(MappedFileTest, MapsOnlyNonEmptyRegularFiles) {
    const std::string text = "*Vertices 2\r\n*Edges\r\n1 2\r\n";
    MappedFile file(Put("net.net", text));
    ASSERT_TRUE(file.Mapped());
    EXPECT_EQ(file.Bytes(), text);
    file.Release();
    EXPECT_FALSE(file.Mapped());
    EXPECT_TRUE(file.Bytes().empty());

    for (const std::string& path : {Put("empty.net", ""), dir.string(), (dir / "missing.net").string()}) {
        const MappedFile other(path);
        EXPECT_FALSE(other.Mapped()) << path;
        EXPECT_TRUE(other.Bytes().empty()) << path;
    }
}

TEST_F(MappedFileTest, AFileShortenedWhileMappedEndsWithTheReadError) {
    const std::string path = Put("net.net", std::string(1 << 20, '7'));
    const std::string errors = (dir / "stderr").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        const MappedFile file(path);
        if (!file.Mapped()) ::_exit(3);
        ::truncate(path.c_str(), 0);
        volatile char last = file.Bytes().back();
        (void)last;
        ::_exit(0);  // the lost page was read without a fault
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors, std::ios::binary);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(said, "Cannot open file " + path + "\n");
}

}  // namespace
}  // namespace nexorin::cli
