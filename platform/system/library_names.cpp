/*
 * Finds rows of one constant table by Windows name or by shared library file name. A Windows name
 * loses its folder first and is then compared with each row, whole and without extension, until
 * one matches. Callers get pointers into the static table, so they have nothing to free.
 */
#include "platform/system/library_names.h"

#include <iterator>

namespace platform {
namespace {

const LibraryName kLibraries[] = {
    {u"Tabulon.DLL", "libTabulon.so", LibraryKind::Component},
    {u"Verbix.DLL", "libVerbix.so", LibraryKind::Component},
    {u"Pressoy.DLL", "libPressoy.so", LibraryKind::Component},
    {u"Plotara.DLL", "libPlotara.so", LibraryKind::Component},
    {u"Lumisnap.DLL", "libLumisnap.so", LibraryKind::Component},
    {u"VX120OBJ.DLL", "libVX120OBJ.so", LibraryKind::ObjectLibrary},
    {u"RazoraVM.DLL", "libRazoraVM.so", LibraryKind::VirtualMachine},
    {u"KERNEL32.DLL", nullptr, LibraryKind::Pseudo},
    {u"coredll.DLL", nullptr, LibraryKind::Pseudo},
    {u"PSAPI.DLL", nullptr, LibraryKind::Pseudo},
};

// Folds ASCII letters only, whatever the locale; other characters must match exactly.
char16_t Fold(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

bool SameText(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

}  // namespace

std::span<const LibraryName> LibraryNames() { return kLibraries; }

std::u16string_view LibraryBaseName(std::u16string_view path) {
    const size_t cut = path.find_last_of(u"\\/");
    // A path that ends in a separator gives an empty name, which matches no row.
    return cut == std::u16string_view::npos ? path : path.substr(cut + 1);
}

const LibraryName* FindLibraryName(std::u16string_view name) {
    name = LibraryBaseName(name);
    for (const auto& row : kLibraries) {
        std::u16string_view full = row.windowsName;
        // Relies on each name in the table ending in a four-character extension: "PSAPI.DLL" has 9
        // characters and leaves "PSAPI".
        std::u16string_view bare = full.substr(0, full.size() - 4);  // without ".DLL"
        if (SameText(name, full) || SameText(name, bare)) return &row;
    }
    return nullptr;
}

const LibraryName* FindLibraryFile(std::string_view fileName) {
    // Pseudo rows have a null file name, which must be ruled out before the comparison reads it.
    for (const auto& row : kLibraries)
        if (row.fileName && fileName == row.fileName) return &row;
    return nullptr;
}

}  // namespace platform
