// The canvas of a text page (kind 3): a printer canvas without contexts of
// its own that measures on a reference canvas and writes text output into
// a grid of characters. Every other drawing does nothing.
#pragma once
#include <cstdint>

#include "print/engine/canvas/printer_canvas.h"

namespace print {

// The destination's page of characters: `columns` + 1 cells per row (the
// last one ends the row), row after row.
struct TextPageGrid {
    char16_t* chars = nullptr;
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t cellHeight = 0;
    int32_t cellWidth = 0;
};

class TextGridCanvas : public PrinterCanvas {
public:
    // Neither is owned.
    TextGridCanvas(Canvas* reference, TextPageGrid* grid);

    HDC GetDrawingDC() override { return reference_->GetDrawingDC(); }
    void ResetLayout() override;
    uint32_t GetDpiY() override { return reference_->GetDpiY(); }
    uint32_t GetDpiX() override { return reference_->GetDpiX(); }
    int32_t DrawTextBlock(const char16_t*, int32_t, RECT*, uint32_t, DRAWTEXTPARAMS*) override { return 0; }
    HGDIOBJ SelectPen(HGDIOBJ object) override { return reference_->SelectPen(object); }
    HGDIOBJ SelectFontObject(HGDIOBJ object) override { return reference_->SelectFontObject(object); }
    HGDIOBJ RestoreObject(HGDIOBJ object) override { return reference_->RestoreObject(object); }
    void GetTextMetrics(TEXTMETRICW* metrics) override { reference_->GetTextMetrics(metrics); }
    void FillRect(RECT*, HBRUSH, int32_t) override {}
    void DrawLine(int32_t, int32_t, int32_t, int32_t) override {}
    // Writes into the grid at the cell under (x, y), clipped to the row.
    void TextOut(int32_t x, int32_t y, const char16_t* text, int32_t count) override;
    void DrawText(const char16_t*, int32_t, RECT*, uint32_t) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
    void Polygon(const POINT*, int32_t, int32_t) override {}
    void RoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void SetTextColor(COLORREF) override {}
    void FillBackgroundFor(void*, double, double, double, double, COLORREF) override {}
    void DrawRotatedText(int32_t, int32_t, int32_t, const char16_t*, const RECT*, int32_t, int32_t) override {}
    HDC GetDrawingDCHandle() override { return reference_->GetDrawingDC(); }
    Canvas* GetReferenceCanvas() override { return reference_; }

private:
    Canvas* reference_;
    TextPageGrid* grid_;
};

}  // namespace print
