// The pieces the generic printer destination's text operations share: a
// font reference held for a call and a text run that draws on a canvas.
#pragma once

#include "print/engine/canvas/canvas.h"
#include "print/engine/fonts/font_description.h"
#include "print/engine/text/text_run.h"

namespace print {

// A font reference taken under the destination's lock.
class HeldFont {
public:
    explicit HeldFont(FontDescription* font) : font_(font) {}
    HeldFont(const HeldFont&) = delete;
    HeldFont& operator=(const HeldFont&) = delete;
    ~HeldFont() {
        if (font_) font_->Release();
    }
    FontDescription* get() const { return font_; }

private:
    FontDescription* font_;
};

// A text run whose pieces go to a canvas's text output.
class CanvasTextRun : public TextRun {
public:
    CanvasTextRun(Canvas* target, const char16_t* text, HDC measuringDC, HFONT font, RECT* rect, int32_t wrap,
                  int32_t hAlign, int32_t vAlign)
        : TextRun(text, target->GetDrawingDC(), measuringDC, font, rect, wrap, hAlign, vAlign, 0, 0, nullptr, 0, -1),
          target_(target) {}
    void DrawPiece(int32_t x, int32_t y, const char16_t* text, int32_t count) override {
        target_->TextOut(x, y, text, count);
    }

private:
    Canvas* target_;
};

}  // namespace print
