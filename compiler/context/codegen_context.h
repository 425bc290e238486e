// CodeGenContext: the state of code generation for one piece of code (the
// line table, the block records, the declared names, the named items, the
// debug stream) and the operations through which the expression and
// statement compilers ask about names, types and the kind of code compiled.
// The project's code and the run-time compiles answer them differently.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/calls/call_references.h"
#include "compiler/codegen/deferred_name.h"
#include "compiler/context/context_services.h"
#include "compiler/context/context_slots.h"
#include "compiler/context/declaration_state.h"
#include "compiler/context/declared_names.h"
#include "compiler/context/line_table.h"
#include "compiler/context/lookup_cache.h"
#include "compiler/context/parameter_state.h"
#include "compiler/context/statement_state.h"
#include "compiler/context/tree_levels.h"
#include "compiler/paths/reference_table.h"
#include "compiler/types/type_desc.h"
#include "frame/streams/memory_stream.h"
#include "values/value.h"

namespace compiler {

class AccessPath;
class AstNode;
class CandidateList;
class NameSource;
class SourceSpan;
struct TargetRecord;

// A block of the statement compiler: the labels of the enclosing blocks are copied.
struct BlockEntry {
    uint32_t kind = 0;
    uint32_t position[2] = {};
    uint32_t value = 0;
    uint32_t depth = 0;  // nesting depth + 1
    uint32_t number = 0;
    std::vector<uint32_t> labels;
};

// An item the statement compilers name for the code (kind 108 when looked up).
struct NamedItem {
    std::u16string name;
    uintptr_t value = 0;
};

// What a name lookup finds.
struct NameHit {
    int32_t kind = 0;
    uintptr_t value = 0;
    std::u16string name;
};

// While a traversal's key is folded: the traversed file, whose items a key
// name names.
struct TraversalKeyHint {
    bool active = false;
    uint32_t fileKind = 0;
    std::u16string fileName;

    // Keeps the name's storage for the next hint.
    void Clear() {
        active = false;
        fileKind = 0;
        fileName.clear();
    }
};

// What a sub-element lookup finds.
struct SubElementHit {
    int32_t kind = 0;
    std::u16string name;
    void* object = nullptr;
    void* auxiliary = nullptr;
    uintptr_t record = 0;
};

class CodeGenContext {
public:
    static constexpr int32_t kNoMode = -1;
    static constexpr int32_t kNamedItemKind = 108;

    explicit CodeGenContext(const ContextServices& services, TargetRecord* target = nullptr);
    CodeGenContext(const CodeGenContext&) = delete;
    CodeGenContext& operator=(const CodeGenContext&) = delete;
    virtual ~CodeGenContext();

    void ResetAll(TargetRecord* target, uint32_t word);
    // The context as new for another compile with these services, its
    // storage kept; a member added below is reset here too.
    void Restart(const ContextServices& services, TargetRecord* target);
    // Clears what belongs to one code element.
    void Reset();

    // The mode of a run-time compile, kNoMode for the project's code.
    virtual int32_t Mode() const { return kNoMode; }
    // The running program's names, for a run-time compile.
    virtual NameSource* RunTimeNameSource() const { return nullptr; }
    uint32_t Ask(ContextQuestion question) const { return SlotAnswer(question, Mode()); }
    uint32_t Attribute(uint32_t slot, bool flag) const { return AttributeWord(slot, flag, Mode()); }
    // The word a call emitter writes for its by-value indicator (slots 16 to 21).
    uint32_t CallWordOf(CallWord word, bool flag) const { return Attribute(CallWordSlot(word), flag); }

    // Slot 5.
    virtual bool IsStructureTypeName(const char16_t* name);
    // Slot 6.
    virtual bool FindSubElement(const char16_t* name, SubElementHit& out) = 0;
    // Slot 7.
    virtual bool LookupName(const char16_t* name, NameHit& out) = 0;
    // Slot 9.
    virtual bool TypeFromName(const char16_t* name, TypeDesc& out, bool allowClasses) = 0;
    // Slot 10: 1 when the use was compiled.
    virtual int32_t CompileTypeUse(const AstNode* node, const AstNode* arguments, const SourceSpan* position) = 0;
    // Slot 12.
    virtual void DefineConstant(const AstNode* node) = 0;
    // Slot 13: the path's kind after resolution.
    virtual int32_t ResolveIntoPath(AccessPath& path, const char16_t* name, const SourceSpan* position) = 0;
    // Slot 14: 0 outside a watch.
    virtual int32_t WatchOnlyName(AccessPath& path, const AstNode* node, uint32_t form) = 0;
    // Slot 15: always 0; a forbidden call is reported.
    virtual int32_t CheckForbiddenCall(const DeferredName& name, uint32_t callKind, uint32_t callForm,
                                       const SourceSpan* position);

    void NoteCodeStart();
    void NoteSourceLine(const SourceSpan& span);
    void NoteCodeEnd();
    // A record of line 0: the code that follows belongs to no line until the next statement.
    void NoteLineMarker();
    const LineTable& Lines() const { return lines_; }
    // The line records for the block, leaving the table empty.
    void HandLineRecordsTo(std::vector<LineRecord>& to) { lines_.HandRecordsTo(to); }

