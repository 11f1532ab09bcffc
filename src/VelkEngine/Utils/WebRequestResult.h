#pragma once

#include "Host/Web/WebMessage.h"

namespace Tech::Velk::Orvan::Utils {

using Host::WebResult;

/// How a web request ended: `Result`, the HTTP status `Code`, and the body `Data` or the text `Error`.
struct WebRequestResult : Host::WebResponse {
    WebRequestResult() = default;
    WebRequestResult(WebResult result, std::int64_t code, Base::Bytes data)
        : WebResponse{result, code, std::move(data), {}, {}} {}
    WebRequestResult(WebResult result, std::int64_t code, std::string error)
        : WebResponse{result, code, {}, std::move(error), {}} {}
    explicit WebRequestResult(Host::WebResponse response) : WebResponse(std::move(response)) {}

    bool IsSuccess() const { return Result == WebResult::Success; }
    bool IsError() const { return !IsSuccess(); }

    /// Whether no whole answer came, so that asking again may help.
    bool IsNetworkError() const { return Result == WebResult::ConnectionError; }
};

} // namespace Tech::Velk::Orvan::Utils
