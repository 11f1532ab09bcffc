#include "VelkEngine/Utils/WebUtils.h"

#include "Base/Delegate.h"
#include "Host/Web/WebRequest.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkEngine/Net/PercentEncoding.h"
#include "VelkEngine/Net/WebRequestDaemon.h"
#include "VelkEngine/Threads/AsyncOperationAwaiter.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Sys/SafeCall.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/Encoding.h"

namespace Tech::Velk::Orvan::Utils {
namespace {

using Type = WebUtils::WebRequestType;

constexpr auto RetryPause = std::chrono::milliseconds(200);

/// A body past this size is put together on a worker.
constexpr std::size_t LargeBodyBytes = 4 << 20;

struct Call {
    Type Kind = Type::Get;
    std::string Url;
    UrlParms Parms;
    std::string PostData;
    WebProgress OnProgress;
    int Timeout = -1;
    std::uint64_t MaxBytes = 0;
    /// Whether the body is wanted as text, in `Reply::Text`, rather than in `Data`.
    bool IsText = false;
};

struct Reply {
    WebRequestResult Result;
    std::string Text;
};

bool isTooLong(const WebRequestResult& result, std::uint64_t maxBytes) {
    return maxBytes > 0 && result.Result == WebResult::DataProcessingError &&
           result.Error == Host::BodyTooLong(maxBytes);
}

void createCacheFolderOnce() {
    static constinit bool isCreated = false;
    if (!std::exchange(isCreated, true)) {
        ClientUtils::CreateDirectory(WebUtils::CACHE_PATH);
    }
}

Host::WebQuery createWebRequest(const Call& call) {
    std::string url = WebUtils::BuildUrl(call.Url, call.Parms);
    if (call.Kind == Type::Get) {
        Log::Debug("[GET] {0}", url);
    } else if (call.PostData.empty()) {
        Log::Debug("[POST] {0}", url);
    } else {
        Log::Debug("[POST] {0}\n{1}", url, call.PostData);
    }
    return {.Url = std::move(url),
            .IsPost = call.Kind == Type::Post,
            .Body = Net::EncodeFormText(call.PostData),
            .Timeout = Base::FromSeconds(call.Timeout),
            .MaxBodyBytes = call.MaxBytes};
}

Base::Task<Reply> executeWebRequest(Host::WebQuery query, WebProgress onProgress, bool isText) {
    const auto request = Host::WebRequest::Send(std::move(query));
    const auto daemon = Base::New<Net::WebRequestDaemon>(request, std::move(onProgress));
    Frames::FrameBus::Add(daemon);
    co_await request;
    Frames::FrameBus::Remove(daemon);
    Reply reply;
    const auto take = [&] {
        reply.Result = WebRequestResult(isText ? request->TakeResponse(reply.Text) : request->TakeResponse());
    };
    if (request->BodySize() > LargeBodyBytes) {
        // Putting a large body together in one buffer takes longer than a frame may.
        co_await Base::RunOnWorker(take);
    } else {
        take();
    }
    co_return reply;
}

Base::Task<Reply> requestWithRetries(Call call, int retries) {
    createCacheFolderOnce();
    // A delegate, whose copies share one callable: the guard holds a copy for the length of each call, and a callback
    // that keeps state must see every call of every attempt.
    const auto report = [onProgress = Base::Delegate<void(float)>(std::move(call.OnProgress))](float progress) {
        Velk::Sys::SafeCall::ExectueAction(onProgress, progress);
    };
    Reply reply;
    const WebRequestResult& result = reply.Result;
    for (int attempt = 0; attempt < std::max(retries, 1); ++attempt) {
        reply = co_await executeWebRequest(createWebRequest(call), report, call.IsText);
        if (result.IsSuccess()) {
            break;
        }
        Log::Warn("Web request fail. url={0}, result={1}, code={2}, error={3}", call.Url, result.Result, result.Code,
                  result.Error);
        if (!result.Detail.empty()) {
            Log::Debug("Web request fail. url={0}, detail={1}", call.Url, result.Detail);
        }
        // No passing failure: another attempt would pull the same body up to the limit again.
        if (isTooLong(result, call.MaxBytes)) {
            break;
        }
        co_await Base::Delay(RetryPause);
    }
    if (result.IsError()) {
        Log::Error("{0} request fail. url={1}, result={2}, code={3}, error={4}", call.Kind, call.Url, result.Result,
                   result.Code, result.Error);
    }
    report(1);
    co_return reply;
}

std::string cacheFileOf(std::string_view url, const UrlParms& urlParms) {
    return Base::Format("{0}/{1}", WebUtils::CACHE_PATH, WebUtils::GetSHA256Hash(WebUtils::BuildUrl(url, urlParms)));
}

/// How a body is made, cached and read back as bytes or as text.
template <class Body>
struct BodyForm;

template <>
struct BodyForm<Base::Bytes> {
    static constexpr bool IsText = false;
    static Base::Bytes From(Reply reply) { return std::move(reply.Result.Data); }
    static constexpr auto Read = ClientUtils::ReadFile;
    static constexpr auto Write = ClientUtils::WriteFile;
};

template <>
struct BodyForm<std::string> {
    static constexpr bool IsText = true;
    static std::string From(Reply reply) { return Velk::Utils::DecodeUtf8(std::move(reply.Text)); }
    static constexpr auto Read = ClientUtils::ReadTextFile;
    static constexpr auto Write = ClientUtils::WriteTextFile;
};

template <class Body>
Base::Task<std::optional<Body>> getBody(std::string url, UrlParms urlParms, bool cache, int retries, int timeout,
                                        std::uint64_t maxBytes) {
    if (url.empty()) {
        co_return std::nullopt;
    }
    const std::string file = cache ? cacheFileOf(url, urlParms) : std::string();
    if (cache) {
        std::optional<Body> cached;
        if (const auto error = Base::Try([&] { cached = BodyForm<Body>::Read(file); })) {
            Log::Error(*error, "Read web cache error : {0}", file);
        }
        if (cached && !cached->empty()) {
            co_return cached;
        }
    }

    Reply reply = co_await requestWithRetries(
        {Type::Get, std::move(url), std::move(urlParms), {}, nullptr, timeout, maxBytes, BodyForm<Body>::IsText},
        retries);
    if (reply.Result.IsError()) {
        co_return std::nullopt;
    }
    Body body = BodyForm<Body>::From(std::move(reply));
    if (cache && !body.empty()) {
        // The write waits for the disk, which a frame must not.
        co_await Base::RunOnWorker([&] { BodyForm<Body>::Write(file, body); });
    }
    co_return body;
}

} // namespace

Base::Task<WebRequestResult> WebUtils::Get(std::string url, UrlParms urlParms, WebProgress onProgress, int retries,
                                           int timeout, std::uint64_t maxBytes) {
    co_return (
        co_await requestWithRetries(
            {Type::Get, std::move(url), std::move(urlParms), {}, std::move(onProgress), timeout, maxBytes}, retries))
        .Result;
}

Base::Task<WebRequestResult> WebUtils::Post(std::string url, UrlParms urlParms, std::string postData,
                                            WebProgress onProgress, int retries, int timeout, std::uint64_t maxBytes) {
    co_return (co_await requestWithRetries({Type::Post, std::move(url), std::move(urlParms), std::move(postData),
                                            std::move(onProgress), timeout, maxBytes},
                                           retries))
        .Result;
}

Base::Task<std::optional<std::string>> WebUtils::GetText(std::string url, UrlParms urlParms, bool cache, int retries,
                                                         int timeout, std::uint64_t maxBytes) {
    return getBody<std::string>(std::move(url), std::move(urlParms), cache, retries, timeout, maxBytes);
}

Base::Task<std::optional<Base::Bytes>> WebUtils::GetBytes(std::string url, UrlParms urlParms, bool cache, int retries,
                                                          int timeout, std::uint64_t maxBytes) {
    return getBody<Base::Bytes>(std::move(url), std::move(urlParms), cache, retries, timeout, maxBytes);
}

void WebUtils::RemoveFromCache(std::string_view url, const UrlParms& urlParms) {
    ClientUtils::Delete(cacheFileOf(url, urlParms));
}

std::string WebUtils::BuildUrl(std::string_view url, const UrlParms& urlParms) {
    std::string built(url);
    char separator = url.find('?') == std::string_view::npos ? '?' : '&';
    for (const auto& [name, value] : urlParms) {
        built += std::exchange(separator, '&');
        built += Net::EncodeQueryText(name) + "=" + Net::EncodeQueryText(value.ToString());
    }
    return built;
}

std::string WebUtils::GetSHA256Hash(std::string_view input) {
    return Velk::Utils::DataUtils::Sha256(Base::AsBytes(input));
}

} // namespace Tech::Velk::Orvan::Utils
