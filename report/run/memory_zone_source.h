// MemoryZoneSource: a report over the records whose numbers the program put
// into a memory zone of the VM (source kind 3), read from the report's data
// file. The zone's elements are loaded as a record set's list, sorted on
// the report's criteria when it has any, and read back by position.
#pragma once
#include <cstdint>
#include <string>

#include "report/run/record_set_source.h"

namespace cabi {
class VMMemoryZone;
}

namespace report {

class MemoryZoneSource : public RecordSetSource {
public:
    MemoryZoneSource(ReportObject* report, ReportProxy* service, void* databaseContext);
    ~MemoryZoneSource() override;

    void Close() override;
    uint32_t Open(const char16_t* text, uint32_t mode) override;

    void SetZoneName(const char16_t* zone);
    const std::u16string& ZoneName() const { return zoneName_; }
    int32_t ElementCount() const { return elementCount_; }

private:
    uint32_t OpenWithAccess();
    // Loads the zone's elements whose records can be selected, sorted when
    // `sorted`.
    uint32_t LoadZone(bool sorted);
    // Makes the record of the element at a position (from 1) current: 0
    // when it cannot be selected, the reason in the service's error.
    uint32_t SelectElement(int32_t position);
    // Merges a call's error when it is a real one; true when it was.
    bool MergeError(CXError& error);
    void ReleaseZone();

    cabi::VMMemoryZone* zone_ = nullptr;
    std::u16string zoneName_;
    int32_t elementCount_ = 0;
};

}  // namespace report
