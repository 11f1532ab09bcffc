#include "Host/Modules/ScriptLoader.h"

#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Members.h"
#include "Support/Paths.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Host {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

Base::Bytes built(const std::string& file) {
    return Base::ReadAllBytes(Support::BuildDir() / "tests/Host/Modules" / file);
}

const Base::Module& load(const std::string& name) {
    return ScriptLoader::Load(name, built(name + ".so"), built(name + ".so.debug"));
}

TEST(ScriptLoader, AModuleUsesAnEarlierOneAndCallStacksNameItsFunctions) {
    // Symbols that were read before the modules came must not hide them.
    EXPECT_FALSE(Base::CallStack::Capture().ToString().empty());

    EXPECT_THAT([] { load("Upper"); }, ThrowsMessage<Base::FormatError>(HasSubstr("libLower.so")));
    EXPECT_EQ(load("Lower").Name(), "Lower");
    const auto types = Base::Type::DescribedIn(load("Upper"));
    ASSERT_THAT(types, testing::ElementsAre(Base::Type::Find("Upper.Entry")));

    const auto error = Base::Try([&] { types[0]->FindMethod("Enter")->Invoke({}); });
    ASSERT_TRUE(error);
    EXPECT_THAT(error->Stack().ToString(), testing::ContainsRegex("Lower\\.stumble\\(\\) in [^\n]*Lower.cpp:8"));
}

TEST(ScriptLoader, AModuleThatCannotLinkIsNamedWithTheFunctionItLacks) {
    // Thin takes Lower's place, without the function that Upper calls.
    load("Thin");
    EXPECT_THAT([] { load("Upper"); },
                ThrowsMessage<Base::FormatError>(AllOf(HasSubstr("Bad script module Upper: undefined symbol"),
                                                       HasSubstr("Lower::Walk()"), Not(HasSubstr("/proc/")))));
}

TEST(ScriptLoader, ADamagedModuleIsRefusedAndADamagedDebugFileIsNot) {
    const Base::Bytes whole = built("Lower.so");
    for (const std::size_t size : {std::size_t{0}, std::size_t{40}, std::size_t{100}, whole.size() / 3}) {
        EXPECT_THROW(ScriptLoader::Load("Lower", std::span(whole).first(size), {}), Base::FormatError) << size;
    }
    EXPECT_THROW(ScriptLoader::Load("Lower", Base::Bytes(4096, 'x'), {}), Base::FormatError);
    EXPECT_EQ(ScriptLoader::Load("Lower", whole, Base::AsBytes("junk")).Name(), "Lower");
}

TEST(ScriptLoader, AModuleOfALongNameLoadsAndItsFailureShowsTheWholeName) {
    const std::string name = "Lower" + std::string(300, 'x') + "\u00e9";
    EXPECT_EQ(ScriptLoader::Load(name, built("Lower.so"), built("Lower.so.debug")).Name(), "Lower");

    // With no file allowed to grow, the module cannot be held in memory at all.
    const Base::Bytes image = built("Lower.so");
    rlimit limits{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limits), 0);
    rlimit none = limits;
    none.rlim_cur = 0;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    const auto error = Base::Try([&] { ScriptLoader::Load(name, image, {}); });
    ::setrlimit(RLIMIT_FSIZE, &limits);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->Message(), HasSubstr("Cannot hold script module " + name + " in memory"));
}

TEST(ScriptLoader, MetadataMustBeWellFormedAndNameALoadedModule) {
    const std::pair<std::string_view, MetadataResult> cases[] = {
        {"velk-metadata 1 Base\n", MetadataResult::OK},
        {"velk-metadata 1 Nowhere\n", MetadataResult::UnknownModule},
        {"velk-metadata 2 Base\n", MetadataResult::BadImage},
        {"", MetadataResult::BadImage},
    };
    for (const auto& [image, result] : cases) {
        EXPECT_EQ(ScriptLoader::LoadMetadata(Base::AsBytes(image), MetadataMode::SuperSet), result) << image;
    }
}

} // namespace
} // namespace Host
