// SortedElementList: the content part of a layout: its child layouts (one
// reference held on each), sortable in page order or drawing order, and the
// drawing attributes the layout takes from its element.
#pragma once
#include <cstdint>

#include "abi/layout_object.h"
#include "frame/containers/xarray.h"

namespace report {

class SortedElementList : public cabi::LayoutContentPart {
public:
    SortedElementList() = default;
    virtual ~SortedElementList();
    SortedElementList(const SortedElementList&) = delete;
    SortedElementList& operator=(const SortedElementList&) = delete;

    int32_t Count() const { return items.Count(); }
    cabi::LayoutObject* At(int32_t index) const;
    // Takes over the caller's reference.
    void Append(cabi::LayoutObject* layout);
    // Drops the reference held on each child; the list is then empty.
    void ReleaseItems();
    void Sort(bool byPosition);

    // Top, then left; and altitude. Each takes two item slots.
    static int ComparePagePosition(const void* a, const void* b);
    static int CompareAltitude(const void* a, const void* b);

    CXArray items{sizeof(void*), 1, 0};
    int32_t altitude = 0;
    uint16_t halfWordH = 0;
    uint16_t halfWordG = 0;
    cabi::LayoutRecord recordJ{};
    cabi::LayoutRecord recordK{};
};

}  // namespace report
