#pragma once

#include "Base/Task.h"
#include "Host/Web/Body.h"
#include "Host/Web/WebMessage.h"

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace Host::Detail {

/// One HTTP exchange with its redirects. Made on the main thread; from then on only the transfer thread touches it.
class Transfer {
public:
    /// `progress` and `body` must last until the task is done. A successful response leaves its body in `body`.
    Transfer(WebQuery query, std::atomic<float>& progress, Body& body);

    Base::Task<WebResponse> GetTask() const { return source_.GetTask(); }
    CURL* Handle() const { return handle_.get(); }

    /// Makes the handle ready for the present address.
    void Prepare();

    /// Takes the outcome of the present address. True if that was a redirect to follow; else the task is completed.
    [[nodiscard]] bool Conclude(CURLcode outcome);

private:
    static std::size_t onBody(char* data, std::size_t, std::size_t size, void* self);
    static int beforeRequest(void* self, char*, char*, int remotePort, int localPort);
    void append(Base::ByteSpan bytes);

    long status() const;
    std::optional<std::string> followRedirect(const std::string& target);
    void fail(WebResult result, std::string error, std::string detail = {});

    WebQuery query_;
    /// A redirect may turn it into a GET, but a caller that tries again would post again.
    const bool beganAsPost_ = query_.IsPost;
    std::atomic<float>& progress_;
    Body& body_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    const std::string trustedRoots_;
    const Base::TaskSource<WebResponse> source_;

    int redirects_ = 0;
    /// Whether the present address is to be asked again on a new connection, since the kept one that it was given held
    /// bytes that no request asked for: an answer to the next request could not be told from them.
    bool needsNewConnection_ = false;
    /// How much of the present address's body was not kept, since its answer was no success.
    std::uint64_t skipped_ = 0;
    /// Why the body was refused, if it was.
    std::string refusal_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> postHeaders_;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace Host::Detail
