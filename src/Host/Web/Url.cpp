/*
 * Splits addresses with curl's URL parser and tells web addresses from local files, which are
 * recognised by their prefix alone.
 */
#include "Host/Web/Url.h"

#include "Base/Strings.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace Host {
namespace {

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, CURLU_DEFAULT_PORT);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return Base::ToLower(text ? text : "");
}

} // namespace

std::optional<Url> Url::Parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME | CURLU_ALLOW_SPACE) != CURLUE_OK) {
        return std::nullopt;
    }
    return Url{partOf(parsed.get(), CURLUPART_SCHEME), partOf(parsed.get(), CURLUPART_HOST),
               partOf(parsed.get(), CURLUPART_PORT)};
}

std::optional<std::string> Url::FilePath(std::string_view url) {
    for (const std::string_view prefix : {"jar:file://", "file://", "file:"}) {
        if (url.starts_with(prefix)) {
            return std::string(url.substr(prefix.size()));
        }
    }
    return url.starts_with('/') ? std::optional(std::string(url)) : std::nullopt;
}

bool Url::IsWeb(const std::string& url) {
    const auto parsed = FilePath(url) ? std::nullopt : Parse(url);
    return parsed && (parsed->Scheme == "http" || parsed->Scheme == "https");
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (::inet_pton(AF_INET, HostName.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    }
    return HostName == "localhost" || HostName == "[::1]";
}

} // namespace Host
