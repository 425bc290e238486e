// Message texts by number: the VM's message-text callback first, then the
// component's own catalogue.
#pragma once
#include <cstdint>

class CXString;

namespace frame {

// The VM's callback (CommandeComposante 2): the text of a number into a
// buffer of `size` characters; answers its length, 0 when it has none.
using MessageTextCallback = uint32_t (*)(uint32_t number, char16_t* buffer, uint32_t size);

// A component whose texts are not a packed catalogue answers them itself
// (its descriptor's messageSource); the lookups below then forward to it.
struct MessageSource {
    int32_t (*copyText)(uint32_t number, char16_t* buffer, int32_t size);
    int32_t (*getString)(uint32_t number, CXString& out);
};

void SetMessageTextCallback(MessageTextCallback callback);
MessageTextCallback GetMessageTextCallback();

// The text into the buffer: its length, size - 1 when cut, 0 when there is
// none. A size of 0 leaves the buffer untouched and answers 0.
int32_t nGetMessageTextBuf(uint32_t number, char16_t* buffer, int32_t size);
// 1 when a text was found (and unpacked), else 0 with an empty string.
int32_t bGetMessageString(uint32_t number, CXString& out);
int32_t bGetVMMessageText(uint32_t number, CXString& out);
int32_t nCallVMMessageText(uint32_t number, char16_t* buffer, int32_t size);

}  // namespace frame
