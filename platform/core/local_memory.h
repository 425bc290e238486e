// The local heap: fixed blocks whose handle is their address. Blocks that
// system calls hand out (FormatMessageW's allocated buffer, printer
// settings) are released with LocalFree.
#pragma once
#include "platform/win_types.h"
#include <cstddef>

constexpr UINT LMEM_FIXED = 0x0000;
constexpr UINT LMEM_MOVEABLE = 0x0002;
constexpr UINT LMEM_ZEROINIT = 0x0040;
constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;

// Moveable blocks are fixed here too: the handle is always the address.
HLOCAL LocalAlloc(UINT flags, size_t bytes);
// Returns null on success, the block when it is not a local block.
HLOCAL LocalFree(HLOCAL block);
// The block may move, as with LMEM_MOVEABLE; on failure (null result, last
// error 8) the old block stays valid.
HLOCAL LocalReAlloc(HLOCAL block, size_t bytes, UINT flags);
size_t LocalSize(HLOCAL block);
