// CXRecordList: a doubly linked list of fixed-size records with a cursor.
// A node is one C-heap block: next node, previous node, then the record.
#pragma once
#include <cstdint>

class CXRecordList {
public:
    struct Node {
        Node* next;
        Node* previous;
        // the record's bytes follow
    };

    CXRecordList() = default;
    explicit CXRecordList(uint32_t recordSize) { Init(recordSize); }
    CXRecordList(const CXRecordList&) = delete;
    CXRecordList& operator=(const CXRecordList&) = delete;
    ~CXRecordList() { Clear(); }

    void Init(uint32_t recordSize);
    void Clear();
    // Copies the record into a new node before (flag set) or after the
    // current node; the new node becomes current. 0 when out of memory.
    int32_t Insert(const void* record, int32_t before);
    void RemoveCurrent();
    void* CurrentRecord() const { return RecordOf(current_); }
    void* MoveNext();
    void* MovePrev();
    int32_t StepNext();
    int32_t StepPrev();
    void* MoveTo(int32_t index);
    static void* RecordOf(Node* node) { return node ? reinterpret_cast<uint8_t*>(node + 1) : nullptr; }

    Node* First() const { return first_; }
    Node* Last() const { return last_; }
    uint32_t Count() const { return count_; }
    int32_t Position() const { return position_; }
    uint32_t RecordSize() const { return recordSize_; }

private:
    Node* first_ = nullptr;
    Node* last_ = nullptr;
    Node* current_ = nullptr;
    uint32_t recordSize_ = 0;
    uint32_t count_ = 0;
    int32_t position_ = -1;
};
