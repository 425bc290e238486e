/*
 * Finds a message text by id, asking the VM first and then searching the stored block. Offsets of
 * the variable-length records are summed once and kept; the binary search over them needs the
 * records in ascending order of id. One lookup fills a caller's buffer, the other a CXString, and
 * both are published in kChartMessageSource.
 */
#include "chart/messages/message_block.h"

#include <vector>

#include "frame/messages/message_text.h"
#include "frame/text/xstring.h"
#include "platform/text/code_pages.h"

namespace chart {
namespace {

// Record offsets, built at the first lookup.
const std::vector<uint32_t>& Offsets() {
    static const std::vector<uint32_t> offsets = [] {
        std::vector<uint32_t> table(kMessageRecordCount);
        // The 3 covers the two id bytes before a text and the zero after it.
        for (uint32_t i = 1; i < kMessageRecordCount; ++i) table[i] = table[i - 1] + kMessageLengths[i] + 3;
        return table;
    }();
    return offsets;
}

constexpr uint32_t kStartMarkerId = 0;
// The highest id that two bytes from 1 to 255 can give in RecordId; bytes 1, 1 give the lowest, 0.
constexpr uint32_t kStopMarkerId = 65024;

// Base 255 with each digit raised by one, so an id needs no zero byte: 236, 76 is 60180 + 76 - 256
// = 60000.
uint16_t RecordId(const uint8_t* record) { return uint16_t(255 * record[0] + record[1] - 256); }

}  // namespace

const char* FindMessageText(uint32_t id) {
    if (id == kStartMarkerId || id >= kStopMarkerId) return nullptr;
    const std::vector<uint32_t>& offsets = Offsets();
    size_t low = 0;
    size_t high = offsets.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const uint8_t* record = kMessageRecords + offsets[middle];
        const uint16_t found = RecordId(record);
        if (found == id) return reinterpret_cast<const char*>(record + 2);
        if (found < id) low = middle + 1;
        else high = middle;
    }
    return nullptr;
}

int32_t CopyMessageText(uint32_t id, char16_t* buffer, int32_t size) {
    if (!buffer || size <= 0) return 0;
    const int32_t answer = frame::nCallVMMessageText(id, buffer, size);
    if (answer > 0) return answer;
    const char* text = FindMessageText(id);
    if (!text) return 0;
    // This call only measures, terminator included, so a buffer that is too small is refused
    // before anything is written.
    const int32_t needed = MultiByteToWideChar(1252, 0, text, -1, nullptr, 0);
    if (needed <= 0 || needed > size) return 0;
    return MultiByteToWideChar(1252, 0, text, -1, reinterpret_cast<LPWSTR>(buffer), size);
}

int32_t GetMessageString(uint32_t id, CXString& out) {
    if (frame::bGetVMMessageText(id, out)) return 1;
    const char* text = FindMessageText(id);
    if (!text) return 0;
    out.AssignMultiByte(text, 1252);
    return 1;
}

const frame::MessageSource kChartMessageSource{CopyMessageText, GetMessageString};

}  // namespace chart
