// Threads and thread-local storage.
#pragma once
#include "platform/win_types.h"

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

constexpr DWORD CREATE_SUSPENDED = 0x4;
constexpr DWORD STILL_ACTIVE = 259;

// A thread handle is signalled when the thread's routine has returned; its
// exit code is the routine's answer. Closing the handle does not stop the
// thread. `stackSize` is ignored: threads get the host's default stack.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD flags, DWORD* threadId);
// Starts a thread made with CREATE_SUSPENDED; answers the previous suspend
// count (1, then 0), or 0xFFFFFFFF for a handle that is not a thread.
DWORD ResumeThread(HANDLE thread);
// STILL_ACTIVE while the thread runs.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
DWORD GetCurrentThreadId();

// Thread-local storage: TLS_MINIMUM_AVAILABLE slots per process, every slot
// 0 in every thread when allocated.
constexpr DWORD TLS_MINIMUM_AVAILABLE = 64;
constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFFu;

DWORD TlsAlloc();
BOOL TlsFree(DWORD index);
// Sets the last error to ERROR_SUCCESS, so that a stored 0 can be told from
// a bad index (ERROR_INVALID_PARAMETER).
LPVOID TlsGetValue(DWORD index);
BOOL TlsSetValue(DWORD index, LPVOID value);
