#include "Zemlox/Sys/SysConst.h"

#include "Support/EngineTest.h"
#include "Zemlox/Sys/OrvanLogTagsGetter.h"

#include <gmock/gmock.h>

namespace Velk::Zemlox::Sys {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Constants = Support::EngineTest;

TEST_F(Constants, LanguagesWithoutTextsFallBackToEnglish) {
    using enum Host::Language;
    for (const auto& [language, code] : {std::pair{Japanese, "jp"},
                                         {Korean, "kr"},
                                         {ChineseTraditional, "fcn"},
                                         {ChineseSimplified, "en"},
                                         {Chinese, "en"},
                                         {Unknown, "en"}}) {
        Host::Device::Configure({.Language = language});
        EXPECT_EQ(SysConst::Lang(), code);
    }
}

TEST_F(Constants, SwitchIsOnUntilSetButOffIfItsValueIsJunk) {
    EXPECT_TRUE(SysConst::IsSound());
    SysConst::SoundPlayer = Base::New<AudioManager>(Host::Scenode::New("Player"));
    SysConst::SetIsSound(false);
    EXPECT_EQ(SysConst::Props()->GetString("sound"), "False");
    EXPECT_TRUE(SysConst::SoundPlayer->Mute());

    SysConst::Props()->SetString("vibrate", "junk");
    EXPECT_FALSE(SysConst::IsVibrate());
    EXPECT_THROW(SysConst::FirebaseTaichiTotalRevenue(), Base::StateError);
}

TEST(VersionRecord, ScriptListKeepsEmptyNames) {
    const Data::VerInfo three{.Script = "A,,C"};
    EXPECT_THAT(three.GetScripts(), ElementsAre("A", "", "C"));
    EXPECT_EQ(three.GetFinalScript(), "C");
    EXPECT_EQ(Data::VerInfo{.Script = "A"}.GetFinalScript(), "A");
    EXPECT_THAT(Data::VerInfo().GetScripts(), IsEmpty());
}

TEST(LogTags, FollowTheProjectOfTheSourceFile) {
    OrvanLogTagsGetter getter;
    EXPECT_THAT(getter.GetTags("", __FILE__, 1), ElementsAre("Zemlox"));
    EXPECT_THAT(getter.GetTags("", R"(C:\ZemloxRes\Assets\a.cpp)", 1), ElementsAre("ZemloxRes"));
    EXPECT_THAT(getter.GetTags("", "/Other/Assets/a.cpp", 1), IsEmpty());
}

} // namespace
} // namespace Velk::Zemlox::Sys
