// The HTML output of the page object: one file, a block per page, one
// positioned box per element in hundredths of an inch (CSS inches). Kind 3
// writes every style inline; kind 4 writes a style sheet per page whose
// classes the boxes name. Each page is written when the next one starts,
// so memory holds one page; a page whose elements go below the paper's
// foot (a report's page flow never turns an HTML page) grows to hold them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "vm/page_object/markup_text.h"
#include "vm/page_object/page_writer.h"

namespace vm {
namespace {

// Hundredths of an inch as a CSS length, in the C locale.
std::string Inches(int32_t units) {
    // Widened to 64 bits before the sign is dropped, since the smallest int32_t has no positive
    // counterpart. The sign is printed apart because -50 / 100 is 0 and would lose it: -50 gives
    // "-0.50in", 1169 gives "11.69in".
    const int64_t value = units;
    const int64_t magnitude = value < 0 ? -value : value;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lldin", value < 0 ? "-" : "", (long long)(magnitude / 100),
                  (long long)(magnitude % 100));
    return text;
}

// The corner may be negative, but a negative width or height is invalid CSS and the browser would
// drop the declaration, so both are held at 0.
std::string Box(int32_t left, int32_t top, int32_t width, int32_t height) {
    return "left:" + Inches(left) + ";top:" + Inches(top) + ";width:" + Inches(width < 0 ? 0 : width) +
           ";height:" + Inches(height < 0 ? 0 : height) + ";";
}

// The names stand in single quotes because the result goes into a style attribute in double
// quotes. An unknown or empty face gets the sans-serif list.
const char* FontFamily(const std::string& face) {
    if (face == "Times New Roman" || face == "Liberation Serif") return "'Liberation Serif','Times New Roman',serif";
    if (face == "Courier New" || face == "Liberation Mono") return "'Liberation Mono','Courier New',monospace";
    return "'Liberation Sans',Arial,sans-serif";
}

std::string FontStyle(const PageElement& e) {
    // Rounded to tenths of a point and printed from integers, so the decimal mark never depends on
    // the locale: 9.96 becomes 100 tenths, "10.0pt". A size of 0 or less counts as 10 points.
    const int64_t tenths = std::llround((e.size > 0 ? e.size : 10.0) * 10.0);
    const std::string size = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "pt";
    std::string style = std::string("font-family:") + FontFamily(e.face) + ";font-size:" + size + ";";
    if (e.bold) style += "font-weight:bold;";
    if (e.italic) style += "font-style:italic;";
    // Decoration is compared as a whole value, not as bits, so a value of 6 would draw neither
    // line.
    if (e.decoration == 2) style += "text-decoration:underline;";
    if (e.decoration == 4) style += "text-decoration:line-through;";
    // 0xFFFFFFFF stands for no colour and leaves the property out. A text's background needs mode
    // 3, while the shapes in ShapeStyle need mode 2.
    if (e.colour != 0xFFFFFFFF) style += "color:" + CssColour(e.colour) + ";";
    if (e.fill != 0xFFFFFFFF && e.mode == 3) style += "background-color:" + CssColour(e.fill) + ";";
    if (e.horizontalAlign == 2) style += "text-align:center;";
    if (e.horizontalAlign == 3) style += "text-align:right;";
    return style;
}

std::string ShapeStyle(const PageElement& e) {
    std::string style;
    // The border is drawn inside the element's box, because class .e sets box-sizing to
    // border-box.
    if (e.borderThickness > 0)
        style += "border:" + Inches(e.borderThickness) + (e.lineStyle == 2 ? " dashed " : " solid ") +
                 CssColour(e.borderColour) + ";";
    if (e.mode == 2 && e.fill != 0xFFFFFFFF) style += "background-color:" + CssColour(e.fill) + ";";
    if (e.type == cabi::kElementEllipse) style += "border-radius:50%;";
    // Written after the ellipse's 50% on purpose: of two border-radius declarations the later one
    // wins. The slash parts horizontal from vertical radius, as in "0.10in/0.20in".
    if (e.cornerWidth > 0 || e.cornerHeight > 0)
        style += "border-radius:" + Inches(e.cornerWidth) + "/" + Inches(e.cornerHeight) + ";";
    return style;
}

// The height of .page in kHead, 11.69in, in hundredths of an inch. The two must change together,
// or pages would grow too late or too early.
constexpr int32_t kPaperHeight = 1169;

// How far down the page the element reaches.
int32_t Bottom(const PageElement& e) {
    // Shapes and lines are given by two corners in either order, so the larger y counts. The other
    // types have a top and a height, and a negative height adds nothing. A segment adds its whole
    // thickness, at least 1, as room for the turned box.
    switch (e.type) {
        case cabi::kElementSegment: return std::max(e.top, e.bottom) + std::max(e.thickness, 1);
        case cabi::kElementHLine:
        case cabi::kElementVLine:
        case cabi::kElementRectangle:
        case cabi::kElementEllipse: return std::max(e.top, e.bottom);
        default: return e.top + std::max(e.height, 0);
    }
}

// A printf format taking the escaped title and then the background colour, so a literal percent
// sign added here must be doubled. Class .page hides what overflows it, which is why FlushPage has
// to enlarge a page with deeper content. Class .e keeps spaces and line breaks of texts through
// white-space:pre.
constexpr const char* kHead =
    "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n<style>\n"
    "body{margin:0;background-color:%s}\n"
    ".page{position:relative;width:8.27in;height:11.69in;overflow:hidden;page-break-after:always}\n"
    ".e{position:absolute;margin:0;padding:0;box-sizing:border-box;white-space:pre;overflow:visible}\n"
    "</style>\n</head>\n<body>\n";

// Markup collects in page_ while the page's styles collect in classes_, and FlushPage writes both.
// A null file_ means that no document is being written: Add then drops its element and NewPage
// answers false.
class HtmlWriter final : public PageWriter {
public:
    // Closes the file without ending the document: the page still in memory and the closing tags
    // are not written.
    ~HtmlWriter() override { Close(); }

