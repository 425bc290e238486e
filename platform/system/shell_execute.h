// The shell without programs: ShellExecuteEx records each request
// (shell_control.h) and runs nothing.
#pragma once
#include "platform/win_types.h"

struct HKEY__;
using HKEY = HKEY__*;

struct SHELLEXECUTEINFO {
    DWORD cbSize;
    ULONG fMask;
    HWND hwnd;
    LPCWSTR lpVerb;
    LPCWSTR lpFile;
    LPCWSTR lpParameters;
    LPCWSTR lpDirectory;
    int nShow;
    HINSTANCE hInstApp;
    LPVOID lpIDList;
    LPCWSTR lpClass;
    HKEY hkeyClass;
    DWORD dwHotKey;
    HANDLE hIcon;
    HANDLE hProcess;
};
static_assert(sizeof(SHELLEXECUTEINFO) == 112);

// FALSE with ERROR_INVALID_PARAMETER for a missing record, a wrong cbSize
// or no file; those requests are not recorded. A success reports the
// instance value that tests set (0 by default) in hInstApp.
BOOL ShellExecuteEx(SHELLEXECUTEINFO* info);
