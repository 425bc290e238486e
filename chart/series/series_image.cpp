/*
 * Turns a series into one flat block of bytes and back. ToBytes works out the exact size first and
 * then writes the fields in order without further checks, so the size sum and the writes must
 * change together. SeriesFromBytes reads the same order with a length check before each field, and
 * makes the series only once the whole image has been read.
 */
#include "chart/series/series_image.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "chart/series/label_series.h"
#include "chart/series/value_series.h"
#include "frame/support/little_endian.h"
#include "platform/text/code_pages.h"

namespace chart {
namespace {

// Null and empty differ in the image: null gives 0 bytes, an empty text 2 for its terminator, and
// "ab" gives 6.
uint32_t TextBytes(const char16_t* text) {
    return text ? uint32_t(2 * (std::char_traits<char16_t>::length(text) + 1)) : 0;
}

class ImageWriter {
public:
    explicit ImageWriter(uint8_t* at) : at_(at) {}
    void Word(uint32_t value) {
        frame::WriteLe32(at_, value);
        at_ += 4;
    }
    void Text(const char16_t* text) {
        const uint32_t bytes = TextBytes(text);
        Word(bytes);
        // The count takes in the terminator, and a null text has 0 bytes, so the loop never
        // touches it.
        for (uint32_t i = 0; i < bytes / 2; ++i) {
            at_[2 * i] = uint8_t(text[i]);
            at_[2 * i + 1] = uint8_t(text[i] >> 8);
        }
        at_ += bytes;
    }

private:
    uint8_t* at_;
};

class ImageReader {
public:
    ImageReader(const uint8_t* image, size_t length) : at_(image), left_(length) {}
    bool Word(uint32_t* value) {
        if (left_ < 4) return false;
        *value = frame::ReadLe32(at_);
        at_ += 4;
        left_ -= 4;
        return true;
    }
    // False when the text runs past the image; `present` false for n = 0.
    bool Text(std::u16string* text, bool* present) {
        uint32_t bytes = 0;
        // The length is checked against what is left after its own word, before a byte of the text
        // is read.
        if (!Word(&bytes) || bytes > left_) return false;
        *present = bytes != 0;
        text->clear();
        // A narrow "A" with its terminator is also 2 bytes long, but ends in 0x41 0x00, so it goes
        // to the code page branch.
        if (bytes >= 2 && bytes % 2 == 0 && at_[bytes - 1] == 0 && at_[bytes - 2] == 0) {
            for (uint32_t i = 0; i + 1 < bytes; i += 2) {
                const char16_t unit = char16_t(at_[i] | at_[i + 1] << 8);
                if (!unit) break;
                text->push_back(unit);
            }
        } else if (bytes) {
            const auto* narrow = reinterpret_cast<const char*>(at_);
            // Bounded by the field, so a text without a zero byte stops at the field's end.
            const int length = int(strnlen(narrow, bytes));
            text->resize(size_t(length));
            if (length)
                MultiByteToWideChar(1252, 0, narrow, length, reinterpret_cast<LPWSTR>(text->data()), length);
        }
        // Skips the whole field even when the text ended earlier at a zero, so the next field
        // starts in the right place.
        at_ += bytes;
        left_ -= bytes;
        return true;
    }

private:
    const uint8_t* at_;
    size_t left_;
};

}  // namespace

uint32_t ToBytes(const Series& series, uint8_t** buffer) {
    *buffer = nullptr;
    const SourceRoot* source = series.Source();
    const char16_t* texts[3] = {source->Text(0), source->Text(1), source->Text(2)};
    // The 36 covers nine words: format, kind, colour, thickness, auto-refresh and the four text
    // lengths.
    const uint32_t size = 36 + TextBytes(series.GetLegend()) + TextBytes(texts[0]) + TextBytes(texts[1]) +
                          TextBytes(texts[2]);
    auto* image = static_cast<uint8_t*>(std::malloc(size));
    if (!image) return 0;
    ImageWriter out(image);
    out.Word(1);
    out.Word(uint32_t(source->Kind()));
    out.Text(series.GetLegend());
    out.Word(series.GetColour());
    out.Word(uint32_t(series.GetThickness()));
    for (const char16_t* text : texts) out.Text(text);
    out.Word(source->AutoRefresh());
    *buffer = image;
    return size;
}

void FreeBytes(uint8_t* buffer) { std::free(buffer); }

Series* SeriesFromBytes(const uint8_t* image, size_t length, SourceSpec spec, bool labelSeries) {
    if (!image) return nullptr;
    ImageReader in(image, length);
    uint32_t format = 0, kind = 0, colour = 0, thickness = 0, autoRefresh = 1;
    std::u16string legend, texts[3];
    bool present = false;
    if (!in.Word(&format) || !in.Word(&kind) || !in.Text(&legend, &present) || !in.Word(&colour) ||
        !in.Word(&thickness))
        return nullptr;
    spec.kind = int32_t(kind);
    for (int i = 0; i < 3; ++i) {
        if (!in.Text(&texts[i], &present)) return nullptr;
        // The pointers lead into the local strings, which live until this function returns and so
        // outlast the Make call.
        if (present) spec.texts[i] = texts[i].c_str();
    }
    if (format && !in.Word(&autoRefresh)) return nullptr;
    uint32_t error = 0;
    // A label series takes no colour or thickness from the image, though both were read to keep
    // the position right.
    Series* series = labelSeries ? static_cast<Series*>(LabelSeries::Make(&spec, &error))
                                 : ValueSeries::Make(colour, int32_t(thickness), &spec, &error);
    if (!series) return nullptr;
    series->AddRef();
    series->SetLegend(legend.c_str());
    // Without the flag in the image, the source keeps the setting it was made with.
    if (format) series->Source()->SetAutoRefresh(autoRefresh != 0);
    return series;
}

}  // namespace chart
