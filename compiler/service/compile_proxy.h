// CompileProxy: the reference-counted compile service. It holds the
// keyword and reserved-identifier dictionaries, its binding to the VM (or
// to a target chosen by the caller), the error list compile errors go to
// and the compile object; it makes compile jobs and owns their scanners,
// whose syntax errors it lists.
#pragma once
#include <cstdint>

#include "abi/compile_service.h"
#include "abi/property_catalogue.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/front/scanner_session.h"

namespace compiler {

class CompileErrorList;
class CompileObject;
class NameHashTable;
class PropertyCatalogueBase;

// Target code -> target flags of the availability checks.
uint32_t TargetFlags(uint32_t target);

class CompileProxy final : public cabi::ICompileService, public cabi::ICompileServiceBase, public ScannerOwner {
public:
    static constexpr uint32_t kKeywordBuckets = 109;
    static constexpr uint32_t kElementBuckets = 53;
    static constexpr uint32_t kCodeFormatVersion = 400;

    // Null when memory is short. The count starts at 0.
    static CompileProxy* Create();

    uint32_t GetObjectKind() override { return 0x90006; }
    uint32_t GetObjectLevel() override { return 0x20004; }
    uint32_t GetComponentNumber() override { return 26; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    int32_t Release() override;
    int32_t AddRef() override;
    void* CreateObject(uint32_t id) override;
    uint32_t CodeFormatVersion() override { return kCodeFormatVersion; }
    uint32_t BindToVM(cabi::ICompileVM* vm) override;
    uint32_t InitFromVM() override;
    void Spare13() override {}
    uint32_t IsReservedName(const char16_t* name) override;
    uint32_t InitForDefaultTarget(void* first, void* second) override;
    void ReleaseBindings() override;
    uint32_t InitForTarget(void* first, void* second, uint32_t target) override;
    void SetCallerWord1(uintptr_t value) override;
    void GetInfoShort(void** catalogue, void** errors, void** tableA, void** words, void** keywords,
                      void** reserved) override;
    CXValue* NewValue() override;
    void SetNodeValue(void* node, const CXValue* value) override;
    const CXValue* GetNodeValue(void* node) override;
    void SetCallerWord2(uintptr_t value) override;
    void GetInfo(void** catalogue, void** errors, void** tableA, void** tableB, void** words, void** keywords,
                 void** reserved) override;
    uint32_t Query25() override { return 0; }

    uint32_t RegisterKeywords() override;
    void DeleteThis() override;
    void UnbindFromVM() override;

    // The report becomes an error object with its text and position; it
    // carries the target value (slot 28) and goes into the error list.
    void AddSyntaxError(const SyntaxErrorReport& report, uint32_t targetValue) override;

    cabi::ICompileService* Service() { return this; }
    cabi::ICompileServiceBase* Base() { return this; }
    int32_t RefCount() const { return refs_; }
    // Builds the dictionaries once; 0 when they cannot be built.
    uint32_t EnsureDictionaries();
    NameHashTable* Keywords() const { return keywords_; }
    NameHashTable* Reserved() const { return reserved_; }
    cabi::ICompileErrorList* ErrorList() const { return errorList_; }
    CompileObject* Compiler() const { return compileObject_; }
    void* VMObject9() const { return vmObject9_; }
    ErrorReporter& Reporter() { return reporter_; }
    uint32_t TargetFlagsWord() const { return targetFlags_; }
    uint32_t OptionWord() const { return optionWord_; }
    uint32_t Language() const { return language_; }
    // -1 when no VM is bound; else the VM's identifier resolution.
    int32_t AskVM(uintptr_t a, uintptr_t b, uintptr_t c);
    PropertyCatalogueBase* Catalogue() const { return catalogue_; }
    // The catalogue's entry of the name, or null.
    cabi::PropertyEntry* CatalogueQuery(const char16_t* name);

private:
    CompileProxy() = default;
    ~CompileProxy();

    // Replaces the catalogue by one made from the registry and loaded for the kind.
    bool MakeCatalogue(void* registry, uint32_t includeHidden, uint32_t kind, bool strict);

    int32_t refs_ = 0;
    uint32_t initialised_ = 0;
    NameHashTable* keywords_ = nullptr;
    NameHashTable* reserved_ = nullptr;
    NameHashTable* elements_ = nullptr;
    cabi::ICompileVM* vm_ = nullptr;
    cabi::ICompileErrorList* errorList_ = nullptr;
    void* vmObject16_ = nullptr;
    void* vmObject9_ = nullptr;
    void* vmObject6_ = nullptr;
    uint32_t optionWord_ = 0;
    uint32_t language_ = 1;
    uint32_t targetFlags_ = 0;
    uintptr_t callerWord1_ = 0;
    uintptr_t callerWord2_ = 0;
    CompileObject* compileObject_ = nullptr;
    CompileErrorList* ownErrors_ = nullptr;
    PropertyCatalogueBase* catalogue_ = nullptr;
    cabi::IProgramElement* editElement_ = nullptr;  // what VM object 6 answers for "EditeAction"
    ErrorReporter reporter_;
};

}  // namespace compiler
