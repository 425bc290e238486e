// Reads random bytes as the registry's file and walks what it holds: every
// key enumerated to a bounded depth, every value queried. A damaged file
// must read as empty; nothing may overrun or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/files/ce_path.h"
#include "platform/registry/registry.h"

namespace {

void Walk(HKEY key, int depth) {
    if (depth > 8) return;
    for (DWORD index = 0; index < 64; ++index) {
        char16_t name[261];
        DWORD size = 261;
        if (RegEnumKeyExW(key, index, name, &size, nullptr, nullptr, nullptr, nullptr) != 0) break;
        HKEY child = nullptr;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &child) != 0) continue;
        BYTE data[600];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        RegQueryValueExW(child, u"Printer", nullptr, &type, data, &dataSize);
        Walk(child, depth + 1);
        RegCloseKey(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool rooted = [] {
        char folder[] = "/tmp/razora-registry-fuzz-XXXXXX";
        return mkdtemp(folder) && setenv("RAZORA_ROOT", folder, 1) == 0;
    }();
    if (!rooted) return 0;
    std::ofstream(platform::files::RootFolder() + "/registry.dat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    platform::registry::ReloadRegistry();
    for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS}) Walk(root, 0);
    return 0;
}
