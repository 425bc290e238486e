// Lays random text out in random rectangles with random flags through the
// text block and the three text run modes: every call ends with an answer
// and touches nothing outside its buffers. The first 24 bytes choose the
// font size, rectangle, flags and range; the rest is the text, one byte a
// character from a small alphabet of letters, spaces, tabs and line ends,
// or two bytes a raw UTF-16 unit after a 0xFF byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "print/engine/text/text_block.h"
#include "print/engine/text/text_run.h"

namespace {

constexpr size_t kHeader = 24;
constexpr size_t kMaxText = 3000;

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    int16_t Short() { return int16_t(Byte() | (Byte() << 8)); }
};

std::u16string TextOf(Reader& in) {
    static const char16_t kAlphabet[] = u"abcdefghijklmnopWM&  \t\r\n\u00E9.";
    std::u16string text;
    while (in.at < in.size && text.size() < kMaxText) {
        uint8_t b = in.Byte();
        if (b == 0xFF) {
            text += char16_t(in.Byte() | (in.Byte() << 8));
            continue;
        }
        text += kAlphabet[b % (std::size(kAlphabet) - 1)];
    }
    return text;
}

struct Context {
    Context() {
        platform::gdi::EnableJournal(false);
        dc = CreateCompatibleDC(nullptr);
        measuring = CreateCompatibleDC(nullptr);
    }
    HDC dc;
    HDC measuring;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Context context;
    if (size < kHeader) return 0;
    Reader in{data, size};
    int px = 1 + in.Byte() % 60;
    RECT rect{in.Short(), in.Short(), in.Short(), in.Short()};
    uint32_t format = uint32_t(uint16_t(in.Short()));
    DRAWTEXTPARAMS params{20, in.Byte() % 12, in.Byte() % 4, in.Byte() % 4, 0};
    uint8_t options = in.Byte(), aligns = in.Byte();
    int32_t rangeStart = in.Short(), rangeEnd = in.Short();
    in.at = kHeader;
    std::u16string text = TextOf(in);

    HFONT font = CreateFontW(-px, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, (options & 0x80) ? u"Courier New" : u"Arial");
    HGDIOBJ previous = SelectObject(context.dc, font);
    RECT block = rect;
    print::DrawTextBlock(context.dc, text.c_str(), (options & 1) ? -1 : int32_t(text.size()), &block, format,
                         (options & 2) ? &params : nullptr);
    std::vector<RECT> rects;
    for (int32_t mode = 0; mode < 3; ++mode) {
        RECT area = rect;
        print::TextRun run(text.c_str(), context.dc, (options & 4) ? context.measuring : nullptr, font, &area,
                           options & 8, aligns % 3, (aligns >> 2) % 5, options & 16, options & 32,
                           (options & 64) ? &rects : nullptr, rangeStart, rangeEnd);
        run.SetStrict(aligns >> 7);
        run.Process(mode);
    }
    SelectObject(context.dc, previous);
    DeleteObject(font);
    return 0;
}
