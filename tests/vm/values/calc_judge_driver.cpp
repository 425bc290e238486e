// Reads cases from standard input and answers each through the VM's entry
// points, for calc_judge.py. A case line:
//   conv TYPE VALUE WANTED      convert
//   OP TYPE VALUE TYPE VALUE    OP: add sub mul div mod cmp
// Values are decimal integers, C-locale reals for types 11 and 12, and
// storage texts for dates (24). The
// answer line is the status, the result's type code and its text (through
// a conversion to 18), or "-" where there is none.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "abi/vm_exports.h"
#include "platform/system/modules.h"
#include "vm/library/vm_module.h"

namespace {

template <typename Fn>
Fn Entry(const char* name) {
    return reinterpret_cast<Fn>(GetProcAddress(vm::ThisModule(), name));
}

void Store(uint32_t type, const std::string& value, uint8_t* payload) {
    std::memset(payload, 0, 24);
    if (type == 24) {
        auto* text = reinterpret_cast<char16_t*>(payload);
        for (size_t i = 0; i < value.size() && i < 8; ++i) text[i] = char16_t(value[i]);
    } else if (type == 11) {
        float f = std::strtof(value.c_str(), nullptr);
        std::memcpy(payload, &f, 4);
    } else if (type == 12) {
        double d = std::strtod(value.c_str(), nullptr);
        std::memcpy(payload, &d, 8);
    } else {
        long long n = std::strtoll(value.c_str(), nullptr, 10);
        if (type == 5) {
            unsigned long long u = std::strtoull(value.c_str(), nullptr, 10);
            std::memcpy(payload, &u, 8);
        } else {
            std::memcpy(payload, &n, 8);
        }
    }
}

std::string TextOf(const uint8_t* payload, uint32_t type) {
    static auto convert = Entry<cabi::ConversionFn>(cabi::kConversion);
    static auto finish = Entry<cabi::FinConversionFn>(cabi::kFinConversion);
    alignas(8) uint8_t buffer[24] = {};
    if (convert(payload, type, buffer, 18) >= 100) return "?";
    char16_t* text = nullptr;
    std::memcpy(&text, buffer, sizeof text);
    std::string out;
    for (const char16_t* p = text; p && *p; ++p) out.push_back(char(*p));
    finish(buffer, 18);
    return out.empty() ? "0" : out;
}

}  // namespace

int main() {
    auto convert = Entry<cabi::ConversionFn>(cabi::kConversion);
    auto finish = Entry<cabi::FinConversionFn>(cabi::kFinConversion);
    auto compare = Entry<cabi::CompareFn>("nComparaison");
    const std::pair<const char*, const char*> binaries[] = {
        {"add", "nAddition"}, {"sub", "nSoustraction"}, {"mul", "nMultiplication"},
        {"div", "nDivision"}, {"mod", "nModulo"}};
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string op, a;
        uint32_t typeA = 0;
        in >> op >> typeA >> a;
        alignas(8) uint8_t left[24], right[24], result[24] = {};
        Store(typeA, a, left);
        if (op == "conv") {
            uint32_t wanted = 0;
            in >> wanted;
            uint32_t status = convert(left, typeA, result, wanted);
            std::cout << status << " " << wanted << " " << (status >= 100 ? "-" : TextOf(result, wanted)) << "\n";
            if (status < 100) finish(result, wanted);
            continue;
        }
        std::string b;
        uint32_t typeB = 0;
        in >> typeB >> b;
        Store(typeB, b, right);
        if (op == "cmp") {
            int32_t order = 9;
            uint32_t status = compare(left, typeA, right, typeB, &order, 0);
            std::cout << status << " 8 " << order << "\n";
            continue;
        }
        for (const auto& [name, entry] : binaries) {
            if (op != name) continue;
            uint32_t resultType = 0;
            uint32_t status = Entry<cabi::BinaryCalcFn>(entry)(left, typeA, right, typeB, result, &resultType, 0);
            std::cout << status << " " << resultType << " " << (status >= 100 ? "-" : TextOf(result, resultType))
                      << "\n";
        }
    }
    return 0;
}
