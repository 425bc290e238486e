#include "vm/print_services/image_files.h"

#include <string>

#include "platform/files/ce_path.h"
#include "platform/gdi/bitmap_files.h"
#include "vm/page_object/gif_file.h"

namespace vm {
namespace {

bool EndsWith(const std::u16string& path, const char16_t* extension) {
    if (path.size() < 4) return false;
    std::u16string tail = path.substr(path.size() - 4);
    for (char16_t& c : tail)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return tail == extension;
}

}  // namespace

uint32_t SaveImageFile(void* bitmap, const char16_t* path) {
    if (!bitmap || !path || !*path) return 0;
    platform::files::HostPath host;
    if (platform::files::ResolvePath(reinterpret_cast<LPCWSTR>(path), host) != 0) return 0;
    auto* handle = static_cast<HBITMAP>(bitmap);
    if (EndsWith(path, u".gif")) return SaveBitmapGif(bitmap, host.host) ? 1 : 0;
    return EndsWith(path, u".png") ? platform::gdi::SaveBitmapPng(handle, host.host)
                             : platform::gdi::SaveBitmapBmp(handle, host.host);
}

}  // namespace vm
