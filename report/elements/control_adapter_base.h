// ControlAdapterBase: what the drawer of a type-28 control reads from it:
// texts formatted through the control's mask, its fonts and colours, an
// option code and its inner rectangle. Texts, the font and the fixed
// colours are copies taken when the adapter is made; the rest is read from
// the control at each call.
#pragma once
#include <cstdint>

#include "abi/control_adapter.h"
#include "frame/component/named_object.h"
#include "frame/text/xstring.h"
#include "platform/gdi/gdi_records.h"

namespace report {

class ControlObject;

class ControlAdapterBase final : public cabi::ControlAdapter, public frame::CXCountedBase {
public:
    explicit ControlAdapterBase(ControlObject* control);

    uint32_t GetLevel() override { return 3; }
    int32_t AddRef() override { return refCount_++; }
    int32_t Release() override;
    uint32_t GetKindCode() override { return 14; }
    uint32_t GetFormatKind() override;
    const char16_t* GetMaskText() override { return maskText_.GetText(); }
    const char16_t* GetCaption() override { return caption_.GetText(); }
    const char16_t* GetValueText() override { return valueText_.GetText(); }
    void GetInnerRect(int32_t out[4]) override;
    uint32_t GetOptionCode() override;
    uint32_t GetForeColour() override { return foreColour_; }
    uint32_t GetBackColour() override { return backColour_; }
    void GetTypeFont(void* logFont) override;
    uint32_t GetTextColour() override;
    uint32_t GetBackgroundColour() override;
    void GetFont(void* logFont) override;
    uint32_t GetMultiline() override;
    const char16_t* GetDisplayText() override;
    uint32_t GetNeutralColour() override { return 0xC0C0C0; }

private:
    ControlObject* control_;
    CXString maskText_;
    CXString displayText_;
    CXString valueText_;
    CXString caption_;
    uint32_t foreColour_;
    uint32_t backColour_;
    LOGFONTW font_;
};

}  // namespace report