    bool Open(const PageDocument& document) override {
        file_ = std::fopen(document.hostPath.c_str(), "wb");
        if (!file_) {
            Fail(u"impossible de cr\u00e9er le fichier HTML");
            return false;
        }
        // Kept only once the file is open, so a failed first Open leaves Discard no path to
        // remove.
        document_ = document;
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // title.
        std::string name = document.hostPath.substr(document.hostPath.rfind('/') + 1);
        std::fprintf(file_, kHead, EscapeMarkup(name).c_str(), CssColour(document.background).c_str());
        pageOpen_ = false;
        return true;
    }

    void Add(PageElement element) override {
        if (!file_) return;
        // Pages start on demand, so the first element needs no NewPage before it.
        if (!pageOpen_) StartPage();
        pageBottom_ = std::max(pageBottom_, Bottom(element));
        page_ += Markup(element);
    }

    bool NewPage() override {
        if (!file_) return false;
        // A page without elements still counts: NewPage as the first call writes an empty page.
        // The page after it is opened at once, so a Finish that follows directly writes that one
        // too.
        if (!pageOpen_) StartPage();
        FlushPage();
        StartPage();
        return true;
    }

    bool Finish() override {
        // A repeated call gives the first call's result again and writes nothing.
        if (!file_) return finished_;
        if (!pageOpen_) StartPage();
        FlushPage();
        std::fputs("</body>\n</html>\n", file_);
        // The single writes are not checked where they happen; ferror remembers their failure
        // until here, and fflush brings out errors of data still in the buffer.
        const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
        // fclose stands first in the condition so that the file is closed even when writing has
        // failed.
        finished_ = std::fclose(file_) == 0 && written;
        file_ = nullptr;
        if (!finished_) Fail(u"\u00e9criture du fichier HTML impossible");
        return finished_;
    }

    void Discard() override {
        // Closed before it is removed. The path outlives Finish, so a finished file can be
        // discarded as well.
        Close();
        if (!document_.hostPath.empty()) std::remove(document_.hostPath.c_str());
    }

private:
    void Close() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }

    void StartPage() {
        pageOpen_ = true;
        ++pageNumber_;
        page_.clear();
        // Class names carry the page number, so each page builds its own set from nothing.
        classes_.clear();
        pageBottom_ = 0;
    }

    void FlushPage() {
        // The rules can be written only now, since the elements add them while the page is
        // collected. They go ahead of the page's div.
        if (document_.styleSheets && !classes_.empty()) {
            std::fputs("<style>\n", file_);
            for (const auto& [style, name] : classes_) std::fprintf(file_, ".%s{%s}\n", name.c_str(), style.c_str());
            std::fputs("</style>\n", file_);
        }
        // The inline height overrides that of class .page: a bottom of 1500 gives
        // "height:15.00in", while 1169 or less keeps the paper's height.
        const std::string grown =
            pageBottom_ > kPaperHeight ? " style=\"height:" + Inches(pageBottom_) + "\"" : std::string();
        std::fprintf(file_, "<div class=\"page\" id=\"page%d\"%s>\n", pageNumber_, grown.c_str());
        std::fputs(page_.c_str(), file_);
        std::fputs("</div>\n", file_);
        page_.clear();
        pageOpen_ = false;
    }

