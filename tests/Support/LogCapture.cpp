/*
 * Collects log records in a sink that the logger and the capture share, each as its level and its
 * message, under the sink's own mutex, so a test reads copies while other threads go on logging.
 */
#include "Support/LogCapture.h"

#include <mutex>

namespace Support {

using namespace Tech::Velk::Logger;

class LogCapture::Sink : public ILogAppender {
public:
    void Record(VelkLogType type, std::string_view msg, std::string_view, const Base::Error*) override {
        const std::lock_guard lock(Mutex);
        Records.emplace_back(type, msg);
    }

    std::mutex Mutex;
    std::vector<std::pair<VelkLogType, std::string>> Records;
};

LogCapture::LogCapture() : sink_(Base::New<Sink>()) {
    Log::SetAppender(sink_);
    Log::AddConfig("", LogConst::LOG_TYPE_ALL);
}

std::vector<std::string> LogCapture::Messages(Level mask) const {
    const std::lock_guard lock(sink_->Mutex);
    std::vector<std::string> messages;
    for (const auto& [level, message] : sink_->Records) {
        // Levels are bits, so a mask of several lets through a record that has any of them.
        if ((level & mask) != LogConst::LOG_TYPE_NONE) {
            messages.push_back(message);
        }
    }
    return messages;
}

void LogCapture::Clear() {
    const std::lock_guard lock(sink_->Mutex);
    sink_->Records.clear();
}

} // namespace Support
