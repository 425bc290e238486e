#include "compiler/symbols/record_stack.h"

#include <cstdlib>
#include <cstring>

namespace compiler {

// A node is its link followed by one record.
struct RecordStack::Node {
    Node* below;
    unsigned char* Record() { return reinterpret_cast<unsigned char*>(this + 1); }
};

void* RecordStack::Push(const void* record) {
    auto* node = static_cast<Node*>(std::malloc(sizeof(Node) + recordSize_));
    if (!node) return nullptr;
    node->below = top_;
    std::memcpy(node->Record(), record, recordSize_);
    top_ = node;
    ++count_;
    return node->Record();
}

void* RecordStack::Top() const { return top_ ? top_->Record() : nullptr; }

bool RecordStack::Pop(void* out) {
    if (!top_) return false;
    Node* node = top_;
    if (out) std::memcpy(out, node->Record(), recordSize_);
    top_ = node->below;
    std::free(node);
    --count_;
    return true;
}

void RecordStack::Free() {
    while (Pop(nullptr)) {
    }
}

}  // namespace compiler
