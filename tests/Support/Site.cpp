/*
 * Builds both sides of a start-up test: a patched copy of the application's folder, and a folder
 * of resources with its list. Put writes a resource's file and records it, but the change reaches
 * a list only with the next Publish. GameServer answers requests from such a folder through the
 * development server's service, and keeps that service's log lines for Journal.
 */
#include "Support/Site.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Strings.h"
#include "DevServer/GameService.h"
#include "Pack/Packer.h"
#include "Support/Paths.h"
#include "Zemlox/Scenes/StartupStates/Package.h"

namespace Support {
namespace {

namespace fs = std::filesystem;
using Tech::Velk::Data::ResInfo;

const std::string ListPrefix = "list.dev.";

} // namespace

fs::path CopyApp(const std::string& initUrl) {
    // As deep as in a checkout, because the editor looks for bundles beside that.
    const fs::path app = NewTempDir() / "Zemlox/app";
    fs::create_directories(app);
    fs::copy(SourceDir() / "app", app, fs::copy_options::recursive);
    PatchJson(app / "resources/ver.json", Base::JsonText({{"InitURL", initUrl}}));
    return app;
}

void PatchJson(const fs::path& file, std::string_view changes) {
    Base::Json json = Base::ParseJson(Base::ReadAllText(file));
    json.merge_patch(Base::ParseJson(changes));
    PutFile(file, Base::JsonText(json));
}

std::string PackageOf(const std::vector<std::string>& entries) {
    std::vector<Base::Bytes> contents;
    std::ranges::transform(entries, std::back_inserter(contents), Base::ToBytes);
    return std::string(Base::AsText(Pack::MakePackage(contents)));
}

Site::Site() : folder_(NewTempDir()) {}

// Delegating makes the temporary folder first. `version_` must then be set before ListName is
// used, since the list's name is derived from it.
Site::Site(const fs::path& packed) : Site() {
    version_ = Pack::LatestVersion(packed, "dev");
    records_.Add(Velk::Zemlox::Scenes::StartupStates::Package(Base::ReadAllBytes(packed / ListName())).Text());
    fs::copy(packed / ListName(), folder_);
    for (const auto& record : records_.AllRes()) {
        // Records may share an Id, and a plain copy onto an existing file would throw.
        fs::copy(packed / record->Id, folder_, fs::copy_options::skip_existing);
    }
}

void Site::Put(const std::string& name, std::string_view content, std::vector<std::string> tags) {
    const auto record = ResInfo::FromData(name, Base::AsBytes(content));
    record->AddTag(std::move(tags));
    PutFile(folder_ / record->Id, content);
    records_.Add(record);
}

void Site::Publish() {
    // Counting up first gives the new list its own name: the first Publish of an empty site writes
    // "list.dev.1", and older lists stay.
    ++version_;
    Base::ReplaceFile(folder_ / ListName(), Base::AsBytes(PackageOf({records_.ToString()})));
}

std::string Site::ListName() const {
    return ListPrefix + Base::ToText(version_);
}

std::string Site::IdOf(const std::string& name) const {
    return records_.FindWithName({name}).at(0)->Id;
}

GameServer::GameServer(const Site& site) {
    // The callback holds its own reference to the log, so the log lives as long as the service
    // does.
    const DevServer::GameService service(Url(), site.Folder(), [log = log_](const std::string& line) {
        const std::lock_guard lock(log->Mutex);
        log->Lines.push_back(line);
    });
    proper_ = [service](const HttpRequest& request) {
        DevServer::Reply reply = service.Answer({request.Path, request.Query, request.Body});
        return HttpReply{.Body = std::move(reply.Body), .Status = reply.Status};
    };
    // `proper_` must be set by now, as Mend hands it to On.
    Mend("*");
}

std::vector<std::string> GameServer::Journal(std::string_view prefix) const {
    // The server's threads may be adding lines meanwhile.
    const std::lock_guard lock(log_->Mutex);
    std::vector<std::string> found;
    for (const std::string& line : log_->Lines) {
        if (line.starts_with(prefix)) {
            found.push_back(line.substr(prefix.size()));
        }
    }
    return found;
}

} // namespace Support
