/*
 * Keeps one linked list of records that tie control windows to charts. Adding pushes at the head,
 * removing unlinks and deletes, and the searches hand out pointers into the list that stay valid
 * until their record is removed.
 */
#include "chart/control/subclass_records.h"

#include <new>

namespace chart {
namespace {

SubclassRecord* gFirst = nullptr;

}  // namespace

SubclassRecord* AddSubclassRecord(ChartObject* chart) {
    auto* record = new (std::nothrow) SubclassRecord;
    if (!record) return nullptr;
    record->chart = chart;
    record->next = gFirst;
    gFirst = record;
    return record;
}

void RemoveSubclassRecord(const ChartObject* chart) {
    // `link` is the address of the pointer leading to the record, so the head needs no special
    // case: there it is gFirst itself.
    for (SubclassRecord** link = &gFirst; *link; link = &(*link)->next) {
        SubclassRecord* record = *link;
        if (record->chart != chart) continue;
        *link = record->next;
        record->next = nullptr;
        delete record;
        return;
    }
}

SubclassRecord* RecordOfWindow(HWND window) {
    // A null window would match the first record with none attached, so callers need a real
    // handle.
    for (SubclassRecord* record = gFirst; record; record = record->next)
        if (record->window == window) return record;
    return nullptr;
}

SubclassRecord* RecordOfChart(const ChartObject* chart) {
    for (SubclassRecord* record = gFirst; record; record = record->next)
        if (record->chart == chart) return record;
    return nullptr;
}

SubclassRecord* FirstSubclassRecord() { return gFirst; }

}  // namespace chart
