/*
 * Runs the fuzz targets as ordinary tests, one for each registered name: the engine starts, the
 * target takes an empty input and then each file of its corpus folder, and the player quits.
 */
#include "Base/Files.h"
#include "Fuzz/Targets/Target.h"
#include "Host/Player.h"
#include "Support/Paths.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, target] : Fuzz::Targets()) {
        names.push_back(name);
    }
    return names;
}

using Corpus = testing::TestWithParam<std::string>;

TEST_P(Corpus, BreaksNoRequirementOfItsTarget) {
    const Fuzz::Target target = Fuzz::Targets().at(GetParam());
    Fuzz::StartEngine();
    target({});
    // The iterator throws when the folder does not exist, so a new target needs one under its
    // exact name.
    for (const auto& file :
         std::filesystem::directory_iterator(Support::SourceDir() / "tests/Fuzz/Corpus" / GetParam())) {
        // A failure ends the process, so the last line names its input.
        std::cout << file.path().filename() << std::endl;
        target(Base::ReadAllBytes(file));
    }
    Host::Player::Quit();
}

INSTANTIATE_TEST_SUITE_P(, Corpus, testing::ValuesIn(targetNames()), [](const auto& info) { return info.param; });

} // namespace
