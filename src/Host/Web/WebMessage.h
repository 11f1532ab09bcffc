#pragma once

#include "Base/Bytes.h"
#include "Base/Clock.h"
#include "Base/Text.h"

#include <string>

namespace Host {

/// How many requests to one server are under way at once.
inline constexpr int MaxRequestsPerHost = 100;

/// What to ask for.
struct WebQuery {
    /// HTTP, HTTPS, or a file (see `Url::FilePath`).
    std::string Url;
    bool IsPost = false;
    /// Sent as it is, marked as "application/x-www-form-urlencoded".
    std::string Body;
    /// For the whole exchange. Zero or less is none.
    Base::Duration Timeout{};
    /// A GET without a `Timeout` may take any time, but fails once nothing has arrived for about this long. A POST
    /// waits on: the server may be acting on it, and a second one could buy the same thing again.
    std::chrono::seconds MaxSilence{30};
    /// The longest body that is read, that of an HTTP error or a redirect too; 0 is no limit. A longer one fails with
    /// `DataProcessingError` and the text of `BodyTooLong`, as soon as it is declared or passes the limit.
    std::uint64_t MaxBodyBytes = 0;
};

/// The error text of a body longer than `WebQuery::MaxBodyBytes`: the same for every such body.
inline std::string BodyTooLong(std::uint64_t maxBodyBytes) {
    return Base::Format("The body is longer than {0} bytes, the most that is read", maxBodyBytes);
}

enum class WebResult {
    InProgress,
    Success,
    /// No whole answer came: the server is unreachable or not trusted, the time ran out, or the body broke off.
    ConnectionError,
    /// The answer was no success: an HTTP error, a redirect that may not be followed, or a file that cannot be read.
    ProtocolError,
    /// The body could not be stored, or was longer than the caller reads.
    DataProcessingError,
};

struct WebResponse {
    WebResult Result = WebResult::InProgress;
    /// The HTTP status; 0 if none was received. A file gives 200 or 404.
    std::int64_t Code = 0;
    /// The body, on success.
    Base::Bytes Data;
    /// What went wrong, on failure, in the same words whenever it goes wrong the same way.
    std::string Error;
    /// The transport's own account of a failure, if it has one: it may hold figures such as the time waited or the
    /// bytes received, which differ from one failure to the next.
    std::string Detail;
};

} // namespace Host
