// Each block is preceded by a 16-byte header { magic, size } so that
// LocalSize answers the requested size and LocalFree recognises its blocks.
#include "platform/core/local_memory.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint64_t kLiveMagic = 0x4C4F43414C424C4BULL;
constexpr uint64_t kFreedMagic = 0x46524545444C4F43ULL;
// Larger requests fail as the system's would, before they reach malloc.
constexpr size_t kMaxBlock = size_t(1) << 40;

// A header of exactly 16 bytes gives the caller's block the same 16-byte alignment as the header
// itself.
struct alignas(16) BlockHeader {
    uint64_t magic;
    uint64_t size;
};
static_assert(sizeof(BlockHeader) == 16);

BlockHeader* HeaderOf(HLOCAL block) {
    if (!block) return nullptr;
    auto* header = static_cast<BlockHeader*>(block) - 1;
    return header->magic == kLiveMagic ? header : nullptr;
}

}  // namespace

HLOCAL LocalAlloc(UINT flags, size_t bytes) {
    // Checked before the header size is added, so the sum below cannot wrap. A request for 0 bytes
    // still gets a header and a non-null block.
    if (bytes > kMaxBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + bytes));
    if (!header) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    header->magic = kLiveMagic;
    header->size = bytes;
    if (flags & LMEM_ZEROINIT) std::memset(header + 1, 0, bytes);
    return header + 1;
}

HLOCAL LocalFree(HLOCAL block) {
    // Freeing null succeeds and leaves the last error alone.
    if (!block) return nullptr;
    BlockHeader* header = HeaderOf(block);
    if (!header) {
        SetLastError(ERROR_INVALID_HANDLE);
        return block;
    }
    header->magic = kFreedMagic;
    std::free(header);
    return nullptr;
}

HLOCAL LocalReAlloc(HLOCAL block, size_t bytes, UINT flags) {
    // Null is refused here, unlike in realloc, which would allocate a new block.
    BlockHeader* header = HeaderOf(block);
    if (!header) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (bytes > kMaxBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Read before realloc, which may move the block and end the old header.
    size_t oldSize = header->size;
    // The header moves with the data, so the magic stays valid; on failure the old block and its
    // size are untouched.
    auto* grown = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + bytes));
    if (!grown) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    grown->size = bytes;
    // Only the added tail is cleared: growing 10 bytes to 16 zeroes 6 bytes from offset 10.
    if ((flags & LMEM_ZEROINIT) && bytes > oldSize)
        std::memset(reinterpret_cast<char*>(grown + 1) + oldSize, 0, bytes - oldSize);
    return grown + 1;
}

size_t LocalSize(HLOCAL block) {
    BlockHeader* header = HeaderOf(block);
    if (!header) {
        // 0 is also the size of an empty block; only this path sets the last error.
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return header->size;
}
