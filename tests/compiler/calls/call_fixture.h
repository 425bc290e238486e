// A built-in function "F" of the registry double, with the syntaxes a test
// gives, and the locals its calls pass: n (integer), s (text), r (real) and
// tab (associative array).
#pragma once
#include <string>
#include <vector>

#include "abi/component_tables.h"
#include "compiler/paths/access_path.h"
#include "compiler/resolve/resolve_identifier.h"
#include "tests/compiler/fold/fold_fixture.h"
#include "tests/compiler/paths/step_element_doubles.h"
#include "tests/compiler/resolve/resolve_fixture.h"

namespace compiler::doubles {

// "N" stands for 8 zero bytes: a name operand of a name used for the first time.
inline std::string Expand(const char* bytes) {
    std::string out;
    for (const char* at = bytes; *at; ++at) out += *at == 'N' ? std::string("00 00 00 00 00 00 00 00") : std::string(1, *at);
    return out;
}

struct Syntax {
    std::vector<uint16_t> parameters;
    uint8_t count;
    uint8_t result;
};

struct CallFixture : FoldFixture {
    CallFixture(const char* source, std::vector<Syntax> described, uint32_t component = 1, uint32_t index = 7,
                uint32_t mode = 1, const char16_t* marker = marker_keyword::kWatch)
        : FoldFixture(source, mode, marker) {
        for (const Syntax& s : described) {
            cabi::SyntaxRecord syntax{nullptr, {}, s.count, s.result};
            for (size_t p = 0; p < s.parameters.size(); ++p) syntax.params[p] = s.parameters[p];
            syntaxes.push_back(syntax);
        }
        function = {"F", "F", 0, cabi::FunctionId(uint32_t(syntaxes.size()), component, index), syntaxes.data()};
        record = {{&function, nullptr}, 0};
        registry.known = std::u16string(u"F");
        registry.function = &record;
        context->Declared().Declare(u"n", 8, &integer);
        context->Declared().Declare(u"s", 8, &text);
        context->Declared().Declare(u"r", 8, &real);
        context->Declared().Declare(u"tab", 8, &associative);
    }

    AccessPath* Resolve() { return ResolveIdentifier(*context, PathNode(*this), ResolveOptions{}); }

    std::vector<cabi::SyntaxRecord> syntaxes;
    cabi::ScriptFunctionRecord function{};
    cabi::RegistryRecord record{};
    Variable integer{8}, text{19}, real{12}, associative{62};
};

}  // namespace compiler::doubles
