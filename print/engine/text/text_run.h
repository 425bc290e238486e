// One text laid out in a rectangle with one font: it counts the characters
// that fit, breaks the text into lines by its own word-wrap rules, aligns
// and draws them piece by piece through DrawPiece, and finds the rectangles
// that a range of characters covers. Measuring happens on the measuring
// context (a memory context for the call when none is given).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace print {

// Process modes.
enum TextRunMode : int32_t {
    kTextRunDraw = 0,    // draws; answers the characters that fit
    kTextRunExtent = 1,  // sets the rectangle's right and bottom, finds the range rectangles
    kTextRunCount = 2,   // answers the characters that fit
};

class TextRun {
public:
    // hAlign 1 right, 2 centre, else left; vAlign 2 centre, 4 bottom, else
    // top. A range end of -1 is the last character. The rectangle and the
    // rectangle list belong to the caller.
    TextRun(const char16_t* text, HDC outputDC, HDC measuringDC, HFONT font, RECT* rect, int32_t wrap,
            int32_t hAlign, int32_t vAlign, int32_t charMode, int32_t keepSpaces, std::vector<RECT>* rects,
            int32_t rangeStart, int32_t rangeEnd);
    TextRun(const TextRun&) = delete;
    TextRun& operator=(const TextRun&) = delete;
    virtual ~TextRun();

    // ExtTextOutW on the output context, no options, no clip rectangle.
    virtual void DrawPiece(int32_t x, int32_t y, const char16_t* text, int32_t count);
    virtual HGDIOBJ SelectFont(HFONT font);
    virtual void RestoreFont(HGDIOBJ previous);

    int32_t Process(int32_t mode);

    // No partial line at the bottom and no overhang at the right.
    void SetStrict(int32_t strict) { strict_ = strict; }
    // Lays out in full a one-line text that fits too, which otherwise takes
    // a shorter path to the same lines and pieces.
    void SetFullLayout(bool full) { fullLayout_ = full; }
    const std::u16string& Text() const { return text_; }
    // Measured when drawing only for a centred or bottom-aligned text.
    int32_t TextHeight() const { return textHeight_; }
    int32_t DrawnHeight() const { return drawnHeight_; }
    const std::vector<std::u16string>& Lines() const { return lines_; }
    uint32_t OutputOption() const { return outputOption_; }

    // The longest prefix of `word` no wider than `room`, by one fit count.
    static int32_t CutPrefix(HDC dc, const char16_t* word, int32_t length, int32_t room);

private:
    struct Extent {
        int32_t width = 0;
        int32_t height = 0;
        int32_t count = 0;
    };
    struct RangePoint {
        int32_t line = -1;
        int32_t column = 0;
    };

    int32_t Width(const char16_t* text, int32_t count) const;
    int32_t Width(const std::u16string& text) const { return Width(text.data(), int32_t(text.size())); }
    int32_t LineHeight() const;
    void MeasureTab();
    Extent MeasureBlock(bool counting) const;
    // The height a calculated block gives from its top and bottom.
    static int32_t BlockHeight(int32_t top, int32_t bottom);
    // Only a centred or bottom-aligned text is placed by its height.
    bool AlignsByHeight() const { return vAlign_ == 2 || vAlign_ == 4; }
    void PlaceVertically();
    // Draws a text of one line that fits the width from one measure of it;
    // false, with nothing done, for any other text.
    bool DrawFittingLine(int32_t* fitting);
    int32_t LayoutLines();
    void BuildLines();
    std::u16string BreakLine(const std::u16string& paragraph, size_t start, size_t* consumed) const;
    int32_t LineStartX(int32_t lineWidth) const;
    int32_t DrawLines();
    bool LineShows(int32_t y) const;
    int32_t DrawLine(const std::u16string& line, int32_t x, int32_t y);
    int32_t DrawWord(const std::u16string& piece, int32_t* x, int32_t y);
    int32_t NextTabStop(int32_t x) const;
    // x after the first `count` characters of a line placed at x0.
    int32_t AdvanceAlong(const std::u16string& line, int32_t x0, int32_t count) const;
    void RangeRects();

    HDC outputDC_;
    HFONT font_;
    HDC measuringDC_;
    int32_t hAlign_;
    int32_t vAlign_;
    RECT* rect_;
    int32_t mode_ = 0;
    std::u16string text_;
    int32_t wrap_;
    int32_t hasMeasuringDC_;
    int32_t tabWidth_ = 0;
    int32_t textHeight_ = 0;
    int32_t drawnHeight_ = 0;
    int32_t strict_ = 0;
    bool fullLayout_ = false;
    int32_t charMode_;
    int32_t tabsOnly_;
    uint32_t outputOption_ = 32768;
    int32_t spaceWidth_ = 0;
    // The measuring context's line height, read once a process: the run's
    // font stays selected on it until the process ends.
    mutable std::optional<int32_t> lineHeight_;
    std::vector<RECT>* rects_;
    int32_t rangeStart_;
    int32_t rangeEnd_;
    std::vector<std::u16string> lines_;
    RangePoint startPoint_;
    RangePoint endPoint_;
};

}  // namespace print
