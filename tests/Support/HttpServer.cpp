/*
 * Runs a web server on a thread of its own and answers from a table of handlers that a test may
 * change at any time. A request is recorded, waits while the server is held, and then gets the
 * reply of its path's handler or of "*". One mutex guards the table, the record and the hold;
 * handlers run without it, so they may call the server themselves. Sockets that the library keeps
 * to itself are found through the process's open descriptors: to lengthen the backlog, to hang up
 * at the end and to write extra bytes on a connection.
 */
#include "Support/HttpServer.h"

#include "Base/Error.h"
#include "Base/Strings.h"
#include "Base/Text.h"
#include "Support/SelfSigned.h"

#include <httplib.h>

#include <filesystem>

namespace Support {
namespace {

/// A connection that is kept open occupies its thread, so a pool of fixed size would starve the others.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override { threads_.emplace_back(std::move(serve)); }
    // Destroying a `jthread` joins it, so this returns only when the connections have been served
    // to their end.
    void shutdown() override { threads_.clear(); }

private:
    std::vector<std::jthread> threads_;
};

/// This process's sockets on a local port: the library hands out neither its listener nor its connections.
std::vector<int> socketsOn(int port) {
    std::vector<int> sockets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A name that is not a number becomes -1, for which `getsockname` fails, as it does for
        // files and pipes.
        const int socket = Base::ParseNumber<int>(entry.path().filename().native()).value_or(-1);
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // Compares the local port, which the listener and its accepted connections share. A client
        // in this same process has the server's port as its peer's, and so is left out.
        if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
            ntohs(address.sin_port) == port) {
            sockets.push_back(socket);
        }
    }
    return sockets;
}

/// This process's end of the connection from a client's port to a local port.
int serverSocketOf(int port, int clientPort) {
    for (const int socket : socketsOn(port)) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        // The listener has no peer, so the call fails and it is passed over.
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            ntohs(peer.sin_port) == clientPort) {
            return socket;
        }
    }
    throw Base::Error(Base::Format("No connection from port {0}", clientPort));
}

void send(HttpReply content, httplib::Response& response) {
    response.status = content.Status;
    if (!content.Location.empty()) {
        response.set_header("Location", content.Location);
    }
    // Shared, because the library calls the providers below after this function has returned.
    // `content` is empty from here on, so the status and the location are read before.
    const auto reply = std::make_shared<HttpReply>(std::move(content));
    if (reply->IsChunked) {
        // The library calls this again with the bytes sent so far as `offset`, until `done`. A
        // body of 150,000 bytes goes out as 65,536, 65,536 and 18,928; an empty one is done at
        // once.
        response.set_chunked_content_provider("application/octet-stream", [reply](std::size_t offset, auto& sink) {
            constexpr std::size_t chunk = 64 << 10;
            const std::string& body = reply->Body;
            if (offset < body.size() && !sink.write(body.data() + offset, std::min(chunk, body.size() - offset))) {
                return false;
            }
            if (offset + chunk >= body.size()) {
                sink.done();
            }
            return true;
        });
    } else if (const std::size_t declared = reply->Body.size() + (reply->IsCutOff ? reply->Missing : 0); declared > 0) {
        // A body of 10 bytes that is cut off with 1 missing is declared as 11. All 10 are sent,
        // and the false result makes the library give up the connection.
        response.set_content_provider(declared, "application/octet-stream", [reply](auto, auto, auto& sink) {
            const std::string& body = reply->Body;
            // Without `Midway` the first half is empty and the last write sends everything. With
            // it, 11 bytes go as 5 and 6, and the client waits in the middle for as long as
            // `Midway` runs.
            const std::size_t half = reply->Midway ? body.size() / 2 : 0;
            if (reply->Midway) {
                sink.write(body.data(), half);
                reply->Midway();
            }
            return sink.write(body.data() + half, body.size() - half) && !reply->IsCutOff;
        });
    }
}

} // namespace

