/*
 * Keeps the device contexts behind their handles and runs the calls that create, save, restore,
 * shift, clip and delete them. A handle is the context's address, but it counts only while the
 * table lists it. A call makes a DcHold, which raises `holds` and takes the context's own lock;
 * deletion removes the context from the table and marks it, and the last hold to end frees it. The
 * current state and each saved one carry their own references to pen, brush and font, so every
 * RetainState needs one matching ReleaseState.
 */
#include "platform/gdi/dc.h"

#include <algorithm>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/handle_table.h"
#include "platform/gdi/printer_job.h"
#include "platform/gdi/screen.h"
#include "platform/gdi/stock_object_table.h"
#include "platform/gdi/stock_objects.h"

namespace platform::gdi {
namespace {

HandleTable<DeviceContext>& Table() {
    // Never deleted, so calls made while static objects are being destroyed at exit still find the
    // table.
    static auto* table = new HandleTable<DeviceContext>;
    return *table;
}

void RetainState(const DcState& s) {
    Retain(s.pen);
    Retain(s.brush);
    Retain(s.font);
}

void ReleaseState(const DcState& s) {
    Release(s.pen);
    Release(s.brush);
    Release(s.font);
}

}  // namespace

DeviceContext::DeviceContext(DcKind kind, int dpiX, int dpiY) : kind(kind), dpiX(dpiX), dpiY(dpiY) {
    state.pen = StockPen(BLACK_PEN);
    state.brush = StockBrush(WHITE_BRUSH);
    state.font = StockFont();
    RetainState(state);
}

DeviceContext::~DeviceContext() {
    for (const DcState& s : saved) ReleaseState(s);
    ReleaseState(state);
    // Gives up the bitmap's reference and clears its `selectedIn`, which would otherwise point at
    // a freed context.
    SelectBitmap(nullptr);
}

void DeviceContext::SetState(const DcState& next) {
    // Retaining first matters when both states share an object: releasing first could drop its
    // last reference before it is taken again.
    RetainState(next);
    ReleaseState(state);
    state = next;
}

void DeviceContext::SelectBitmap(Bitmap* next) {
    if (next == bitmap) return;
    if (next) {
        Retain(next);
        // Only a memory context claims a bitmap. Stock bitmaps are left unclaimed because many
        // contexts hold the same one at once.
        if (kind == DcKind::Memory && !next->stock) next->selectedIn = this;
    }
    Bitmap* old = bitmap;
    bitmap = next;
    if (!old) return;
    DeviceContext* self = this;
    // Clears the claim only if it is still this context's. A failed exchange overwrites its first
    // argument, hence the local copy of `this`.
    old->selectedIn.compare_exchange_strong(self, nullptr);
    Release(old);
}

POINT DeviceContext::ToDevice(int x, int y) const {
    // The sum runs in 64 bits so that intermediate steps cannot overflow. With window origin 100
    // and viewport origin 20, x = 10 lands at -70.
    return POINT{LONG(int64_t(x) - state.windowOrg.x + state.viewportOrg.x),
                 LONG(int64_t(y) - state.windowOrg.y + state.viewportOrg.y)};
}

std::vector<POINT> DeviceContext::ToDevice(const POINT* points, int count, std::vector<int64_t>* args) const {
    std::vector<POINT> device;
    device.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (args) args->insert(args->end(), {points[i].x, points[i].y});
        device.push_back(ToDevice(points[i].x, points[i].y));
    }
    return device;
}

RECT DeviceContext::DeviceClip() const {
    if (!bitmap) return RECT{0, 0, 0, 0};
    RECT bounds{0, 0, bitmap->width(), bitmap->height()};
    if (!state.clipped) return bounds;
    RECT out;
    // The stored clip may reach past the bitmap, so it is cut to the bounds on each request.
    // Rectangles that do not meet give an empty one.
    if (!IntersectRect(&out, &bounds, &state.clip)) return RECT{0, 0, 0, 0};
    return out;
}

DcHold::DcHold(HDC handle, Locking locking) : dc_(reinterpret_cast<DeviceContext*>(handle)) {
    auto hold = [](DeviceContext* live) { live->holds.fetch_add(1, std::memory_order_relaxed); };
    // The count goes up as part of the lookup, so a context being retired is either held in time
    // or not found.
    if (!Table().WhileLive(dc_, hold)) {
        dc_ = nullptr;
        SetLastError(ERROR_INVALID_HANDLE);
        return;
    }
    lock_ = std::unique_lock(dc_->lock, std::defer_lock);
    // The wait may end after another thread has retired the context; the hold already taken keeps
    // its memory alive.
    if (locking == Locked) lock_.lock();
}

