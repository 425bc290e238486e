// Reads one decimal operation per line from stdin and prints its result, for
// the outside judge (decimal_judge.py). Values are raw integers (millionths).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "values/decimal/decimal.h"
#include "values/decimal/decimal_bits.h"

using namespace decimal_bits;

namespace {

CXDecimal FromInteger(const std::string& text) {
    bool negative = text[0] == '-';
    u128 magnitude = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) magnitude = magnitude * 10 + (text[i] - '0');
    CXDecimal d;
    StoreSigned(&d, negative, magnitude);
    return d;
}

std::string ToInteger(const CXDecimal& d) {
    i128 value = Load(&d);
    u128 magnitude = value < 0 ? -static_cast<u128>(value) : static_cast<u128>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return value < 0 ? "-" + digits : digits;
}

std::string Narrow(const char16_t* text) {
    std::string out;
    for (; *text != 0; ++text) out += static_cast<char>(*text);
    return out;
}

std::string Result(CXDecimal* result, const CXDecimal& d) { return result == nullptr ? "null" : ToInteger(d); }

std::string Run(const std::string& line) {
    std::istringstream in(line);
    std::string op, first, second;
    in >> op >> first;
    if (op == "parse") {
        std::u16string text;
        for (char c : line.substr(6)) text += static_cast<char16_t>(c);
        CXDecimal d;
        return Result(CXDecimal::SetText(&d, text.c_str()), d);
    }
    if (op == "setdouble") {
        CXDecimal d;
        return Result(CXDecimal::SetDouble(&d, std::strtod(first.c_str(), nullptr)), d);
    }
    CXDecimal a = FromInteger(first);
    if (op == "double") {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", CXDecimal::GetDouble(&a));
        return text;
    }
    if (op == "text") {
        char16_t text[CXDecimal::kTextCapacity];
        CXDecimal::GetText(&a, text);
        return Narrow(text);
    }
    if (op == "key") {
        uint8_t key[10];
        CXDecimal::GetSortKey(key, &a);
        char hex[21];
        for (int i = 0; i < 10; ++i) std::snprintf(hex + 2 * i, 3, "%02x", key[i]);
        return hex;
    }
    if (op == "hex" || op == "octal") {
        char16_t text[CXDecimal::kTextCapacity];
        op == "hex" ? CXDecimal::GetHexText(&a, text) : CXDecimal::GetOctalText(&a, text);
        return Narrow(text);
    }
    if (op == "int32") {
        int32_t value;
        int fits = CXDecimal::GetInt32(&a, &value);
        return fits ? std::to_string(value) : "null";
    }
    if (op == "floor") return Result(CXDecimal::Floor(&a), a);
    if (op == "fraction") return Result(CXDecimal::Fraction(&a), a);
    if (op == "int64") {
        int64_t value;
        CXDecimal::GetInt64(&a, &value);
        return std::to_string(value);
    }
    if (op == "rint64") {
        int64_t value;
        CXDecimal::GetRoundedInt64(&a, &value);
        return std::to_string(value);
    }
    in >> second;
    if (op == "round") return Result(CXDecimal::Round(&a, std::stoi(second)), a);
    CXDecimal b = FromInteger(second);
    if (op == "add") return Result(CXDecimal::Add(&a, &b), a);
    if (op == "sub") return Result(CXDecimal::Subtract(&a, &b), a);
    if (op == "mul") return Result(CXDecimal::Multiply(&a, &b), a);
    if (op == "div") return Result(CXDecimal::Divide(&a, &b), a);
    if (op == "cmp") return std::to_string(CXDecimal::Compare(&a, &b));
    return "unknown";
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) std::cout << Run(line) << '\n';
}
