#include "vm/print_services/image_files.h"

#include <string>

#include "platform/files/ce_path.h"
#include "platform/gdi/bitmap_files.h"

namespace vm {
namespace {

bool EndsWithPng(const std::u16string& path) {
    if (path.size() < 4) return false;
    std::u16string tail = path.substr(path.size() - 4);
    for (char16_t& c : tail)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return tail == u".png";
}

}  // namespace

uint32_t SaveImageFile(void* bitmap, const char16_t* path) {
    if (!bitmap || !path || !*path) return 0;
    platform::files::HostPath host;
    if (platform::files::ResolvePath(reinterpret_cast<LPCWSTR>(path), host) != 0) return 0;
    auto* handle = static_cast<HBITMAP>(bitmap);
    return EndsWithPng(path) ? platform::gdi::SaveBitmapPng(handle, host.host)
                             : platform::gdi::SaveBitmapBmp(handle, host.host);
}

}  // namespace vm
