#pragma once

#include "Base/Task.h"
#include "Host/Scene/AsyncOperation.h"
#include "Host/Web/Body.h"
#include "Host/Web/WebMessage.h"

#include <atomic>

namespace Host {

/// One exchange with a web server, or the reading of one file. It runs on another thread, so it never holds up a
/// frame, and completes on the main thread. Main thread only.
///
/// - Connections are reused, but not one that holds bytes that nobody asked for, such as an answer sent twice: its
///   next request would be given them. At most `MaxRequestsPerHost` run at once for one server; the others wait in
///   order.
/// - Certificates must name the host and lead to one of the system's roots, or of those in the file SSL_CERT_FILE.
/// - Redirects are followed to HTTP and HTTPS only, and never from HTTPS to HTTP.
/// - The proxy variables of the environment apply, except to loopback addresses.
/// - A request that is under way when the main loop shuts down never completes.
class WebRequest final : public AsyncOperation {
public:
    /// Starts a request, which runs to its end whether or not anyone holds it. It is never done before this returns.
    static std::shared_ptr<WebRequest> Send(WebQuery query);

    /// How much of the body has arrived; 0 until the end if the server did not say how long it is.
    float Progress() const override;

    /// The size of the body, once the request is done; 0 before, while the transfer thread may be writing it.
    std::size_t BodySize() const { return IsDone() ? body_.Size() : 0; }

    /// Hands the response over, once, with its body in `Data`. Before the request is done its result is `InProgress`,
    /// with no body, and nothing is taken.
    /// The body is kept in pieces until it is taken, so that either form costs its size once and a piece. Putting a
    /// large one together takes a while: a caller may take it on a worker, while nothing else touches the request.
    WebResponse TakeResponse();

    /// The same, with the body in `text` (empty before the request is done) and none in `Data`; its UTF-8 is not
    /// checked.
    WebResponse TakeResponse(std::string& text);

private:
    Base::Task<> run(WebQuery query);

    std::atomic<float> progress_ = 0;
    WebResponse response_;
    /// The body of a successful response, which is not in `response_`.
    Detail::Body body_;
};

} // namespace Host