class HttpServer::Impl {
public:
    explicit Impl(std::optional<SelfSigned> identity) : Identity(std::move(identity)) {
        server_ = Identity ? std::make_unique<httplib::SSLServer>(Identity->Certificate.get(), Identity->Key.get())
                           : std::make_unique<httplib::Server>();
        server_->new_task_queue = [] { return new ThreadPerConnection; };
        // High limits, or the server would hang up by itself on a connection that a test keeps
        // using.
        server_->set_tcp_nodelay(true).set_keep_alive_max_count(100'000).set_keep_alive_timeout(60);
        server_->set_read_timeout(60).set_write_timeout(60);
        server_->set_socket_options([](int) {}); // By default the port could be shared with another test's server.
        server_->Get(".*", [this](const auto& request, auto& response) { serve(request, {}, response); });
        // With a reader, since the library would otherwise parse the body as a form, and refuse a long one.
        server_->Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* data, std::size_t size) { return body.append(data, size), true; });
            serve(request, std::move(body), response);
        });

        // Binding comes before the thread, so the port is known when the constructor returns. No
        // connection has been accepted yet either, so the listener is the only socket found on it.
        Port = server_->bind_to_any_port("127.0.0.1");
        if (Port < 0) {
            throw Base::IOError::FromErrno("Cannot start the test server");
        }
        ::listen(socketsOn(Port).at(0), 1024); // The library's backlog is 5.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // `stop` affects only a server that is running, so a destructor that came too early would
        // wait for ever.
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }

    ~Impl() {
        // First of all, since requests that are held would keep their threads, and with them the
        // server, from ending.
        SetHeld(false);
        server_->stop();
        // The library would wait for its idle connections to time out.
        while (server_->is_running()) {
            for (const int socket : socketsOn(Port)) {
                ::shutdown(socket, SHUT_RDWR);
            }
            std::this_thread::yield();
        }
        thread_.join();
    }

    void SetHeld(bool isHeld) {
        const std::lock_guard lock(Mutex);
        isHeld_ = isHeld;
        // Wakes every held request; after a `Hold` they find the flag set and wait on.
        released_.notify_all();
    }

    const std::optional<SelfSigned> Identity;
    int Port = 0;

    std::mutex Mutex; ///< Guards the next two, and `isHeld_`.
    std::map<std::string, Handler> Handlers;
    std::vector<HttpRequest> Requests;

private:
    void serve(const httplib::Request& from, std::string body, httplib::Response& response) {
        // The maps keep one value for each name: of "a=1&a=2" the first stays. Header names are
        // compared with their case here, unlike in the library.
        const HttpRequest request{from.method,
                                  from.target,
                                  from.path,
                                  {from.params.begin(), from.params.end()},
                                  {from.headers.begin(), from.headers.end()},
                                  std::move(body),
                                  from.remote_port};
        std::unique_lock lock(Mutex);
        // Recorded before the wait, so a test can see that a held request has arrived.
        Requests.push_back(request);
        released_.wait(lock, [&] { return !isHeld_; });
        // Looked up after the wait, so a reply that is set during a hold applies to the requests
        // already held.
        const auto found = Handlers.find(Handlers.contains(request.Path) ? request.Path : "*");
        // A copy, since `On` may replace the handler while it runs without the lock. Without the
        // lock, a slow handler does not delay other requests.
        const Handler handler = found != Handlers.end() ? found->second : nullptr;
        lock.unlock();
        send(handler ? handler(request) : HttpReply{.Status = 404}, response);
    }

    bool isHeld_ = false;
    std::condition_variable released_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

HttpServer::HttpServer() : impl_(std::make_unique<Impl>(std::nullopt)) {}
HttpServer::HttpServer(const Tls& tls) : impl_(std::make_unique<Impl>(SelfSigned(tls.Name))) {}
HttpServer::~HttpServer() = default;

std::string HttpServer::Url(const std::string& path) const {
    return Base::Format("{0}://127.0.0.1:{1}{2}", impl_->Identity ? "https" : "http", impl_->Port, path);
}

std::string HttpServer::Certificate() const {
    // Throws for a server without TLS, which has no identity.
    return impl_->Identity.value().Pem();
}

void HttpServer::On(const std::string& path, Handler handler) {
    const std::lock_guard lock(impl_->Mutex);
    impl_->Handlers[path] = std::move(handler);
}

void HttpServer::On(const std::string& path, HttpReply reply) {
    // Each request gets its own copy of the reply, as `send` moves out of what it is given.
    On(path, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void HttpServer::On(const std::string& path, std::string body) {
    On(path, HttpReply{.Body = std::move(body)});
}

void HttpServer::Hold() {
    impl_->SetHeld(true);
}

void HttpServer::Release() {
    impl_->SetHeld(false);
}

std::vector<HttpRequest> HttpServer::Requests() const {
    const std::lock_guard lock(impl_->Mutex);
    return impl_->Requests;
}

std::size_t HttpServer::Count(const std::string& path) const {
    const std::lock_guard lock(impl_->Mutex);
    // Compares the path without its query, so "/list?page=2" counts for "/list".
    return static_cast<std::size_t>(std::ranges::count(impl_->Requests, path, &HttpRequest::Path));
}

void HttpServer::SendOnConnectionOf(const HttpRequest& request, std::string_view bytes) const {
    const int socket = serverSocketOf(impl_->Port, request.ClientPort);
    while (!bytes.empty()) {
        // If the client has hung up, the flag turns the signal that would end the test program
        // into an error.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) {
            throw Base::IOError::FromErrno("Cannot send on the test server's connection");
        }
        // `send` may take only a part, and the loop goes on with the rest. After an interruption
        // `sent` is -1, nothing is removed and the same bytes are tried again.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    }
}

} // namespace Support

// The library is not instrumented, so the thread sanitizer cannot see the guards of its local statics.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so";
}
