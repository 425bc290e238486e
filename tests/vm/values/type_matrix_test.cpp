// The conversion table of vm/README.md is the one in code, and the VM's
// entry points answer by it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "abi/vm_exports.h"
#include "platform/system/modules.h"
#include "vm/library/vm_module.h"
#include "vm/values/type_matrix.h"
#include "tests/support/tree_paths.h"

namespace {

using vm::values::TypeClass;
using vm::values::Via;

// Returns the lines between the two markers, split at the bars and trimmed: "| a | N |" gives "a"
// and "N". If the file or the first marker is not found there are no rows, and the caller's row
// count check fails.
std::vector<std::vector<std::string>> ReadMatrix() {
    std::ifstream readme(std::string(tree::Source()) + "/vm/README.md");
    std::string line;
    while (std::getline(readme, line) && line != "<!-- conversion matrix -->") {
    }
    std::vector<std::vector<std::string>> rows;
    while (std::getline(readme, line) && line != "<!-- end -->") {
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        // Drops the empty text before the leading bar, so that cell 0 is the row's name.
        std::getline(row, cell, '|');
        while (std::getline(row, cell, '|')) {
            size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        rows.push_back(cells);
    }
    return rows;
}

// The null check is an EXPECT because gtest's ASSERT macros need a function that returns void.
template <typename Fn>
Fn Entry(const char* name) {
    auto entry = reinterpret_cast<Fn>(GetProcAddress(vm::ThisModule(), name));
    EXPECT_NE(entry, nullptr) << name;
    return entry;
}

// The switch has no default, so a compiler can warn about an enumerator left out; such a value
// comes out as '?'.
char Letter(Via via) {
    switch (via) {
        case Via::Number: return 'N';
        case Via::Text: return 'T';
        case Via::Record: return 'R';
        case Via::Bytes: return 'B';
        case Via::No: return '-';
    }
    return '?';
}

TEST(TypeMatrix, ReadmeMirrorsTheConversionTable) {
    auto rows = ReadMatrix();
    // Two heading lines come before the classes, and class 0 has no row, so class 1 is at rows[2].
    // This is an ASSERT because the loop below indexes by these sizes.
    ASSERT_EQ(rows.size(), 2u + vm::values::kClassCount - 1);
    for (int from = 1; from < vm::values::kClassCount; ++from) {
        const auto& row = rows[from + 1];
        // One name cell plus a cell for each class from 1 makes kClassCount, so a class number is
        // also its column index.
        ASSERT_EQ(row.size(), size_t(vm::values::kClassCount)) << from;
        EXPECT_EQ(row[0], rows[0][from]) << "row and column names differ";
        for (int to = 1; to < vm::values::kClassCount; ++to)
            EXPECT_EQ(row[to], std::string(1, Letter(vm::values::ConversionVia(TypeClass(from), TypeClass(to)))))
                << row[0] << " -> " << rows[0][to];
    }
}

// The rules answer with the result's type code, or 0 where the operation has no result type: 24
// with 27 adds to 24, but 24 with 24 gives 0. The tests answer 1 or 0.
TEST(TypeMatrix, TypeRulesAndTestsAnswerFromTheTable) {
    auto wAjoute = Entry<cabi::TypeRuleFn>("wAjoute");
    auto wSoustrait = Entry<cabi::TypeRuleFn>("wSoustrait");
    auto wDivise = Entry<cabi::TypeRuleFn>("wDivise");
    auto wModulo = Entry<cabi::TypeRuleFn>("wModulo");
    auto bCanCompare = Entry<cabi::TypePairTestFn>("bCanCompare");
    auto bIsBoolean = Entry<cabi::TypeTestFn>("bIsBoolean");
    auto bIsString = Entry<cabi::TypeTestFn>("bIsString");
    auto bNegatif = Entry<cabi::TypeTestFn>("bNegatif");
    EXPECT_EQ(wAjoute(8, 8), 8u);
    EXPECT_EQ(wAjoute(8, 9), 9u);
    EXPECT_EQ(wAjoute(8, 10), 10u);
    EXPECT_EQ(wAjoute(10, 12), 12u);
    // Dividing two integers gives the real type 12, not 8.
    EXPECT_EQ(wDivise(8, 8), 12u);
    EXPECT_EQ(wAjoute(18, 19), 19u);
    EXPECT_EQ(wAjoute(24, 27), 24u);
    EXPECT_EQ(wSoustrait(26, 26), 27u);
    EXPECT_EQ(wAjoute(24, 24), 0u);
    EXPECT_EQ(wModulo(18, 8), 0u);
    EXPECT_EQ(bCanCompare(18, 8), 1u);
    EXPECT_EQ(bCanCompare(24, 27), 0u);
    EXPECT_EQ(bIsBoolean(1), 1u);
    EXPECT_EQ(bIsBoolean(8), 0u);
    EXPECT_EQ(bIsString(19), 1u);
    EXPECT_EQ(bNegatif(4), 0u);
    EXPECT_EQ(bNegatif(27), 1u);
}

// Status 102 answers a pair or code with no conversion or operation, and 103 a type code carrying
// the 0x100 bit.
TEST(TypeMatrix, UndefinedPairsAndNullCodesAreErrors) {
    auto nConversionDepassement = Entry<cabi::ConversionFn>(cabi::kConversion);
    auto nEgalite = Entry<cabi::CompareFn>("nEgalite");
    auto nNONLogique = Entry<cabi::UnaryLogicFn>("nNONLogique");
    auto nAddition = Entry<cabi::BinaryCalcFn>("nAddition");
    alignas(8) uint8_t buffer[24] = {};
    int32_t value = 5;
    EXPECT_EQ(nConversionDepassement(&value, 8, buffer, 24), 102u);
    EXPECT_EQ(nConversionDepassement(&value, 8, buffer, 31), 102u);
    EXPECT_EQ(nConversionDepassement(&value, 0, buffer, 8), 102u);
    // The 9 is neither 0 nor 1, so finding it unchanged after both calls shows that a refused call
    // leaves the result alone.
    int32_t result = 9;
    EXPECT_EQ(nEgalite(&value, 8 | 0x100, &value, 8, &result, 0), 103u);
    EXPECT_EQ(nNONLogique(&value, 8 | 0x100, &result, 0), 103u);
    EXPECT_EQ(result, 9);
    uint32_t type = 0;
    EXPECT_EQ(nAddition(&value, 8, &value, 13 + 100, buffer, &type, 0), 102u);
}

}  // namespace
