#include "Host/Web/BodyText.h"

#include "Host/Web/Body.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace Host {

std::string TakeText(Base::Bytes body, std::size_t from) {
    const std::string_view bytes = Base::AsText(body).substr(std::min(from, body.size()));
    std::string text;
    text.reserve(bytes.size());
    // Only whole pages of the buffer are given back; it is freed at the end, and nothing reads it before then.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    auto released = (reinterpret_cast<std::uintptr_t>(body.data()) + page - 1) / page * page;
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t count = std::min(Detail::PieceBytes, bytes.size() - done);
        text.append(bytes.substr(done, count));
        done += count;
        const std::uintptr_t copied = reinterpret_cast<std::uintptr_t>(bytes.data() + done) / page * page;
        if (copied > released) {
            ::madvise(reinterpret_cast<void*>(released), copied - released, MADV_DONTNEED);
            released = copied;
        }
    }
    return text;
}

} // namespace Host
