#include "Host/Web/Body.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace Host::Detail {
namespace {

/// A piece that is set on a boundary of its size, so that it can be made of huge pages.
std::uint8_t* mapPiece() {
    void* const mapped = ::mmap(nullptr, 2 * PieceBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto* const begin = static_cast<std::uint8_t*>(mapped);
    const std::size_t before = (PieceBytes - reinterpret_cast<std::uintptr_t>(begin) % PieceBytes) % PieceBytes;
    if (before > 0) {
        ::munmap(begin, before);
    }
    ::munmap(begin + before + PieceBytes, PieceBytes - before);
    return begin + before;
}

/// Touching fresh memory page by page takes longer than receiving it from a fast peer. Only a hint: where the room
/// cannot take huge pages, nothing changes.
void preferHugePages(void* data, std::size_t size) {
    if (std::align(PieceBytes, PieceBytes, data, size)) {
        ::madvise(data, size - size % PieceBytes, MADV_HUGEPAGE);
    }
}

} // namespace

void Body::Piece::Unmap::operator()(std::uint8_t* data) const {
    ::munmap(data, Size);
}

void Body::Append(Base::ByteSpan bytes) {
    while (!bytes.empty()) {
        if (pieces_.empty() || pieces_.back().Used == PieceBytes) {
            pieces_.push_back({.Data = {mapPiece(), {PieceBytes}}});
            // The first piece is all that most bodies need, and only what they fill of it is touched.
            if (pieces_.size() > 1) {
                preferHugePages(pieces_.back().Data.get(), PieceBytes);
            }
        }
        Piece& last = pieces_.back();
        const std::size_t count = std::min(bytes.size(), PieceBytes - last.Used);
        std::memcpy(last.Data.get() + last.Used, bytes.data(), count);
        last.Used += count;
        size_ += count;
        bytes = bytes.subspan(count);
    }
}

template <class Whole>
Whole Body::take() {
    // The whole is only set aside at first: its memory is touched as each piece is copied in and given back.
    Whole whole;
    whole.reserve(std::exchange(size_, 0));
    if (pieces_.size() > 1) {
        preferHugePages(whole.data(), whole.capacity());
    }
    for (Piece& piece : std::exchange(pieces_, {})) {
        const auto* const data = reinterpret_cast<const typename Whole::value_type*>(piece.Data.get());
        whole.insert(whole.end(), data, data + piece.Used);
        piece.Data.reset();
    }
    return whole;
}

Base::Bytes Body::TakeBytes() {
    return take<Base::Bytes>();
}

std::string Body::TakeText() {
    return take<std::string>();
}

} // namespace Host::Detail
