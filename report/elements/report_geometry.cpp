// The report's page geometry: the usable size, scaling to a new width,
// the source rename that displayed items follow, and the displayed values
// controls start a print with.
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/elements/script_values.h"

namespace report {
namespace {

constexpr uint32_t kLabelReport = 4;
constexpr uint32_t kFileSource = 1;
// The usable size counts as unchanged when width and height both differ by less than this, in
// either direction.
constexpr double kSizeTolerance = 0.1;
constexpr uint16_t kTextControl = 14, kPictureControl = 18;

void ScaleRect(cabi::LayoutRect& rect, double f) {
    rect.top *= f;
    rect.bottom *= f;
    rect.left *= f;
    rect.right *= f;
}

}  // namespace

void ReportObject::SetUsableSize(double width, double height) {
    if (reportKind == kLabelReport || fixedWidthWord) return;
    // The old usable size must be taken before the page size is overwritten, since it is the base
    // of the scale factor. With a page width of 210 and side margins of 10, it is 190; asking for
    // 95 makes the page 115 wide and the factor 0.5.
    const double usableWidth = UsableWidth(), usableHeight = pageHeight - topMargin - bottomMargin;
    if (width - usableWidth < kSizeTolerance && usableWidth - width < kSizeTolerance &&
        height - usableHeight < kSizeTolerance && usableHeight - height < kSizeTolerance)
        return;
    pageWidth = leftMargin + rightMargin + width;
    pageHeight = bottomMargin + topMargin + height;
    ScaleToWidth(usableWidth, width);
}

// An old width of 0 or less gives no factor: nothing is scaled.
void ReportObject::ScaleToWidth(double oldWidth, double newWidth) {
    // Written as a negation so that a NaN width is refused as well.
    if (!(oldWidth > 0)) return;
    const double f = newWidth / oldWidth;
    for (int32_t i = 0; i < BlockCount(); ++i) {
        BlockObject* block = BlockAt(i);
        // The top edge stays and the height follows the width's factor, so proportions are kept.
        // The right edge comes from the new width itself, so each block ends up spanning the whole
        // usable width.
        block->rect.bottom = block->rect.top + block->Height() * f;
        block->rect.right = block->rect.left + newWidth;
        block->layoutPair *= f;
        for (int32_t j = 0; j < block->ControlCount(); ++j) {
            ControlObject* control = block->ControlAt(j);
            ScaleRect(control->rect, f);
            control->layoutPair *= f;
            control->ScaleFontSizes(oldWidth, newWidth);
        }
    }
}

void ReportObject::RenameSource(const char16_t* name) {
    // The prefix is built from the old name before that is replaced. Its dot keeps a source
    // "Client" from matching an item of "Client2".
    CXString prefix = sourceName;
    prefix.Append(u".");
    if (sourceKind == kFileSource) sourceWord = 0;
    sourceName = name;
    for (int32_t i = 0; i < BlockCount(); ++i) {
        BlockObject* block = BlockAt(i);
        for (int32_t j = 0; j < block->ControlCount(); ++j) {
            ControlObject* control = block->ControlAt(j);
            if (!control->displayedItem.StartsWith(prefix.GetText())) continue;
            // Renaming "Client" to "Orders" turns "Client.City" into "Orders.City": the prefix is
            // 7 characters long, so the text from position 7 on, "City", is kept.
            control->displayedItem = CXString::FromFormat(u"%s.%s", name, control->displayedItem.GetText() + prefix.GetLength());
        }
    }
}

void ReportObject::PreparePrint() {
    for (int32_t i = 0; i < BlockCount(); ++i) {
        BlockObject* block = BlockAt(i);
        for (int32_t j = 0; j < block->ControlCount(); ++j) {
            ControlObject* control = block->ControlAt(j);
            // Text controls start with their caption and picture controls with their image text;
            // other types keep the displayed value they have.
            if (control->typeCode == kTextControl) SetStringValue(&control->displayedValue, control->caption.GetText());
            if (control->typeCode == kPictureControl) SetStringValue(&control->displayedValue, control->image.GetText());
        }
    }
}

}  // namespace report
