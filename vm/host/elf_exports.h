// The names a shared library exports, read from its dynamic symbol table.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vm {

struct ElfExports {
    std::vector<std::string> names;  // defined global, weak and unique symbols of default visibility, sorted
    std::string error;               // why the image could not be read; empty when it was
};

// Reads an ELF64 little-endian image; every offset is checked against the
// image, so a truncated or corrupt file gives an error, never an overrun.
ElfExports ReadElfExports(std::span<const uint8_t> image);
ElfExports ReadElfExportsFromFile(const std::string& path);

}  // namespace vm
