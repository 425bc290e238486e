#include "vm/print_services/barcode_object.h"

#include <zint.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/gdi/raster_ops.h"
#include "vm/binding/utf8_text.h"
#include "vm/print_services/barcode_kinds.h"
#include "vm/print_services/counted_object.h"
#include "vm/print_services/memory_bitmap.h"

namespace vm {
namespace {

// Error codes after a refusal.
enum BarCodeError : uint32_t {
    kNoError = 0,
    kUnknownKind = 1,
    kBadLength = 2,
    kNotDigits = 3,
    kRefusedByEncoder = 4,
    kNothingToDraw = 5,
    kBadOption = 6,
    kCheckFailed = 7,
};

// Checks that Check runs.
enum BarCodeCheck : uint32_t { kCheckDigits = 1, kCheckEvenLength = 2 };

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

std::u16string ErrorText(const char* text) { return Utf16(text, int(std::char_traits<char>::length(text))); }

bool AllDigits(const std::u16string& value) {
    return std::all_of(value.begin(), value.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

class BarCodeObject final : public cabi::VMBarCodeObject, CountedObject {
public:
    void Release() override { Drop(); }
    uint32_t SetValue(int32_t kind, const char16_t* value, const int32_t box[4]) override;
    uint32_t SetOption(uint32_t index, uint32_t value) override;
    uint32_t Draw(void* dc, uint32_t) override;
    uint32_t Check(uint32_t check) override;
    uint32_t GetErrorCode() override { return error_; }
    const char16_t* GetErrorText() override { return errorText_.c_str(); }

private:
    uint32_t Refuse(uint32_t code, std::u16string text) {
        error_ = code;
        errorText_ = std::move(text);
        symbol_.reset();
        return code;
    }
    uint32_t Encode();

    const BarCodeKind* kind_ = nullptr;
    std::u16string value_;
    int32_t box_[4] = {};
    uint32_t options_[5] = {1, 0, 0, 0, 0};
    Symbol symbol_;
    uint32_t error_ = kNoError;
    std::u16string errorText_;
};

uint32_t BarCodeObject::SetValue(int32_t kind, const char16_t* value, const int32_t box[4]) {
    kind_ = FindBarCodeKind(kind);
    value_ = value ? value : u"";
    std::copy(box, box + 4, box_);
    if (!kind_) return Refuse(kUnknownKind, u"Unknown bar-code kind " + ErrorText(std::to_string(kind).c_str()));
    const auto length = int32_t(value_.size());
    if (length < kind_->minLength || length > kind_->maxLength)
        return Refuse(kBadLength, std::u16string(u"Wrong length for ") + kind_->name);
    if (kind_->digitsOnly && !AllDigits(value_))
        return Refuse(kNotDigits, std::u16string(kind_->name) + u" takes digits only");
    return Encode();
}

uint32_t BarCodeObject::Encode() {
    Symbol symbol(ZBarcode_Create());
    if (!symbol) return Refuse(kRefusedByEncoder, u"Out of memory");
    symbol->symbology = kind_->symbology;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = options_[0] ? 1 : 0;
    if (options_[1]) symbol->option_1 = int(options_[1]);
    if (options_[2]) symbol->option_2 = int(options_[2]);
    const std::string utf8 = Utf8(value_.c_str(), int(value_.size()));
    const int status =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
    if (status >= ZINT_ERROR) return Refuse(kRefusedByEncoder, ErrorText(symbol->errtxt));
    symbol_ = std::move(symbol);
    error_ = kNoError;
    errorText_.clear();
    return 0;
}

uint32_t BarCodeObject::SetOption(uint32_t index, uint32_t value) {
    if (index < 1 || index > 5) return Refuse(kBadOption, u"No such bar-code option");
    options_[index - 1] = value;
    return kind_ && index <= 3 ? Encode() : 0;
}

uint32_t BarCodeObject::Check(uint32_t check) {
    if (check == kCheckDigits && !AllDigits(value_)) return Refuse(kCheckFailed, u"The value holds more than digits");
    if (check == kCheckEvenLength && value_.size() % 2)
        return Refuse(kCheckFailed, u"The value's length is odd");
    return 0;
}

uint32_t BarCodeObject::Draw(void* context, uint32_t) {
    auto* dc = static_cast<HDC>(context);
    if (!dc || !symbol_) return Refuse(kNothingToDraw, u"No bar code to draw");
    if (ZBarcode_Buffer(symbol_.get(), 0) >= ZINT_ERROR) return Refuse(kRefusedByEncoder, ErrorText(symbol_->errtxt));
    const int32_t sourceWidth = symbol_->bitmap_width, sourceHeight = symbol_->bitmap_height;
    int32_t left = box_[0], top = box_[1], width = box_[2] - box_[0], height = box_[3] - box_[1];
    if (kind_->square) {
        const int32_t side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return 0;
    MemoryBitmap bars(dc, width, height);
    if (!bars.Ready()) return Refuse(kNothingToDraw, u"No memory for the bar code");
    const unsigned char* rgb = symbol_->bitmap;
    for (int32_t y = 0; y < height; ++y) {
        const size_t sy = size_t(int64_t(y) * sourceHeight / height);
        for (int32_t x = 0; x < width; ++x) {
            const size_t sx = size_t(int64_t(x) * sourceWidth / width);
            const unsigned char* p = rgb + 3 * (sy * size_t(sourceWidth) + sx);
            bars.Bits()[size_t(y) * size_t(width) + size_t(x)] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    return BitBlt(dc, left, top, width, height, bars.Context(), 0, 0, SRCCOPY) ? 0 : Refuse(kNothingToDraw, u"Not drawn");
}

}  // namespace

cabi::VMBarCodeObject* NewBarCodeObject() { return new BarCodeObject; }

}  // namespace vm
