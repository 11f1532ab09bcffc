/*
 * Lets several threads write to the console at once and checks that lines stay whole, stay in
 * order within a thread and reach the output without a later flush. Standard output is led to a
 * file meanwhile, and that file is read back while the redirection still stands.
 */
#include "Host/Device/Console.h"

#include "Base/Files.h"
#include "Base/Strings.h"
#include "Support/Paths.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace Host {
namespace {

/// Sends standard output to `file` for the object's life, fully buffered as it is whenever no terminal reads it.
class OutputToFile {
public:
    explicit OutputToFile(const std::filesystem::path& file) : saved_(::dup(STDOUT_FILENO)) {
        // Text buffered so far belongs to the old output and must leave before the descriptor
        // changes.
        std::fflush(stdout);
        const Base::FileDescriptor output(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        ::dup2(output.Number(), STDOUT_FILENO);
        // With full buffering, a line that Console::Write did not flush would be missing from the
        // file.
        std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    }
    // Flushing comes first, or text still in the buffer would go to the restored output.
    ~OutputToFile() {
        std::fflush(stdout);
        ::dup2(saved_.Number(), STDOUT_FILENO);
    }

private:
    Base::FileDescriptor saved_;
};

TEST(Console, WritesWholeLinesFromEveryThreadAndEachIsOutAtOnce) {
    constexpr int threadCount = 4;
    constexpr int lineCount = 300;
    const auto file = Support::NewTempDir() / "out";
    std::string written;
    {
        const OutputToFile redirected(file);
        std::vector<std::jthread> writers;
        for (int thread = 0; thread < threadCount; ++thread) {
            writers.emplace_back([thread] {
                for (int line = 0; line < lineCount; ++line) {
                    const auto severity = static_cast<Severity>(line % 3);
                    Console::Write(severity, Base::Format("{0} {1} {2}", thread, line, std::string(200, 'x')));
                }
            });
        }
        // Destroying a jthread joins it, so all 4 * 300 = 1200 writes have returned here.
        writers.clear();
        // Read before the stream is flushed again.
        written = Base::ReadAllText(file);
    }

    ASSERT_TRUE(written.ends_with('\n'));
    written.pop_back();
    const std::vector<std::string> lines = Base::Split(written, '\n');
    ASSERT_EQ(lines.size(), std::size_t{threadCount * lineCount});
    std::vector<int> nextLine(threadCount, 0);
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Base::Split(line, ' ');
        ASSERT_EQ(fields.size(), 3U) << line;
        const int thread = std::stoi(fields[0]);
        // Threads may interleave, but the numbers of one thread must run 0, 1, 2 and so on without
        // a gap.
        ASSERT_EQ(std::stoi(fields[1]), nextLine.at(thread)++) << line;
        ASSERT_EQ(fields[2], std::string(200, 'x'));
    }
}

} // namespace
} // namespace Host
