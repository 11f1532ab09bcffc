#include "Host/Web/Body.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>
#include <utility>

namespace Host::Detail {

namespace {

/// Touching fresh memory page by page takes longer than receiving it from a fast peer.
void preferHugePages(Base::Bytes& bytes) {
    constexpr std::size_t hugePage = 2 << 20;
    void* begin = bytes.data();
    std::size_t size = bytes.capacity();
    if (std::align(hugePage, hugePage, begin, size)) {
        ::madvise(begin, size - size % hugePage, MADV_HUGEPAGE);
    }
}

} // namespace

void Body::Piece::Unmap::operator()(std::uint8_t* data) const {
    ::munmap(data, Size);
}

void Body::Expect(std::size_t expected) {
    if (size_ == 0 && expected > whole_.capacity()) {
        whole_.reserve(expected);
        preferHugePages(whole_);
    }
}

void Body::Append(Base::ByteSpan bytes) {
    if (pieces_.empty() && whole_.size() + bytes.size() <= whole_.capacity()) {
        whole_.insert(whole_.end(), bytes.begin(), bytes.end());
    } else {
        if (pieces_.empty() && !whole_.empty()) {
            // Rare: the body outgrows the room that its length promised. Copied once, then kept in pieces.
            appendToPieces(std::exchange(whole_, {}));
        }
        appendToPieces(bytes);
    }
    size_ += bytes.size();
}

void Body::appendToPieces(Base::ByteSpan bytes) {
    while (!bytes.empty()) {
        if (pieces_.empty() || pieces_.back().Used == PieceBytes) {
            void* const data = ::mmap(nullptr, PieceBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (data == MAP_FAILED) {
                throw std::bad_alloc();
            }
            pieces_.push_back({.Data = {static_cast<std::uint8_t*>(data), {PieceBytes}}});
        }
        Piece& last = pieces_.back();
        const std::size_t count = std::min(bytes.size(), PieceBytes - last.Used);
        std::memcpy(last.Data.get() + last.Used, bytes.data(), count);
        last.Used += count;
        bytes = bytes.subspan(count);
    }
}

Base::Bytes Body::Take() {
    size_ = 0;
    if (pieces_.empty()) {
        return std::exchange(whole_, {});
    }
    // Each piece is given back once it is copied, so the two forms together never cost more than the body and a piece.
    Base::Bytes whole;
    whole.reserve(std::accumulate(pieces_.begin(), pieces_.end(), std::size_t{0},
                                  [](std::size_t sum, const Piece& piece) { return sum + piece.Used; }));
    preferHugePages(whole);
    for (Piece& piece : std::exchange(pieces_, {})) {
        whole.insert(whole.end(), piece.Data.get(), piece.Data.get() + piece.Used);
        piece.Data.reset();
    }
    return whole;
}

} // namespace Host::Detail
