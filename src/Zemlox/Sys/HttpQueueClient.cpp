/*
 * Completes each request with the fixed parameters, then leaves it to a queue that runs
 * `executeRequest` for one after another.
 */
#include "Zemlox/Sys/HttpQueueClient.h"

#include "Host/Scene/Time.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Utils/TimeUtils.h"
#include "Zemlox/Sys/SysConst.h"

namespace Velk::Zemlox::Sys {

HttpQueueClient::HttpQueueClient(std::string url)
    : url_(std::move(url)),
      requests_(*this, [this](UrlParms parameters) { return executeRequest(std::move(parameters)); }) {}

void HttpQueueClient::Request(UrlParms data) {
    for (const auto& [name, value] : FixedData) {
        data.Set(name, value);
    }
    requests_.Add(std::move(data));
}

void HttpQueueClient::Flow(std::string_view name, std::string_view data) {
    // The same value goes into "time" and into the signature; with two readings of the clock the
    // two could disagree.
    const std::int64_t time = TimeUtils::GetMSTimeStamp();
    UrlParms record{{"type", "flow"}, {"flow", name}, {"pass", static_cast<float>(Host::Time::Real())}, {"time", time}};
    if (!data.empty()) {
        record.Set("data", data);
    }
    record.Set("sign", SysConst::Signature(time));
    Request(std::move(record));
}

// Only a network error repeats the request. Any other outcome, an error status included, ends it
// and lets the next one start.
Base::Task<> HttpQueueClient::executeRequest(UrlParms parameters) {
    // No pause is needed here: `Get` waits after each attempt that fails.
    while ((co_await WebUtils::Get(url_, parameters)).IsNetworkError()) {
    }
}

} // namespace Velk::Zemlox::Sys
