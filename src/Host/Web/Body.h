#pragma once

#include "Base/Bytes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Host::Detail {

/// What a body that grows in pieces adds at a time, and the most that is held twice while it changes its form.
inline constexpr std::size_t PieceBytes = 1 << 20;

/// A response's body as it arrives, which costs its size once and a piece of a bounded size, however it grows. One
/// thread at a time.
class Body {
public:
    /// `expected` is the size set aside for the body, which is only a promise: no memory is touched for it.
    void Expect(std::size_t expected);

    void Append(Base::ByteSpan bytes);
    std::size_t Size() const { return size_; }

    /// Hands the body over, and leaves this empty.
    Base::Bytes Take();

private:
    /// Fresh memory from the system, given back as soon as it is dropped: that of the heap might stay with the
    /// process.
    struct Piece {
        struct Unmap {
            std::size_t Size;
            void operator()(std::uint8_t* data) const;
        };
        std::unique_ptr<std::uint8_t, Unmap> Data;
        std::size_t Used = 0;
    };

    void appendToPieces(Base::ByteSpan bytes);

    /// Where the body goes while it fits the room set aside; it never moves.
    Base::Bytes whole_;
    /// Where it goes when there was no room set aside, or too little: any growth of one buffer would copy it.
    std::vector<Piece> pieces_;
    std::size_t size_ = 0;
};

} // namespace Host::Detail
