#include "frame/component/component_proxy_base.h"

#include <new>

#include "abi/call_record.h"
#include "abi/vm_host.h"
#include "frame/component/component_descriptor.h"
#include "frame/component/component_info.h"
#include "frame/errors/xerror.h"
#include "frame/text/collation_settings.h"
#include "frame/text/locale_compare.h"
#include "frame/text/text_copy.h"

namespace frame {
namespace {

uint32_t gTitleLanguage = 0;
char16_t* gStoredName = nullptr;

constexpr uint32_t kDeclaredKind = 9;
constexpr uint32_t kNameCompareMode = 3;

const char16_t* Entry(const char16_t* const (&texts)[2], uint32_t language) {
    const char16_t* text = texts[language == 0 ? 0 : 1];
    return text ? text : u"";
}

const ComponentInfo* ThisInfo() { return ThisComponent().info; }

void ClearDeclaration(uint32_t* id, char16_t* name) {
    if (id) *id = 0;
    if (name) *name = 0;
}

}  // namespace

uint32_t TitleLanguage() { return gTitleLanguage; }
const char16_t* StoredComponentName() { return gStoredName; }

void ResetComponentObjectState() {
    gTitleLanguage = 0;
    FreeComponentObjectState();
}

void FreeComponentObjectState() {
    FreeText(gStoredName);
    gStoredName = nullptr;
}

// Without memory for the error object the object has none: calls then
// report failure.
ComponentProxyBase::ComponentProxyBase() : error_(new (std::nothrow) CXError()) {
    if (error_) error_->AddRef();
}

ComponentProxyBase::~ComponentProxyBase() {
    if (error_) error_->Release();
    error_ = nullptr;
    FreeComponentObjectState();
}

void ComponentProxyBase::DeleteThis(uint32_t flags) {
    this->~ComponentProxyBase();
    if (flags & 1) ::operator delete(this);
}

uint32_t ComponentProxyBase::Destroy() {
    DeleteThis(1);
    return 0;
}

uint32_t ComponentProxyBase::GetComponentNumber() { return ThisComponent().number; }
uint32_t ComponentProxyBase::GetInfoNumber() { return ThisComponent().number; }
uint32_t ComponentProxyBase::GetInfoCode2() { return ThisInfo() ? ThisInfo()->code2 : 0; }
uint32_t ComponentProxyBase::GetInfoCode3() { return ThisInfo() ? ThisInfo()->code3 : 0; }

uint32_t ComponentProxyBase::CopyTitleText(char16_t* buffer, uint32_t size) {
    if (ThisInfo()) nCopyText(buffer, int32_t(size), Entry(ThisInfo()->title, gTitleLanguage));
    return 0;
}

uint32_t ComponentProxyBase::CopyExtraText(char16_t* buffer, uint32_t size) {
    if (ThisInfo()) nCopyText(buffer, int32_t(size), Entry(ThisInfo()->extraText, gTitleLanguage));
    return 0;
}

const char16_t* ComponentProxyBase::GetExtraText() {
    return ThisInfo() ? Entry(ThisInfo()->extraText, gTitleLanguage) : u"";
}

void ComponentProxyBase::GetDeclarationsA(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2,
                                          uint32_t* id3, char16_t* name3) {
    ClearDeclaration(id1, name1);
    ClearDeclaration(id2, name2);
    ClearDeclaration(id3, name3);
}

void ComponentProxyBase::GetDeclarationsB(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2) {
    ClearDeclaration(id1, name1);
    ClearDeclaration(id2, name2);
}

void ComponentProxyBase::GetDeclarationsC(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2,
                                          uint32_t* id3, char16_t* name3) {
    GetDeclarationsA(id1, name1, id2, name2, id3, name3);
}

uint32_t ComponentProxyBase::SetLanguage(uint32_t language, const char16_t* name) {
    if (!name) {
        gTitleLanguage = language;
        return 1;
    }
    if (gStoredName && nCompareTextSafe(gStoredName, name, kNameCompareMode) == 0) return 1;
    FreeText(gStoredName);
    gStoredName = pDupText(name);
    return 1;
}

uint32_t ComponentProxyBase::Start() {
    const char16_t* library = ThisInfo() && ThisInfo()->libraryName ? ThisInfo()->libraryName : u"";
    if (!host_ || !host_->DeclareLibrary(host_, ThisComponent().number, kDeclaredKind, 1, library, error_)) return 0;
    return OnStart();
}

// An object left without an error object raises nothing; its calls
// already report failure.
void ComponentProxyBase::RaiseErrorList(uint32_t id, const MessageInserts& inserts) {
    if (error_) error_->SetErrorList(id, inserts);
}

void ComponentProxyBase::MergeError(const CXError& other) {
    if (error_) error_->Merge(other);
}

uint32_t ComponentProxyBase::SetCollation(uintptr_t table, uintptr_t second) {
    SetCollationSettings(uint32_t(table), reinterpret_cast<const cabi::CollationSet*>(second));
    return 1;
}

uintptr_t ComponentProxyBase::Info(uint32_t code, uintptr_t arg) { return AnswerInfo(code, arg); }

void* ComponentProxyBase::SwapCallRecord(void* record) {
    void* previous = callRecord_;
    callRecord_ = record;
    return previous;
}

void* ComponentProxyBase::BeginCallValue(void* record) {
    void* previous = SwapCallRecord(record);
    void* value = GetCallValue(static_cast<cabi::CallRecord*>(record)->word2);
    callRecord_ = previous;
    return value;
}

uint32_t ComponentProxyBase::BeginCall(void* record) {
    void* previous = SwapCallRecord(record);
    auto* call = static_cast<cabi::CallRecord*>(record);
    DoCall(call->word2, call->word3);
    callRecord_ = previous;
    return error_ && error_->GetStatus() == 1 ? 1 : 0;
}

}  // namespace frame
