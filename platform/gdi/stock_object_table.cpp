/*
 * Builds the stock pens, brushes, font and bitmap together on the first request and hands out the
 * same objects from then on. Each accessor goes through Table(), whose one-time initialiser marks
 * what it makes as stock and registers it, so a later lookup is a range check and an array read.
 * GetStockObject answers the handle of what that lookup finds.
 */
#include "platform/gdi/stock_object_table.h"

#include "platform/gdi/font.h"
#include "platform/gdi/font_constants.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/stock_objects.h"

namespace platform::gdi {
namespace {

// Ownership goes to RegisterObject; the pointer returned is borrowed. The mark is set first, so
// the object is never registered without it.
template <class T>
T* Stock(T* object) {
    object->stock = true;
    RegisterObject(std::unique_ptr<GdiObject>(object));
    return object;
}

struct StockTable {
    Brush* brushes[6];
    Pen* pens[3];
    Font* font;
    Bitmap* bitmap;
};

Font* MakeStockFont() {
    LOGFONTW lf{};
    lf.lfHeight = -16;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const char16_t face[] = u"Arial";
    // The bound counts the terminator: "Arial" has 6 elements, so indices 0 to 5 are copied.
    for (size_t i = 0; i < sizeof face / sizeof face[0]; ++i) lf.lfFaceName[i] = face[i];
    Font* font = MakeFont(lf);
    return font ? Stock(font) : nullptr;
}

StockTable& Table() {
    static StockTable* table = [] {
        auto* t = new StockTable;
        // In the order of WHITE_BRUSH to BLACK_BRUSH, whose values index the array.
        const COLORREF grays[5] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64),
                                   RGB(0, 0, 0)};
        for (int i = 0; i < 5; ++i) t->brushes[i] = Stock(new Brush(BS_SOLID, grays[i]));
        t->brushes[NULL_BRUSH] = Stock(new Brush(BS_NULL, 0));
        t->pens[0] = Stock(new Pen(PS_SOLID, 0, RGB(255, 255, 255)));
        t->pens[1] = Stock(new Pen(PS_SOLID, 0, RGB(0, 0, 0)));
        t->pens[2] = Stock(new Pen(PS_NULL, 0, 0));
        t->font = MakeStockFont();
        PixelFormat mono;
        mono.bitsPerPixel = 1;
        mono.palette = DefaultPalette(1);
        t->bitmap = Stock(new Bitmap(1, 1, mono, 2, true, false));
        return t;
    }();
    return *table;
}

}  // namespace

GdiObject* StockObject(int index) {
    StockTable& t = Table();
    if (index >= WHITE_BRUSH && index <= NULL_BRUSH) return t.brushes[index];
    // BLACK_PEN is 7, so 7 - 6 picks pens[1].
    if (index >= WHITE_PEN && index <= NULL_PEN) return t.pens[index - WHITE_PEN];
    if (index == SYSTEM_FONT || index == DEFAULT_GUI_FONT) return t.font;
    return nullptr;
}

// The casts here are unchecked: the index must belong to the kind asked for.
Pen* StockPen(int index) { return static_cast<Pen*>(StockObject(index)); }
Brush* StockBrush(int index) { return static_cast<Brush*>(StockObject(index)); }
Font* StockFont() { return Table().font; }
Bitmap* StockBitmap() { return Table().bitmap; }

}  // namespace platform::gdi

HGDIOBJ GetStockObject(int index) {
    using namespace platform::gdi;
    GdiObject* object = StockObject(index);
    return object ? HandleOf(object) : nullptr;
}
