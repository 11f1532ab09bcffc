#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Host {

/// Where an address leads, as web requests understand it. Any thread.
struct Url {
    /// Both in lower case. An IPv6 host keeps its brackets.
    std::string Scheme;
    std::string HostName;
    std::string Port;

    /// Nothing for a text that is no address. One without a scheme is HTTP.
    static std::optional<Url> Parse(const std::string& url);

    /// The path of the local file that `url` names: it is an absolute path, or a path behind "file://", "file:" or
    /// "jar:file://". The path is taken as it stands, since those who build such addresses escape nothing.
    static std::optional<std::string> FilePath(std::string_view url);

    /// Whether a web request fetches `url` from a server, over HTTP or HTTPS, and not from a file. An address that a
    /// server names must be one before it is fetched: else an answer could have the client read any local path.
    static bool IsWeb(const std::string& url);

    /// Whether the host is this machine: "localhost", 127.0.0.0/8 or [::1].
    bool IsLoopback() const;
};

} // namespace Host