    // class="e ..." for kind 4, style="..." for kind 3.
    std::string Styled(const std::string& box, const std::string& look) {
        if (!document_.styleSheets) return "class=\"e\" style=\"" + box + look + "\"";
        // The look itself is the key, so boxes that differ only in position share a class; the
        // position stays inline. The first look on page 2 is named "p2s1", the next new one
        // "p2s2".
        auto found = classes_.find(look);
        if (found == classes_.end())
            found = classes_.emplace(look, "p" + std::to_string(pageNumber_) + "s" + std::to_string(classes_.size() + 1))
                        .first;
        return "class=\"e " + found->second + "\" style=\"" + box + "\"";
    }

    std::string Markup(const PageElement& e) {
        switch (e.type) {
            case cabi::kElementText: {
                return "<div " + Styled(Box(e.left, e.top, e.width, e.height), FontStyle(e)) + ">" +
                       EscapeMarkup(e.text) + "</div>\n";
            }
            case cabi::kElementLink:
            case cabi::kElementLinkNoAddress: {
                // The link address goes first and the link is the fallback, for both link types.
                const std::u16string& href = !e.linkAddress.empty() ? e.linkAddress : e.link;
                std::string anchor = "<a href=\"" + EscapeMarkup(href) + "\"";
                if (!e.target.empty()) anchor += " target=\"" + EscapeMarkup(e.target) + "\"";
                return "<div " + Styled(Box(e.left, e.top, e.width, e.height), FontStyle(e)) + ">" + anchor + ">" +
                       EscapeMarkup(e.text) + "</a></div>\n";
            }
            case cabi::kElementImage: {
                // The picture is referred to by prefix and name, not embedded; the pixels in the
                // element are not used here.
                std::string image = "<img " + Styled(Box(e.left, e.top, e.width, e.height), "") + " src=\"" +
                                    EscapeMarkup(document_.imagePrefix + e.imageName) + "\" alt=\"\">";
                if (e.link.empty()) return image + "\n";
                return "<a href=\"" + EscapeMarkup(e.link) + "\">" + image + "</a>\n";
            }
            case cabi::kElementSegment: return Segment(e);
            case cabi::kElementHLine:
            case cabi::kElementVLine:
            case cabi::kElementRectangle:
            case cabi::kElementEllipse: {
                // Corners given in reverse order make these negative, and Box then turns them into
                // 0.
                const int32_t width = e.right - e.left, height = e.bottom - e.top;
                std::string look = ShapeStyle(e);
                // A line is a filled box without a border, so the shape's look is replaced
                // entirely. A line without a colour becomes black.
                if (e.type == cabi::kElementHLine || e.type == cabi::kElementVLine)
                    look = "background-color:" + CssColour(e.colour == 0xFFFFFFFF ? 0 : e.colour) + ";";
                return "<div " + Styled(Box(e.left, e.top, width, height), look) + "></div>\n";
            }
            default: return "";
        }
    }

    // A segment: a box as long as the segment and as thick as its line,
    // turned about its first point.
    std::string Segment(const PageElement& e) {
        // From (0,0) to (300,400) the length is 500 and the angle 53.13 degrees. Page and CSS both
        // count y downwards and CSS turns clockwise for positive angles, so the sign of atan2 fits
        // as it is.
        const double dx = e.right - e.left, dy = e.bottom - e.top;
        const int32_t length = int32_t(std::lround(std::sqrt(dx * dx + dy * dy)));
        const int32_t thickness = e.thickness > 0 ? e.thickness : 1;
        // Hundredths of a degree as an integer, again to keep the locale's decimal mark out of the
        // CSS.
        const int64_t hundredths = std::llround(std::atan2(dy, dx) * 18000.0 / 3.141592653589793);
        const int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
        // The two decimals are written digit by digit to keep a leading zero: 5 hundredths give
        // "0.05deg", not "0.5deg".
        const std::string angle = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
                                  std::to_string(magnitude % 100 / 10) + std::to_string(magnitude % 10) + "deg";
        const uint32_t colour = e.colour == 0xFFFFFFFF ? 0 : e.colour;
        // The box is raised by half its thickness and turned about the middle of its left edge,
        // which puts that pivot on the first point: with top 100 and thickness 4 it spans 98 to
        // 102 before the turn.
        return "<div " +
               Styled(Box(e.left, e.top - thickness / 2, length, thickness),
                      "background-color:" + CssColour(colour) + ";transform-origin:0 50%;transform:rotate(" + angle +
                          ");") +
               "></div>\n";
    }

    FILE* file_ = nullptr;
    PageDocument document_;
    bool pageOpen_ = false;
    bool finished_ = false;
    int32_t pageNumber_ = 0;
    // The lowest reach of the current page's elements, in hundredths of an inch.
    int32_t pageBottom_ = 0;
    std::string page_;
    // Style text to class name for the current page; filled only when style sheets are on.
    std::map<std::string, std::string> classes_;
};

}  // namespace

std::unique_ptr<PageWriter> NewHtmlWriter() { return std::make_unique<HtmlWriter>(); }

}  // namespace vm
