#include "frame/errors/xerror.h"

#include <cstdlib>

#include "frame/component/component_descriptor.h"
#include "frame/errors/error_definition.h"
#include "frame/messages/message_text.h"
#include "frame/text/text_copy.h"
#include "frame/text/xstring.h"
#include "platform/core/last_error.h"
#include "platform/core/local_memory.h"
#include "platform/text/format_message.h"

namespace {

constexpr uint32_t kStatusUndefined = 3;
constexpr uint32_t kIgnoredMessage = 0xFFFFFFFF;

constexpr char16_t kNoDefinition[] =
    u"##(CXError)-Pas de d\u00e9finition d'erreur dans gstErrorDef pour l'identifiant <%1!u!>##";
constexpr char16_t kResourceMissing[] = u"##(CXError)-Ressource <%1!u!> non charg\u00e9e##";
constexpr char16_t kResourceEmpty[] =
    u"##(CXError)-Ressource <%1!u!> vide. LastError = <%2!u!>##";
constexpr char16_t kUnformatted[] = u"##(CXError)-Message non format\u00e9 : <";

}  // namespace

CXError::CXError() { pszOriginModule = frame::pDupText(ThisComponent().moduleName); }

CXError::CXError(CXError& other, int32_t take) : CXError() {
    if (take) Take(other);
    else Merge(other);
}

CXError::~CXError() {
    Clear();
    FreeString(&pszOriginModule);
}

void CXError::DupString(char16_t** field, const char16_t* text) {
    // The old copy is released here, where it used to leak.
    char16_t* copy = frame::pDupText(text);
    std::free(*field);
    *field = copy;
}

void CXError::ResizeString(char16_t** field, int32_t n) {
    if (n < 0) return;
    const bool fresh = *field == nullptr;
    if (frame::bReallocText(field, n + 1) && fresh) (*field)[0] = 0;
}

void CXError::SetString(char16_t** field, const char16_t* text) {
    if (*field == text) return;
    DupString(field, text);
}

void CXError::AppendText(char16_t** field, const char16_t* text) {
    if (!text || !*text) return;
    char16_t* joined = frame::pConcatText(*field, text);
    if (!joined) return;
    std::free(*field);
    *field = joined;
}

void CXError::FreeString(char16_t** field) {
    std::free(*field);
    *field = nullptr;
}

char16_t* CXError::* const CXError::kOwnedTexts[8] = {
    &CXError::pszMessage,       &CXError::pszDebug,       &CXError::pszDetail,    &CXError::pszModuleName,
    &CXError::pszModuleVersion, &CXError::pszSystemError, &CXError::pszLocationA, &CXError::pszLocationB,
};

void CXError::Clear() {
    // Most clears find an error that holds nothing to free.
    if (HoldsNothing()) return ResetFields();
    for (char16_t* CXError::* text : kOwnedTexts) FreeString(&(this->*text));
    aMessageIds.RemoveAll();
    ReleaseItems();
    FreeChained();
    ResetFields();
}

void CXError::SetStatus(uint32_t status) {
    if (status == kClearStatus) return Clear();
    nStatus = status;
}

void CXError::SetModuleInfo(int32_t force) {
    if (!force && pszModuleName) return;
    SetString(&pszModuleName, ThisComponent().moduleName);
    SetString(&pszModuleVersion, ThisComponent().version);
}

void CXError::SetModuleName(const char16_t* text) { SetString(&pszModuleName, text); }
void CXError::SetModuleVersion(const char16_t* text) { SetString(&pszModuleVersion, text); }

void CXError::SetLocation(const char16_t* textA, const char16_t* textB, uint16_t numberA,
                          uint16_t numberB) {
    SetString(&pszLocationA, textA);
    SetString(&pszLocationB, textB);
    nLocationA = numberA;
    nLocationB = numberB;
}

void CXError::SetDetail(const char16_t* text, uint32_t number) {
    SetString(&pszDetail, text);
    nDetail = number;
}

void CXError::SetErrorList(uint32_t id, const Inserts& inserts) {
    Clear();
    AddErrorList(id, inserts);
}

// The identifier's definition; without one the status becomes 3 and a
// debug line names the identifier.
const frame::ErrorDefinition* CXError::DefinitionFor(uint32_t id) {
    SetModuleInfo(1);
    const frame::ErrorDefinition* definition = frame::FindErrorDefinition(id);
    if (definition) return definition;
    SetStatus(kStatusUndefined);
    AddDebugLine(kNoDefinition, id);
    return nullptr;
}

void CXError::AddErrorList(uint32_t id, const Inserts& inserts) {
    const frame::ErrorDefinition* definition = DefinitionFor(id);
    if (!definition) return;
    nErrorId = id;
    PutMessageInFront(definition->message, inserts);
    nDisplayCode = definition->displayCode;
    SetStatus(definition->severity);
}

