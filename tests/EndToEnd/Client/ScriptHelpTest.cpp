#include "Support/Paths.h"
#include "Support/Programs.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using Support::ChildProcess;
using testing::ElementsAre;
using testing::StartsWith;

std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Support::SourceDir() / "scripts")) {
        names.push_back(entry.path().filename());
    }
    // A directory is listed in no particular order, so sorting keeps the order of the tests the
    // same from run to run.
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
        EXPECT_THAT(left, ElementsAre("scripts", "tests")) << "Nothing is built";
    }

    const fs::path Root = Support::NewTempDir() / "checkout";
    const fs::path Programs = Support::NewTempDir();
    // Kept out of `Root`, so that a note does not also show up as something left in the checkout.
    const fs::path Ran = Support::NewTempDir() / "ran";

private:
    void putNoting(const fs::path& file) const {
        Support::PutFile(file, "#!/bin/sh\necho \"$0\" >>'" + Ran.native() + "'\n");
        fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
    }

    std::string script_;
};

class ScriptHelp : public Script, public testing::WithParamInterface<std::string> {
protected:
    ScriptHelp() { Install(GetParam()); }
};

TEST_P(ScriptHelp, PrintsTheUsageAndBuildsInstallsAndRunsNothing) {
    for (const char* option : {"--help", "-h"}) {
        ChildProcess script = Run({option});
        EXPECT_EQ(script.Wait(), 0) << option;
        EXPECT_THAT(script.Lines(), testing::Contains(StartsWith("Usage: scripts/" + GetParam()))) << option;
    }
    ExpectNothingDone();
}

// The names come from the folder itself, so a new script is covered without a change here. Each
// becomes the name of its test and must therefore be one that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(, ScriptHelp, testing::ValuesIn(scripts()), [](const auto& info) { return info.param; });

TEST_F(Script, FuzzRefusesATargetThatItDoesNotKnowBeforeItBuilds) {
    Install("fuzz");
    // The first element spells out its type because the type of the list is deduced from it; the
    // second is then converted to the same. In both, the last argument is the one that the message
    // has to name.
    for (const std::vector<std::string>& options : {std::vector<std::string>{"--hlep"}, {"Csv", "--seconds"}}) {
        ChildProcess script = Run(options);
        EXPECT_EQ(script.Wait(), 2) << options.back();
        EXPECT_THAT(script.Lines(options.back()), testing::Not(testing::IsEmpty()));
    }
    ExpectNothingDone();
}

} // namespace
