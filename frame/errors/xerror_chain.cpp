#include <new>

#include "frame/errors/error_items.h"
#include "frame/errors/xerror.h"

namespace {

constexpr int32_t kChainGrowth = 10;
constexpr int32_t kChainSlack = 30;

}  // namespace

void CXError::AddChained(CXError& other, int32_t take, int32_t keepMessage) {
    if (&other == this) return;
    if (!pChained) pChained = new (std::nothrow) CXArray(sizeof(CXError*), kChainGrowth, kChainSlack);
    if (!pChained) return;
    CXError* chained = new (std::nothrow) CXError(other, take);
    if (!chained) return;
    chained->AddRef();
    const bool first = pChained->Count() == 0;
    pChained->Append(&chained);
    if (!keepMessage && first && *chained->GetMessage()) AppendMessageLine(chained->GetMessage());
}

void CXError::FreeChained() {
    if (!pChained) return;
    for (int32_t i = 0; i < pChained->Count(); ++i)
        (*static_cast<CXError**>(pChained->At(i)))->Release();
    delete pChained;
    pChained = nullptr;
}

CXError* CXError::GetChainedAt(int32_t index) const {
    if (!pChained || index < 0 || index >= pChained->Count()) return nullptr;
    return *static_cast<CXError**>(pChained->At(index));
}

void CXError::Merge(const CXError& other) {
    if (&other == this) return;
    nStatus = other.nStatus;
    nErrorId = other.nErrorId;
    nSecondaryCode = other.nSecondaryCode;
    for (char16_t* CXError::* text : kOwnedTexts) {
        if (other.*text) SetString(&(this->*text), other.*text);
        else FreeString(&(this->*text));
    }
    nDetail = other.nDetail;
    nDisplayCode = other.nDisplayCode;
    nSystemError = other.nSystemError;
    nLocationA = other.nLocationA;
    nLocationB = other.nLocationB;
    aMessageIds.RemoveAll();
    for (int32_t i = 0; i < other.aMessageIds.Count(); ++i) aMessageIds.Append(other.aMessageIds.At(i));
    ReleaseItems();
    CopyItemsFrom(other);
    for (int32_t i = 0; i < other.GetChainedCount(); ++i) AddChained(*other.GetChainedAt(i), 0, 1);
}

void CXError::Take(CXError& other) {
    if (&other == this) return;
    Clear();
    nStatus = other.nStatus;
    nErrorId = other.nErrorId;
    nDetail = other.nDetail;
    nDisplayCode = other.nDisplayCode;
    nSystemError = other.nSystemError;
    nLocationA = other.nLocationA;
    nLocationB = other.nLocationB;
    nSecondaryCode = other.nSecondaryCode;
    pszMessage = other.pszMessage;
    pszDebug = other.pszDebug;
    pszDetail = other.pszDetail;
    pszModuleName = other.pszModuleName;
    pszModuleVersion = other.pszModuleVersion;
    pszSystemError = other.pszSystemError;
    pszLocationA = other.pszLocationA;
    pszLocationB = other.pszLocationB;
    pChained = other.pChained;
    aMessageIds.SwapContents(other.aMessageIds);
    const bool sameOrigin = SameOrigin(other);
    for (int32_t i = 0; i < other.aItems.Count(); ++i) {
        const auto* item = static_cast<const CXErrorItem*>(other.aItems.At(i));
        if (item->kind == frame::kItemDataAccess && !sameOrigin) {
            if (item->object) item->object->Release();
            continue;
        }
        aItems.Append(item);
    }
    other.aItems.RemoveAll();
    other.ResetFields();
}
