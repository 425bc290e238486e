/*
 * Checks the ELF export reader against nm's listing, against fixed name lists and against damaged
 * images. Names are compared in sorted order, which NmExports establishes on its side and the
 * binary search relies on. The damage test loads one library into memory and hands altered or
 * shortened copies to the reader.
 */
#include "vm/host/elf_exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/built_files.h"
#include "tests/support/python_judge.h"

namespace {

// binutils' nm judges the listing: its defined global symbols of the
// dynamic table (upper-case kinds, and "u" for unique globals).
std::vector<std::string> NmExports(const std::string& path) {
    std::istringstream listing(judge::RunCommand("nm -D --defined-only " + path).out);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(listing, line)) {
        std::istringstream fields(line);
        std::string address, kind, name;
        if (!(fields >> address >> kind >> name)) continue;
        // Starting at 'B' keeps out 'A', nm's kind for absolute symbols, while 'T', 'D' or 'W'
        // pass.
        if (kind == "u" || (kind.size() == 1 && kind[0] >= 'B' && kind[0] <= 'Z')) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Gives an empty vector when the file cannot be opened; the size assertion in the damage test then
// fails.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ElfExports, MatchesNmForEveryLibrary) {
    for (const char* file : {"libTabulon.so", "libVerbix.so", "libPressoy.so", "libPlotara.so", "libLumisnap.so",
                             "libRazoraVM.so"}) {
        const std::string path = built::LibraryPath(file);
        const vm::ElfExports exports = vm::ReadElfExportsFromFile(path);
        EXPECT_EQ(exports.error, "") << file;
        EXPECT_EQ(exports.names, NmExports(path)) << file;
    }
}

TEST(ElfExports, TheVmModuleExportsItsEntryPoints) {
    const auto names = vm::ReadElfExportsFromFile(built::LibraryPath("libRazoraVM.so")).names;
    for (const char* name : {"Execution", "pQueryProxy", "nConversionDepassement", "FinConversion", "bIsBoolean",
                             "bNegatif", "bIsString", "bCanCompare", "wAjoute", "wSoustrait", "wMultiplie",
                             "wDivise", "wModulo", "nComparaison", "nEgalite", "nSuperieur", "nInferieur",
                             "nPresqueEgal", "nSoupleEgal", "nCommencePar", "nETLogique", "nOULogique",
                             "nNONLogique", "nNegation", "nAddition", "nSoustraction", "nMultiplication",
                             "nDivision", "nModulo"})
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
}

// The whole vector is compared, so an extra export fails as a missing one does. The expected names
// stand in byte order, capitals first.
TEST(ElfExports, TheReportComponentExportsExactlyItsEight) {
    const std::vector<std::string> expected = {"CommandeComposante", "DeclareProxy",      "Execution",
                                               "GeneralParam",       "InfoComposante",    "bInitQNCalcFromVM",
                                               "bInitQNConvFromVM",  "pQueryProxy"};
    EXPECT_EQ(vm::ReadElfExportsFromFile(built::LibraryPath("libTabulon.so")).names, expected);
}

TEST(ElfExports, BadImagesGiveAnErrorNotAnOverrun) {
    const std::vector<uint8_t> good = ReadFile(built::LibraryPath("libRazoraVM.so"));
    ASSERT_GT(good.size(), 4096u);
    EXPECT_NE(vm::ReadElfExports({}).error, "");
    EXPECT_NE(vm::ReadElfExportsFromFile(built::LibraryPath("missing.so")).error, "");

    // Each call alters a fresh copy, so changes do not add up. The writes have no bounds check:
    // the size assertion above keeps the offsets used here inside the image.
    auto mutated = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        std::vector<uint8_t> image = good;
        size_t i = at;
        for (uint8_t b : bytes) image[i++] = b;
        return vm::ReadElfExports(image);
    };
    EXPECT_EQ(mutated(0, {'X'}).error, "not an ELF image");
    EXPECT_EQ(mutated(4, {1}).error, "not a 64-bit little-endian ELF image");
    // Bytes 40 to 47 hold the section table's file offset, low byte first, so it becomes
    // 0x7FFFFFFFFFFFFFFF.
    EXPECT_EQ(mutated(40, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).error, "section table outside the image");
    EXPECT_EQ(mutated(58, {8, 0}).error, "section table outside the image");

    // Every truncation either reads or reports; the sanitizers watch the reads.
    // Fine cuts through the headers and the section table at the end, a few
    // thousand between them: a sanitizer build's image is tens of megabytes.
    const size_t step = std::max<size_t>(97, good.size() / 4096);
    // The whole || is the condition of the ?:. An image of 40 MiB is cut every 10240 bytes in its
    // middle, and every 97 near both ends.
    for (size_t size = 0; size < good.size(); size += size < 4096 || size + 8192 > good.size() ? 97 : step) {
        const vm::ElfExports exports = vm::ReadElfExports(std::span(good.data(), size));
        // Below 64 bytes, the length of the ELF header, either outcome passes; from there on, no
        // error together with no names fails.
        EXPECT_TRUE(!exports.error.empty() || !exports.names.empty() || size < 64);
    }
    // Corrupt every byte of the section table in turn.
    const uint64_t table = good[40] | uint64_t{good[41]} << 8 | uint64_t{good[42]} << 16 | uint64_t{good[43]} << 24;
    std::vector<uint8_t> image = good;
    for (size_t at = table; at < image.size(); ++at) {
        // The same XOR after the read restores the byte, so one copy serves the whole loop with a
        // single byte wrong at a time.
        image[at] ^= 0xA5;
        vm::ReadElfExports(image);
        image[at] ^= 0xA5;
    }
}

}  // namespace
