// Phrases that name the kind of an identifier in compile messages
// ("une variable locale", "la méthode"): the message text with a French
// article when messages are French, else built-in French phrases.
#pragma once
#include <cstdint>

class CXString;

namespace compiler {

// The kind's two top bits are ignored.
void IdentifierKindIndefinite(uint32_t kind, CXString& out, bool french);
void IdentifierKindDefinite(uint32_t kind, CXString& out, bool french);

// The French or English name of a reserved identifier from its French built-in name; null when none.
using ReservedNameLookup = const char16_t* (*)(const char16_t* frenchName, bool french);

// As the indefinite phrase, except: kinds 60-65 give the reserved identifier's
// own name; kinds 59 and 35 give the phrase of kind 35 for sub-kind 3, else of kind 38.
void IdentifierKindName(uint32_t kind, uint32_t subKind, CXString& out, bool french, ReservedNameLookup reserved);

}  // namespace compiler
