/*
 * Makes counted byte blocks whose header lies just before the data pointer handed out. The header
 * names gBlocks as its allocator, so a block is freed by the code that made it, and gLive follows
 * both ends of its life.
 */
#include "vm/host/byte_strings.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "abi/component_allocator.h"
#include "abi/vm_block_header.h"

namespace vm {
namespace {

std::atomic<int32_t> gLive{0};

cabi::VMBlockHeader* HeaderOf(void* data) { return static_cast<cabi::VMBlockHeader*>(data) - 1; }

// Frees the host's blocks when their last reference goes; it makes no
// others and pools none.
class HostBlocks final : public cabi::ComponentAllocator {
public:
    void* TakeBlock(uint32_t) override { return nullptr; }
    uint32_t GiveBackBlock(void*) override { return 0; }
    void FreePooledBlocks() override {}
    void DeleteThis(uint32_t) override {}
    uint32_t QueryOne() override { return 1; }
    uint32_t AllocateBlock(void*, uint32_t) override { return 0; }
    uint32_t ReallocateBlock(void*, uint32_t) override { return 0; }
    void ReleaseBlock(void* data) override { FreeBlockMemory(data); }
    void FreeBlockMemory(void* data) override {
        std::free(HeaderOf(data));
        --gLive;
    }
};

HostBlocks gBlocks;

}  // namespace

void* NewByteString(const void* bytes, uint32_t count) {
    // The four extra bytes stay zero from calloc and are not counted in the length: 3 bytes of
    // data are followed by 4 zeros.
    auto* header = static_cast<cabi::VMBlockHeader*>(std::calloc(1, sizeof(cabi::VMBlockHeader) + count + 4));
    if (!header) return nullptr;
    header->allocator = static_cast<cabi::ComponentAllocator*>(&gBlocks);
    header->refCount = 1;
    header->capacity = count;
    header->length = count;
    // With a count of 0, bytes may be null, as no copy is made.
    if (count) std::memcpy(header + 1, bytes, count);
    ++gLive;
    return header + 1;
}

void ReleaseByteString(void* data) {
    // Only the release that brings the count to 0 frees the block; null is ignored.
    if (data && --HeaderOf(data)->refCount == 0) gBlocks.ReleaseBlock(data);
}

int32_t LiveByteStrings() { return gLive; }

}  // namespace vm
