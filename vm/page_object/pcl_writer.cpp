// The PCL 5 output of the page object. Each page is composed in memory and
// appended to the spool file when FinishDocument completes it: a reset,
// the page size, orientation and 300-dot units, then per element a cursor
// position and text in a font chosen by typeface, height, slant and weight
// (symbol set ISO 8859-1), rules for lines and frames, rasters for
// pictures and bar codes, and a form feed. A FinishDocument with no page
// pending ends the stream with a reset. Positions in the elements are
// micrometres from the paper's edges; the logical page starts 1/4 inch in.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "vm/page_object/pcl_barcode.h"
#include "vm/page_object/page_writer.h"

namespace vm {
namespace {

constexpr double kMicrometresPerDot = 25400.0 / 300.0;
// Unprintable margins written back into the page format, micrometres.
constexpr int32_t kSideMargin = 6350;
// Comes to 50 dots, as kSideMargin comes to 75.
constexpr int32_t kEdgeMargin = 4233;
// The logical page's left edge, in dots from the paper's.
constexpr int32_t kLogicalOffsetDots = 75;

// Rounds to the nearest dot, halves away from zero: 210000 micrometres are 2480.3 dots and give
// 2480. The sign test is needed because the cast truncates towards zero.
int32_t Dots(int32_t micrometres) { return int32_t(micrometres / kMicrometresPerDot + (micrometres >= 0 ? 0.5 : -0.5)); }

struct PaperCode {
    int32_t width, height, code;  // micrometres; PCL page size code
};
constexpr PaperCode kPapers[] = {{210000, 297000, 26}, {215900, 279400, 2}, {215900, 355600, 3}, {148000, 210000, 25},
                                 {297000, 420000, 27}};

// Sizes match when both sides differ by less than a millimetre; any other paper gets the code of
// the 210 by 297 mm entry. The sides are compared as stored, since StartPage sends the orientation
// separately.
int32_t PaperSizeCode(const PageGeometry& g) {
    for (const PaperCode& paper : kPapers)
        if (std::abs(paper.width - g.width) < 1000 && std::abs(paper.height - g.height) < 1000) return paper.code;
    return 26;
}

// Names are compared exactly, case included. Text tests for 4099 to choose fixed spacing, so that
// number must stay the same in both places.
int32_t Typeface(const std::string& face) {
    if (face == "Times New Roman" || face == "Liberation Serif") return 16901;
    if (face == "Courier New" || face == "Liberation Mono") return 4099;
    return 16602;
}

// Latin-1 bytes; controls become spaces, other characters '?'.
std::string PrinterText(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            out += ' ';
        else
            out += c < 0x100 ? char(c) : '?';
    }
    return out;
}

class PclWriter final : public PageWriter {
public:
    ~PclWriter() override { Close(); }

    bool Open(const PageDocument& document) override {
        path_ = document.hostPath;
        file_ = std::fopen(path_.c_str(), "wb");
        if (!file_) {
            Fail(u"impossible de cr\u00e9er le fichier PCL");
            return false;
        }
        pending_ = false;
        return true;
    }

    void Add(PageElement e) override {
        if (!file_) return;
        // The page opens with its first element, so geometry_ is read at that moment; a format set
        // later in the page takes effect only with the next one.
        if (!pending_) StartPage();
        switch (e.type) {
            case cabi::kElementText:
            case cabi::kElementLink:
            case cabi::kElementLinkNoAddress: Text(e); return;
            case cabi::kElementHLine:
            case cabi::kElementVLine:
            case cabi::kElementSegment: Line(e); return;
            case cabi::kElementRectangle:
            case cabi::kElementEllipse: Frame(e); return;
            case cabi::kElementImage: Raster(e.picture, e.left, e.top, e.width, e.height); return;
            case cabi::kElementBarCode: {
                // The code is rendered at one pixel per printer dot of its box, so Raster's
                // resampling maps each pixel to itself and the bar widths survive unchanged.
                Raster(RenderBarCode(e.barCodeValue, e.barCodeType, Dots(e.right - e.left), Dots(e.bottom - e.top)),
                       e.left, e.top, e.right - e.left, e.bottom - e.top);
                return;
            }
            default: return;
        }
    }

