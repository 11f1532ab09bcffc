/*
 * Measures three hot paths of the core library against a plain equivalent or a count of zero
 * allocations: sending a message, logging a record that is discarded, and encoding or hashing
 * bytes. The measurements run one after the other and share no data.
 */
#include "Support/Measure.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Msg/MsgBus.h"
#include "VelkLite/Utils/DataUtils.h"

#include <openssl/sha.h>
#include <zlib.h>

#include <cstring>
#include <thread>

namespace {

using namespace Bench;
using namespace Tech::Velk;
using Utils::DataUtils;

void measureMessages() {
    const std::string name = "Click@InputEventBus";
    int calls = 0;
    std::unordered_map<std::string, std::vector<std::function<void(Msg::MsgData*)>>> plain;
    for (int i = 0; i < 10; ++i) {
        Msg::MsgBus::AddListener(name, [&calls](Msg::MsgData*) { ++calls; });
        plain[name].emplace_back([&calls](Msg::MsgData*) { ++calls; });
    }
    const auto send = [&] { Msg::MsgBus::SendMsg(name); };
    // Does the same lookup by string and the same ten calls through std::function, so that the
    // ratio shows only what the bus adds to them.
    const auto loop = [&] {
        for (const auto& listener : plain.find(name)->second) {
            listener(nullptr);
        }
    };
    ReportRatio("SendMsg to 10 listeners", Time(send), "lookup and loop", Time(loop), 3);
    ReportAmount("SendMsg to 10 listeners", static_cast<double>(CountAllocations(send)), "allocations", 0);
}

void measureDiscardedRecord() {
    // Too long for the small-string buffer of the common standard libraries, so a copy of it, or
    // the formatted text, would show as an allocation.
    const std::string argument(100, 'x');
    const auto log = [&] { Log::Debug("Read {0} lines from {1}", 12, argument); };
    // Called once outside the count, so that whatever is allocated only at first use is not
    // charged to the record.
    log();
    ReportAmount("Discarded log record", static_cast<double>(CountAllocations(log)), "allocations", 0);
}

void measureBytes() {
    Base::Bytes data(16 << 20, 1);
    // Serves twice: as the target of memcpy, and later as the place where OpenSSL writes its
    // 32-byte digest.
    Base::Bytes copy(data.size());
    const Base::Bytes key(64, 7);
    ReportRatio("XorEncode of 16 MiB", Time([&] { DataUtils::XorEncode(data, key); }), "memcpy",
                Time([&] { DoNotOptimize(std::memcpy(copy.data(), data.data(), data.size())); }), 4);
    ReportRatio("Sha256 of 16 MiB", Time([&] { DoNotOptimize(DataUtils::Sha256(data)); }), "OpenSSL",
                Time([&] { SHA256(data.data(), data.size(), copy.data()); }), 1.1);
    ReportRatio("Crc32 of 16 MiB", Time([&] { DoNotOptimize(DataUtils::Crc32(data)); }), "zlib",
                Time([&] { DoNotOptimize(crc32_z(0, data.data(), data.size())); }), 1.1);
}

} // namespace

int main() {
    // As in the client: reference counts become atomic, and dearer, once a process has had a second thread.
    std::thread([] {}).join();
    measureMessages();
    measureDiscardedRecord();
    measureBytes();
}
