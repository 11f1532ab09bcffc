#pragma once

#include "Support/HttpServer.h"
#include "VelkLite/Data/ResInfoSet.h"

#include <filesystem>
#include <mutex>

// The two ends of a start-up: what ships with the client, and what it downloads. Link SiteSupport.
namespace Support {

/// A temporary copy of the application's folder, whose version record asks `initUrl`.
std::filesystem::path CopyApp(const std::string& initUrl);

/// Changes members of a JSON file: `R"({"IsRelease": true})"`. Null removes one.
void PatchJson(const std::filesystem::path& file, std::string_view changes);

/// The bytes of a package with the entries "1", "2" and so on.
std::string PackageOf(const std::vector<std::string>& entries);

/// A temporary folder of resources and their lists, for the build "dev".
class Site {
public:
    Site();

    /// A copy of the latest version in a folder that the packer wrote.
    explicit Site(const std::filesystem::path& packed);

    const std::filesystem::path& Folder() const { return folder_; }

    /// Adds or replaces a resource, for the lists from here on.
    void Put(const std::string& name, std::string_view content, std::vector<std::string> tags = {});

    /// Writes the list of the next version.
    void Publish();

    // Names of files in the folder.
    std::string ListName() const;
    std::string IdOf(const std::string& name) const;

private:
    std::filesystem::path folder_;
    Tech::Velk::Data::ResInfoSet records_;
    int version_ = 0;
};

/// The development server's answers from inside this process, so that a test can put faults in:
///
///     server.On("/timestamp", {.Status = 500});
///     server.Mend("/timestamp");
class GameServer : public HttpServer {
public:
    explicit GameServer(const Site& site);

    /// Gives a path its proper answer again.
    void Mend(const std::string& path) { On(path, proper_); }

    /// What follows `prefix` in the service's lines so far: "request ", "point ", "error " or "file ".
    std::vector<std::string> Journal(std::string_view prefix) const;

private:
    struct Log {
        std::mutex Mutex;
        std::vector<std::string> Lines;
    };

    // Shared with the server's threads, which end after these members.
    const std::shared_ptr<Log> log_ = std::make_shared<Log>();
    Handler proper_;
};

} // namespace Support
