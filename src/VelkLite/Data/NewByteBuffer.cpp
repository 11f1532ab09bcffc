#include "VelkLite/Data/NewByteBuffer.h"

#include "Base/Error.h"
#include "Base/Text.h"

#include <algorithm>
#include <limits>

namespace Tech::Velk::Data {
namespace {

void checkRange(std::int64_t size, int offset, int count) {
    if (offset < 0 || count < 0 || count > size - offset) {
        throw Base::ArgumentError(Base::Format("{0} bytes at {1} lie outside an array of {2}", count, offset, size));
    }
}

} // namespace

void NewByteBuffer::WriteByte(std::uint8_t value) {
    Write({&value, 1}, 0, 1);
}

void NewByteBuffer::Write(Base::ByteSpan buffer, int offset, int count) {
    checkRange(std::ssize(buffer), offset, count);
    bytes_.resize(static_cast<std::size_t>(std::max(Length(), position_ + count)));
    std::copy_n(buffer.begin() + offset, count, bytes_.begin() + position_);
    position_ += count;
}

int NewByteBuffer::ReadByte() {
    std::uint8_t value = 0;
    return Read({&value, 1}, 0, 1) == 1 ? value : -1;
}

int NewByteBuffer::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    checkRange(std::ssize(buffer), offset, count);
    if (position_ >= Length()) {
        return 0;
    }
    const auto read = static_cast<int>(std::min<std::int64_t>(count, Length() - position_));
    std::copy_n(bytes_.begin() + position_, read, buffer.begin() + offset);
    position_ += read;
    return read;
}

std::int64_t NewByteBuffer::Seek(int offset, SeekOrigin origin) {
    const std::int64_t from = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? position_ : Length();
    SetPosition(from + offset);
    return position_;
}

void NewByteBuffer::SetPosition(std::int64_t position) {
    if (position < 0 || position > std::numeric_limits<int>::max()) {
        throw Base::ArgumentError(Base::Format("A stream has no position {0}", position));
    }
    position_ = position;
}

void NewByteBuffer::Clear() {
    bytes_.clear();
    position_ = 0;
}

void NewByteBuffer::Remove(int count) {
    if (count > 0 && count <= Length() - position_) {
        bytes_.erase(bytes_.begin() + position_, bytes_.begin() + position_ + count);
    }
}

} // namespace Tech::Velk::Data
