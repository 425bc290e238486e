// VM strings and byte buffers as the VM makes and reads them: the handle is
// the data pointer after the block header (abi/vm_block_header.h). Blocks
// come from the VM's allocator and go back through the allocator they name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vm::values {

// A handle read from a payload, byte by byte.
void* LoadHandle(const void* payload);
void StoreHandle(void* payload, void* data);

std::u16string StringOf(const void* payload);
std::vector<uint8_t> BytesOf(const void* payload);

// New blocks holding one reference; null when out of memory. An empty
// value is a null handle.
void* NewString(const std::u16string& text);
void* NewBuffer(const std::vector<uint8_t>& bytes);
void ReleaseBlock(void* data);

}  // namespace vm::values
