#pragma once

#include "VelkEngine/Net/RequestQueue.h"
#include "Zemlox/Sys/NamedValues.h"

namespace Velk::Zemlox::Sys {

/// Sends GET requests whose answers nobody reads, one at a time and in order, repeating each until it has reached the
/// server. Main thread only.
class HttpQueueClient : public virtual Base::Object {
public:
    explicit HttpQueueClient(std::string url);

    const std::string& Url() const { return url_; }

    /// The parameters that every request carries, in place of any that it has of the same name.
    UrlParms FixedData;

    void Request(UrlParms data = {});

    /// Pairs of a name and any value.
    template <class... Args>
        requires(sizeof...(Args) > 0 && sizeof...(Args) % 2 == 0)
    void Request(const Args&... pairs) {
        Request(NamedValues(pairs...));
    }

    /// Reports, signed, that the player has come to the point `name`.
    void Flow(std::string_view name, std::string_view data = {});

    void ClearWaitReqeusts() { requests_.DropWaiting(); }

private:
    Base::Task<> executeRequest(UrlParms parameters);

    const std::string url_;
    RequestQueue<UrlParms> requests_;
};

} // namespace Velk::Zemlox::Sys