void CXError::SetErrorText(uint32_t id, const char16_t* text) {
    Clear();
    AddErrorText(id, text);
}

void CXError::AddErrorText(uint32_t id, const char16_t* text) {
    const frame::ErrorDefinition* definition = DefinitionFor(id);
    if (!definition) return;
    nErrorId = id;
    aMessageIds.InsertAt(&definition->message, 0);
    PrependMessageText(text);
    nDisplayCode = definition->displayCode;
    SetStatus(definition->severity);
}

// The message's text formatted with the inserts; a missing or empty text
// becomes a debug line and answers false.
bool CXError::FetchMessage(uint32_t number, const Inserts& inserts, CXString& text) {
    CXString format;
    if (!frame::bGetMessageString(number, format)) {
        AddDebugLine(kResourceMissing, number);
        return false;
    }
    if (frame::nFormatMessageText(format.GetText(), text, inserts) == 0) {
        AddDebugLine(kResourceEmpty, number, GetLastError());
        return false;
    }
    return true;
}

void CXError::PutMessageInFront(uint32_t number, const Inserts& inserts) {
    SetModuleInfo(0);
    aMessageIds.InsertAt(&number, 0);
    CXString text;
    if (FetchMessage(number, inserts, text)) PrependMessageText(text.GetText());
}

void CXError::AddMessageList(uint32_t number, const Inserts& inserts) {
    SetModuleInfo(0);
    aMessageIds.Append(&number);
    CXString text;
    if (FetchMessage(number, inserts, text)) AppendMessageLine(text.GetText());
}

void CXError::PrependMessageText(const char16_t* text) {
    if (!text || !*text) return;
    char16_t* joined = pszMessage && *pszMessage ? frame::pConcatText3(text, u"\r\n", pszMessage)
                                                 : frame::pDupText(text);
    if (!joined) return;
    std::free(pszMessage);
    pszMessage = joined;
}

void CXError::AppendMessageText(const char16_t* text) { AppendText(&pszMessage, text); }

void CXError::AppendMessageLine(const char16_t* text) {
    if (pszMessage && *pszMessage) AppendText(&pszMessage, u"\r\n");
    AppendText(&pszMessage, text);
}

void CXError::ClearMessage() { FreeString(&pszMessage); }

void CXError::AppendDebugLine(const char16_t* line) {
    if (!line || !*line) return;
    if (pszDebug && *pszDebug) AppendText(&pszDebug, u"\r\n");
    AppendText(&pszDebug, line);
}

void CXError::AddDebugLineList(const char16_t* format, const Inserts& inserts) {
    CXString line;
    if (frame::nFormatMessageText(format, line, inserts) > 0) return AppendDebugLine(line.GetText());
    AppendText(&pszDebug, u"\r\n");
    AppendText(&pszDebug, kUnformatted);
    AppendText(&pszDebug, format);
    AppendText(&pszDebug, u">##");
}

void CXError::AddDebugMessageList(uint32_t number, const Inserts& inserts) {
    if (number == kIgnoredMessage) return;
    CXString line;
    if (FetchMessage(number, inserts, line)) AppendDebugLine(line.GetText());
}

void CXError::PrependDebugText(const char16_t* text) {
    char16_t* joined = frame::pConcatText(text, pszDebug);
    if (!joined) return;
    std::free(pszDebug);
    pszDebug = joined;
}

void CXError::AppendDebugText(const char16_t* text) { AppendText(&pszDebug, text); }

void CXError::SetSystemError(uint32_t code) {
    nSystemError = code;
    if (code == 0) return FreeString(&pszSystemError);
    char16_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0,
                                        nullptr);
    if (length > 0 && text) SetString(&pszSystemError, text);
    else FreeString(&pszSystemError);
    if (text) LocalFree(text);
}

void CXError::SetSystemErrorCodeTextList(uint32_t code, const char16_t* format,
                                         const Inserts& inserts) {
    nSystemError = code;
    CXString text;
    if (frame::nFormatMessageText(format, text, inserts) > 0) SetString(&pszSystemError, text.GetText());
    else FreeString(&pszSystemError);
}

void CXError::SetSystemErrorMessageList(uint32_t number, const Inserts& inserts) {
    CXString text;
    if (FetchMessage(number, inserts, text)) SetString(&pszSystemError, text.GetText());
}

uint32_t CXError::GetMessageNumberAt(int32_t index) const {
    if (index < 0 || index >= aMessageIds.Count()) return 0;
    return *static_cast<const uint32_t*>(aMessageIds.At(index));
}
