/*
 * Sets up the sample game for a test and gives the tests their means to drive and observe it. The
 * game talks to a real web server whose handler passes each request to the development server's
 * service, and the service writes what it did to a journal. `Start` loads the first scene and
 * begins to capture the log, and `TearDown` fails the test if an error is left in that capture.
 * The journal is filled from the server's threads and is therefore touched only under the mutex.
 */
#include "EndToEnd/Sample/SampleTest.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "Host/Assets/Resources.h"
#include "Host/Render/Camera.h"
#include "Host/Scene/Scene.h"
#include "Host/Ui/Graphic.h"
#include "Support/Ui.h"

#include <gmock/gmock.h>

namespace EndToEnd {

SampleTest::SampleTest() {
    // The service needs the server's address, but is declared before the server, so it is created
    // here, when all members exist.
    service_.emplace(server_.Url(), Support::BuildDir() / "site", [this](const std::string& line) {
        const std::lock_guard lock(mutex_);
        journal_.push_back(line);
    });
    // Registered only now because the handler uses `service_`, which must have been filled by
    // then.
    server_.On("*", [this](const Support::HttpRequest& request) {
        const DevServer::Reply reply = service_->Answer({request.Path, request.Query, request.Body});
        return Support::HttpReply{.Body = reply.Body, .Status = reply.Status};
    });
}

void SampleTest::Configure(Host::PlayerOptions& options) {
    Host::DeviceOptions& device = options.Device;
    device.DataDir = DataDir;
    device.Screen = {.Size = ScreenSize, .InsetTop = InsetTop, .InsetBottom = InsetBottom};

    // The game gets a copy, so the address of this test's server can be written into it without
    // touching the source tree.
    copy(Support::SourceDir() / "app", device.AppDir, std::filesystem::copy_options::recursive);
    const auto versionFile = device.AppDir / "resources/ver.json";
    Base::Json version = Base::ParseJson(Base::ReadAllText(versionFile));
    version["InitURL"] = server_.Url("/init");
    Support::PutFile(versionFile, Base::JsonText(version));
}

void SampleTest::TearDown() {
    HostTest::TearDown();
    // Empty if the test never called `Start`.
    if (Logged) {
        EXPECT_THAT(Logged->Errors(), testing::IsEmpty());
    }
}

void SampleTest::Start() {
    Host::Scene::Load(Host::Resources::Load<Host::SceneAsset>("Scenes/startup")->Layout());
    Logged.emplace();
    // An error ends the wait too, so a failed start shows at once.
    Support::RunUntil([&] { return IsShown("HudDialog") || !Logged->Errors().empty(); });
    Settle();
}

void SampleTest::Settle() {
    Support::RunFor(std::chrono::seconds(1));
}

SampleTest::Node SampleTest::Get(std::string_view path) {
    const Node node = Host::Scenode::Find(path);
    if (!node) {
        // Ends the test with the missing path in the message, rather than through a null reference
        // later.
        throw Base::StateError(Base::Format("{0} is not shown", path));
    }
    return node;
}

std::string SampleTest::TextOf(const Node& node) {
    return node->GetComponent<Host::Text>()->Content;
}

void SampleTest::Press(std::string_view path) {
    Support::Tap(Get(path));
    Settle();
}

Host::Vector2 SampleTest::CrystalPoint() {
    // The depth is dropped. The crystal moves, so the point should be fetched right before it is
    // used.
    return Host::Vector2(Host::Camera::Main()->WorldToScreen(Get("Valley/Crystal")->GetTransform()->Position()));
}

std::vector<int> SampleTest::ReportedCounts() {
    constexpr std::string_view prefix = "request 2001 ";
    const std::lock_guard lock(mutex_);
    std::vector<int> counts;
    for (const std::string& line : journal_) {
        // A line such as `request 2001 {"crystals":42}` adds 42; other lines are skipped, and the
        // order is kept.
        if (line.starts_with(prefix)) {
            counts.push_back(Base::ParseJson(line.substr(prefix.size())).at("crystals"));
        }
    }
    return counts;
}

} // namespace EndToEnd
