// The PDF output of the page object, drawn through cairo's PDF surface:
// pages sized by the page format (A4 without one), element positions in
// micrometres from the page's top and left margins, texts in the Liberation
// faces (embedded by cairo), lines, rectangles, ellipses, fills and
// pictures. Each page is drawn as its elements arrive.
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>

#include "vm/page_object/page_writer.h"
#include "vm/page_object/pdf_text.h"

namespace vm {
namespace {

// An inch is 72 points or 25400 micrometres, so 210000 micrometres are about 595.3 points.
constexpr double kPointsPerMicrometre = 72.0 / 25400.0;

double Points(int32_t micrometres) { return micrometres * kPointsPerMicrometre; }

// Red is the lowest byte: 0x0000FF is red. Picture pixels are laid out differently, see
// DrawPicture.
void SetColour(cairo_t* cairo, uint32_t colour) {
    cairo_set_source_rgb(cairo, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         ((colour >> 16) & 0xFF) / 255.0);
}

class PdfWriter final : public PageWriter {
public:
    ~PdfWriter() override { Close(); }

    bool Open(const PageDocument& document) override {
        path_ = document.hostPath;
        surface_ = cairo_pdf_surface_create(path_.c_str(), PageWidth(), PageHeight());
        // Cairo reports failure through the status of a surface object, not a null pointer, so the
        // failed surface still has to be released by Close.
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
            Close();
            Fail(u"impossible de cr\u00e9er le fichier PDF");
            return false;
        }
        cairo_ = cairo_create(surface_);
        return true;
    }

    void Add(PageElement e) override {
        if (!cairo_) return;
        // The saved state confines an element's translation, scale, rotation, font and colour to
        // that element.
        cairo_save(cairo_);
        cairo_translate(cairo_, Points(geometry_.margins[2]), Points(geometry_.margins[0]));
        Draw(e);
        cairo_restore(cairo_);
        // From here on Format no longer resizes the page, because cairo wants the size set before
        // anything is drawn on it.
        drawn_ = true;
    }

    bool NewPage() override {
        if (!cairo_) return false;
        // The page must be ended before the resize, or the new size would apply to the page just
        // drawn.
        cairo_show_page(cairo_);
        cairo_pdf_surface_set_size(surface_, PageWidth(), PageHeight());
        return cairo_status(cairo_) == CAIRO_STATUS_SUCCESS;
    }

    bool Finish() override {
        // After a first Finish the context is gone, and a repeated call returns the stored result.
        if (!cairo_) return finished_;
        cairo_show_page(cairo_);
        cairo_surface_finish(surface_);
        // Finishing the surface writes the rest of the file, so the status is read after it and
        // before Close destroys the surface.
        finished_ = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
        Close();
        if (!finished_) Fail(u"\u00e9criture du fichier PDF impossible");
        return finished_;
    }

    void Discard() override {
        // Closing comes first because destroying the surface can still write to the file. A
        // finished document is removed as well, since path_ is kept.
        Close();
        if (!path_.empty()) std::remove(path_.c_str());
    }

    void Format(cabi::PageFormatRecord&, const PageGeometry&) override {
        if (surface_ && !drawn_) cairo_pdf_surface_set_size(surface_, PageWidth(), PageHeight());
    }

private:
    // The geometry keeps its sides unswapped, and landscape exchanges them here: 210000 by 297000
    // gives a page about 841.9 points wide.
    double PageWidth() const { return Points(geometry_.landscape ? geometry_.height : geometry_.width); }
    double PageHeight() const { return Points(geometry_.landscape ? geometry_.width : geometry_.height); }

    void Close() {
        if (cairo_) cairo_destroy(cairo_);
        if (surface_) cairo_surface_destroy(surface_);
        // Cleared because the destructor calls Close again after Finish or Discard.
        cairo_ = nullptr;
        surface_ = nullptr;
    }

