#include "vm/print_services/image_loading.h"

#include <fstream>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/files/ce_path.h"
#include "vm/print_services/image_decoding.h"
#include "vm/print_services/picture_object.h"

namespace vm {
namespace {

// Files larger than this are not read.
constexpr std::streamoff kMaxImageFileBytes = std::streamoff(64) << 20;

struct ImageValues {
    std::mutex lock;
    uint32_t next = 1;
    std::map<uint32_t, std::vector<uint8_t>> bytes;
};

ImageValues& Values() {
    static auto* values = new ImageValues;
    return *values;
}

}  // namespace

cabi::VMPicture* LoadImageFile(const char16_t* path) {
    if (!path || !*path) return nullptr;
    platform::files::HostPath host;
    if (platform::files::ResolvePath(reinterpret_cast<LPCWSTR>(path), host) != 0) return nullptr;
    std::ifstream file(host.host, std::ios::binary | std::ios::ate);
    if (!file) return nullptr;
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kMaxImageFileBytes) return nullptr;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
    return LoadImageData(bytes.data(), uint32_t(bytes.size()));
}

cabi::VMPicture* LoadImageData(const uint8_t* bytes, uint32_t size) {
    DecodedImage image;
    if (!DecodeImage(bytes, size, image)) return nullptr;
    return NewPicture(std::move(image));
}

uint32_t AddImageValue(std::vector<uint8_t> bytes) {
    std::lock_guard guard(Values().lock);
    const uint32_t handle = Values().next++;
    Values().bytes[handle] = std::move(bytes);
    return handle;
}

cabi::VMPicture* LoadImageValue(uint32_t handle) {
    std::vector<uint8_t> bytes;
    {
        std::lock_guard guard(Values().lock);
        auto found = Values().bytes.find(handle);
        if (found == Values().bytes.end()) return nullptr;
        bytes = found->second;
    }
    return LoadImageData(bytes.data(), uint32_t(bytes.size()));
}

void ResetImageValues() {
    std::lock_guard guard(Values().lock);
    Values().bytes.clear();
}

}  // namespace vm
