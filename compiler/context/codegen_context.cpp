/*
 * Holds the base behaviour of a code generation context: line records, block records, debug output
 * and kept lookups for the code being compiled. State is cleared in nested steps: Restart, for
 * another compile, calls ResetAll, which calls Reset for one code element. Line offsets are the
 * code buffer's size less codeBase_, so a non-zero base must be set after ResetAll and before
 * NoteCodeStart. Name and type resolution is left to the virtual operations of derived contexts.
 */
#include "compiler/context/codegen_context.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/target_availability.h"
#include "compiler/symbols/source_span.h"
#include "compiler/types/type_codes.h"

namespace compiler {

// The members' initialisers give the state ResetAll(target, 0) leaves.
CodeGenContext::CodeGenContext(const ContextServices& services, TargetRecord* target)
    : services_(services), target_(target) {}

CodeGenContext::~CodeGenContext() = default;

void CodeGenContext::ResetAll(TargetRecord* target, uint32_t word) {
    target_ = target;
    resetWord_ = word;
    nesting_ = -1;
    blockNumber_ = 0;
    codeBase_ = 0;
    atWatchedLine_ = false;
    debug_.Clear();
    namedItems_.clear();
    Reset();
}

void CodeGenContext::Restart(const ContextServices& services, TargetRecord* target) {
    services_ = services;
    ResetAll(target, 0);
    // What ResetAll keeps for the elements of one compile.
    lookupProbe.clear();
    currentLine = 0;
    currentTarget = 0;
    ClearCurrentFile();
    declarations.Clear();
    optionConstant = false;
    parameterCounter = -1;
    objectContext = false;
    counterBase = 0;
    treeLevels = TreeLevels();
}

void CodeGenContext::Reset() {
    lines_.Clear();
    blocks_.clear();
    labelWords_.clear();
    type_.Reset();
    declared_.Clear();
    statements.Clear();
    parameters.Clear();
    procedureOptions = 0;
    // Must go together with declared_: kept lookups are stored against the count of declared
    // names, and that count starts again from 0, so an old entry could seem current.
    lookupCache_.Clear();
    references_.Clear();
    calls_.Clear();
    accessFlags = AccessFlags();
    forwardedParameters = false;
    currentCallPath = nullptr;
    usesParameters = false;
    keyHint_.Clear();
    ClearExpectedElement();
    callComponent = callIndex = 0;
    argumentIndex = -1;
}

uint32_t CodeGenContext::CodeOffset() const {
    const uint32_t used = services_.code ? services_.code->Used() : 0;
    // With 500 bytes used and a base of 480 the offset is 20. The subtraction is unsigned, so the
    // base must not exceed the used size.
    return used - codeBase_;
}

void CodeGenContext::NoteCodeStart() {
    if (services_.lineInformation) lines_.Start(CodeOffset());
}

void CodeGenContext::NoteSourceLine(const SourceSpan& span) {
    currentLine = span.line;
    if (!services_.lineInformation) return;
    // Adding 1 keeps 0 free for NoteLineMarker: a span line of 0 is recorded as 1, and watchedLine
    // is compared in that same count.
    const uint32_t line = uint32_t(span.line) + 1;
    if (services_.debugOutput && line == services_.watchedLine) atWatchedLine_ = true;
    // Code from an include gets no line record and keeps the key hint, but the watched-line test
    // above has already run for it.
    if (services_.reporter && services_.reporter->InInclude()) return;
    if (!lines_.Note(line, CodeOffset())) return;
    keyHint_.Clear();
}

void CodeGenContext::NoteLineMarker() {
    if (!services_.lineInformation || (services_.reporter && services_.reporter->InInclude())) return;
    lines_.Note(0, CodeOffset());
}

void CodeGenContext::NoteCodeEnd() {
    if (services_.lineInformation) lines_.End(CodeOffset());
}

void CodeGenContext::PushBlock(uint32_t kind, const uint32_t position[2], uint32_t value) {
    BlockEntry entry;
    entry.kind = kind;
    entry.position[0] = position ? position[0] : 0;
    entry.position[1] = position ? position[1] : 0;
    entry.value = value;
    entry.depth = uint32_t(nesting_ + 1);
    entry.number = blockNumber_;
    entry.labels.assign(labelWords_.begin(), labelWords_.begin() + std::min<size_t>(labelWords_.size(), entry.depth + 1));
    // Pads with 0 when fewer label words exist than depth + 1, so labels[depth] can be read for
    // every entry; at nesting -1 the depth is 0 and one label is kept.
    entry.labels.resize(entry.depth + 1, 0);
    blocks_.push_back(std::move(entry));
}

void CodeGenContext::EmitTypedValue(uint32_t code, const TypeDesc& type, uint32_t value) {
    debug_.WriteUInt32(code);
    type.Write(debug_, 0, nullptr);
    debug_.WriteUInt32(value);
    debug_.WriteByte(uint8_t(type.code));
}

void CodeGenContext::EmitTypedConstant(const CXValue* first, const CXValue* second, uint32_t code) {
    debug_.WriteUInt32(code);
    // Without a first value the record is the code alone, even if a second is given.
    if (!first) return;
    const uint8_t kind = first->Type();
    debug_.WriteByte(kind);
    // The first value's type sets the width for both: 4 bytes each for integers, 8 for reals.
    // Other types leave just the type byte.
    for (const CXValue* value : {first, second}) {
        if (!value) continue;
        if (kind == type::kInteger) debug_.WriteUInt32(uint32_t(*value->As<int32_t>()));
        if (kind == type::kReal) debug_.Write(value->As<double>(), sizeof(double));
    }
}

bool CodeGenContext::IsStructureTypeName(const char16_t* name) {
    TypeDesc type;
    if (!TypeFromName(name, type, true)) return false;
    // The marker bit is masked off so that a marked structure type still counts as a structure.
    return (type.code & ~type::kMarkerBit) == type::kStructure;
}

int32_t CodeGenContext::CheckForbiddenCall(const DeferredName&, uint32_t, uint32_t, const SourceSpan*) { return 0; }

KeptLookup CodeGenContext::CachedLookup(std::u16string_view key) const {
    return lookupCache_.Find(key, declared_.Count());
}

void CodeGenContext::ConfirmLookup(const KeptLookup& kept) { lookupCache_.Confirm(kept, declared_.Count()); }

void CodeGenContext::ForgetLookups() { lookupCache_.Clear(); }

void CodeGenContext::CacheLookup(std::u16string_view key, const CandidateList& list, bool declaredFirst) {
    lookupCache_.Store(key, list, declaredFirst, declared_.Count());
}

}  // namespace compiler
