// Faults that tests make the file calls show: short reads that fail with a
// given code (997 and 162 are the ones readers retry on), a call failing
// with a code, and a disk that has only so many bytes left.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace platform::files {

enum class FileCall {
    CreateFile,
    ReadFile,
    WriteFile,
    SetFilePointer,
    SetEndOfFile,
    FlushFileBuffers,
    DeleteFile,
    MoveFile,
    CopyFile,
    CreateDirectory,
    RemoveDirectory,
    FindFirstFile,
    Count,
};

// The next `times` reads deliver at most `maxBytes` each and then answer
// FALSE with `error` (error 0: they succeed, short).
void InjectShortReads(uint32_t maxBytes, DWORD error, uint32_t times);
// After `skip` good calls, the next `times` calls of that kind fail with `error`.
void InjectFailure(FileCall call, DWORD error, uint32_t times = 1, uint32_t skip = 0);
// Writes that grow files may add only `bytes` more in all; beyond them a
// write stores what fits and fails with ERROR_DISK_FULL. The free space
// reported follows the same budget.
void SetFreeSpaceLimit(uint64_t bytes);
void ClearFreeSpaceLimit();
void ResetFileFaults();

// Used by the file calls themselves.
namespace faults {
bool TakeFailure(FileCall call, DWORD& error);
bool TakeShortRead(uint32_t& maxBytes, DWORD& error);
// How many of `wanted` growing bytes the disk takes; consumes them.
uint64_t TakeSpace(uint64_t wanted);
bool SpaceLimit(uint64_t& bytes);
} // namespace faults

} // namespace platform::files
