#include "VelkLite/Net/GameTextDataConn.h"

#include "Base/Settings.h"
#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"

#include <algorithm>

namespace Tech::Velk::Net {
namespace {

constexpr char Delimiter = '\n';

} // namespace

GameTextDataConn::GameTextDataConn(const std::shared_ptr<Socket>& /*socket*/)
    : maxLineBytes_(Base::Settings::Get<std::int64_t>("MaxLineBytes", 1 << 20)) {}

Base::Task<> GameTextDataConn::SendText(std::string text) {
    if (!text.empty()) {
        std::ranges::replace(text, Delimiter, ' ');
        text += Delimiter;
    }
    return Send(Base::ToBytes(text));
}

void GameTextDataConn::OnData(Base::ByteSpan data) {
    Log::Debug("OnData: {0}", data.size());
    buffer_.Write(data);
    while (!hasClosed()) {
        const std::string_view held = Base::AsText(buffer_.Buffer());
        const std::string_view line = held.substr(0, held.find(Delimiter, searched_));
        if (std::ssize(line) > maxLineBytes_) {
            Log::Error("Line is longer than {0} bytes, socket={1}", maxLineBytes_, GetSocket());
            forgetReceived();
            Close();
            return;
        }
        if (line.size() == held.size()) {
            searched_ = held.size();
            return;
        }
        const std::string text = Base::ValidUtf8(line);
        buffer_.Remove(std::ssize(line) + 1);
        searched_ = 0;
        if (const auto error = Base::Try([&] { OnText(text); })) {
            Log::Error(*error, "Execute OnText() error, msg={0}", error->Message());
        }
    }
}

void GameTextDataConn::forgetReceived() {
    buffer_.Clear();
    searched_ = 0;
}

} // namespace Tech::Velk::Net
