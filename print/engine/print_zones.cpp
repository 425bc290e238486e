// The print job's zones: the measuring destination says how many
// characters of the text fit into the rectangle, and only those are
// recorded; the caller continues the rest in another zone.
#include <algorithm>
#include <string>

#include "abi/output_destination.h"
#include "frame/streams/memory_stream.h"
#include "print/engine/page_command.h"
#include "print/engine/page_opcodes.h"
#include "print/engine/print_controller.h"
#include "print/engine/zone_stream.h"

namespace print {

// first counts from 1. With `toTheEnd` a count of -1 takes first to the
// end; otherwise n (the count, at most the length) - first characters
// from first, and the whole text for count -1 with first at most 0.
bool PrintController::ZonePart(const char16_t* text, int32_t first, int32_t count, bool toTheEnd, CXString* part) {
    std::u16string copy(text ? text : u"");
    for (size_t at = 0; (at = copy.find(u"\r\n", at)) != std::u16string::npos;) copy.erase(at, 1);
    const int64_t length = int64_t(copy.size());
    if (count == -1 && first <= (toTheEnd ? 1 : 0)) {
        *part = CXString(copy.c_str(), int32_t(length));
        return length > 0;
    }
    const int64_t start = first < 1 ? 1 : first;
    if (count == -1 && toTheEnd) {
        if (start > length) return false;
        *part = CXString(copy.c_str() + start - 1, int32_t(length - start + 1));
        return true;
    }
    const int64_t end = count == -1 || count > length ? length : count;
    if (start > end || end - start <= 0) return false;
    *part = CXString(copy.c_str() + start - 1, int32_t(end - start));
    return true;
}

int32_t PrintController::PrintZone(const char16_t* text, double x1, double y1, double x2, double y2,
                                   uint32_t format, int32_t first, int32_t count) {
    if (IsStopped() || !text || !*text) return 0;
    EnsureDocumentOpen(nullptr, 0);
    if (Locked(closedForInput_) || !measuringDestination_) return 0;
    CXString part;
    if (!ZonePart(text, first, count, true, &part)) return 0;
    const int32_t fits = measuringDestination_->GetFittingLength(Locked(fontNumber_), &part, x1, y1, x2, y2);
    if (fits <= 0) return 0;
    PageCommand* command = QueueLocked(OpZone, 6);
    if (!command) return 0;
    command->AddText(CXString(part.GetText(), std::min(fits, part.GetLength())));
    for (double value : {x1, y1, x2, y2}) command->AddReal(value);
    command->AddInteger(int32_t(format));
    FinishRecording();
    return std::min(fits, part.GetLength());
}

// RTF zones are not printed on this platform: their height is 0.
double PrintController::GetZoneHeight(const char16_t* text, double width, uint32_t rtf, int32_t first,
                                      int32_t count) {
    if (IsStopped() || !text || !*text) return 0.0;
    EnsureDocumentOpen(nullptr, 0);
    if (Locked(closedForInput_) || !measuringDestination_) return 0.0;
    if (rtf) {
        CXMemoryStream stream;
        const CXString whole(text);
        WriteZoneChunks(whole.GetText(), whole.GetLength(), stream);
        return 0.0;
    }
    CXString part;
    if (!ZonePart(text, first, count, false, &part)) return 0.0;
    return measuringDestination_->MeasureWrappedHeight(Locked(fontNumber_), &part, width);
}

}  // namespace print
