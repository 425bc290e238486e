// ELF64 layout read here (all little-endian):
//   file header: e_shoff at 40 (8 bytes), e_shentsize at 58, e_shnum at 60;
//   section header (64 bytes): sh_type at 4, sh_offset at 24, sh_size at 32,
//   sh_link at 40, sh_entsize at 56;
//   symbol (24 bytes): st_name at 0 (4), st_info at 4, st_other at 5,
//   st_shndx at 6 (2).
#include "vm/host/elf_exports.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vm {
namespace {

constexpr uint32_t kSectionDynamicSymbols = 11;  // SHT_DYNSYM
constexpr size_t kSectionHeaderSize = 64;
constexpr size_t kSymbolSize = 24;
constexpr uint8_t kBindGlobal = 1, kBindWeak = 2, kBindUnique = 10;
constexpr uint8_t kTypeObject = 1, kTypeFunction = 2, kTypeThreadLocal = 6, kTypeIndirect = 10;
constexpr uint8_t kVisibilityDefault = 0;

class Reader {
public:
    explicit Reader(std::span<const uint8_t> image) : image_(image) {}

    bool Fits(uint64_t offset, uint64_t size) const {
        return offset <= image_.size() && size <= image_.size() - offset;
    }
    uint64_t Read(uint64_t offset, unsigned bytes) const {
        uint64_t value = 0;
        for (unsigned i = 0; i < bytes; ++i) value |= uint64_t{image_[offset + i]} << (8 * i);
        return value;
    }
    // A NUL-terminated name inside [tableOffset, tableOffset + tableSize).
    bool Name(uint64_t tableOffset, uint64_t tableSize, uint64_t at, std::string& out) const {
        if (at >= tableSize) return false;
        const uint8_t* begin = image_.data() + tableOffset + at;
        const uint8_t* end = image_.data() + tableOffset + tableSize;
        const uint8_t* nul = std::find(begin, end, uint8_t{0});
        if (nul == end) return false;
        out.assign(begin, nul);
        return true;
    }

private:
    std::span<const uint8_t> image_;
};

struct Section {
    uint64_t type, offset, size, link, entrySize;
};

ElfExports Fail(const char* why) { return {{}, why}; }

}  // namespace

ElfExports ReadElfExports(std::span<const uint8_t> image) {
    Reader in(image);
    if (!in.Fits(0, 64) || image[0] != 0x7F || image[1] != 'E' || image[2] != 'L' || image[3] != 'F')
        return Fail("not an ELF image");
    if (image[4] != 2 || image[5] != 1) return Fail("not a 64-bit little-endian ELF image");
    const uint64_t tableOffset = in.Read(40, 8);
    const uint64_t entrySize = in.Read(58, 2);
    const uint64_t count = in.Read(60, 2);
    if (entrySize < kSectionHeaderSize || !in.Fits(tableOffset, entrySize * count))
        return Fail("section table outside the image");
    auto section = [&](uint64_t index) {
        const uint64_t at = tableOffset + index * entrySize;
        return Section{in.Read(at + 4, 4), in.Read(at + 24, 8), in.Read(at + 32, 8), in.Read(at + 40, 4),
                       in.Read(at + 56, 8)};
    };
    ElfExports out;
    for (uint64_t i = 0; i < count; ++i) {
        const Section symbols = section(i);
        if (symbols.type != kSectionDynamicSymbols) continue;
        if (symbols.entrySize != kSymbolSize || !in.Fits(symbols.offset, symbols.size) || symbols.link >= count)
            return Fail("dynamic symbol table outside the image");
        const Section names = section(symbols.link);
        if (!in.Fits(names.offset, names.size)) return Fail("symbol names outside the image");
        for (uint64_t at = symbols.offset; at + kSymbolSize <= symbols.offset + symbols.size; at += kSymbolSize) {
            const uint8_t info = static_cast<uint8_t>(in.Read(at + 4, 1));
            const uint8_t other = static_cast<uint8_t>(in.Read(at + 5, 1));
            const uint64_t sectionIndex = in.Read(at + 6, 2);
            const uint8_t bind = info >> 4, type = info & 0xF;
            if (sectionIndex == 0) continue;  // undefined: imported, not exported
            if (bind != kBindGlobal && bind != kBindWeak && bind != kBindUnique) continue;
            if (type != kTypeObject && type != kTypeFunction && type != kTypeThreadLocal && type != kTypeIndirect) continue;
            if ((other & 3) != kVisibilityDefault) continue;
            std::string name;
            if (!in.Name(names.offset, names.size, in.Read(at, 4), name)) return Fail("symbol name outside its table");
            out.names.push_back(std::move(name));
        }
        break;
    }
    std::sort(out.names.begin(), out.names.end());
    out.names.erase(std::unique(out.names.begin(), out.names.end()), out.names.end());
    return out;
}

ElfExports ReadElfExportsFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail("cannot open the library file");
    // Read in large blocks: byte by byte, a library takes a good part of the host's start.
    std::vector<uint8_t> image;
    char block[1 << 16];
    while (file.read(block, sizeof block) || file.gcount() > 0) image.insert(image.end(), block, block + file.gcount());
    return ReadElfExports(image);
}

}  // namespace vm
