#include "Host/Device/Console.h"
#include "Support/AppTest.h"
#include "Support/Paths.h"
#include "Support/Ui.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "Zemlox/Framework.h"

#include <gmock/gmock.h>

#include <mutex>

namespace Velk::Zemlox {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class DeveloperScene : public Support::AppTest {
protected:
    DeveloperScene() {
        Host::Console::Redirect([this](Host::Severity, std::string_view line) {
            const std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~DeveloperScene() override { Host::Console::Redirect(nullptr); }

    std::vector<std::string> Printed() {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

    void WaitForPrinted(const testing::Matcher<std::vector<std::string>>& wanted) {
        Support::RunUntil([&] { return wanted.Matches(Printed()); });
    }

    static void Click(std::string_view button) { Support::Tap(Host::Scenode::Find(button)); }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST_F(DeveloperScene, ButtonsPrintTheTimeAndLoadTheSamplesBannerWithOneDownload) {
    const Support::Site sample(Support::BuildDir() / "site");
    std::filesystem::copy(sample.Folder(), Files.Folder());
    Server.On("/timestamp", "1234");
    LoadScene("test");
    Support::RunUntil([] { return !AssetBundleStore::AssetBundlesEnumerator().empty(); });

    Click("btnRequest");
    WaitForPrinted(Contains("Timestamp: 1234"));

    Click("btnLoadAsset");
    WaitForPrinted(Contains(StartsWith("Image: ")).Times(2));
    EXPECT_THAT(Printed(), Contains(HasSubstr(R"("banners.assetbundle")")));
    EXPECT_THAT(Printed(), testing::Each(testing::AllOf(testing::Ne("Image: "), Not(StartsWith("[ERROR]")))));
    EXPECT_EQ(Server.Count("/res/" + sample.IdOf("banners.assetbundle")), 1U);
}

TEST_F(DeveloperScene, FailuresAreLogged) {
    LoadScene("test");
    WaitForPrinted(Contains(StartsWith("[ERROR] Test scene error : Cannot fetch")));
    Click("btnLoadAsset");
    EXPECT_THAT(Printed(), Contains(StartsWith("[ERROR] Test scene error : The resource list has not arrived")));
}

} // namespace
} // namespace Velk::Zemlox
