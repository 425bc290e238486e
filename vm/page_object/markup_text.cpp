/*
 * Turns text into escaped UTF-8 that fits both element content and quoted attributes, and packed
 * colours into CSS notation.
 */
#include "vm/page_object/markup_text.h"

#include <cstdio>

#include "vm/binding/utf8_text.h"

namespace vm {

std::string EscapeMarkup(const std::u16string& text) {
    std::u16string out;
    for (char16_t c : text) {
        switch (c) {
            case u'&': out += u"&amp;"; continue;
            case u'<': out += u"&lt;"; continue;
            case u'>': out += u"&gt;"; continue;
            case u'"': out += u"&quot;"; continue;
            case u'\'': out += u"&#39;"; continue;
            case u'\t': out += u' '; continue;
            default: break;
        }
        // Line feeds and carriage returns are dropped here as well; a tab has already become a
        // space.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
        out += c;
    }
    return Utf8(out);
}

std::string EscapeMarkup(const std::string& latin1) {
    std::u16string text;
    for (char c : latin1) text += char16_t(static_cast<unsigned char>(c));
    return EscapeMarkup(text);
}

std::string CssColour(uint32_t colour) {
    char text[8];
    // Red is the lowest byte: 0x000080FF gives "#ff8000". The top byte is ignored.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

}  // namespace vm
