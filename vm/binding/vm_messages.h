// The VM's message texts, handed to components as their message-text
// callback (CommandeComposante 2). Empty unless a test or the host adds
// texts, so that components fall back to their own catalogue.
#pragma once
#include <cstdint>
#include <string>

namespace vm {

void SetVMMessageText(uint32_t id, std::u16string text);
void ClearVMMessageTexts();

// The callback: the text into `buffer` (`size` units with the terminator),
// cut to fit; answers the full text's length, 0 when the VM has none.
uint32_t VMMessageText(uint32_t id, char16_t* buffer, uint32_t size);

}  // namespace vm
