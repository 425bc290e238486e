// CXError: the error object of every component object. An error is raised
// by its identifier through the component's error definitions; its message
// text goes in front of the messages already held, so the outermost reason
// reads first. Around that: debug lines, a system error, a location, typed
// items, chained errors and a text dump.
//
// Inserts follow the FormatMessageW syntax and are passed with their count
// (frame::MessageInserts), so that a text naming more inserts than were
// given keeps the extra ones as they stand.
#pragma once
#include <cstdint>

#include "frame/containers/xarray.h"
#include "frame/messages/message_format.h"
#include "frame/object/ref_counted.h"

class CXString;

namespace frame {
struct ErrorDefinition;
}

// An item: its kind and its value (a text copy, a number, two words low
// first, or a counted object).
struct CXErrorItem {
    uint32_t kind;
    union {
        char16_t* text;
        uint32_t number;
        uint64_t number64;
        CXRefCounted* object;
    };
};

class CXError : public CXRefCounted {
public:
    using Inserts = frame::MessageInserts;

    CXError();
    // A merged copy, or the other taken over when `take` is set.
    CXError(CXError& other, int32_t take);
    template <typename... Args>
    explicit CXError(uint32_t id, Args... inserts) : CXError() {
        SetErrorList(id, Inserts(inserts...));
    }
    ~CXError() override;

    // Slots after those of the counted root, in order.
    virtual void DupString(char16_t** field, const char16_t* text);
    virtual void ResizeString(char16_t** field, int32_t n);
    virtual void SetString(char16_t** field, const char16_t* text);
    virtual void AppendText(char16_t** field, const char16_t* text);
    virtual void FreeString(char16_t** field);
    virtual void AddChained(CXError& other, int32_t take, int32_t keepMessage);
    virtual void FreeChained();

    // Raising.
    template <typename... Args>
    void SetError(uint32_t id, Args... inserts) { SetErrorList(id, Inserts(inserts...)); }
    template <typename... Args>
    void AddError(uint32_t id, Args... inserts) { AddErrorList(id, Inserts(inserts...)); }
    void SetErrorList(uint32_t id, const Inserts& inserts);
    void AddErrorList(uint32_t id, const Inserts& inserts);
    void SetErrorText(uint32_t id, const char16_t* text);
    void AddErrorText(uint32_t id, const char16_t* text);
    // SetError, then the text as a debug line without inserts.
    template <typename... Args>
    void SetErrorWithDebug(const char16_t* debugText, uint32_t id, Args... inserts) {
        SetErrorList(id, Inserts(inserts...));
        AppendDebugLine(debugText);
    }
    template <typename... Args>
    void AddMessage(uint32_t number, Args... inserts) { AddMessageList(number, Inserts(inserts...)); }
    void AddMessageList(uint32_t number, const Inserts& inserts);
    void PrependMessageText(const char16_t* text);
    void AppendMessageText(const char16_t* text);
    void AppendMessageLine(const char16_t* text);
    void ClearMessage();

    template <typename... Args>
    void AddDebugLine(const char16_t* format, Args... inserts) {
        AddDebugLineList(format, Inserts(inserts...));
    }
    void AddDebugLineList(const char16_t* format, const Inserts& inserts);
    template <typename... Args>
    void AddDebugMessage(uint32_t number, Args... inserts) {
        AddDebugMessageList(number, Inserts(inserts...));
    }
    void AddDebugMessageList(uint32_t number, const Inserts& inserts);
    void PrependDebugText(const char16_t* text);
    void AppendDebugText(const char16_t* text);

    void SetSystemError(uint32_t code);
    template <typename... Args>
    void SetSystemErrorText(const char16_t* format, Args... inserts) {
        SetSystemErrorCodeTextList(0, format, Inserts(inserts...));
    }
    template <typename... Args>
    void SetSystemErrorCodeText(uint32_t code, const char16_t* format, Args... inserts) {
        SetSystemErrorCodeTextList(code, format, Inserts(inserts...));
    }
    void SetSystemErrorCodeTextList(uint32_t code, const char16_t* format, const Inserts& inserts);
    template <typename... Args>
    void SetSystemErrorMessage(uint32_t number, Args... inserts) {
        SetSystemErrorMessageList(number, Inserts(inserts...));
    }
    void SetSystemErrorMessageList(uint32_t number, const Inserts& inserts);

    void SetLocation(const char16_t* textA, const char16_t* textB, uint16_t numberA,
                     uint16_t numberB);
    void SetDetail(const char16_t* text, uint32_t number);
    void SetModuleName(const char16_t* text);
    void SetModuleVersion(const char16_t* text);
    void SetModuleInfo(int32_t force);
    void SetErrorId(uint32_t id) { nErrorId = id; }
    void SetSecondaryCode(uint32_t code) { nSecondaryCode = code; }
    void SetDisplayCode(uint32_t code) { nDisplayCode = code; }
    void SetStatus(uint32_t status);
    void Clear();

    // Items.
    void AddItem(uint32_t kind, const void* value);
    int32_t GetItem(uint32_t kind, void* value) const;
    void RemoveItem(uint32_t kind);
    int32_t GetItemCount() const { return aItems.Count(); }
    int32_t GetItemAt(int32_t index, uint32_t* kind, void* value) const;
    void SetXInfoBits(uint32_t mask, int32_t set);
    int32_t TestXInfoBits(uint32_t mask) const;

