#include "VelkLite/Data/ByteBuffer.h"

#include "VelkLite/Logger/Log.h"

#include <functional>

namespace Tech::Velk::Data {

void ByteBuffer::Write(Base::ByteSpan data, std::int64_t pos, std::int64_t length) {
    if (pos < 0 || pos >= std::ssize(data) || length < 0 || length > std::ssize(data) - pos) {
        Log::Error("Bad pos or length, data:{0} pos:{1} length:{2}", data.size(), pos, length);
        return;
    }
    data = data.subspan(static_cast<std::size_t>(pos), static_cast<std::size_t>(length));

    // The bytes may be this buffer's own, which growing would move.
    Base::Bytes copy;
    if (!std::less()(data.data(), bytes_.data()) && std::less()(data.data(), bytes_.data() + bytes_.size())) {
        copy.assign(data.begin(), data.end());
        data = copy;
    }
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    while (capacity_ < Size()) {
        capacity_ *= 2;
    }
}

void ByteBuffer::Write(std::nullptr_t) {
    Log::Error("Data is null");
}

void ByteBuffer::Remove(std::int64_t length) {
    if (length <= 0 || length > Size()) {
        Log::Error("Bad remove size : {0}/{1}", length, Size());
        return;
    }
    removed_ += static_cast<std::size_t>(length);
    while (capacity_ > MinCapacity && capacity_ > 2 * Size()) {
        capacity_ /= 2;
    }

    // The rest moves only once as many bytes have gone as are left, which keeps cutting a long block linear.
    // An array that has become too large is replaced, which moves the rest once instead of twice.
    if (const Base::ByteSpan rest = Buffer(); removed_ >= rest.size()) {
        if (bytes_.capacity() > 2 * static_cast<std::size_t>(capacity_)) {
            Base::Bytes smaller;
            smaller.reserve(static_cast<std::size_t>(capacity_));
            smaller.assign(rest.begin(), rest.end());
            bytes_.swap(smaller);
        } else {
            bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(removed_));
        }
        removed_ = 0;
    }
}

void ByteBuffer::Clear() {
    *this = ByteBuffer();
}

} // namespace Tech::Velk::Data
