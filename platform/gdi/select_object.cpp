// Selecting, deleting and describing objects.
#include <algorithm>
#include <cstring>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/text_out_flags.h"

using namespace platform::gdi;

namespace {

// The slot takes over the call's hold on `next`.
template <class T>
HGDIOBJ Swap(T*& slot, ObjectHold& next) {
    T* old = slot;
    slot = static_cast<T*>(next.Take());
    Release(old);
    return HandleOf(old);
}

HGDIOBJ SelectBitmapInto(DeviceContext& dc, Bitmap* bitmap) {
    // Only memory contexts take bitmaps, and a bitmap sits in one context at
    // a time, but for the stock one that every fresh memory context holds.
    DeviceContext* holder = nullptr;
    // The kind is tested first, so a refused context never claims the bitmap. The exchange claims
    // a free bitmap in one atomic step, which keeps two threads from both selecting it. When it
    // fails, `holder` receives the current owner, and selecting a bitmap again into the context
    // that already has it is allowed.
    if (dc.kind != DcKind::Memory ||
        (!bitmap->stock && !bitmap->selectedIn.compare_exchange_strong(holder, &dc) && holder != &dc)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Read before SelectBitmap replaces dc.bitmap, as the caller expects the previous bitmap's
    // handle.
    HGDIOBJ old = HandleOf(dc.bitmap);
    dc.SelectBitmap(bitmap);
    return old;
}

int CopyOut(const void* record, int recordSize, int size, LPVOID buffer) {
    if (!buffer) return recordSize;
    // A short buffer gets the front part of the record: 4 bytes for a LOGPEN receive just its
    // style. A zero or negative size copies nothing and answers 0.
    int n = std::min(size, recordSize);
    if (n <= 0) return 0;
    std::memcpy(buffer, record, size_t(n));
    return n;
}

}  // namespace

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    DcHold dc(handle);
    if (!dc) return nullptr;
    ObjectHold o(object);
    if (!o) return nullptr;
    switch (o->kind()) {
    case ObjectKind::Pen: return Swap(dc->state.pen, o);
    case ObjectKind::Brush: return Swap(dc->state.brush, o);
    case ObjectKind::Font: return Swap(dc->state.font, o);
    // Unlike the other kinds, a bitmap can be refused, and the call's own hold stays with `o` and
    // ends on return.
    case ObjectKind::Bitmap: return SelectBitmapInto(*dc, static_cast<Bitmap*>(o.get()));
    }
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
    ObjectHold o(object);
    // The hold keeps the object valid until DestroyObject has answered.
    return o ? DestroyObject(o.get()) : FALSE;
}

DWORD GetObjectType(HGDIOBJ object) {
    ObjectHold o(object);
    if (!o) return 0;
    switch (o->kind()) {
    case ObjectKind::Pen: return OBJ_PEN;
    case ObjectKind::Brush: return OBJ_BRUSH;
    case ObjectKind::Font: return OBJ_FONT;
    case ObjectKind::Bitmap: return OBJ_BITMAP;
    }
    return 0;
}

HGDIOBJ GetCurrentObject(HDC handle, UINT kind) {
    DcHold dc(handle);
    if (!dc) return nullptr;
    switch (kind) {
    case OBJ_PEN: return HandleOf(dc->state.pen);
    case OBJ_BRUSH: return HandleOf(dc->state.brush);
    case OBJ_FONT: return HandleOf(dc->state.font);
    // Screen and printer contexts also draw into a bitmap, but it is internal to them. They answer
    // null here, without setting an error.
    case OBJ_BITMAP: return dc->kind == DcKind::Memory ? HandleOf(dc->bitmap) : nullptr;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

// Answers the bytes written, or the record's size when `buffer` is null.
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
    ObjectHold o(object);
    if (!o) return 0;
    switch (o->kind()) {
    case ObjectKind::Pen: {
        auto* pen = static_cast<Pen*>(o.get());
        // The width travels in the point's x, and y is unused.
        LOGPEN lp{UINT(pen->style), POINT{pen->width, 0}, pen->color};
        return CopyOut(&lp, sizeof lp, size, buffer);
    }
    case ObjectKind::Brush: {
        auto* brush = static_cast<Brush*>(o.get());
        LOGBRUSH lb{UINT(brush->style), brush->color, 0};
        return CopyOut(&lb, sizeof lb, size, buffer);
    }
    case ObjectKind::Font: return CopyOut(&static_cast<Font*>(o.get())->logical, sizeof(LOGFONTW), size, buffer);
    case ObjectKind::Bitmap: {
        auto* bitmap = static_cast<Bitmap*>(o.get());
        // Only a DIB reveals its pixels. The pointer leads to the bitmap's own memory, not to a
        // copy, so it must not be used after the bitmap is gone.
        BITMAP bm{0, bitmap->width(), bitmap->height(), bitmap->stride(), 1, WORD(bitmap->bitsPerPixel()),
                  bitmap->isDib() ? bitmap->bits() : nullptr};
        return CopyOut(&bm, sizeof bm, size, buffer);
    }
    }
    return 0;
}
