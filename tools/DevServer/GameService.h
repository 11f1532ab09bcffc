#pragma once

#include "VelkLite/Net/GameDataPacket.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace DevServer {

struct Request {
    std::string Path;
    /// Decoded.
    std::map<std::string, std::string> Query;
    /// As it was sent.
    std::string Body;
};

struct Reply {
    std::string Body;
    int Status = 200;
};

/// As much of the game's servers as running the client needs:
///
///     /init         the static information
///     /timestamp    the time
///     /packet       request 1 names the resources; any other request is echoed
///     /log/point    a progress point
///     /log/error    an error report
///     /res/<name>   a file of the site: a resource or a list, whose version may be given as "latest"
///
/// Packets and progress points must be signed. The keys are those of `Base::Settings`. Any thread.
class GameService {
public:
    /// The error codes in "ERROR:" answers.
    static constexpr int BadRequest = 400;
    static constexpr int UnknownBuild = 404;

    /// Receives a line for each game request, progress point, error report and file that is served.
    using Journal = std::function<void(const std::string& line)>;

    /// `baseUrl` is where clients reach this service, and ends with a slash. `site` is what the packer wrote.
    GameService(std::string baseUrl, std::filesystem::path site, Journal journal);

    Reply Answer(const Request& request) const;

private:
    Reply packet(const std::string& body) const;
    Reply point(const std::map<std::string, std::string>& query) const;
    Reply file(std::string name) const;
    std::string startUp(const std::string& request) const;
    bool isSigned(std::string_view ucid, std::string_view time, std::string_view signature) const;

    std::string baseUrl_;
    std::filesystem::path site_;
    Journal journal_;
    std::string serverKey_;
    Tech::Velk::Net::PacketKeys keys_;
};

} // namespace DevServer
