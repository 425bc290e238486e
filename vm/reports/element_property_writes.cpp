/*
 * Queues property writes, makes each one when a report that has its element turns up, and collects
 * an outcome per write. HoldElementPropertyWrite fills the queue, MakeHeldPropertyWrites turns the
 * writes it can place into outcomes, and TakePropertyWriteOutcomes empties both lists, which share
 * one lock.
 */
#include "vm/reports/element_property_writes.h"

#include <mutex>

#include "abi/element_adapter.h"
#include "frame/errors/xerror.h"
#include "values/value.h"
#include "vm/binding/component_error_text.h"
#include "vm/binding/utf8_text.h"

namespace vm {
namespace {

constexpr uint8_t kWritable = 0x08;

std::mutex gLock;
std::vector<ElementPropertyWrite> gHeld;
std::vector<PropertyWriteOutcome> gOutcomes;

PropertyWriteOutcome Make(cabi::ElementAdapter& element, const ElementPropertyWrite& write) {
    const uint32_t kind = element.GetElementKind();
    // The range is tested before the byte is read: with a kindCount of 5, kind 5 is refused
    // without touching the table. A byte of 0x0A passes, 0x02 does not.
    if (!write.kinds || kind >= write.kindCount || !(write.kinds[kind] & kWritable))
        return {write.line + ": failed, not writable on an element of kind " + std::to_string(kind), false};
    CXValue cell;
    procedures::StoreInCell(write.value, &cell);
    CXError error;
    if (element.SetPropertyByIndex(write.number, &cell, &error)) return {write.line + ": written", true};
    return {write.line + ": failed" + ComponentErrorText(&error), false};
}

}  // namespace

void HoldElementPropertyWrite(ElementPropertyWrite write) {
    std::lock_guard<std::mutex> hold(gLock);
    gHeld.push_back(std::move(write));
}

void MakeHeldPropertyWrites(cabi::ElementAdapter* report) {
    if (!report) return;
    std::lock_guard<std::mutex> hold(gLock);
    for (auto write = gHeld.begin(); write != gHeld.end();) {
        cabi::ElementAdapter* element = report->GetAdapterOfElement(write->element.c_str());
        if (!element) {
            ++write;
            continue;
        }
        gOutcomes.push_back(Make(*element, *write));
        element->Release();
        // Erased whether it was written or failed, so a write is tried once; erase answers the
        // next write, hence no increment here.
        write = gHeld.erase(write);
    }
}

std::vector<PropertyWriteOutcome> TakePropertyWriteOutcomes() {
    std::lock_guard<std::mutex> hold(gLock);
    std::vector<PropertyWriteOutcome> taken;
    taken.swap(gOutcomes);
    for (const ElementPropertyWrite& write : gHeld)
        taken.push_back({write.line + ": not made, no report opened with " + Utf8(write.element), false});
    gHeld.clear();
    return taken;
}

}  // namespace vm
