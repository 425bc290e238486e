#include "frame/component/execution_link.h"

#include <new>

#include "frame/text/collation_settings.h"
#include "platform/system/modules.h"

namespace frame {
namespace {

struct VMSettingRow {
    uint32_t number;
    uintptr_t value;
};

const char16_t kDefaultVMName[] = u"Dravix";

// In the order the link asks for them.
constexpr VMSettingRow kVMSettingDefaults[] = {
    {1, 6}, {5, 6}, {2, 12}, {3, 0}, {4, 0}, {7, 0}, {8, 12},
};
constexpr uint32_t kRaisedOnlySetting = 8;
constexpr uint32_t kSettingCount = sizeof kVMSettingDefaults / sizeof kVMSettingDefaults[0];
constexpr uint32_t kQuerySetting = 3053;
constexpr uint32_t kDetachNotice = 3052;

VMSettingRow gSettings[kSettingCount];
bool gSettingsSet = false;
CXExecution* gLink = nullptr;
int32_t gUseCount = 0;

VMSettingRow* SettingRow(uint32_t number) {
    if (!gSettingsSet) ResetVMSettings();
    for (VMSettingRow& row : gSettings)
        if (row.number == number) return &row;
    return nullptr;
}

}  // namespace

void ResetVMSettings() {
    for (uint32_t i = 0; i < kSettingCount; ++i) gSettings[i] = kVMSettingDefaults[i];
    gSettingsSet = true;
    SettingRow(3)->value = reinterpret_cast<uintptr_t>(kDefaultVMName);
}

uintptr_t VMSetting(uint32_t number) {
    VMSettingRow* row = SettingRow(number);
    return row ? row->value : 0;
}

uint32_t CXExecution::QuerySettings() {
    if (!entry_) return 1;
    for (uint32_t i = 0; i < kSettingCount; ++i) {
        VMSettingRow& row = *SettingRow(kVMSettingDefaults[i].number);
        uintptr_t answer = entry_(kQuerySetting, row.number);
        if (row.number != kRaisedOnlySetting || answer > row.value) row.value = answer;
    }
    return 1;
}

uint32_t CXExecution::Bind(void* vmModule) {
    vmModule_ = vmModule;
    if (!vmModule) return QuerySettings();
    entry_ = platform::modules::EntryPoint<cabi::VMExecutionFn>(vmModule, cabi::kExecution);
    if (!entry_) return 0;
    return QuerySettings();
}

uint32_t OpenExecutionLink(const cabi::LinkOpenRecord* record) {
    if (!record) return 0;
    if (!gLink) {
        gLink = new (std::nothrow) CXExecution();
        if (!gLink) return 0;
        if (!gLink->Bind(record->vmModule)) return 0;
    }
    gLink->OnOpen(record->openA, record->openB);
    ++gUseCount;
    return 1;
}

uint32_t ReleaseExecutionLink() {
    int32_t before = gUseCount--;
    if (before != 1 || !gLink) return 1;
    gLink->MarkReleased();
    gLink->OnRelease();
    delete gLink;
    gLink = nullptr;
    return 1;
}

uint32_t PassLocale(const cabi::LocaleRecord* record, bool withProvider) {
    if (!record) return 0;
    SetCollationSettings(record->charset, record->set);
    if (withProvider) SetCollationProvider(record->provider);
    if (gLink) gLink->OnLocale(record);
    return 1;
}

void CloseExecutionLinkAtDetach() {
    if (!gLink) return;
    if (!gLink->Released() && gLink->Entry()) gLink->Entry()(kDetachNotice, 0);
    delete gLink;
    gLink = nullptr;
}

CXExecution* ExecutionLink() { return gLink; }
int32_t ExecutionUseCount() { return gUseCount; }

void ResetExecutionLink() {
    delete gLink;
    gLink = nullptr;
    gUseCount = 0;
}

}  // namespace frame
