#pragma once

#include "Base/Task.h"
#include "VelkEngine/Utils/UrlParms.h"
#include "VelkEngine/Utils/WebRequestResult.h"

namespace Tech::Velk::Orvan::Utils {

/// Told, at most once a frame, how much of a body has arrived: from 0 to 1. Each attempt starts over, and the last
/// call is always 1. Its failures are logged.
using WebProgress = std::function<void(float progress)>;

/// The one way to talk HTTP. Main thread only.
///
///     const auto news = co_await WebUtils::GetText(server + "news", {{"lang", lang}});
///
/// `retries` is the number of attempts, at least one, with a wait of 200 ms after each that fails. `timeout` is in
/// seconds for each attempt; 0 or less is none, though a GET then still fails after half a minute of silence. A failed
/// request is logged and is a result, never an exception. A body costs its size in memory once, and a piece of a
/// bounded size; `maxBytes`, if above 0, is the longest that is read: a longer one is a `DataProcessingError` whose
/// `Error` is the same text for every such body, and its attempt ends as soon as it is declared or passes the limit.
/// Such a body is not asked for again: the request fails at once, with no further attempts and no wait.
class WebUtils {
public:
    WebUtils() = delete;

    enum class WebRequestType { Get, Post };

    /// The cache's folder, under the persistent data directory.
    static constexpr std::string_view CACHE_PATH = "web_cache";

    static Base::Task<WebRequestResult> Get(std::string url, UrlParms urlParms = {}, WebProgress onProgress = nullptr,
                                            int retries = 10, int timeout = -1, std::uint64_t maxBytes = 0);

    /// The body is the whole of `postData`, percent-encoded: not a list of names and values.
    static Base::Task<WebRequestResult> Post(std::string url, UrlParms urlParms = {}, std::string postData = {},
                                             WebProgress onProgress = nullptr, int retries = 10, int timeout = -1,
                                             std::uint64_t maxBytes = 0);

    /// The body, or nothing on failure. With `cache`, a body fetched earlier from the same address is used in place
    /// of a request. It never expires and is never checked: see `RemoveFromCache`.
    static Base::Task<std::optional<std::string>> GetText(std::string url, UrlParms urlParms = {}, bool cache = false,
                                                          int retries = 10, int timeout = -1,
                                                          std::uint64_t maxBytes = 0);
    static Base::Task<std::optional<Base::Bytes>> GetBytes(std::string url, UrlParms urlParms = {}, bool cache = false,
                                                           int retries = 10, int timeout = -1,
                                                           std::uint64_t maxBytes = 0);

    /// Forgets the cached body of an address, for a caller that found it useless.
    static void RemoveFromCache(std::string_view url, const UrlParms& urlParms = {});

    /// `url` with the text forms of `urlParms` added to its query.
    static std::string BuildUrl(std::string_view url, const UrlParms& urlParms);

    /// 64 lower-case hexadecimal digits.
    static std::string GetSHA256Hash(std::string_view input);
};

} // namespace Tech::Velk::Orvan::Utils
