// A font description with a font handle cached for the scale of a canvas:
// the handle is made for one pixel height and one width value and remade
// when either changes. The handle's line height on a context is kept with
// it.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/system/synchronization.h"
#include "print/engine/fonts/font_description.h"

namespace print {

class Canvas;

// Option bit that GetFontHandleChecked answers.
constexpr uint32_t kFontOptionChecked = 0x2;

class FontObject : public FontDescription {
public:
    FontObject();
    FontObject(int32_t number, const char16_t* faceName, int32_t size, uint32_t styleFlags, uint32_t colour,
               int32_t angle, uint32_t charSet);
    FontObject(int32_t number, uint32_t family, int32_t size, uint32_t styleFlags, uint32_t colour, int32_t angle);
    // The device form: the canvas whose scale the handle follows and the
    // width value the handle is made with.
    FontObject(int32_t number, Canvas* canvas, int32_t value, int32_t size, uint32_t styleFlags, uint32_t colour,
               int32_t angle);
    ~FontObject() override;

    HFONT GetFontHandle(cabi::OutputDestination* destination) override;
    void ReleaseFontHandle() override;

    // Whether option bit 2 is set, after making the handle.
    int32_t GetFontHandleChecked(cabi::OutputDestination* destination);

    // The text metrics' height of `handle` on `dc`, measured with the font
    // selected; kept while `handle` is this font's handle and asked on the
    // same context, so a measure of one line selects nothing.
    std::optional<int32_t> LineHeight(HDC dc, HFONT handle);

    void SetCanvas(Canvas* canvas) { canvas_ = canvas; }
    void SetValue(int32_t value) { value_ = value; }
    // The job whose VM window object gives the character set.
    void SetJob(PrintController* job) { job_ = job; }

private:
    void Init();
    // With lock_ held: the handle deleted and its kept line height forgotten.
    void DropHandle();

    Canvas* canvas_ = nullptr;
    HFONT handle_ = nullptr;
    int32_t handleHeight_ = 0;
    int32_t handleParam_ = 0;
    int32_t value_ = 0;
    // The context the kept line height of handle_ was measured on.
    HDC lineHeightDC_ = nullptr;
    int32_t lineHeight_ = 0;
    PrintController* job_ = nullptr;
    CRITICAL_SECTION lock_{};
};

}  // namespace print
