// Processes as the device's process-status and tool-help calls show them:
// one process, this one, whose modules are those the loader has given out.
#pragma once
#include "platform/win_types.h"

DWORD GetCurrentProcessId();
// Opens this process (any other identifier: ERROR_INVALID_PARAMETER).
HANDLE OpenProcess(DWORD access, BOOL inherit, DWORD processId);

BOOL EnumProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesNeeded);
BOOL EnumProcessModules(HANDLE process, HMODULE* modules, DWORD bytes, DWORD* bytesNeeded);
DWORD GetModuleBaseNameW(HANDLE process, HMODULE module, LPWSTR name, DWORD size);
DWORD GetModuleFileNameExW(HANDLE process, HMODULE module, LPWSTR name, DWORD size);

// Every pointer but null reads as readable.
BOOL IsBadReadPtr(const void* pointer, uintptr_t bytes);

constexpr DWORD TH32CS_SNAPPROCESS = 0x2;

struct PROCESSENTRY32 {
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    uintptr_t th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    WCHAR szExeFile[MAX_PATH];
    DWORD th32MemoryBase;
    DWORD th32AccessKey;
};

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
// Answer FALSE with ERROR_NO_MORE_FILES past the last process, and refuse an
// entry whose dwSize is below sizeof(PROCESSENTRY32).
BOOL Process32First(HANDLE snapshot, PROCESSENTRY32* entry);
BOOL Process32Next(HANDLE snapshot, PROCESSENTRY32* entry);
BOOL CloseToolhelp32Snapshot(HANDLE snapshot);
