#pragma once

#include "Base/Bytes.h"

namespace Tech::Velk::Data {

enum class SeekOrigin { Begin, Current, End };

/// A growable stream of bytes with one position for reading and writing. The position may lie past the end; a write
/// there fills the gap with zeros. A negative position or a range outside its array throws `Base::ArgumentError`.
class NewByteBuffer {
public:
    void WriteByte(std::uint8_t value);
    void Write(Base::ByteSpan buffer, int offset, int count);

    /// -1 at the end.
    int ReadByte();

    /// Returns the number of bytes read, which is less than `count` at the end.
    int Read(std::span<std::uint8_t> buffer, int offset, int count);

    Base::Bytes ToArray() const { return bytes_; }

    /// Returns the new position.
    std::int64_t Seek(int offset, SeekOrigin origin);

    std::int64_t Position() const { return position_; }
    void SetPosition(std::int64_t position);
    std::int64_t Length() const { return std::ssize(bytes_); }

    void Clear();

    /// Deletes `count` bytes at the position, which stays. Does nothing if fewer follow it.
    void Remove(int count);

private:
    Base::Bytes bytes_;
    std::int64_t position_ = 0;
};

} // namespace Tech::Velk::Data
