// LayoutSpares: released layouts of one type kept for the next layout of
// that type, which then reuses the object and its texts' buffers instead
// of freeing them and allocating them again. The print thread releases
// replayed layouts while the report thread makes new ones: a lock guards
// the kept list, held only to push or pop one layout.
#pragma once
#include <cstddef>
#include <mutex>
#include <vector>

#include "report/run/spin_lock.h"

namespace report {

template <typename T>
class LayoutSpares {
public:
    LayoutSpares() { kept.reserve(kMostKept); }
    ~LayoutSpares() {
        for (T* layout : kept) delete layout;
    }
    LayoutSpares(const LayoutSpares&) = delete;
    LayoutSpares& operator=(const LayoutSpares&) = delete;

    // A kept layout, or null when none is kept.
    T* Take() {
        std::lock_guard<SpinLock> hold(lock);
        if (kept.empty()) return nullptr;
        T* layout = kept.back();
        kept.pop_back();
        return layout;
    }

    // Keeps the released layout, or deletes it when it cannot be emptied for
    // reuse or enough are kept.
    void Keep(T* layout) {
        if (!layout->EmptyForReuse()) return delete layout;
        {
            std::lock_guard<SpinLock> hold(lock);
            if (kept.size() < kMostKept) return kept.push_back(layout);
        }
        delete layout;
    }

private:
    // More than the layouts of a page, which the print side releases at once.
    static constexpr size_t kMostKept = 512;
    SpinLock lock;
    std::vector<T*> kept;
};

}  // namespace report