    bool NewPage() override {
        if (!file_) return false;
        return true;
    }

    bool Finish() override {
        if (!file_) return false;
        if (!pending_) {
            // The literal is split because E is a hexadecimal digit and would otherwise be read as
            // part of the escape.
            page_ = "\x1b" "E";
        } else {
            page_ += '\f';
        }
        // The page can contain zero bytes from raster rows, so it is written by length and not as
        // a C string. The flush brings a write error out here, while it can still be reported. The
        // file stays open for further pages.
        const bool written = std::fwrite(page_.data(), 1, page_.size(), file_) == page_.size() && std::fflush(file_) == 0;
        page_.clear();
        pending_ = false;
        if (!written) Fail(u"\u00e9criture du fichier PCL impossible");
        return written;
    }

    // The file is closed before it is removed, and pages already written go with it. The path is
    // empty when Open was never called.
    void Discard() override {
        Close();
        if (!path_.empty()) std::remove(path_.c_str());
    }

    void Format(cabi::PageFormatRecord& record, const PageGeometry&) override {
        // Top and bottom come first, then the two sides, the order in which the PDF writer reads
        // its margins as well.
        const int32_t margins[4] = {kEdgeMargin, kEdgeMargin, kSideMargin, kSideMargin};
        for (int i = 0; i < 4; ++i) {
            record.hasMargin[i][0] = 1;
            record.hasMargin[i][1] = uint32_t(margins[i]);
        }
    }

private:
    void Close() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }

    // For short commands only: anything beyond 63 characters would be cut. A format with one
    // conversion ignores b. The long parameters make %ld right for int32_t arguments too.
    void Put(const char* format, long a, long b = 0) {
        char command[64];
        std::snprintf(command, sizeof command, format, a, b);
        page_ += command;
    }

    // Assigning page_ drops whatever it held. The reset comes first because it clears earlier
    // settings, and the zero top margin follows size and orientation because those commands
    // restore the default margins.
    void StartPage() {
        pending_ = true;
        page_ = "\x1b" "E";
        Put("\x1b&l%ldA", PaperSizeCode(geometry_));
        Put("\x1b&l%ldO", geometry_.landscape ? 1 : 0);
        page_ += "\x1b&l0E\x1b&u300D\x1b*t300R";
    }

    // Only x is shifted, since the top margin is zero: x = 25400 is 300 dots and is sent as 225.
    void MoveTo(int32_t x, int32_t y) { Put("\x1b*p%ldx%ldY", Dots(x) - kLogicalOffsetDots, Dots(y)); }

    void Text(const PageElement& e) {
        const std::string text = PrinterText(e.text);
        if (text.empty()) return;
        const int32_t typeface = Typeface(e.face);
        const double size = e.size > 0 ? e.size : 10.0;
        page_ += "\x1b(0N";
        if (typeface == 4099) {
            // Fixed-pitch type is chosen by characters per inch, at 120 divided by the point size:
            // 12 points give 10, 10 points give 12. Very large sizes would round to 0, so 1 is the
            // least.
            Put("\x1b(s0p%ldH", long(120.0 / size + 0.5) > 0 ? long(120.0 / size + 0.5) : 1);
        } else {
            page_ += "\x1b(s1P";
        }
        char height[32];
        std::snprintf(height, sizeof height, "\x1b(s%d.%02dV", int(size), int((size - int(size)) * 100 + 0.5) % 100);
        page_ += height;
        Put("\x1b(s%ldS", e.italic ? 1 : 0);
        Put("\x1b(s%ldB", e.bold ? 3 : 0);
        Put("\x1b(s%ldT", typeface);
        MoveTo(e.left, e.top);
        // Underlining stays on in the printer until it is switched off, so the closing command
        // after the text must go with this one.
        if (e.decoration == 2) page_ += "\x1b&d0D";
        page_ += text;
        if (e.decoration == 2) page_ += "\x1b&d@";
    }

    void Rule(int32_t left, int32_t top, int32_t width, int32_t height) {
        MoveTo(left, top);
        // A side that rounds to no dots is raised to one, so thin rules still print: 40
        // micrometres would otherwise give 0.
        Put("\x1b*c%lda%ldb0P", std::max(Dots(width), 1), std::max(Dots(height), 1));
    }

