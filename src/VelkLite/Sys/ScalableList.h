#pragma once

#include "Base/Text.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Tech::Velk::Sys {

template <class T>
class ScalableList;

/// A walk over a `ScalableList`. It may outlive the list.
template <class T>
class ScalableListEnumerator {
public:
    ScalableListEnumerator(const ScalableListEnumerator&) = delete;
    ScalableListEnumerator& operator=(const ScalableListEnumerator&) = delete;
    ~ScalableListEnumerator() { Dispose(); }

    /// Steps to the next item, and tells whether there is one.
    bool MoveNext() {
        current_ = nullptr;
        if (pos_ < size_) {
            const std::shared_ptr<T>* const slots = buffer_->Slots.data();
            for (const std::size_t end = std::min(size_, buffer_->Slots.size()); !current_ && pos_ < end;) {
                current_ = slots[pos_++].get();
            }
        }
        return current_ != nullptr;
    }

    /// Null before the first step and after the last. The item lives at least as long as the walk.
    T* Current() const { return current_; }

    /// Goes back to the first of the slots that the walk began with.
    void Reset() { pos_ = 0; }

    /// Ends the walk for good.
    void Dispose() {
        current_ = nullptr;
        size_ = 0;
        if (Buffer* const buffer = std::exchange(buffer_, nullptr);
            buffer && --buffer->Walks == 0 && (!buffer->IsListed || !buffer->Removed.empty())) {
            release(buffer);
        }
    }

    // A walk is its own iterator, for range-based loops.
    T* operator*() const { return current_; }
    void operator++() { MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return current_ == nullptr; }

private:
    friend class ScalableList<T>;

    /// The slots, which the list shares with the walks that began on them. They are counted by hand rather than
    /// through a `shared_ptr`: the list is for one thread, and an atomic count would cost more than the walk.
    struct Buffer {
        std::vector<std::shared_ptr<T>> Slots;
        /// What left the slots during a walk is kept until the last walk ends. That spares each step a reference
        /// count, which would cost more than the call that the step is for.
        std::vector<std::shared_ptr<T>> Removed;
        int Walks = 0;
        /// Cleared once the list has let go of these slots; the last walk then deletes them.
        bool IsListed = true;
    };

    /// How a list lets go of its slots: walks under way take them over.
    struct Release {
        void operator()(Buffer* buffer) const {
            if (buffer->Walks > 0) {
                buffer->IsListed = false;
            } else {
                std::default_delete<Buffer>()(buffer);
            }
        }
    };

    ScalableListEnumerator(Buffer* buffer, bool stepToFirst) : buffer_(buffer), size_(buffer->Slots.size()) {
        ++buffer_->Walks;
        if (stepToFirst) {
            MoveNext();
        }
    }

    /// Out of line, so that a walk's own steps stay inline.
    [[gnu::noinline]] static void release(Buffer* buffer) {
        if (!buffer->IsListed) {
            std::default_delete<Buffer>()(buffer);
        } else {
            const auto released = std::exchange(buffer->Removed, {});
        }
    }

    /// Shares the ownership of the slots with the list and the other walks, by `Buffer::Walks`.
    Buffer* buffer_;
    std::size_t size_;
    std::size_t pos_ = 0;
    T* current_ = nullptr;
};

/// A set of shared objects, in the order of adding, that may be changed while it is walked:
///
///     for (Listener* listener : listeners) {
///         listener->Notify(); // May add, remove or clear.
///     }
///
/// A walk never sees items added after it began and skips those removed before it reaches them. Once a removal
/// leaves 32 or more slots at most half used, the list moves to new slots; walks under way stay on the old ones and
/// see no further changes. Items are compared with their own `==`, or else by address. Not for concurrent use.
template <class T>
class ScalableList {
public:
    ScalableList() = default;
    ScalableList(const ScalableList&) = delete;
    ScalableList& operator=(const ScalableList&) = delete;

    int Count() const { return count_; }

    /// Ignores null, and an item that is already in the list.
    void Add(std::shared_ptr<T> item) {
        if (item && !Has(item)) {
            buffer_->Slots.push_back(std::move(item));
            ++count_;
        }
    }

    bool Has(const std::shared_ptr<T>& item) const { return Has(item.get()); }
    bool Has(const T* item) const {
        return std::ranges::any_of(buffer_->Slots, [item](const auto& slot) { return equal(item, slot.get()); });
    }

    void Remove(const std::shared_ptr<T>& item) { Remove(item.get()); }
    void Remove(const T* item) {
        if (!item) {
            return;
        }
        // Released last: an item's destructor may use the list.
        Slots released;
        for (auto& slot : buffer_->Slots) {
            if (equal(item, slot.get())) {
                (buffer_->Walks > 0 ? buffer_->Removed : released).push_back(std::move(slot));
                --count_;
            }
        }
        reduce();
    }

    void Clear() {
        Slots released = std::exchange(buffer_->Slots, {});
        count_ = 0;
        if (buffer_->Walks > 0) {
            std::ranges::move(released, std::back_inserter(buffer_->Removed));
        }
    }

    ScalableListEnumerator<T> GetEnumerator() const { return {buffer_.get(), false}; }
    ScalableListEnumerator<T> begin() const { return {buffer_.get(), true}; }
    std::default_sentinel_t end() const { return {}; }

    std::string Dump() const {
        return Base::Format("{0}(Count={1},Buffer={2})", Base::Type::Of<ScalableList>(), count_, buffer_->Slots.size());
    }

private:
    using Buffer = typename ScalableListEnumerator<T>::Buffer;
    using BufferPtr = std::unique_ptr<Buffer, typename ScalableListEnumerator<T>::Release>;
    using Slots = std::vector<std::shared_ptr<T>>;

    static constexpr std::size_t MinSlotsToReduce = 32;

    static bool equal(const T* a, const T* b) {
        if constexpr (std::equality_comparable<T>) {
            return a && b && *a == *b;
        } else {
            return a && a == b;
        }
    }

    void reduce() {
        const Slots& slots = buffer_->Slots;
        const auto count = static_cast<std::size_t>(count_);
        if (slots.size() < MinSlotsToReduce || count > slots.size() / 2) {
            return;
        }
        BufferPtr compact(new Buffer());
        compact->Slots.reserve(count);
        std::ranges::copy_if(slots, std::back_inserter(compact->Slots), [](const auto& slot) { return !!slot; });
        buffer_ = std::move(compact);
    }

    BufferPtr buffer_{new Buffer()};
    int count_ = 0;
};

} // namespace Tech::Velk::Sys
