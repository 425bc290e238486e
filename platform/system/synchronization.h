// Events, waits, critical sections and interlocked operations.
#pragma once
#include "platform/system/wait_dispatcher.h"
#include "platform/win_types.h"

// Events. A manual-reset event stays signalled until ResetEvent; an
// auto-reset event releases one wait and resets itself.
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCWSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// Waits on events and threads: WAIT_OBJECT_0 (+ index), WAIT_TIMEOUT, or
// WAIT_FAILED with the last error set (a bad handle, a bad count).
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);

// Critical sections are recursive: the owning thread may enter again, and
// leaves as many times as it entered. A contended Enter spins a little
// before it sleeps.
struct CRITICAL_SECTION {
    void* lock;  // the platform's lock, made by InitializeCriticalSection
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

// Interlocked operations: atomic and sequentially consistent. Increment and
// Decrement answer the new value, the others the old one.
LONG InterlockedIncrement(LONG volatile* target);
LONG InterlockedDecrement(LONG volatile* target);
LONG InterlockedExchange(LONG volatile* target, LONG value);
LONG InterlockedExchangeAdd(LONG volatile* target, LONG value);
LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand);
void* InterlockedExchangePointer(void* volatile* target, void* value);
void* InterlockedCompareExchangePointer(void* volatile* target, void* exchange, void* comparand);
