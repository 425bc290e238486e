#include "report/run/sorted_element_list.h"

#include <cstdlib>

namespace report {
namespace {

cabi::LayoutObject* LayoutIn(const void* slot) { return *static_cast<cabi::LayoutObject* const*>(slot); }

int Order(double a, double b) { return a > b ? 1 : a < b ? -1 : 0; }

int32_t AltitudeOf(cabi::LayoutObject* layout) { return layout->GetContentPart() ? layout->GetAltitude() : 0; }

}  // namespace

SortedElementList::~SortedElementList() {
    for (int32_t i = 0; i < items.Count(); ++i) At(i)->Release();
    items.RemoveAll();
}

cabi::LayoutObject* SortedElementList::At(int32_t index) const {
    return index >= 0 && index < items.Count() ? LayoutIn(items.At(index)) : nullptr;
}

void SortedElementList::Append(cabi::LayoutObject* layout) { items.Append(&layout); }

void SortedElementList::Sort(bool byPosition) {
    if (items.Count() < 2) return;
    std::qsort(items.Buffer(), size_t(items.Count()), items.ElementSize(),
               byPosition ? ComparePagePosition : CompareAltitude);
}

int SortedElementList::ComparePagePosition(const void* a, const void* b) {
    cabi::LayoutObject* first = LayoutIn(a);
    cabi::LayoutObject* second = LayoutIn(b);
    if (int order = Order(first->GetTop(), second->GetTop())) return order;
    return Order(first->GetLeft(), second->GetLeft());
}

int SortedElementList::CompareAltitude(const void* a, const void* b) {
    int32_t first = AltitudeOf(LayoutIn(a)), second = AltitudeOf(LayoutIn(b));
    return first > second ? 1 : first < second ? -1 : 0;
}

}  // namespace report