    void Line(const PageElement& e) {
        // Without a thickness the line is 84 micrometres, which Dots rounds to one dot. Lines are
        // centred on their coordinate, and swapped end points are put in order. Only horizontal
        // and vertical lines are drawn, as a PCL rule is an upright rectangle.
        const int32_t thickness = e.thickness > 0 ? e.thickness : int32_t(kMicrometresPerDot);
        if (e.top == e.bottom) {
            Rule(std::min(e.left, e.right), e.top - thickness / 2, std::abs(e.right - e.left), thickness);
        } else if (e.left == e.right) {
            Rule(e.left - thickness / 2, std::min(e.top, e.bottom), thickness, std::abs(e.bottom - e.top));
        }
    }

    void Frame(const PageElement& e) {
        const int32_t width = e.right - e.left, height = e.bottom - e.top;
        if (width <= 0 || height <= 0) return;
        // A white fill is left out, being the colour of the paper. The shading is sent before the
        // border so that the border lies on top.
        if (e.mode == 2 && e.fill != 0xFFFFFFFF && e.fill != 0xFFFFFF) {
            // Weighted brightness from 0 to 255, red in the lowest byte. Pure red 0x0000FF gives
            // 76, which is 29 percent, hence a shade of 71; the command is sent with at least 1.
            const uint32_t luminance = ((e.fill & 0xFF) * 30 + ((e.fill >> 8) & 0xFF) * 59 + ((e.fill >> 16) & 0xFF) * 11) / 100;
            const long shade = long(100 - luminance * 100 / 255);
            MoveTo(e.left, e.top);
            Put("\x1b*c%lda%ldb", Dots(width), Dots(height));
            Put("\x1b*c%ldg2P", shade < 1 ? 1 : shade);
        }
        const int32_t border = e.borderThickness > 0 ? e.borderThickness : e.thickness;
        if (border <= 0) return;
        // The four rules lie inside the box and overlap at the corners, so the outer size stays
        // width by height.
        Rule(e.left, e.top, width, border);
        Rule(e.left, e.bottom - border, width, border);
        Rule(e.left, e.top, border, height);
        Rule(e.right - border, e.top, border, height);
    }

    // A picture as a 300-dot raster of its box, dark pixels printed.
    void Raster(const PagePixels& pixels, int32_t left, int32_t top, int32_t width, int32_t height) {
        const int32_t columns = Dots(width), rows = Dots(height);
        if (pixels.width <= 0 || pixels.height <= 0 || columns <= 0 || rows <= 0 || columns > 10000 || rows > 15000)
            return;
        // The raster starts at the cursor, so the move must come before the start command.
        MoveTo(left, top);
        page_ += "\x1b*r1A";
        // One bit a dot, padded to whole bytes: 100 columns take 13 bytes.
        std::string row(size_t((columns + 7) / 8), '\0');
        for (int32_t y = 0; y < rows; ++y) {
            std::fill(row.begin(), row.end(), '\0');
            const int32_t sy = int32_t(int64_t(y) * pixels.height / rows);
            for (int32_t x = 0; x < columns; ++x) {
                const uint32_t rgb = pixels.rgb[size_t(sy) * size_t(pixels.width) + size_t(int64_t(x) * pixels.width / columns)];
                const uint32_t sum = (rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF);
                // Dark means a channel sum below 384, an average under 128. The leftmost dot is
                // the highest bit: x = 10 sets 0x20 in byte 1.
                if (sum < 384) row[size_t(x / 8)] = char(row[size_t(x / 8)] | (0x80 >> (x % 8)));
            }
            // The printer takes exactly this many following bytes as data, so the count must equal
            // the size of the row appended next.
            Put("\x1b*b%ldW", long(row.size()));
            page_ += row;
        }
        page_ += "\x1b*rC";
    }

    std::string path_;
    FILE* file_ = nullptr;
    std::string page_;
    bool pending_ = false;
};

}  // namespace

std::unique_ptr<PageWriter> NewPclWriter() { return std::make_unique<PclWriter>(); }

}  // namespace vm
