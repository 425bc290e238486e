/*
 * Keeps a layout's children as an array of bare pointers and sorts them in place, by page position
 * or by altitude. The array knows nothing of references: Append takes one over with each pointer,
 * and ReleaseItems, also run by the destructor, gives them back.
 */
#include "report/run/sorted_element_list.h"

#include <cstdlib>

namespace report {
namespace {

// The array and qsort hand over the address of a slot, not the layout pointer stored in it.
cabi::LayoutObject* LayoutIn(const void* slot) { return *static_cast<cabi::LayoutObject* const*>(slot); }

int Order(double a, double b) { return a > b ? 1 : a < b ? -1 : 0; }

bool InOrder(const CXArray& items, int (*compare)(const void*, const void*)) {
    // Comparing neighbours is enough, and equal ones count as in order.
    for (int32_t i = 1; i < items.Count(); ++i)
        if (compare(items.At(i - 1), items.At(i)) > 0) return false;
    return true;
}

// A layout without a content part sorts as altitude 0.
int32_t AltitudeOf(cabi::LayoutObject* layout) { return layout->GetContentPart() ? layout->GetAltitude() : 0; }

}  // namespace

SortedElementList::~SortedElementList() { ReleaseItems(); }

void SortedElementList::ReleaseItems() {
    // Must come before RemoveAll, which would lose the only pointers to the children.
    for (int32_t i = 0; i < items.Count(); ++i) At(i)->Release();
    items.RemoveAll();
}

cabi::LayoutObject* SortedElementList::At(int32_t index) const {
    return index >= 0 && index < items.Count() ? LayoutIn(items.At(index)) : nullptr;
}

void SortedElementList::Append(cabi::LayoutObject* layout) { items.Append(&layout); }

// A block's children are mostly made in order already: then the list stays
// as it is, as the stable sort would leave it.
void SortedElementList::Sort(bool byPosition) {
    if (items.Count() < 2) return;
    const auto compare = byPosition ? ComparePagePosition : CompareAltitude;
    if (InOrder(items, compare)) return;
    std::qsort(items.Buffer(), size_t(items.Count()), items.ElementSize(), compare);
}

int SortedElementList::ComparePagePosition(const void* a, const void* b) {
    cabi::LayoutObject* first = LayoutIn(a);
    cabi::LayoutObject* second = LayoutIn(b);
    // Left counts only between equal tops: top 10, left 50 comes before top 20, left 0.
    if (int order = Order(first->GetTop(), second->GetTop())) return order;
    return Order(first->GetLeft(), second->GetLeft());
}

int SortedElementList::CompareAltitude(const void* a, const void* b) {
    int32_t first = AltitudeOf(LayoutIn(a)), second = AltitudeOf(LayoutIn(b));
    // Compared rather than subtracted, since a difference of two extreme altitudes could overflow.
    return first > second ? 1 : first < second ? -1 : 0;
}

}  // namespace report
