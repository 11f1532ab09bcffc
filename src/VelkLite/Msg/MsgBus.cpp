/*
 * Forwards each static call to a single `MsgDispatcher`, which holds the listeners. The `SendMsg`
 * templates in the header reach the same instance through `dispatcher`, so listeners added here
 * receive what is sent there.
 */
#include "VelkLite/Msg/MsgBus.h"

#include "Base/Immortal.h"

namespace Tech::Velk::Msg {

void MsgBus::AddListener(std::string_view name, MsgListener listener, bool isWeak, std::optional<std::string> info) {
    dispatcher().AddListener(name, std::move(listener), isWeak, std::move(info));
}

bool MsgBus::HasListener(std::string_view name, const MsgListener& listener) {
    return dispatcher().HasListener(name, listener);
}

bool MsgBus::HasListener(std::string_view name) {
    return dispatcher().HasListener(name);
}

int MsgBus::ListenerCount(std::string_view name) {
    return dispatcher().ListenerCount(name);
}

void MsgBus::RemoveListener(std::string_view name, const MsgListener& listener) {
    dispatcher().RemoveListener(name, listener);
}

void MsgBus::RemoveListener(std::string_view name) {
    dispatcher().RemoveListener(name);
}

void MsgBus::ClearListener() {
    dispatcher().ClearListener();
}

// Built on the first call, so that code running during static initialisation can already add
// listeners, whatever the order of the source files.
MsgDispatcher& MsgBus::dispatcher() {
    static Base::Immortal<MsgDispatcher> instance;
    return *instance;
}

} // namespace Tech::Velk::Msg
