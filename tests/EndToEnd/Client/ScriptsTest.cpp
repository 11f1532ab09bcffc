#include "Support/Paths.h"
#include "Support/Programs.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using Support::ChildProcess;
using testing::ElementsAre;
using testing::StartsWith;

// Read anew at each call, both to name the parameterized tests and to fill a checkout, so the two
// follow the folder's contents.
std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Support::SourceDir() / "scripts")) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

/// One script in a checkout of its own, where every other script, and every program that builds, tests or installs,
/// only notes that it ran.
class Script : public testing::Test {
protected:
    void Install(const std::string& script) {
        script_ = script;
        fs::create_directories(Root / "scripts");
        for (const std::string& name : scripts()) {
            if (name == script) {
                fs::copy_file(Support::SourceDir() / "scripts" / name, Root / "scripts" / name);
            } else {
                // A script that calls its neighbour, such as one that builds first, leaves a note
                // instead of doing the work.
                putNoting(Root / "scripts" / name);
            }
        }
        // Where scripts/fuzz finds the names of its targets.
        fs::create_directory_symlink(Support::SourceDir() / "tests", Root / "tests");
        for (const char* program : {"cmake", "ctest", "ninja", "clang-tidy-19", "clang-format-19", "apt-get", "sudo",
                                    "dpkg-query", "column"}) {
            putNoting(Programs / program);
        }
    }

    ChildProcess Run(const std::vector<std::string>& options) const {
        std::vector<std::string> command{"/usr/bin/env", "PATH=" + Programs.native() + ":/usr/bin:/bin",
                                         Root / "scripts" / script_};
        command.insert(command.end(), options.begin(), options.end());
        return ChildProcess(std::move(command));
    }

    /// Whether the checkout holds only what `Install` put there, and nothing that it stands for ran.
    void ExpectNothingDone() const {
        EXPECT_FALSE(fs::exists(Ran)) << Base::ReadAllText(Ran);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(Root)) {
            left.push_back(entry.path().filename());
        }
        std::ranges::sort(left);
        // Only the top level is compared, and in order, hence the sort. A build folder made by the
        // script would appear as a third name.
        EXPECT_THAT(left, ElementsAre("scripts", "tests")) << "Nothing is built";
    }

    // The checkout, the programs and the notes come from separate temporary folders, so neither
    // programs nor notes count as something left in the checkout.
    const fs::path Root = Support::NewTempDir() / "checkout";
    const fs::path Programs = Support::NewTempDir();
    const fs::path Ran = Support::NewTempDir() / "ran";

    /// Puts a program of its own in the place of one that `Install` stood in for.
    void PutProgram(const std::string& name, const std::string& body) const { putExecutable(Programs / name, body); }

private:
    void putNoting(const fs::path& file) const { putExecutable(file, "echo \"$0\" >>'" + Ran.native() + "'\n"); }

    static void putExecutable(const fs::path& file, const std::string& body) {
        Support::PutFile(file, "#!/bin/sh\n" + body);
        fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
    }

    std::string script_;
};

class ScriptHelp : public Script, public testing::WithParamInterface<std::string> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can be read here
    // already.
    ScriptHelp() { Install(GetParam()); }
};

TEST_P(ScriptHelp, PrintsTheUsageAndBuildsInstallsAndRunsNothing) {
    for (const char* option : {"--help", "-h"}) {
        ChildProcess script = Run({option});
        EXPECT_EQ(script.Wait(), 0) << option;
        EXPECT_THAT(script.Lines(), testing::Contains(StartsWith("Usage: scripts/" + GetParam()))) << option;
    }
    // Asked once after both spellings have run in the same checkout, so it covers the two of them.
    ExpectNothingDone();
}

INSTANTIATE_TEST_SUITE_P(, ScriptHelp, testing::ValuesIn(scripts()), [](const auto& info) { return info.param; });

