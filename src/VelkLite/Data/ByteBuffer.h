#pragma once

#include "Base/Bytes.h"

#include <cstddef>

namespace Tech::Velk::Data {

/// A first-in-first-out queue of bytes: it gathers a received stream until packets or lines can be cut from its front.
/// A call with bad arguments logs an error and changes nothing. Not for concurrent use.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(Base::ByteSpan buffer) { Write(buffer); }

    std::int64_t Size() const { return std::ssize(Buffer()); }

    /// 1024 times a power of two. It doubles as bytes come, and halves again while less than half of it is in use.
    std::int64_t Capacity() const { return capacity_; }

    /// The bytes held, not a copy: valid until the next change.
    Base::ByteSpan Buffer() const { return Base::ByteSpan(bytes_).subspan(removed_); }

    /// Appends `length` bytes of `data` from `pos` on. `pos` must be inside `data`, so empty `data` is refused.
    void Write(Base::ByteSpan data, std::int64_t pos, std::int64_t length);
    void Write(Base::ByteSpan data) { Write(data, 0, std::ssize(data)); }
    void Write(std::nullptr_t);

    /// Drops from 1 to `Size()` bytes from the front, in amortised constant time.
    void Remove(std::int64_t length);

    void Clear();

private:
    static constexpr std::int64_t MinCapacity = 1024;

    Base::Bytes bytes_;
    std::size_t removed_ = 0; ///< How many of `bytes_` have been removed, but not yet moved out of the way.
    std::int64_t capacity_ = MinCapacity;
};

} // namespace Tech::Velk::Data
