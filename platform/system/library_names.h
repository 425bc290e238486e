// The one table of library names: each Windows library name the components
// load, and what stands for it here.
#pragma once
#include <span>
#include <string_view>

namespace platform {

enum class LibraryKind {
    Component,      // a component library in the library folder
    ObjectLibrary,  // the platform's object library stand-in
    VirtualMachine, // the VM stand-in's own library
    Pseudo,         // served by the platform itself, no file
};

struct LibraryName {
    const char16_t* windowsName;  // as the components spell it
    const char* fileName;         // the shared library in the library folder; null for pseudo-modules
    LibraryKind kind;
};

// Every row, in table order.
std::span<const LibraryName> LibraryNames();

// The row for a Windows library name, compared without case, with or
// without its ".DLL" extension, and ignoring any folder in front of it.
const LibraryName* FindLibraryName(std::u16string_view name);

// The row for a shared library's file name (exact), or null.
const LibraryName* FindLibraryFile(std::string_view fileName);

// The base name without folder of a Windows path ("\a\b\Tabulon.DLL" gives
// "Tabulon.DLL"); both separators count.
std::u16string_view LibraryBaseName(std::u16string_view path);

}  // namespace platform
