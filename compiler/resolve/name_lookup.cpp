/*
 * Turns a bare name into the candidate readings it can have, each a path of one step. LookupName
 * replays a kept result if it still holds, stops at a reserved word, and otherwise gathers
 * built-in, declared and run-time class readings, with the declared one in front. If none is found
 * it adds one external candidate. Gathered readings are kept under the key of WriteLookupCacheKey,
 * except for names with a local counter; reserved and external results are not kept.
 */
#include "compiler/resolve/name_lookup.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "abi/vm_name_registry.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/name_source.h"
#include "compiler/context/symbol_finders.h"
#include "compiler/front/keyword_table.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/symbols/builtin_names.h"
#include "compiler/symbols/source_span.h"
#include "compiler/types/type_codes.h"

namespace compiler {
namespace {

void Place(PathStep& step, const SourceSpan* position) { PlaceStep(step, position); }

// Returns the added step so the caller can fill argA or record; null means that no candidate could
// be made.
PathStep* AddCandidate(CandidateList& list, int32_t kind, const char16_t* name, void* object,
                       const SourceSpan* position) {
    AccessPath* path = list.NewCandidate();
    if (!path) return nullptr;
    path->AddStep(kind, name, object);
    PathStep* step = path->Current();
    if (step) Place(*step, position);
    return step;
}

// The counted value of a built-in constant of type byte 1, 8, 12 or 18; others stay empty.
ConstantValueHolder* ConstantHolder(const cabi::RegistryConstantEntry& entry) {
    auto* holder = new (std::nothrow) ConstantValueHolder;
    if (!holder) return nullptr;
    switch (entry.type) {
        case type::kBoolean: CXValue::SetType1(&holder->value, entry.value); break;
        case type::kInteger: CXValue::SetType8(&holder->value, int32_t(entry.value)); break;
        case type::kReal: {
            // The real is stored as two 32-bit halves: high 0x3FF00000 with low 0 gives 1.0. The
            // bits are copied because reading them through a double pointer would break the
            // aliasing rules.
            const uint64_t bits = uint64_t(entry.valueHigh) << 32 | entry.value;
            double value;
            static_assert(sizeof value == sizeof bits);
            std::memcpy(&value, &bits, sizeof value);
            CXValue::SetType12(&holder->value, value);
            break;
        }
        case type::kText: {
            // The converted text is owned here and freed at the end of the case. A null source
            // counts as the empty text; a failed conversion leaves the holder empty.
            std::unique_ptr<char16_t[]> text(NewWideFrom1252(entry.text ? entry.text : ""));
            if (text) CXValue::SetType18(&holder->value, text.get());
            break;
        }
        default: break;
    }
    return holder;
}

constexpr uint8_t kConstantType51 = 51, kConstantType52 = 52;

void AddBuiltinCandidates(CodeGenContext& context, CandidateList& list, const char16_t* name,
                          const SourceSpan* position) {
    void* registry = context.Services().registry;
    if (!registry) return;
    const uint32_t language = context.Services().language;
    // The three searches are independent, so one name can be constant, variable and function at
    // once. Constants of type 51 and 52 carry neither a holder nor a record.
    if (auto hit = FindBuiltinConstant(registry, name, language)) {
        if (hit.entry->type == kConstantType51) {
            AddCandidate(list, lookup_kind::kConstantKind129, name, nullptr, position);
        } else if (hit.entry->type == kConstantType52) {
            AddCandidate(list, lookup_kind::kConstantKind4, name, nullptr, position);
        } else if (PathStep* step = AddCandidate(list, lookup_kind::kBuiltinConstant, name, ConstantHolder(*hit.entry),
                                                 position)) {
            step->record = reinterpret_cast<uintptr_t>(hit.record);
        }
    }
    if (auto hit = FindBuiltinVariable(registry, name, language)) {
        if (PathStep* step = AddCandidate(list, lookup_kind::kBuiltinVariable, name, const_cast<void*>(static_cast<const void*>(hit.entry)), position))
            step->record = reinterpret_cast<uintptr_t>(hit.record);
    } else if (IsBuiltinKnownOtherwise(registry, name)) {
        // Tried only when no variable of the name was found.
        AddCandidate(list, lookup_kind::kKnownOtherwise, name, nullptr, position);
    }
    if (auto hit = FindBuiltinFunction(registry, name, language)) {
        if (PathStep* step = AddCandidate(list, lookup_kind::kBuiltinFunction, name, const_cast<void*>(static_cast<const void*>(hit.entry)), position))
            step->record = reinterpret_cast<uintptr_t>(hit.record);
    }
}

// A kept candidate's step made anew at the position, as its lookup made it.
void AddKept(CandidateList& list, const KeptLookup& kept, const KeptCandidate& candidate, const SourceSpan* position) {
    PathStep* step = AddCandidate(list, candidate.kind, kept.NameOf(candidate), candidate.object, position);
    if (!step) return;
    step->argA = candidate.argA;
    step->record = candidate.record;
    // The new step shares the kept constant, so it takes a reference of its own; this comes after
    // the null test, so no reference is taken without a step.
    if (ConstantValueHolder* holder = HeldConstant(candidate.kind, candidate.object)) holder->AddRef();
}

// A lookup kept before names declared since holds while the name's declared
// reading is the one it kept; it is then confirmed at the new count.
bool StillHolds(CodeGenContext& context, const KeptLookup& kept, const char16_t* name) {
    if (!kept.older) return true;
    const DeclaredName* declared = FindVisibleSymbol(context, name, true);
    // LookupName keeps a result only once the list has a candidate, so front() exists. With
    // declaredFirst it is the declared reading, whose slot was stored in argA; without it, the
    // kept result holds while the name is still undeclared.
    const KeptCandidate& first = kept.candidates.front();
    const bool holds = kept.declaredFirst ? declared && declared->kind == first.kind &&
                                                declared->object == first.object &&
                                                int32_t(declared->slot) == first.argA
                                          : !declared;
    if (holds) context.ConfirmLookup(kept);
    return holds;
}

bool HasCounter(CodeGenContext& context, const char16_t* name) {
    return context.Declared().Walk(name, [](const DeclaredName& entry) {
        return entry.kind == symbol_kind::kLocalCounter;
    }) != nullptr;
}

}  // namespace

// Each class word as two units, the binding flag, the expected name, 0x01, the name.
void WriteLookupCacheKey(const CodeGenContext& context, bool lateBinding, const char16_t* name, std::u16string& key) {
    const std::u16string_view text = name ? name : u"";
    const std::u16string_view expected = context.expectedName;
    // Six fixed units: four for the two class words, one flag, one separator. Expected name "ab"
    // with name "x" gives 9.
    key.resize(6 + expected.size() + text.size());
    char16_t* out = key.data();
    for (const uint32_t word : {context.expectedClass, context.expectedSubClass}) {
        *out++ = char16_t(word & 0xFFFF);
        *out++ = char16_t(word >> 16);
    }
    *out++ = lateBinding ? u'1' : u'0';
    // The separator written after the expected name keeps "a" with "bc" apart from "ab" with "c".
    out = std::copy(expected.begin(), expected.end(), out);
    *out++ = u'\x01';
    std::copy(text.begin(), text.end(), out);
}

// Builds the same key in a string of its own and leaves the context's probe untouched.
std::u16string LookupCacheKey(const CodeGenContext& context, bool lateBinding, const char16_t* name) {
    std::u16string key;
    WriteLookupCacheKey(context, lateBinding, name, key);
    return key;
}

int32_t LookupName(CodeGenContext& context, CandidateList& list, const char16_t* name, const SourceSpan* position) {
    // Most lookups hit the cache: their key is written where the last one was.
    // Nothing below looks a name up, so the key stays there until it is kept.
    const std::u16string& key = context.lookupProbe;
    WriteLookupCacheKey(context, list.LateBinding(), name, context.lookupProbe);
    // A kept result that no longer holds falls through to the full lookup below, which can keep a
    // new one.
    if (const KeptLookup kept = context.CachedLookup(key); kept && StillHolds(context, kept, name)) {
        for (const KeptCandidate& candidate : kept.candidates) AddKept(list, kept, candidate, position);
        return list.FirstKind();
    }
    if (const uint32_t kind = ReservedLookup(context.Services().reserved, name, nullptr)) {
        AddCandidate(list, int32_t(kind), name, nullptr, position);
        return int32_t(kind);
    }
    // The list may already hold candidates, so an empty result is judged by growth, not by an
    // empty list.
    const uint32_t before = list.Count();
    AddBuiltinCandidates(context, list, name, position);
    // Labels are no values, and a local counter is seen only inside its loop.
    const DeclaredName* declared = FindVisibleSymbol(context, name, true);
    bool declaredFirst = false;
    if (declared) {
        if (PathStep* step = AddCandidate(list, declared->kind, name, declared->object, position)) {
            step->argA = int32_t(declared->slot);
            // StillHolds later compares the declaration with the first candidate, so the declared
            // reading must stand there; declaredFirst records that it does.
            list.MoveToFront(list.Count() - 1);
            declaredFirst = true;
        }
    }
    if (NameSource* source = context.RunTimeNameSource()) {
        if (void* element = source->FindElement(name)) {
            // The name the source gives for the element is preferred to the one written in the
            // code.
            const char16_t* found = source->ElementName(element);
            if (PathStep* step = AddCandidate(list, lookup_kind::kClass, found ? found : name, element, position))
                step->argA = 2;
        }
    }
    if (list.Count() == before) {
        const bool external = list.LateBinding() && context.Mode() == 0;
        const int32_t kind = external ? lookup_kind::kExternalName : lookup_kind::kExternalDeclaration;
        AddCandidate(list, kind, name, nullptr, position);
        return kind;
    }
    // A counter is seen on its lines and target only: a name that has one is
    // looked up again each time, where the counter is seen or not.
    if (HasCounter(context, name)) return list.FirstKind();
    context.CacheLookup(key, list, declaredFirst);
    return list.FirstKind();
}

}  // namespace compiler
