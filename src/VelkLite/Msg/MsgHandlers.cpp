#include "VelkLite/Msg/MsgHandlers.h"

#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Msg {

void FixedMsgHandler::logFailure(MsgData* msg) const {
    const auto error = Base::Error::Current();
    // The record names the operation that failed, as the weak handler's does.
    Logger::LogFormat<4> format("Execute msg handler error, method={0}, info={1}, msg={2}, error={3}");
    format.Site.Member = "Execute";
    Log::Error(error, format, handler_, info_, msg, error.Message());
}

bool FixedMsgHandler::IsSameHandler(const MsgListener& listener) const {
    return listener && listener == handler_;
}

std::string FixedMsgHandler::ToString() const {
    return Base::Format("FixedMsgHandler({0})", handler_);
}

bool WeakMsgHandler::Execute(MsgData* msg) {
    const MsgListener listener = handler_.Lock();
    if (!listener) {
        return false;
    }
    if (const auto error = Base::Try([&] { listener(msg); })) {
        Log::Error(*error, "Execute weak msg handler error, obj={0}, method={1}, info={2}, msg={3}, error={4}",
                   listener.TargetText(), listener.FunctionText(), info_, msg, error->Message());
    }
    return true;
}

bool WeakMsgHandler::IsSameHandler(const MsgListener& listener) const {
    return listener.HasTarget() && listener == handler_.Lock();
}

std::string WeakMsgHandler::ToString() const {
    return Base::Format("WeakMsgHandler({0})", handler_.Lock());
}

} // namespace Tech::Velk::Msg
