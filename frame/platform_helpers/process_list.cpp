#include "frame/platform_helpers/process_list.h"

#include "platform/system/modules.h"
#include "platform/system/process_status.h"
#include "platform/core/kernel_object.h"

namespace frame {
namespace {

constexpr DWORD kQueryAccess = 0x80000000u;

template <typename Fn>
Fn Entry(HMODULE module, const char* name) {
    return module ? platform::modules::EntryPoint<Fn>(module, name) : nullptr;
}

}  // namespace

CXProcessList::CXProcessList() {
    processStatus_ = LoadLibraryW(u"PSAPI.DLL");
    if (processStatus_) {
        getModuleFileNameEx_ = Entry<GetModuleFileNameExFn>(processStatus_, "GetModuleFileNameExW");
        enumProcesses_ = Entry<EnumProcessesFn>(processStatus_, "EnumProcesses");
        enumProcessModules_ = Entry<EnumProcessModulesFn>(processStatus_, "EnumProcessModules");
        getModuleBaseName_ = Entry<GetModuleBaseNameFn>(processStatus_, "GetModuleBaseNameW");
        return;
    }
    system_ = GetModuleHandleW(u"KERNEL32.DLL");
    if (!system_) {
        cursor_ = -1;
        return;
    }
    toolHelp_[2] = Entry<void*>(system_, "CreateToolhelp32Snapshot");
    toolHelp_[0] = Entry<void*>(system_, "Process32First");
    toolHelp_[1] = Entry<void*>(system_, "Process32Next");
}

CXProcessList::~CXProcessList() {
    FreeProcesses();
    if (processStatus_) FreeLibrary(processStatus_);
}

void CXProcessList::FreeProcesses() {
    for (uint32_t i = 0; i < processCount_; ++i) delete processes_[i];
    processCount_ = 0;
}

CXProcessEntry* CXProcessList::NextProcess(int32_t restart) {
    if (!enumProcesses_) return nullptr;
    if (restart) {
        FreeProcesses();
        DWORD ids[kMaxProcesses] = {};
        DWORD bytes = 0;
        if (enumProcesses_(ids, sizeof ids, &bytes)) {
            uint32_t count = bytes / sizeof(DWORD);
            for (uint32_t i = 0; i < count && i < kMaxProcesses; ++i) processes_[processCount_++] = new CXProcessEntry(*this, ids[i]);
        }
        cursor_ = 0;
    }
    if (cursor_ < 0 || uint32_t(cursor_) >= processCount_) return nullptr;
    return processes_[cursor_++];
}

CXProcessEntry::CXProcessEntry(CXProcessList& list, DWORD processId)
    : list_(list), processId_(processId), process_(OpenProcess(kQueryAccess, FALSE, processId)) {}

CXProcessEntry::~CXProcessEntry() {
    FreeModules();
    if (process_) CloseHandle(process_);
}

void CXProcessEntry::FreeModules() {
    for (uint32_t i = 0; i < moduleCount_; ++i) delete modules_[i];
    moduleCount_ = 0;
}

CXModuleEntry* CXProcessEntry::NextModule(int32_t restart) {
    if (!list_.enumProcessModules_) return nullptr;
    if (restart) {
        FreeModules();
        HMODULE modules[kMaxModules] = {};
        DWORD bytes = 0;
        if (process_ && list_.enumProcessModules_(process_, modules, sizeof modules, &bytes)) {
            uint32_t count = bytes / sizeof(HMODULE);
            for (uint32_t i = 0; i < count && i < kMaxModules; ++i)
                modules_[moduleCount_++] = new CXModuleEntry(list_, modules[i], process_);
        }
        cursor_ = 0;
    }
    if (uint32_t(cursor_) >= moduleCount_) return nullptr;
    return modules_[cursor_++];
}

const char16_t* CXProcessEntry::GetName() {
    if (named_) return name_;
    named_ = true;
    HMODULE first = nullptr;
    DWORD bytes = 0;
    if (list_.enumProcessModules_ && process_ && list_.enumProcessModules_(process_, &first, sizeof first, &bytes) &&
        list_.getModuleBaseName_)
        list_.getModuleBaseName_(process_, first, name_, MAX_PATH);
    return name_;
}

CXModuleEntry::CXModuleEntry(CXProcessList& list, HMODULE module, HANDLE process)
    : list_(list), module_(IsBadReadPtr(module, 4) ? nullptr : module), process_(process) {}

const char16_t* CXModuleEntry::GetPath() {
    if (list_.getModuleFileNameEx_)
        list_.getModuleFileNameEx_(process_, module_, path_, MAX_PATH);
    else
        GetModuleFileNameW(module_, path_, MAX_PATH);
    return path_;
}

}  // namespace frame