TEST_F(Script, FuzzRefusesATargetThatItDoesNotKnowBeforeItBuilds) {
    Install("fuzz");
    for (const std::vector<std::string>& options : {std::vector<std::string>{"--hlep"}, {"Csv", "--seconds"}}) {
        ChildProcess script = Run(options);
        // The arguments of the second case begin with a target and go wrong only at the end, so
        // they must be checked to the last before anything is built.
        EXPECT_EQ(script.Wait(), 2) << options.back();
        EXPECT_THAT(script.Lines(options.back()), testing::Not(testing::IsEmpty()));
    }
    ExpectNothingDone();
}

/// scripts/lint over sources of which those named "bad*" each have a finding of three lines, from a clang-tidy that
/// tells its progress as the real one does.
class LintScript : public Script {
protected:
    LintScript() {
        Install("lint");
        // Arguments that are not files, such as options, are skipped. Findings go to standard
        // output and progress to standard error, and a single "bad" file is enough for exit status
        // 1.
        PutProgram("clang-tidy-19", R"(status=0
count=0
for file; do
    [ -f "$file" ] || continue
    count=$((count + 1))
    echo "[$count/4] Processing file $PWD/$file." >&2
    case $file in
        *bad*)
            printf '%s:1:1: error: a finding [a-check]\n    1 | int a = 0;\n      | ^\n' "$file"
            status=1
            ;;
    esac
    echo "$count warnings generated." >&2
done
exit $status
)");
    }

    ChildProcess RunOver(const std::vector<std::string>& sources) const {
        // These folders stay empty, and the sources under test go to src/Base alone, so the number
        // of findings depends only on the names passed in.
        for (const char* folder :
             {"src/VelkLite", "src/Host", "src/HostJni", "src/VelkEngine", "src/Plugins", "tools", "sample"}) {
            fs::create_directories(Root / folder);
        }
        for (const std::string& source : sources) {
            Support::PutFile(Root / "src/Base" / source, "#include \"Base/Other.h\"\nint a = 0;\n");
        }
        return Run({});
    }
};

TEST_F(LintScript, PrintsEachFindingWholeAndNoProgress) {
    std::vector<std::string> sources;
    for (int i = 0; i < 12; ++i) {
        // Of the numbers 0 to 11, the multiples of 5 are 0, 5 and 10, which makes the three
        // findings expected below.
        sources.push_back((i % 5 == 0 ? "bad" : "good") + std::to_string(i) + ".cpp");
    }
    ChildProcess lint = RunOver(sources);
    EXPECT_EQ(lint.Wait(), 1);

    const std::vector<std::string> lines = lint.Lines();
    EXPECT_THAT(lint.Lines("Processing file"), testing::IsEmpty());
    EXPECT_THAT(lint.Lines("warnings generated"), testing::IsEmpty());
    EXPECT_THAT(lint.Lines("error: a finding"), testing::SizeIs(3));
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->find("error: a finding") != std::string::npos) {
            // The two lines after the heading are read through the iterator, so they must exist: a
            // heading as the last line but one leaves a distance of 2 and stops the test here.
            ASSERT_GE(lines.end() - line, 3) << *line;
            // Output of another file between the heading and its source line would fail here, even
            // if each line were printed somewhere.
            EXPECT_THAT(line[1], testing::EndsWith("| int a = 0;")) << *line;
            EXPECT_THAT(line[2], testing::EndsWith("| ^")) << *line;
        }
    }
    EXPECT_THAT(lines.back(), testing::HasSubstr("clang-tidy finds fault"));
}

TEST_F(LintScript, EndsOnOneLineThatSaysItPassed) {
    ChildProcess lint = RunOver({"good1.cpp", "good2.cpp", "good3.cpp", "good4.cpp", "good5.cpp"});
    EXPECT_EQ(lint.Wait(), 0);
    // Matches the output as a whole, so any second line, even a harmless one, fails the test.
    EXPECT_THAT(lint.Lines(), ElementsAre(StartsWith("scripts/lint passed")));
}

} // namespace
