// What a compile context takes from the compile services: the reporter,
// the byte-code buffer whose size the line table reads, the built-in name
// registry, the reserved identifiers, the property catalogue the `..`
// operator reads, the parser of EXTERNE files, the browsing functions'
// key answers and the line and debug settings.
#pragma once
#include <cstdint>

namespace cabi {
class PropertyCatalogue;
class VMNameRegistry;
}

namespace compiler {

class CodeBuffer;
class ErrorReporter;
class IncludeParser;
class LoopKeyService;
class NameHashTable;

struct ContextServices {
    ErrorReporter* reporter = nullptr;
    CodeBuffer* code = nullptr;
    CodeBuffer* names = nullptr;  // the name table the code's name references chain through
    cabi::VMNameRegistry* registry = nullptr;
    NameHashTable* reserved = nullptr;
    cabi::PropertyCatalogue* catalogue = nullptr;  // null until the compile services load one
    IncludeParser* includes = nullptr;             // null: EXTERNE files cannot be opened
    LoopKeyService* loopKeys = nullptr;            // null: no loop asks a key
    uint32_t language = 1;  // 1 French, 0 English
    bool lineInformation = true;
    bool debugOutput = false;
    uint32_t watchedLine = 0;
};

}  // namespace compiler
