/*
 * Looks up message texts by id, giving the VM's own text priority and falling back to the stored
 * block. Both getters, one for a caller's buffer and one for a string, share a binary search over
 * the block. The table at the end hands the two getters to the frame.
 */
#include "compiler/messages/message_block.h"

#include <vector>

#include "frame/messages/message_text.h"
#include "frame/text/xstring.h"
#include "platform/text/code_pages.h"

namespace compiler {
namespace {

// Record start offsets, built once from the length table.
const std::vector<uint16_t>& Offsets() {
    static const std::vector<uint16_t> offsets = [] {
        std::vector<uint16_t> table(kMessageRecordCount);
        // The 3 covers two id bytes and the terminator: a length of 10 at offset 0 puts the next
        // record at 13. Offsets are 16 bits wide, so the last must stay below 65536.
        for (uint32_t i = 0; i + 1 < kMessageRecordCount; ++i)
            table[i + 1] = uint16_t(table[i] + kMessageLengths[i] + 3);
        return table;
    }();
    return offsets;
}

// The id in base 255, each digit stored plus 1: bytes 1, 1 give 0 and 255, 255 give 65024.
uint16_t RecordId(const uint8_t* record) { return uint16_t(255 * record[0] + record[1] - 256); }

}  // namespace

const uint8_t* LookupMessageText(uint32_t id) {
    const std::vector<uint16_t>& offsets = Offsets();
    const uint16_t wanted = uint16_t(id);
    int32_t low = 0;
    int32_t high = int32_t(kMessageRecordCount) - 1;
    // The search needs the records in ascending id order.
    while (low <= high) {
        const int32_t middle = (low + high) / 2;
        const uint8_t* record = kMessageRecords + offsets[size_t(middle)];
        const int32_t difference = int32_t(RecordId(record)) - int32_t(wanted);
        if (difference == 0) return record;
        if (difference < 0) low = middle + 1;
        else high = middle - 1;
    }
    return nullptr;
}

int32_t CopyMessageTextW(uint32_t id, char16_t* buffer, int32_t size) {
    if (!buffer || size <= 0) return 0;
    const int32_t answer = frame::nCallVMMessageText(id, buffer, size);
    if (answer > 0) return answer;
    const uint8_t* record = LookupMessageText(id);
    if (!record) return 0;
    const auto* text = reinterpret_cast<const char*>(record + 2);
    auto* out = reinterpret_cast<LPWSTR>(buffer);
    const int32_t written = MultiByteToWideChar(1252, 0, text, -1, out, size);
    if (written > 0) return written;
    // Too long for the buffer: as much as fits, terminated.
    const int32_t cut = MultiByteToWideChar(1252, 0, text, size - 1, out, size - 1);
    // One byte of this code page gives one unit, so a size of 5 keeps 4 characters and the
    // terminator.
    buffer[cut > 0 ? cut : 0] = 0;
    return size;
}

int32_t sGetMessageText(uint32_t id, CXString& out) {
    CXString fromVM;
    if (frame::bGetVMMessageText(id, fromVM)) {
        out = fromVM;
        return 1;
    }
    const uint8_t* record = LookupMessageText(id);
    if (!record) return 0;
    out.AssignMultiByte(reinterpret_cast<const char*>(record + 2), 1252);
    return 1;
}

}  // namespace compiler

namespace compiler {

const frame::MessageSource kCompilerMessageSource{CopyMessageTextW, sGetMessageText};

}  // namespace compiler
