// ControlGroup: the controls of a report gathered under a group name, made
// afresh by each lookup of the name. Writing a property writes every
// member; reading reads the first. The members are a snapshot taken at
// construction; the report detaches the group (it then acts as an empty
// one) when it deletes a control or is destroyed.
#pragma once
#include <cstdint>
#include <vector>

#include "report/elements/positioned_element.h"

namespace report {

class ControlObject;

constexpr uint32_t kGroupKind = 10;

class ControlGroup : public PositionedElement {
public:
    ControlGroup(const char16_t* name, ReportObject* report);
    ~ControlGroup() override;

    uint32_t GetElementKind() override { return kGroupKind; }
    void* GetDatabaseManager() override;
    cabi::ReportVMObject* GetExecutionObject() override;
    const char16_t* GetSourceName() override;
    ReportElement* FindElementByName(const char16_t* name) override;
    cabi::ElementAdapter* GetReportAdapter() override;

#define REPORT_GROUP_FORWARDED(PAIR)                                                                          \
    PAIR(Value) PAIR(Height) PAIR(Width) PAIR(InputMask) PAIR(BrushColor) PAIR(X) PAIR(Y) PAIR(Multiline) PAIR(Image) PAIR(ZOrder)       \
    PAIR(Visible) PAIR(Color) PAIR(FontSize) PAIR(FontBold) PAIR(FontItalic) PAIR(FontUnderlined) PAIR(FontStrikeOut)          \
    PAIR(FontName) PAIR(Font) PAIR(State) PAIR(Caption) PAIR(Size) PAIR(DisplayCurrency) PAIR(MemoryCurrency)
#define REPORT_DECLARE_OVERRIDES(name)                                   \
    uint32_t SetProp##name(CXValue* value, CXError* error) override;    \
    uint32_t GetProp##name(CXValue* value, CXError* error) override;
    REPORT_GROUP_FORWARDED(REPORT_DECLARE_OVERRIDES)
    REPORT_DECLARE_OVERRIDES(YAlias)
    REPORT_DECLARE_OVERRIDES(XAlias)
#undef REPORT_DECLARE_OVERRIDES
    uint32_t GetPropEmpty(CXValue* value, CXError* error) override;
    uint32_t GetPropName(CXValue* value, CXError* error) override;

    int32_t MemberCount() const { return int32_t(members.size()); }
    // The report forgets the group and the group its members.
    void Detach();

    CXString groupName;

private:
    ReportObject* report_;
    std::vector<ControlObject*> members;
};

}  // namespace report
