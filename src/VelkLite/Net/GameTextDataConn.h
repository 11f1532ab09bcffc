#pragma once

#include "VelkLite/Data/ByteBuffer.h"
#include "VelkLite/Net/GameSocketConn.h"

namespace Tech::Velk::Net {

/// A connection that exchanges lines of UTF-8 text, each ended by a line feed. A line longer than the setting
/// "MaxLineBytes" (1 MiB unless set) is logged and ends the connection.
class GameTextDataConn : public GameSocketConn {
public:
    /// The connection runs once `Start` is called, on the socket given there.
    explicit GameTextDataConn(const std::shared_ptr<Socket>& socket = nullptr);

    /// Sends one line, with a blank for each line feed in `text`. An empty text sends nothing.
    Base::Task<> SendText(std::string text);

protected:
    void OnData(Base::ByteSpan data) override;

    /// One line, without its line feed. A failure is logged, and the next line follows; once the connection has been
    /// closed, none does.
    virtual void OnText(const std::string& text) = 0;

private:
    void forgetReceived() final;

    const std::int64_t maxLineBytes_;
    Data::ByteBuffer buffer_;
    std::size_t searched_ = 0; ///< How much of the buffer is known to hold no line feed.
};

} // namespace Tech::Velk::Net
