// A list of movable items whose first ones live in the list itself: a path
// has one to three steps and a candidate list a few paths, and a block of
// their own for each would cost more than the items. Past the inline room
// the items move to the heap.
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace compiler {

template <class Item, size_t kInline>
class InlineList {
public:
    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() { clear(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Item& operator[](size_t n) { return data_[n]; }
    const Item& operator[](size_t n) const { return data_[n]; }
    Item& back() { return data_[size_ - 1]; }
    const Item& back() const { return data_[size_ - 1]; }
    Item* begin() { return data_; }
    Item* end() { return data_ + size_; }
    const Item* begin() const { return data_; }
    const Item* end() const { return data_ + size_; }

    void push_back(Item item) {
        if (size_ == capacity_) Grow();
        data_[size_++] = std::move(item);
    }
    // Before the item at `at`; the ones from it on move up.
    void insert(size_t at, Item item) {
        if (size_ == capacity_) Grow();
        std::move_backward(data_ + at, data_ + size_, data_ + size_ + 1);
        data_[at] = std::move(item);
        ++size_;
    }
    // The items after `at` move down.
    void erase(size_t at) {
        std::move(data_ + at + 1, data_ + size_, data_ + at);
        data_[--size_] = Item();
    }
    // Empties the list back into its inline room.
    void clear() {
        for (size_t n = 0; n < size_; ++n) data_[n] = Item();
        size_ = 0;
        if (!heap_) return;
        heap_.reset();
        data_ = inline_;
        capacity_ = kInline;
    }

private:
    void Grow() {
        auto grown = std::make_unique<Item[]>(capacity_ * 2);
        std::move(data_, data_ + size_, grown.get());
        heap_ = std::move(grown);
        data_ = heap_.get();
        capacity_ *= 2;
    }

    Item inline_[kInline];
    std::unique_ptr<Item[]> heap_;
    Item* data_ = inline_;
    size_t size_ = 0;
    size_t capacity_ = kInline;
};

}  // namespace compiler
