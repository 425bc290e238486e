/*
 * Looks up the text of a message number in a fixed order. A component with its own MessageSource
 * answers alone; otherwise the VM callback is asked, then the packed catalogue. The callback is
 * one module-wide pointer, and while it is null that step finds nothing.
 */
#include "frame/messages/message_text.h"

#include <cstdlib>

#include "frame/component/component_descriptor.h"
#include "frame/messages/packed_messages.h"
#include "frame/text/xstring.h"

namespace frame {
namespace {

MessageTextCallback gCallback = nullptr;

constexpr int32_t kFirstRequest = 256;

const MessageSource* OwnSource() { return ThisComponent().messageSource; }

}  // namespace

void SetMessageTextCallback(MessageTextCallback callback) { gCallback = callback; }
MessageTextCallback GetMessageTextCallback() { return gCallback; }

int32_t nCallVMMessageText(uint32_t number, char16_t* buffer, int32_t size) {
    // A negative size must stop here, as the cast below would turn it into a huge one.
    if (!gCallback || size <= 0) return 0;
    return int32_t(gCallback(number, buffer, uint32_t(size)));
}

int32_t nGetMessageTextBuf(uint32_t number, char16_t* buffer, int32_t size) {
    if (size <= 0 || !buffer) return 0;
    if (const MessageSource* source = OwnSource()) return source->copyText(number, buffer, size);
    const int32_t answer = nCallVMMessageText(number, buffer, size);
    if (answer > 0) return answer;
    PackedMessage entry;
    if (!LookupMessageEntry(number, &entry)) {
        buffer[0] = 0;
        return 0;
    }
    // Goes in as the capacity and comes back as the number of characters written.
    int32_t length = size;
    const int32_t result = UnpackMessageTextInto(buffer, &length, entry);
    return result == kUnpackCut ? size - 1 : length;
}

int32_t bGetVMMessageText(uint32_t number, CXString& out) {
    if (!gCallback) return 0;
    char16_t first[kFirstRequest];
    const int32_t answer = nCallVMMessageText(number, first, kFirstRequest);
    if (answer <= 0) return 0;
    if (answer <= kFirstRequest) {
        out.AssignN(first, answer);
        return 1;
    }
    // An answer above the first buffer's size is taken as the length needed: 300 leads to a second
    // call with 301 characters.
    const int32_t size = answer + 1;
    char16_t* whole = static_cast<char16_t*>(std::calloc(size_t(size), sizeof(char16_t)));
    if (!whole) return 0;
    const int32_t again = nCallVMMessageText(number, whole, size);
    // The second answer may differ from the first, so it is held between 0 and size - 1.
    out.AssignN(whole, again < size ? (again > 0 ? again : 0) : size - 1);
    std::free(whole);
    return again > 0;
}

int32_t bGetMessageString(uint32_t number, CXString& out) {
    out.Empty();
    if (const MessageSource* source = OwnSource()) return source->getString(number, out);
    if (bGetVMMessageText(number, out)) return 1;
    PackedMessage entry;
    if (!LookupMessageEntry(number, &entry)) return 0;
    char16_t* text = UnpackMessageText(entry);
    if (!text) return 0;
    // The string takes over the allocated text, so it is not freed here.
    out.Attach(text);
    return 1;
}

}  // namespace frame
