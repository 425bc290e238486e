// Bison's report on the grammar, read so that tests name rules by their
// sides: "left: right side" by table rule number (the report's plus one).
#pragma once
#include <fstream>
#include <map>
#include <string>

namespace scanner_test {

inline std::map<int32_t, std::string> GrammarRules() {
    std::map<int32_t, std::string> rules;
    std::ifstream in(VERBIX_GRAMMAR_REPORT);
    std::string line, left;
    bool inGrammar = false;
    while (std::getline(in, line)) {
        if (line == "Grammar") {
            inGrammar = true;
            continue;
        }
        if (!inGrammar) continue;
        if (line.rfind("Terminals", 0) == 0) break;
        size_t i = line.find_first_not_of(' ');
        if (i == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[i]))) continue;
        const size_t end = line.find(' ', i);
        const int32_t number = std::stoi(line.substr(i, end - i));
        std::string rest = line.substr(line.find_first_not_of(' ', end));
        if (rest[0] == '|') rest = left + ":" + rest.substr(1);
        else left = rest.substr(0, rest.find(':'));
        rules[number + 1] = rest;
    }
    return rules;
}

}  // namespace scanner_test
