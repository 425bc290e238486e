/*
 * Picks, among the declared entries of one name, the one that counts at the current line and
 * target. Both searches go through DeclaredNames::Walk, newest entry first, and stop at the first
 * one accepted.
 */
#include "compiler/context/symbol_finders.h"

#include "compiler/context/codegen_context.h"

namespace compiler {
namespace {

// A local counter is seen between its FOR and its closing line, on the target it counts on.
bool CounterInScope(const CodeGenContext& context, const DeclaredName& entry) {
    return context.currentLine >= entry.firstLine && context.currentLine <= entry.lastLine &&
           entry.target == context.currentTarget;
}

}  // namespace

const DeclaredName* FindSymbolOfKind(CodeGenContext& context, const char16_t* name, int32_t kind) {
    return context.Declared().Walk(name, [&](const DeclaredName& entry) {
        if (entry.kind != kind) return false;
        return kind != symbol_kind::kLocalCounter || CounterInScope(context, entry);
    });
}

const DeclaredName* FindLabel(CodeGenContext& context, const char16_t* name) {
    return FindSymbolOfKind(context, name, symbol_kind::kLabel);
}

const DeclaredName* FindVisibleSymbol(CodeGenContext& context, const char16_t* name, bool acceptFallback) {
    const DeclaredName* fallback = nullptr;
    const DeclaredName* found = context.Declared().Walk(name, [&](const DeclaredName& entry) {
        switch (entry.kind) {
            case symbol_kind::kLabel:
            case symbol_kind::kHidden: return false;
            // The walk goes on, so an older ordinary entry still beats a fallback; among several
            // fallbacks the oldest is the one kept.
            case symbol_kind::kFallback: fallback = &entry; return false;
            case symbol_kind::kLocalCounter: return CounterInScope(context, entry);
            default: return true;
        }
    });
    if (found) return found;
    return acceptFallback ? fallback : nullptr;
}

}  // namespace compiler