DcHold::~DcHold() {
    if (!dc_) return;
    // The mutex lives inside the context, so it must be released before the hold is dropped: after
    // that, another thread may delete both.
    if (lock_.owns_lock()) lock_.unlock();
    // The retiring call marks the context while it holds it, so the last
    // hold to end sees the mark.
    if (dc_->holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (dc_->retired.load(std::memory_order_acquire)) delete dc_;
}

void LockBoth(DcHold& a, DcHold& b) { std::lock(a.lock_, b.lock_); }

BOOL ExchangePoint(HDC handle, POINT DcState::*field, int x, int y, POINT* previous) {
    DcHold dc(handle);
    if (!dc) return FALSE;
    if (previous) *previous = dc->state.*field;
    dc->state.*field = POINT{x, y};
    return TRUE;
}

bool BeginPointsCall(const DeviceContext& dc, HDC handle, const char* call, const POINT* points, int count,
                     std::vector<POINT>& device) {
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    std::vector<int64_t> args;
    device = dc.ToDevice(points, count, JournalOn() ? &args : nullptr);
    // At least two points have passed the check above, so empty `args` means that the journal is
    // off.
    if (!args.empty()) RecordCall(call, handle, std::move(args));
    return true;
}

HDC HandleOf(DeviceContext* dc) { return reinterpret_cast<HDC>(dc); }

HDC RegisterDc(std::unique_ptr<DeviceContext> dc) {
    // From here no smart pointer owns the context; it lives until it is retired and its last
    // DcHold ends.
    DeviceContext* raw = dc.release();
    Table().Add(raw);
    return HandleOf(raw);
}

bool RetireDc(DeviceContext* dc) {
    if (!Table().Remove(dc)) {  // retired by another thread meanwhile
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    dc->retired.store(true, std::memory_order_release);
    return true;
}

}  // namespace platform::gdi

using namespace platform::gdi;

HDC CreateCompatibleDC(HDC handle) {
    int dpiX = ScreenDpiX(), dpiY = ScreenDpiY();
    if (handle) {
        DcHold model(handle);
        if (!model) return nullptr;
        dpiX = model->dpiX;
        dpiY = model->dpiY;
    }
    auto dc = std::make_unique<DeviceContext>(DcKind::Memory, dpiX, dpiY);
    // Done before registration, so no other thread can reach the context until it is complete.
    dc->SelectBitmap(StockBitmap());
    return RegisterDc(std::move(dc));
}

BOOL DeleteDC(HDC handle) {
    DcHold dc(handle);
    // RetireDc frees nothing itself. The delete comes when `dc` goes out of scope, or later if
    // another thread still holds the context.
    return dc && RetireDc(dc.get());
}

int SaveDC(HDC handle) {
    DcHold dc(handle);
    if (!dc) return 0;
    RetainState(dc->state);
    dc->saved.push_back(dc->state);
    // The depth is also the level that RestoreDC takes for this save: the first is 1. The selected
    // bitmap is not part of the state, so neither call touches it.
    return int(dc->saved.size());
}

// A positive level restores that save; a negative one counts back from the last.
BOOL RestoreDC(HDC handle, int level) {
    DcHold dc(handle);
    if (!dc) return FALSE;
    int count = int(dc->saved.size());
    // With three saves, level -1 gives index 2 and level 2 gives index 1.
    int index = level < 0 ? count + level : level - 1;
    if (level == 0 || index < 0 || index >= count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // SetState takes its own references first; only then can those of the restored save and all
    // later ones be released. Restoring level 2 of 3 leaves one save.
    dc->SetState(dc->saved[size_t(index)]);
    for (int i = count - 1; i >= index; --i) ReleaseState(dc->saved[size_t(i)]);
    dc->saved.resize(size_t(index));
    return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
    return ExchangePoint(dc, &DcState::viewportOrg, x, y, previous);
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
    return ExchangePoint(dc, &DcState::windowOrg, x, y, previous);
}

constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    DcHold dc(handle);
    if (!dc) return 0;
    // The clip is kept in device units, so moving an origin later does not move it.
    POINT a = dc->ToDevice(left, top), b = dc->ToDevice(right, bottom);
    RECT asked{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    RECT current = dc->state.clipped ? dc->state.clip : RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    RECT out{0, 0, 0, 0};
    bool any = IntersectRect(&out, &current, &asked);
    // Set even when nothing is left, so that an empty clip blocks all drawing instead of reading
    // as no clip.
    dc->state.clipped = true;
    dc->state.clip = out;
    return any ? SIMPLEREGION : NULLREGION;
}