    void PushBlock(uint32_t kind, const uint32_t position[2], uint32_t value);
    const std::vector<BlockEntry>& Blocks() const { return blocks_; }
    std::vector<uint32_t>& LabelWords() { return labelWords_; }

    // Debug output: the code, the item's type, its value word and type byte.
    void EmitTypedValue(uint32_t code, const TypeDesc& type, uint32_t value);
    // Debug output: the code, then the first value's type byte and, for
    // types 8 and 12, the values.
    void EmitTypedConstant(const CXValue* first, const CXValue* second, uint32_t code);
    CXMemoryStream& DebugStream() { return debug_; }

    void SetAtWatchedLine() { atWatchedLine_ = true; }
    void ClearPendingFlag() { atWatchedLine_ = false; }
    bool AtWatchedLine() const { return atWatchedLine_; }

    DeclaredNames& Declared() { return declared_; }
    std::vector<NamedItem>& NamedItems() { return namedItems_; }
    TypeDesc& CurrentType() { return type_; }
    const ContextServices& Services() const { return services_; }
    TargetRecord* Target() const { return target_; }
    uint32_t ResetWord() const { return resetWord_; }
    // The traversal-key hint, cleared at each new line.
    TraversalKeyHint& KeyHint() { return keyHint_; }
    int32_t NestingDepth() const { return nesting_; }
    void SetCodeBase(uint32_t base) { codeBase_ = base; }
    uint32_t CodeBase() const { return codeBase_; }

    // The lookups a resolution keeps for the element, by key; emptied at reset.
    KeptLookup CachedLookup(std::u16string_view key) const;
    void ConfirmLookup(const KeptLookup& kept);
    void CacheLookup(std::u16string_view key, const CandidateList& list, bool declaredFirst);
    // Where a lookup writes its cache key to find it.
    std::u16string lookupProbe;
    // A counter was declared. A kept lookup is checked again after a later
    // declaration only where it is made, and a counter is not seen
    // everywhere: every kept lookup is dropped instead.
    void ForgetLookups();

    // The current statement's line (as its span gives it) and target, for local counters.
    uint32_t currentLine = 0;
    uintptr_t currentTarget = 0;

    // The data file that bare item names resolve against inside a FOR EACH.
    uint32_t currentFile[3] = {};
    void ClearCurrentFile() { currentFile[0] = currentFile[1] = currentFile[2] = 0; }
    // What the declarations of this compile made and the settings they follow.
    DeclarationState declarations;
    // What the statement compiler keeps for the procedure being compiled.
    StatementState statements;
    // The procedure header's parameters and option bits.
    ParameterState parameters;
    uint8_t procedureOptions = 0;

    // Set when an option constant is folded; call matching reads it.
    bool optionConstant = false;

    // What call compilation says while it compiles an argument.
    uint32_t expectedClass = 0;
    uint32_t expectedSubClass = 0;
    std::u16string expectedName;
    void ClearExpectedElement() {
        expectedClass = expectedSubClass = 0;
        expectedName.clear();
    }
    uint32_t callComponent = 0, callIndex = 0;
    int32_t argumentIndex = -1;

    // The element references the code reaches by index; emptied at reset.
    ReferenceTable& References() { return references_; }
    // The procedures and methods the code calls, by index; emptied at reset.
    CallReferenceTable& CallReferences() { return calls_; }
    // The last access-flags word: its state (0 or 2), value and offset.
    struct AccessFlags {
        uint32_t state = 0, value = 0, offset = 0;
    } accessFlags;
    // Set when MesParametres was passed on as an argument.
    bool forwardedParameters = false;
    // The built-in call whose arguments are being emitted.
    AccessPath* currentCallPath = nullptr;
    // The procedure's parameter counter (MesParametres), -1 when the code has none.
    int32_t parameterCounter = -1;
    bool usesParameters = false;
    // Code compiled inside a class's method.
    bool objectContext = false;
    // The first local counter of the element.
    uint32_t counterBase = 0;
    // The levels of folding and emitting on the stack the compile runs on.
    TreeLevels treeLevels;

private:
    uint32_t CodeOffset() const;

    ContextServices services_;
    TargetRecord* target_ = nullptr;
    uint32_t resetWord_ = 0;
    LineTable lines_;
    std::vector<BlockEntry> blocks_;
    std::vector<uint32_t> labelWords_;
    TypeDesc type_;
    std::vector<NamedItem> namedItems_;
    DeclaredNames declared_;
    ReferenceTable references_;
    CallReferenceTable calls_;
    LookupCache lookupCache_;
    CXMemoryStream debug_;
    int32_t nesting_ = -1;
    uint32_t blockNumber_ = 0;
    TraversalKeyHint keyHint_;
    uint32_t codeBase_ = 0;
    bool atWatchedLine_ = false;
};

}  // namespace compiler
