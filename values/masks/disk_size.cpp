// Byte counts shown with a unit ("DiskSize").
#include <cmath>

#include "frame/messages/message_text.h"
#include "platform/text/format_print.h"
#include "platform/text/number_text.h"
#include "values/masks/numeric_mask.h"

namespace {

constexpr uint32_t kDiskUnitsMessage = 25202;
constexpr int32_t kUnitCount = 5;

}  // namespace

void CXNumericMask::FormatDiskSize(const char16_t* value, int32_t forcedUnit, CXString& out) {
    CXString units;
    // Project unit names are used only when the settings opt out of the system's and the list is
    // not empty.
    const char16_t* project = Settings && !Settings->DiskUnitsFollowSystem() ? Settings->GetDiskUnitNames() : nullptr;
    if (project && *project) units = project;
    else frame::bGetMessageString(kDiskUnitsMessage, units);
    double size = CLocaleWcstod(value ? value : u"", nullptr);
    if (!std::isfinite(size) || std::fabs(size) > 1e300) size = 0;
    int32_t unit = 0;
    // A valid forced unit fixes the number of divisions; another value, such as -1, picks the unit
    // by size. 1536 is divided once, giving 1.50 with the second name. The last unit takes
    // whatever remains, however large.
    if (forcedUnit >= 0 && forcedUnit < kUnitCount) {
        for (; unit < forcedUnit; ++unit) size /= 1024;
    } else {
        while (size >= 1024 && unit < kUnitCount - 1) {
            size /= 1024;
            ++unit;
        }
    }
    CXString name;
    units.GetField(unit, u";", name);
    char16_t buffer[64];
    if (unit == 0) {
        // The clamp keeps the cast within the range of a 64-bit integer.
        _snwprintf(buffer, 64, u"%I64d %s", static_cast<long long>(size > 9.2e18 ? 9.2e18 : size < -9.2e18 ? -9.2e18 : size), name.GetText());
    } else {
        _snwprintf(buffer, 64, u"%#.2f %s", size, name.GetText());
        // Stopping at the first space leaves dots in the unit name alone.
        for (char16_t* at = buffer; *at && *at != u' '; ++at)
            if (*at == u'.') *at = DecimalChar;
    }
    buffer[63] = 0;
    out = buffer;
}
