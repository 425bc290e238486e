#include "frame/containers/xarray.h"

#include <cstdlib>
#include <cstring>
#include <utility>

CXArray::CXArray(uint32_t elementSize, int32_t growthStep, int32_t shrinkSlack)
    : nElementSize(elementSize), nGrowthStep(growthStep), nShrinkSlack(shrinkSlack) {}

CXArray::~CXArray() { std::free(pBuffer); }

void CXArray::Reallocate(int32_t capacity) {
    if (capacity <= 0) {
        std::free(pBuffer);
        pBuffer = nullptr;
        nCapacity = 0;
        return;
    }
    void* block = std::realloc(pBuffer, size_t(capacity) * nElementSize);
    if (!block) std::abort();
    pBuffer = static_cast<uint8_t*>(block);
    nCapacity = capacity;
}

void CXArray::Grow() { Reallocate(nCapacity + nGrowthStep); }

void CXArray::GrowBy(int32_t n) {
    const int32_t step = nGrowthStep;
    nGrowthStep = n;
    Grow();
    nGrowthStep = step;
}

void CXArray::Reserve(int32_t n) {
    if (n > 0) GrowBy(nCount + n + nGrowthStep - nCapacity);
}

void CXArray::Fill(const void* element, int32_t n) {
    std::free(pBuffer);
    pBuffer = nullptr;
    nCount = nCapacity = 0;
    Reallocate(n);
    for (int32_t i = 0; i < n; ++i) std::memcpy(At(i), element, nElementSize);
    nCount = n;
}

void CXArray::FreeExtra() { Reallocate(nCount); }

int32_t CXArray::Append(const void* element) {
    if (nCount == nCapacity) Grow();
    std::memcpy(At(nCount), element, nElementSize);
    return ++nCount;
}

int32_t CXArray::InsertAt(const void* element, int32_t index) {
    if (nCount == nCapacity) Grow();
    std::memmove(At(index + 1), At(index), size_t(nCount - index) * nElementSize);
    std::memcpy(At(index), element, nElementSize);
    return ++nCount;
}

int32_t CXArray::PutAt(int32_t index, const void* element, const void* filler) {
    if (index < nCount) return nCount;
    if (index == nCount) return Append(element);
    if (index >= nCapacity) Reallocate(index + nGrowthStep);
    for (int32_t i = nCount; i < index; ++i) std::memcpy(At(i), filler, nElementSize);
    std::memcpy(At(index), element, nElementSize);
    nCount = index + 1;
    return nCount;
}

void CXArray::SetAt(const void* element, int32_t index) {
    std::memcpy(At(index), element, nElementSize);
}

void CXArray::RemoveAt(int32_t index) {
    std::memmove(At(index), At(index + 1), size_t(nCount - index - 1) * nElementSize);
    --nCount;
}

void CXArray::RemoveAtShrink(int32_t index) {
    RemoveAt(index);
    if (nCapacity - nCount > nShrinkSlack) FreeExtra();
}

int32_t CXArray::DropLast(int32_t n) {
    const int32_t old = nCount;
    nCount -= n;
    return old;
}

void CXArray::RemoveAll() {
    std::free(pBuffer);
    pBuffer = nullptr;
    nCount = nCapacity = 0;
}

void CXArray::Swap(int32_t a, int32_t b) {
    if (a == b) return;
    void* temp = std::malloc(nElementSize);
    if (!temp) std::abort();
    std::memcpy(temp, At(a), nElementSize);
    std::memcpy(At(a), At(b), nElementSize);
    std::memcpy(At(b), temp, nElementSize);
    std::free(temp);
}

void CXArray::Move(int32_t from, int32_t to) {
    if (from == to) return;
    void* temp = std::malloc(nElementSize);
    if (!temp) std::abort();
    std::memcpy(temp, At(from), nElementSize);
    if (from < to)
        std::memmove(At(from), At(from + 1), size_t(to - from) * nElementSize);
    else
        std::memmove(At(to + 1), At(to), size_t(from - to) * nElementSize);
    std::memcpy(At(to), temp, nElementSize);
    std::free(temp);
}

void CXArray::SwapContents(CXArray& other) {
    // The operations table goes with the contents: swap the whole objects'
    // bytes, the table pointer included.
    alignas(CXArray) unsigned char temp[sizeof(CXArray)];
    std::memcpy(temp, static_cast<void*>(this), sizeof(CXArray));
    std::memcpy(static_cast<void*>(this), static_cast<void*>(&other), sizeof(CXArray));
    std::memcpy(static_cast<void*>(&other), temp, sizeof(CXArray));
}

void CXArray::Gather(int32_t firstLength, const int32_t* runs, int32_t runCount) {
    uint8_t* gathered = static_cast<uint8_t*>(std::malloc(size_t(nCapacity) * nElementSize));
    if (!gathered && nCapacity) std::abort();
    const auto copyRun = [&](int32_t to, int32_t start, int32_t length) {
        std::memcpy(gathered + size_t(to) * nElementSize, At(start), size_t(length) * nElementSize);
    };
    int32_t filled = firstLength;
    copyRun(0, 0, firstLength);
    for (int32_t r = 0; r < runCount; ++r) {
        copyRun(filled, runs[2 * r], runs[2 * r + 1]);
        filled += runs[2 * r + 1];
    }
    if (filled < nCount) copyRun(filled, filled, nCount - filled);
    std::free(pBuffer);
    pBuffer = gathered;
}
