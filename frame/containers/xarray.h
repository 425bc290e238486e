// CXArray: a growable array of fixed-size raw elements in one C-heap block.
// Elements are copied byte for byte; no constructor or destructor runs.
// Growth is linear (capacity + growth step), so element addresses change
// whenever the array grows or shrinks. Elements are read directly at
// buffer + index * element size.
#pragma once
#include <cstddef>
#include <cstdint>

class CXArray {
public:
    CXArray(uint32_t elementSize, int32_t growthStep, int32_t shrinkSlack);
    CXArray(const CXArray&) = delete;
    CXArray& operator=(const CXArray&) = delete;

    // Virtual operations in slot order; a derived array may override them.
    virtual void Grow();
    virtual ~CXArray();
    virtual void Fill(const void* element, int32_t n);
    virtual void FreeExtra();

    void GrowBy(int32_t n);
    void Reserve(int32_t n);
    int32_t Append(const void* element);
    int32_t InsertAt(const void* element, int32_t index);
    int32_t PutAt(int32_t index, const void* element, const void* filler);
    void SetAt(const void* element, int32_t index);
    void RemoveAt(int32_t index);
    void RemoveAtShrink(int32_t index);
    int32_t DropLast(int32_t n);
    void RemoveAll();
    void Swap(int32_t a, int32_t b);
    void Move(int32_t from, int32_t to);
    void SwapContents(CXArray& other);
    // Runs are (start, length) pairs.
    void Gather(int32_t firstLength, const int32_t* runs, int32_t runCount);

    uint32_t ElementSize() const { return nElementSize; }
    int32_t Count() const { return nCount; }
    int32_t Capacity() const { return nCapacity; }
    int32_t GrowthStep() const { return nGrowthStep; }
    uint8_t* Buffer() const { return pBuffer; }
    void* At(int32_t index) const { return pBuffer + size_t(index) * nElementSize; }

protected:
    void Reallocate(int32_t capacity);

    uint32_t nElementSize;
    int32_t nCount = 0;
    int32_t nCapacity = 0;
    int32_t nGrowthStep;
    int32_t nShrinkSlack;
    uint8_t* pBuffer = nullptr;
};
