// Axis charts drawn from any bytes: type, orientation, depth, spacing,
// steps, fixed bounds and values (doubles taken whole, so infinities, NaNs,
// 1e300 and 1e-300 come up) into a memory bitmap: a drawing, never a crash
// or a hang.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "chart/object/axis_charts.h"
#include "platform/gdi/gdi.h"

namespace {

// Hands out the input piece by piece and answers zeros once it is used up, so an input of any
// length, even an empty one, describes a complete chart.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    double Real() {
        double value = 0;
        // With fewer than 8 bytes left a single byte becomes the value. This still consumes input,
        // so the loop over More comes to its end.
        if (at_ + sizeof value > size_) return Byte();
        std::memcpy(&value, data_ + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    bool More() const { return at_ < size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr int32_t kTypes[] = {1, 2, 4, 5, 6, 7, 8, 9};
    Bytes in(data, size);
    std::unique_ptr<chart::ChartObject> chart(chart::CreateChart(kTypes[in.Byte() % 8]));
    chart::ChartLayout& p = chart->Pending();
    const uint8_t flags = in.Byte();
    p.parameters.xAxisHorizontal = flags & 1;
    p.parameters.horizontalRightwards = flags >> 1 & 1;
    p.parameters.verticalUpwards = flags >> 2 & 1;
    p.parameters.gradient = flags >> 3 & 1;
    p.parameters.logarithmic = flags >> 4 & 1;
    p.parameters.smoothing = flags >> 5 & 1;
    p.axis.gridX = p.axis.gridY = flags >> 6 & 1;
    p.parameters.depth = in.Byte() % 40;
    // The signed cast lets negative spacings through, from -128 to 127.
    p.parameters.columnSpacing = int8_t(in.Byte());
    p.parameters.scatterPointSize = in.Byte() % 21;
    p.labelFlags[chart::kShowValue] = flags >> 7;
    // The low bits choose which settings are made, so the number of bytes used before the values
    // varies.
    const uint8_t fixed = in.Byte();
    if (fixed & 1) chart->SetXStep(in.Real());
    if (fixed & 2) chart->SetYStep(in.Real());
    if (fixed & 4) chart->SetOrigin(in.Real());
    if (fixed & 8) chart->SetAxisBounds(in.Real(), in.Real(), fixed >> 4 & 1);
    // The cap bounds the time spent on a long input; a pass uses at least one byte.
    for (int i = 0; in.More() && i < 2000; ++i) {
        const int32_t series = 1 + in.Byte() % 8;
        chart->Series().SetValue(series, int8_t(in.Byte()), in.Real());
    }
    chart->Current().TakeOver(p);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made for the screen because a new memory DC holds a monochrome bitmap and would yield
    // another one.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 160, 120);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    chart->SetDC(dc);
    chart->Draw();
    chart->PointInformation(true, 40, 40, 2);
    // GDI does not delete a bitmap that is still selected into a DC, so the previous one goes back
    // first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return 0;
}