    void Draw(const PageElement& e) {
        switch (e.type) {
            case cabi::kElementText:
            case cabi::kElementLink:
            case cabi::kElementLinkNoAddress: DrawPdfText(cairo_, e, Points(e.left), Points(e.top)); return;
            case cabi::kElementImage:
            // Bar codes are drawn from e.picture, not from their value, so the pixels must be in
            // the element before Add; without them DrawPicture draws nothing.
            case cabi::kElementBarCode: DrawPicture(e); return;
            case cabi::kElementSegment:
            case cabi::kElementHLine:
            case cabi::kElementVLine: DrawLine(e); return;
            case cabi::kElementRectangle:
            case cabi::kElementEllipse: DrawShape(e); return;
            default: return;
        }
    }

    void DrawLine(const PageElement& e) {
        cairo_move_to(cairo_, Points(e.left), Points(e.top));
        cairo_line_to(cairo_, Points(e.right), Points(e.bottom));
        cairo_set_line_width(cairo_, Points(e.thickness > 0 ? e.thickness : 1));
        SetColour(cairo_, e.colour == 0xFFFFFFFF ? 0 : e.colour);
        cairo_stroke(cairo_);
    }

    void ShapePath(const PageElement& e) {
        const double x = Points(e.left), y = Points(e.top);
        const double w = Points(e.right - e.left), h = Points(e.bottom - e.top);
        // An ellipse with a side of zero would scale by zero and put the context into an error
        // state, so it falls through to the rectangle.
        if (e.type == cabi::kElementEllipse && w > 0 && h > 0) {
            cairo_save(cairo_);
            cairo_translate(cairo_, x + w / 2, y + h / 2);
            cairo_scale(cairo_, w / 2, h / 2);
            cairo_arc(cairo_, 0, 0, 1, 0, 6.283185307179586);
            // The path outlives the restore, but the scale does not, so the later stroke has an
            // even width all round.
            cairo_restore(cairo_);
            return;
        }
        cairo_rectangle(cairo_, x, y, w, h);
    }

    void DrawShape(const PageElement& e) {
        if (e.mode == 2 && e.fill != 0xFFFFFFFF) {
            ShapePath(e);
            SetColour(cairo_, e.fill);
            cairo_fill(cairo_);
        }
        const int32_t border = e.borderThickness > 0 ? e.borderThickness : e.thickness;
        if (border <= 0) return;
        // Filling consumed the first path, so it is built again. The stroke is centred on the
        // edge, half of it outside the box.
        ShapePath(e);
        cairo_set_line_width(cairo_, Points(border));
        // A borderColour of 0 counts as unset and yields to the element's colour, then to black.
        SetColour(cairo_, e.borderColour ? e.borderColour : (e.colour == 0xFFFFFFFF ? 0 : e.colour));
        cairo_stroke(cairo_);
    }

    void DrawPicture(const PageElement& e) {
        const PagePixels& pixels = e.picture;
        if (pixels.width <= 0 || pixels.height <= 0) return;
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width, pixels.height);
        cairo_surface_flush(image);
        unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int32_t y = 0; y < pixels.height; ++y) {
            // Rows are found by the stride, which cairo may make longer than the pixels need.
            // Values are copied unchanged, so rgb must have cairo's RGB24 layout with red in bits
            // 16 to 23.
            auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
            for (int32_t x = 0; x < pixels.width; ++x) row[x] = pixels.rgb[size_t(y) * size_t(pixels.width) + size_t(x)];
        }
        cairo_surface_mark_dirty(image);
        const int32_t width = e.width > 0 ? e.width : e.right - e.left;
        const int32_t height = e.height > 0 ? e.height : e.bottom - e.top;
        cairo_translate(cairo_, Points(e.left), Points(e.top));
        // The scale maps one pixel to its share of the box: 200 pixels over 25400 micrometres give
        // 0.36 points each. It follows the translation, so the position is not scaled.
        if (width > 0 && height > 0)
            cairo_scale(cairo_, Points(width) / pixels.width, Points(height) / pixels.height);
        cairo_set_source_surface(cairo_, image, 0, 0);
        // The filter belongs to the pattern made by the line above, so it must be set after it.
        // Nearest keeps pixel edges sharp when enlarged.
        cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_NEAREST);
        cairo_paint(cairo_);
        // The context's source holds its own reference to the image, so this gives up only the
        // local one.
        cairo_surface_destroy(image);
    }

    std::string path_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    bool drawn_ = false;
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<PageWriter> NewPdfWriter() { return std::make_unique<PdfWriter>(); }

}  // namespace vm