    // Chaining, merging, taking.
    void AddChainedCopy(CXError& other) { AddChained(other, 0, 0); }
    void AddChainedTaken(CXError& other) { AddChained(other, 1, 0); }
    void AddChainedTakenKeep(CXError& other) { AddChained(other, 1, 1); }
    int32_t GetChainedCount() const { return pChained ? pChained->Count() : 0; }
    CXError* GetChainedAt(int32_t index) const;
    void Merge(const CXError& other);
    void Take(CXError& other);

    // Reading; texts are never null.
    uint32_t GetStatus() const { return nStatus; }
    uint32_t GetErrorId() const { return nErrorId; }
    const char16_t* GetMessage() const { return Text(pszMessage); }
    const char16_t* GetDebug() const { return Text(pszDebug); }
    const char16_t* GetDetail() const { return Text(pszDetail); }
    uint32_t GetDetailNumber() const { return nDetail; }
    const char16_t* GetModuleName() const { return Text(pszModuleName); }
    const char16_t* GetModuleVersion() const { return Text(pszModuleVersion); }
    uint32_t GetDisplayCode() const { return nDisplayCode; }
    uint32_t GetSystemError() const { return nSystemError; }
    const char16_t* GetSystemErrorText() const { return Text(pszSystemError); }
    const char16_t* GetLocationA() const { return Text(pszLocationA); }
    const char16_t* GetLocationB() const { return Text(pszLocationB); }
    uint16_t GetLocationNumberA() const { return nLocationA; }
    uint16_t GetLocationNumberB() const { return nLocationB; }
    const char16_t* GetOriginModule() const { return Text(pszOriginModule); }
    uint32_t GetSecondaryCode() const { return nSecondaryCode; }
    int32_t GetMessageNumberCount() const { return aMessageIds.Count(); }
    uint32_t GetMessageNumberAt(int32_t index) const;

    // Dump sections by mask bit (0-11); bit 30 leaves out the message
    // heading, bit 31 the lines of absent parts.
    void DumpError(CXString& target, uint32_t mask) const;
    void DumpAll(CXString& target) const { DumpError(target, 4095); }

protected:
    // The module that built the object; errors from other components carry
    // theirs.
    void SetOriginModule(const char16_t* name) { SetString(&pszOriginModule, name); }

private:
    static const char16_t* Text(const char16_t* text) { return text ? text : u""; }
    // The texts Clear frees and Merge copies (not the origin module).
    static char16_t* CXError::* const kOwnedTexts[8];
    static constexpr uint32_t kClearStatus = 1;
    // Inline, as the clear of an empty error, the usual one, runs them alone:
    // out of line they are calls through another component's copy.
    inline void ResetFields();
    // No text, message, item or chained error to free.
    inline bool HoldsNothing() const;
    const frame::ErrorDefinition* DefinitionFor(uint32_t id);
    void PutMessageInFront(uint32_t number, const Inserts& inserts);
    bool FetchMessage(uint32_t number, const Inserts& inserts, CXString& text);
    void AppendDebugLine(const char16_t* line);
    void ReleaseItems();
    CXErrorItem* FindItem(uint32_t kind) const;
    void StoreItem(CXErrorItem& item, const void* value);
    bool SameOrigin(const CXError& other) const;
    void CopyItemsFrom(const CXError& other);

    uint32_t nStatus = kClearStatus;
    uint32_t nErrorId = 0;
    char16_t* pszMessage = nullptr;
    char16_t* pszDebug = nullptr;
    char16_t* pszDetail = nullptr;
    char16_t* pszModuleName = nullptr;
    char16_t* pszModuleVersion = nullptr;
    uint32_t nDetail = 0;
    uint32_t nDisplayCode = 0;
    CXArray aMessageIds{4, 1, 30};
    CXArray aItems{sizeof(CXErrorItem), 1, 30};
    uint32_t nSystemError = 0;
    char16_t* pszSystemError = nullptr;
    char16_t* pszLocationA = nullptr;
    uint16_t nLocationA = 0;
    uint16_t nLocationB = 0;
    CXArray* pChained = nullptr;  // of CXError pointers, growth step 10
    char16_t* pszLocationB = nullptr;
    char16_t* pszOriginModule = nullptr;
    uint32_t nSecondaryCode = 0;
};

void CXError::ResetFields() {
    nStatus = kClearStatus;
    nErrorId = nDetail = nDisplayCode = nSystemError = nSecondaryCode = 0;
    nLocationA = nLocationB = 0;
    pszMessage = pszDebug = pszDetail = pszModuleName = pszModuleVersion = nullptr;
    pszSystemError = pszLocationA = pszLocationB = nullptr;
    pChained = nullptr;
}

// The texts of `kOwnedTexts`, tested one by one: most clears find an empty
// error, and the loop over the table cost several times these tests.
bool CXError::HoldsNothing() const {
    const bool noText = !pszMessage && !pszDebug && !pszDetail && !pszModuleName && !pszModuleVersion &&
                        !pszSystemError && !pszLocationA && !pszLocationB;
    return noText && aMessageIds.Count() == 0 && aItems.Count() == 0 && !pChained;
}
