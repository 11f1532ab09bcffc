#pragma once

#include "Base/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Host::Detail {

/// What a body grows by at a time, and the most of it that is held twice while it is put together: a huge page.
inline constexpr std::size_t PieceBytes = 2 << 20;

/// A response's body as it arrives, kept in pieces until its reader says which form it wants: put together in one
/// buffer, it costs its size once and a piece, however it grew and whatever it claimed. One thread at a time.
class Body {
public:
    /// Throws `std::bad_alloc` if no memory is left for it.
    void Append(Base::ByteSpan bytes);
    std::size_t Size() const { return size_; }

    /// Each hands the body over in one buffer, and leaves this empty. A piece is given back as soon as it is copied.
    Base::Bytes TakeBytes();
    std::string TakeText();

private:
    /// Memory of our own from the system, given back as soon as it is dropped: that of the heap might stay with the
    /// process.
    struct Piece {
        struct Unmap {
            std::size_t Size;
            void operator()(std::uint8_t* data) const;
        };
        std::unique_ptr<std::uint8_t, Unmap> Data;
        std::size_t Used = 0;
    };

    template <class Whole>
    Whole take();

    std::vector<Piece> pieces_;
    std::size_t size_ = 0;
};

} // namespace Host::Detail
