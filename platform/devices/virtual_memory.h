// Virtual memory for drivers: a reservation without access, pointed at a
// window of device registers or device memory by its kernel virtual address.
// A mapped window is never plain memory: every access goes through the
// register accessors (register_access.h) to the device behind it, and a plain
// load or store faults at once.
#pragma once
#include "platform/win_types.h"

constexpr DWORD MEM_COMMIT = 0x1000;
constexpr DWORD MEM_RESERVE = 0x2000;
constexpr DWORD MEM_RELEASE = 0x8000;

constexpr DWORD PAGE_NOACCESS = 0x01;
constexpr DWORD PAGE_READWRITE = 0x04;
constexpr DWORD PAGE_NOCACHE = 0x200;

// Only reservations (MEM_RESERVE, PAGE_NOACCESS) at an address of the
// system's choosing; ERROR_INVALID_PARAMETER otherwise.
LPVOID VirtualAlloc(LPVOID address, SIZE_T size, DWORD type, DWORD protect);
// Points a whole reservation at the kernel virtual address `source`, which
// must be page-aligned and name a device window that starts in its first
// page (ERROR_INVALID_PARAMETER otherwise).
BOOL VirtualCopy(LPVOID destination, LPVOID source, DWORD size, DWORD protect);
// Releases a whole reservation (size 0, MEM_RELEASE).
BOOL VirtualFree(LPVOID address, SIZE_T size, DWORD type);
