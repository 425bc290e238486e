// RecordStack: a linked stack of fixed-size records (block records of the
// scanner session, label and block stacks of the compile contexts).
#pragma once
#include <cstdint>

namespace compiler {

class RecordStack {
public:
    explicit RecordStack(uint32_t recordSize) : recordSize_(recordSize) {}
    RecordStack(const RecordStack&) = delete;
    RecordStack& operator=(const RecordStack&) = delete;
    ~RecordStack() { Free(); }

    // The stored copy, or null when no node could be made.
    void* Push(const void* record);
    void* Top() const;
    // False, with `out` unchanged, when the stack is empty.
    bool Pop(void* out);
    void Free();
    uint32_t Count() const { return count_; }

private:
    struct Node;
    Node* top_ = nullptr;
    uint32_t recordSize_;
    uint32_t count_ = 0;
};

}  // namespace compiler
