// The journal of drawing calls: tests read back which call ran on which
// context with which arguments (device-independent: the caller's values).
// It keeps at most kJournalLimit entries and counts the ones it dropped.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

namespace platform::gdi {

struct GdiCall {
    std::string call;
    HDC dc;
    std::vector<int64_t> args;
    std::u16string text;
};

constexpr size_t kJournalLimit = 1 << 20;

void RecordCall(const char* call, HDC dc, std::initializer_list<int64_t> args, std::u16string_view text = {});
void RecordCall(const char* call, HDC dc, std::vector<int64_t> args, std::u16string_view text = {});

std::vector<GdiCall> JournalEntries();
size_t JournalDropped();
void ClearJournal();
// On by default; a benchmark turns it off.
void EnableJournal(bool on);
bool JournalOn();

}  // namespace platform::gdi
