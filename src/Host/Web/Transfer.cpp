#include "Host/Web/Transfer.h"

#include "Base/Strings.h"
#include "Base/Text.h"
#include "Host/Web/Sockets.h"
#include "Host/Web/Url.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Host::Detail {
namespace {

constexpr int MaxRedirects = 32;

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

std::string environmentVariable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Transfer::Transfer(WebQuery query, std::atomic<float>& progress, Body& body)
    : query_(std::move(query)),
      progress_(progress),
      body_(body),
      trustedRoots_(environmentVariable("SSL_CERT_FILE")),
      postHeaders_(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all) {}

void Transfer::Prepare() {
    CURL* const curl = Handle();
    curl_easy_reset(curl);
    skipped_ = 0;
    curl_easy_setopt(curl, CURLOPT_URL, Base::ReplaceAll(query_.Url, " ", "%20").c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Or else giving up on a name lookup waits for it to end, and with it every other transfer and the quitting game.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 64L << 10);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, beforeRequest);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, long{std::exchange(needsNewConnection_, false)});
    NoteSockets(curl);

    if (const auto url = Url::Parse(query_.Url); url && url->IsLoopback()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    if (!trustedRoots_.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, trustedRoots_.c_str());
    }
    if (query_.Timeout > Base::Duration::zero()) {
        using namespace std::chrono;
        const auto left = ceil<milliseconds>(query_.Timeout - (steady_clock::now() - start_));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));
    } else if (!beganAsPost_) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(query_.MaxSilence.count()));
    }
    if (query_.IsPost) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query_.Body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, query_.Body.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, postHeaders_.get());
    }
}

bool Transfer::Conclude(CURLcode outcome) {
    if (needsNewConnection_ && outcome == CURLE_ABORTED_BY_CALLBACK) {
        return true;
    }
    const char* target = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &target);

    if (!refusal_.empty()) {
        fail(WebResult::DataProcessingError, refusal_);
    } else if (outcome != CURLE_OK) {
        // The buffer's text tells the time waited and the bytes received, which would make each failure look new.
        fail(outcome == CURLE_WRITE_ERROR ? WebResult::DataProcessingError : WebResult::ConnectionError,
             curl_easy_strerror(outcome), error_.data());
    } else if (isSuccess(status())) {
        source_.SetResult({.Result = WebResult::Success, .Code = status()});
    } else if (!target) {
        fail(WebResult::ProtocolError, Base::Format("HTTP {0}", status()));
    } else if (auto refusal = followRedirect(target)) {
        fail(WebResult::ProtocolError, *std::move(refusal));
    }
    return !source_.IsCompleted();
}

std::size_t Transfer::onBody(char* data, std::size_t, std::size_t size, void* self) {
    const auto error = Base::Try([&] { static_cast<Transfer*>(self)->append(Base::AsBytes({data, size})); });
    return error ? 0 : size;
}

void Transfer::append(Base::ByteSpan bytes) {
    curl_off_t declared = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    const std::uint64_t limit = query_.MaxBodyBytes;
    const auto promised = static_cast<std::uint64_t>(std::max<curl_off_t>(declared, 0));
    // The body of an HTTP error or of a redirect is not kept, but it is held to the limit all the same: else an endless
    // one would never let the request end.
    const bool isKept = isSuccess(status());
    if (limit > 0 && (promised > limit || (isKept ? body_.Size() : skipped_) + bytes.size() > limit)) {
        refusal_ = BodyTooLong(limit);
        throw Base::FormatError(refusal_);
    }
    if (!isKept) {
        skipped_ += bytes.size();
        return;
    }
    body_.Append(bytes);
    if (declared > 0) {
        progress_ = std::min(1.0F, static_cast<float>(body_.Size()) / static_cast<float>(declared));
    }
}

// Before anything is sent: a request on a connection that holds an answer would be given that answer.
int Transfer::beforeRequest(void* self, char* /*remoteIp*/, char* /*localIp*/, int remotePort, int localPort) {
    auto* const transfer = static_cast<Transfer*>(self);
    long newConnections = 0;
    curl_easy_getinfo(transfer->Handle(), CURLINFO_NUM_CONNECTS, &newConnections);
    if (newConnections == 0 && HoldsUnaskedBytes(transfer->Handle(), localPort, remotePort)) {
        transfer->needsNewConnection_ = true;
        curl_easy_setopt(transfer->Handle(), CURLOPT_FORBID_REUSE, 1L);
        return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
}

long Transfer::status() const {
    long code = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

// By hand, because curl has one rule for all hops: it could not let HTTP lead to HTTP and yet keep HTTPS from doing
// so, nor use a proxy for one hop and none for the next. Returns the reason if the redirect is refused.
std::optional<std::string> Transfer::followRedirect(const std::string& target) {
    const std::string from = Url::Parse(query_.Url).value_or(Url{}).Scheme;
    const std::string to = Url::Parse(target).value_or(Url{}).Scheme;
    if (to != "https" && !(to == "http" && from == "http")) {
        return "Refused a redirect to " + target;
    }
    if (++redirects_ > MaxRedirects) {
        return "Too many redirects";
    }
    query_.Url = target;
    query_.IsPost = query_.IsPost && (status() == 307 || status() == 308);
    return std::nullopt;
}

void Transfer::fail(WebResult result, std::string error, std::string detail) {
    source_.SetResult({.Result = result, .Code = status(), .Error = std::move(error), .Detail = std::move(detail)});
}

} // namespace Host::Detail
