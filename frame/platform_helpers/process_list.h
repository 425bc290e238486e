// Running processes and their modules through the process-status library
// "PSAPI.DLL", loaded by name. Without it the tool-help entry points of
// "KERNEL32.DLL" are looked up, but the enumeration yields nothing.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace frame {

class CXProcessList;

class CXModuleEntry {
public:
    CXModuleEntry(CXProcessList& list, HMODULE module, HANDLE process);
    // The module's full path (260 units).
    const char16_t* GetPath();
    HMODULE Module() const { return module_; }

private:
    CXProcessList& list_;
    HMODULE module_;
    HANDLE process_;
    char16_t path_[MAX_PATH] = {};
};

class CXProcessEntry {
public:
    static constexpr uint32_t kMaxModules = 256;

    CXProcessEntry(CXProcessList& list, DWORD processId);
    ~CXProcessEntry();
    CXProcessEntry(const CXProcessEntry&) = delete;
    CXProcessEntry& operator=(const CXProcessEntry&) = delete;

    // Restart: enumerate anew. Then the next module, or null at the end.
    CXModuleEntry* NextModule(int32_t restart);
    // The base name of the first module, asked once.
    const char16_t* GetName();
    DWORD ProcessId() const { return processId_; }

private:
    void FreeModules();

    CXProcessList& list_;
    DWORD processId_;
    HANDLE process_;
    char16_t name_[MAX_PATH] = {};
    bool named_ = false;
    uint32_t moduleCount_ = 0;
    int32_t cursor_ = 0;
    CXModuleEntry* modules_[kMaxModules] = {};
};

class CXProcessList {
public:
    static constexpr uint32_t kMaxProcesses = 256;

    CXProcessList();
    ~CXProcessList();
    CXProcessList(const CXProcessList&) = delete;
    CXProcessList& operator=(const CXProcessList&) = delete;

    // 0 without the process-status library.
    CXProcessEntry* NextProcess(int32_t restart);
    bool HasProcessStatus() const { return enumProcesses_ != nullptr; }

private:
    friend class CXProcessEntry;
    friend class CXModuleEntry;
    using GetModuleFileNameExFn = DWORD (*)(HANDLE, HMODULE, LPWSTR, DWORD);
    using EnumProcessesFn = BOOL (*)(DWORD*, DWORD, DWORD*);
    using EnumProcessModulesFn = BOOL (*)(HANDLE, HMODULE*, DWORD, DWORD*);
    using GetModuleBaseNameFn = DWORD (*)(HANDLE, HMODULE, LPWSTR, DWORD);
    void FreeProcesses();

    GetModuleFileNameExFn getModuleFileNameEx_ = nullptr;
    EnumProcessesFn enumProcesses_ = nullptr;
    EnumProcessModulesFn enumProcessModules_ = nullptr;
    GetModuleBaseNameFn getModuleBaseName_ = nullptr;
    HMODULE processStatus_ = nullptr;
    void* toolHelp_[3] = {};  // Process32First, Process32Next, CreateToolhelp32Snapshot
    HMODULE system_ = nullptr;
    int32_t cursor_ = 0;
    uint32_t processCount_ = 0;
    CXProcessEntry* processes_[kMaxProcesses] = {};
};

}  // namespace frame
