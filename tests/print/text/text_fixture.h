// A DIB context with an Arial font selected, and the texts and positions
// that ExtTextOutW drew on it.
#pragma once
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "tests/platform/gdi/gdi_fixture.h"

namespace texttest {

struct Piece {
    int64_t x, y;
    std::u16string text;
    bool operator==(const Piece&) const = default;
};

class TextContext {
public:
    explicit TextContext(int pixelHeight, int width = 800, int height = 600)
        : dib(width, -height, 32),
          font(CreateFontW(-pixelHeight, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial")) {
        previous = SelectObject(dib.dc, font);
        dib.Clear(RGB(255, 255, 255));
    }
    ~TextContext() {
        SelectObject(dib.dc, previous);
        DeleteObject(font);
    }
    int Width(const std::u16string& text) const {
        SIZE size{};
        GetTextExtentPoint32W(dib.dc, text.c_str(), int(text.size()), &size);
        return size.cx;
    }
    TEXTMETRICW Metrics() const {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dib.dc, &metrics);
        return metrics;
    }
    // The pieces drawn on this context since the journal was cleared.
    std::vector<Piece> Drawn() const {
        std::vector<Piece> out;
        for (const platform::gdi::GdiCall& call : platform::gdi::JournalEntries())
            if (call.call == "ExtTextOutW" && call.dc == dib.dc) out.push_back({call.args[0], call.args[1], call.text});
        return out;
    }
    HDC dc() const { return dib.dc; }

    gdi_test::DibCanvas dib;
    HFONT font;
    HGDIOBJ previous;
};

}  // namespace texttest
