#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Support {

/// An address at which nothing listens.
inline const std::string UnreachableUrl = "http://127.0.0.1:1/";

struct HttpRequest {
    std::string Method;
    /// The path and the query as they were sent.
    std::string Target;
    /// These two are decoded.
    std::string Path;
    std::map<std::string, std::string> Query;
    std::map<std::string, std::string> Headers;
    /// As it was sent.
    std::string Body;
    /// Tells connections apart.
    int ClientPort = 0;
};

struct HttpReply {
    std::string Body;
    int Status = 200;
    std::string Location;
    /// Declares a longer body than is sent, and then hangs up: a network error for the client.
    bool IsCutOff = false;
    /// With `IsCutOff`, how many of the declared bytes never come.
    std::size_t Missing = 1;
    /// Sends the body in chunks, without declaring its length.
    bool IsChunked = false;
    /// If set, runs on the server's thread once the first half of the body is out.
    std::function<void()> Midway;
};

/// A real web server on a free loopback port. A path without a reply gets 404.
///
///     HttpServer server;
///     server.On("/list", "a body");
///     server.On("/gone", {.Status = 410});
///     WebUtils::GetText(server.Url("/list"));
class HttpServer {
public:
    /// Runs on one of the server's threads, perhaps on several at once.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// HTTPS with a new self-signed certificate for a subject name such as "IP:127.0.0.1" or "DNS:example.org".
    struct Tls {
        std::string Name = "IP:127.0.0.1";
    };

    HttpServer();
    explicit HttpServer(const Tls& tls);
    ~HttpServer();

    /// `path` begins with a slash.
    std::string Url(const std::string& path = "/") const;

    /// In PEM form, for a client that is to trust this server.
    std::string Certificate() const;

    /// Sets the reply for a path, for GET and POST alike. The path "*" stands for all that have none of their own.
    void On(const std::string& path, Handler handler);
    void On(const std::string& path, HttpReply reply);
    void On(const std::string& path, std::string body);

    /// From `Hold` to `Release`, requests are recorded but not answered.
    void Hold();
    void Release();

    /// The requests so far, in the order of their arrival.
    std::vector<HttpRequest> Requests() const;
    std::size_t Count(const std::string& path) const;

    /// Writes `bytes` on the connection that carried `request`, after what has been sent on it so far, as a server
    /// (or a proxy before it) that answers twice. From the calling thread, which may be one of the server's.
    void SendOnConnectionOf(const HttpRequest& request, std::string_view bytes) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Support
