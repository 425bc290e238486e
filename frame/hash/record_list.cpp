#include "frame/hash/record_list.h"

#include <cstdlib>
#include <cstring>

void CXRecordList::Init(uint32_t recordSize) {
    first_ = last_ = current_ = nullptr;
    recordSize_ = recordSize;
    count_ = 0;
    position_ = -1;
}

void CXRecordList::Clear() {
    for (Node* node = first_; node;) {
        Node* next = node->next;
        std::free(node);
        node = next;
    }
    Init(recordSize_);
}

int32_t CXRecordList::Insert(const void* record, int32_t before) {
    auto* node = static_cast<Node*>(std::malloc(sizeof(Node) + recordSize_));
    if (!node)
        return 0;
    std::memcpy(RecordOf(node), record, recordSize_);
    if (!current_) {
        node->next = node->previous = nullptr;
        first_ = last_ = node;
        position_ = 0;
    } else if (before) {
        node->next = current_;
        node->previous = current_->previous;
        (current_->previous ? current_->previous->next : first_) = node;
        current_->previous = node;
    } else {
        node->previous = current_;
        node->next = current_->next;
        (current_->next ? current_->next->previous : last_) = node;
        current_->next = node;
        ++position_;
    }
    current_ = node;
    ++count_;
    return 1;
}

void CXRecordList::RemoveCurrent() {
    Node* node = current_;
    if (!node)
        return;
    (node->previous ? node->previous->next : first_) = node->next;
    (node->next ? node->next->previous : last_) = node->previous;
    if (node->previous) {
        current_ = node->previous;
        --position_;
    } else {
        current_ = first_;
    }
    std::free(node);
    if (--count_ == 0) {
        current_ = nullptr;
        position_ = -1;
    }
}

void* CXRecordList::MoveNext() {
    if (!current_ || !current_->next)
        return nullptr;
    current_ = current_->next;
    ++position_;
    return RecordOf(current_);
}

void* CXRecordList::MovePrev() {
    if (!current_ || !current_->previous)
        return nullptr;
    current_ = current_->previous;
    --position_;
    return RecordOf(current_);
}

int32_t CXRecordList::StepNext() {
    int32_t was = position_;
    if (current_) {
        current_ = current_->next;
        ++position_;
    }
    return was;
}

int32_t CXRecordList::StepPrev() {
    int32_t was = position_;
    if (current_) {
        current_ = current_->previous;
        --position_;
    }
    return was;
}

void* CXRecordList::MoveTo(int32_t index) {
    if (index < 0 || uint32_t(index) >= count_)
        return nullptr;
    int32_t fromFirst = index;
    int32_t fromLast = int32_t(count_) - 1 - index;
    int32_t fromCurrent = current_ ? (position_ > index ? position_ - index : index - position_) : fromFirst + 1;
    Node* node;
    int32_t at;
    if (fromFirst <= fromLast && fromFirst <= fromCurrent) {
        node = first_;
        at = 0;
    } else if (fromLast <= fromCurrent) {
        node = last_;
        at = int32_t(count_) - 1;
    } else {
        node = current_;
        at = position_;
    }
    for (; at < index; ++at)
        node = node->next;
    for (; at > index; --at)
        node = node->previous;
    current_ = node;
    position_ = index;
    return RecordOf(node);
}
