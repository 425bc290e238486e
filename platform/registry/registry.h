// The registry: keys holding named values and subkeys, kept in insertion
// order in one file under the root ("\registry.dat") for the whole
// process. Names match whatever their case. A damaged file reads as an
// empty registry, and every call then answers ERROR_BADDB until a write
// replaces the file.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

struct RegistryKey;
using HKEY = RegistryKey*;
using REGSAM = DWORD;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(uintptr_t{0x80000000});
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(uintptr_t{0x80000001});
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(uintptr_t{0x80000002});
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(uintptr_t{0x80000003});

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr LONG ERROR_BADDB = 1009;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                     void* security, HKEY* result, DWORD* disposition);
// `nameSize` in characters, without the terminator on return.
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameSize, DWORD* reserved, LPWSTR keyClass,
                   DWORD* classSize, FILETIME* lastWrite);
// ERROR_MORE_DATA, with the size needed, when the buffer is too small.
LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize);
LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LONG RegDeleteValueW(HKEY key, LPCWSTR name);
// The key and everything under it.
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey);
LONG RegCloseKey(HKEY key);

namespace platform::registry {

// The calls a test can make fail with an error, until cleared.
enum class RegistryCall { Open, Create, Enum, Query, Set, Delete };
void FailRegistryCall(RegistryCall call, LONG error);
void ClearRegistryFailures();
// Forgets what was read, so that the next call reads the file again.
void ReloadRegistry();

}  // namespace platform::registry
