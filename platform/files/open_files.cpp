/*
 * Keeps one record for each open entered in this process and decides from them whether a new open
 * or a deletion may go ahead. EnterOpen adds a record, and LeaveOpen has to be given the same
 * values to remove it. Every access to the shared table is made under its lock.
 */
#include "platform/files/open_files.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/files/file_api.h"

namespace platform::files {
namespace {

struct OpenRecord {
    FileIdentity id;
    DWORD access;
    DWORD share;
};

struct OpenTable {
    std::mutex lock;
    std::vector<OpenRecord> opens;
};

// Never destroyed, so files closed by static destructors at exit still find the table.
OpenTable& Table() {
    static auto* table = new OpenTable;
    return *table;
}

// Checked both ways: a file open for reading with only FILE_SHARE_READ refuses a writer, and a
// newcomer that shares nothing is refused while a reader is open.
bool Compatible(DWORD access, DWORD share, const OpenRecord& open) {
    auto conflicts = [](DWORD wanted, DWORD shared) {
        return ((wanted & GENERIC_READ) && !(shared & FILE_SHARE_READ)) ||
               ((wanted & GENERIC_WRITE) && !(shared & FILE_SHARE_WRITE));
    };
    return !conflicts(access, open.share) && !conflicts(open.access, share);
}

} // namespace

bool EnterOpen(const FileIdentity& id, DWORD access, DWORD share) {
    auto& table = Table();
    // Held over both the check and the insertion, so two conflicting opens cannot both pass.
    std::lock_guard guard(table.lock);
    for (const OpenRecord& open : table.opens) {
        if (open.id == id && !Compatible(access, share, open))
            return false;
    }
    table.opens.push_back({id, access, share});
    return true;
}

void LeaveOpen(const FileIdentity& id, DWORD access, DWORD share) {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    auto it = std::find_if(table.opens.begin(), table.opens.end(), [&](const OpenRecord& open) {
        return open.id == id && open.access == access && open.share == share;
    });
    if (it != table.opens.end())
        table.opens.erase(it);
}

bool DeleteBlocked(const FileIdentity& id) {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    return std::any_of(table.opens.begin(), table.opens.end(), [&](const OpenRecord& open) {
        return open.id == id && !(open.share & FILE_SHARE_DELETE);
    });
}

} // namespace platform::files
