/*
 * Builds layout objects from a report's blocks and controls, and does the rectangle arithmetic for
 * controls that grow. BlockLayout::Make fills a block layout and calls ItemLayout::Make for its
 * visible controls; both try the spare store of their type before allocating, and DeleteThis hands
 * objects back to that store. Fill therefore runs on new and reused objects alike, so a field it
 * leaves out could show a value from an earlier use. The attribute record of a layout is also the
 * list of its children, which is why names and children are both reached through Content().
 */
#include "report/run/element_layouts.h"

#include <new>

#include "report/elements/block_object.h"
#include "report/elements/control_adapter_base.h"
#include "report/elements/control_object.h"
#include "report/run/block_flags.h"
#include "report/run/layout_spares.h"
#include "report/run/running_calculation.h"

namespace report {
namespace {

constexpr uint16_t kRendererKind = 28;
constexpr uint16_t kNestedReportKind = 25;
constexpr uint16_t kPresetTextKind = 20;
constexpr uint32_t kAlternateLineMode = 2;
constexpr uint32_t kPageNumberKinds[] = {17, 19};
constexpr uint32_t kPageTotalKind = 18;

bool ShowsPageNumber(const ControlObject& control) {
    // A control without a running calculation has a null pointer here, so this test must come
    // before the kind is read.
    if (!control.runningCalculation) return false;
    for (uint32_t kind : kPageNumberKinds)
        if (control.runningCalculation->kind == kind) return true;
    return false;
}

void MoveDown(cabi::LayoutObject* layout, double dy) {
    cabi::LayoutRect rect = RectOf(layout);
    // Both edges shift by the same amount, so the height stays as it was.
    rect.top += dy;
    rect.bottom += dy;
    layout->SetRect(&rect);
}

// The block grows, then the listed layouts below the item move down.
void GrowItem(cabi::LayoutObject* item, double dy, cabi::LayoutObject* block, const SortedElementList* list) {
    if (block) {
        GrowBottom(block, dy);
        // A null list is allowed: the block still grows and nothing is moved.
        for (int32_t i = 0; list && i < list->Count(); ++i) {
            cabi::LayoutObject* child = list->At(i);
            if (child != item && ChildBelow(item, child)) MoveDown(child, dy);
        }
    }
    // The item grows last because ChildBelow compares with its current bottom. With a bottom of
    // 10, a dy of 5 and a child at 10, the child counts as below; had the item grown to 15 first,
    // the child would stay put and be covered.
    GrowBottom(item, dy);
}

// The released layouts of each type, kept for the next one.
template <typename T>
LayoutSpares<T>& Spares() {
    // One store for each layout type, made at first use and shared by all later calls, so layouts
    // can pass from one block to the next.
    static LayoutSpares<T> spares;
    return spares;
}

}  // namespace

void CopyElementAttributes(const PositionedElement& element, LayoutObjectBase& layout) {
    layout.rect = element.rect;
    layout.typeCode = element.typeCode;
    layout.layoutWordA = element.layoutWordA;
    layout.flags = element.layoutHalfWord;
    layout.layoutWordC = element.layoutWordC;
    layout.layoutWordD = element.layoutWordD;
    layout.layoutPair = element.layoutPair;
    layout.transparent = element.transparent;
    layout.fillColour = element.backgroundColour;
    AssignText(layout.imageName, element.image.GetText());
    layout.layoutValueE = element.layoutValueE;
    layout.layoutValueF = element.layoutValueF;
    // This is the element's address, not a copy, so the element must still exist whenever the
    // layout's source is followed.
    layout.sourceElement = const_cast<PositionedElement*>(&element);
    layout.SetHalfWordG(element.halfWordG);
    layout.SetHalfWordH(element.halfWordH);
    layout.SetRecordJ(&element.recordJ);
    layout.SetRecordK(&element.recordK);
}

cabi::LayoutRect RectOf(cabi::LayoutObject* layout) {
    cabi::LayoutRect rect{};
    layout->GetRect(&rect);
    return rect;
}

SortedElementList* ChildrenOf(cabi::LayoutObject* layout) {
    // The run's block layouts, the usual ask, by their exact type.
    if (auto* block = ExactCast<BlockLayout>(layout)) return block->Content();
    // Item layouts and other layouts built on LayoutObjectBase come this way. A null or foreign
    // layout fails the cast and gives null, which callers have to expect.
    auto* base = dynamic_cast<LayoutObjectBase*>(layout);
    return base ? base->Content() : nullptr;
}

cabi::LayoutObject* LayoutAt(const CXArray& list, int32_t index) {
    // The array returns the address of its slot, and the slot holds a pointer, hence the cast to a
    // pointer to a pointer.
    return *static_cast<cabi::LayoutObject**>(list.At(index));
}

const char16_t* BlockNameOf(cabi::LayoutObject* layout) {
    // The child list is itself the attribute record. An item layout's list is an ItemAttributes,
    // so the cast fails and the name comes out empty.
    auto* attributes = dynamic_cast<BlockAttributes*>(ChildrenOf(layout));
    return attributes ? attributes->name.GetText() : u"";
}

void GrowBottom(cabi::LayoutObject* block, double dy) {
    cabi::LayoutRect rect = RectOf(block);
    rect.bottom += dy;
    block->SetRect(&rect);
}

bool ChildBelow(cabi::LayoutObject* item, cabi::LayoutObject* child) {
    // With the item's bottom at 10, a child at 9.5 is below it (10.1 >= 10), while one at 9.3 is
    // not (9.9).
    return child->GetTop() + kGrowthTolerance >= RectOf(item).bottom;
}

bool OverlapsVertically(cabi::LayoutObject* first, cabi::LayoutObject* second) {
    const cabi::LayoutRect a = RectOf(first), b = RectOf(second);
    // The tests ask in turn whether the second's top lies in the first, its bottom does, or the
    // first's top lies in the second; the last catches a first enclosed by the second. Edges that
    // merely touch do not count: 0 to 10 and 10 to 20 fail all three, and so do 0 to 10 and 9.5 to
    // 20, within the tolerance.
    return (b.top >= a.top && b.top <= a.bottom - kGrowthTolerance) ||
           (b.bottom >= a.top + kGrowthTolerance && b.bottom <= a.bottom) ||
           (a.top >= b.top && a.top <= b.bottom - kGrowthTolerance);
}

bool CanGrowAlone(cabi::LayoutObject* item, cabi::LayoutObject* other, const SortedElementList& list) {
    for (int32_t i = 0; i < list.Count(); ++i) {
        cabi::LayoutObject* element = list.At(i);
        // For an item at 0 to 10 and another at 0 to 30, an element at 12 to 20 is below the item
        // and beside the other, so the answer is false even though the two overlap.
        if (element != item && ChildBelow(item, element) && OverlapsVertically(element, other)) return false;
    }
    return OverlapsVertically(item, other);
}

ItemLayout::ItemLayout(ControlObject& control, uint32_t alternateLine) {
    UseInlineContent(&ownAttributes);
    Fill(control, alternateLine);
}

ItemLayout* ItemLayout::Make(ControlObject& control, uint32_t alternateLine) {
    ItemLayout* kept = Spares<ItemLayout>().Take();
    // A failed allocation comes back as null instead of throwing, so callers must check the
    // result, as BlockLayout::Fill does.
    if (!kept) return new (std::nothrow) ItemLayout(control, alternateLine);
    kept->Fill(control, alternateLine);
    return kept;
}

// Sets every field the control gives, so that a kept layout comes out as a
// new one would.
void ItemLayout::Fill(ControlObject& control, uint32_t alternateLine) {
    // Runs before the caption is read into the fields below, so the layout gets the text as it is
    // after the refresh.
    control.RefreshCaption();
    ownAttributes.name = control.GetName() ? control.GetName() : u"";
    ownAttributes.canGrow = control.extensible;
    ownAttributes.valueType = control.valueKind;
    CopyElementAttributes(control, *this);
    SetAltitude(control.altitude);
    if (control.typeCode == kRendererKind) attachedObject = new (std::nothrow) ControlAdapterBase(&control);
    // Must stay after CopyElementAttributes, which writes the same two fields with the element's
    // normal look.
    if (alternateLine && control.layoutWordQ == kAlternateLineMode) {
        transparent = control.controlTransparent;
        fillColour = control.controlBackground;
    }
    // Also replaces a copied value: font numbers below kFirstJobFont keep the element's own
    // layoutWordC.
    if (control.fontNumber >= kFirstJobFont) layoutWordC = uint32_t(control.fontNumber);
    // The values are matched to the structure's members by position, so their order here must
    // follow its declaration.
    const cabi::ControlLayoutAttributes fields = {
        control.typeCode == kPresetTextKind && control.subKind == kPageTotalKind,
        &control.textStore, control.size, {control.type24Words[0], control.type24Words[1]}, control.multiline,
        control.horizontalAlignment, control.verticalAlignment, control.textColour, control.caption.GetText(),
        control.picture, control.url.GetText(), control.secondText.GetText(), control.extensionHalf1,
        control.extensionHalf2, control.extensionPair, control.extensionWord, 0xFFFF, control.layoutWordQ,
        control.layoutWordP, ShowsPageNumber(control), 1, -1, nullptr};
    SetControlAttributes(&fields);
}

ItemLayout::ItemLayout(const char16_t* name) {
    UseInlineContent(&ownAttributes);
    ownAttributes.name = name ? name : u"";
}

void ItemLayout::DeleteThis(uint32_t flagsWord) {
    // Only bit 0 gives the object up, and then to the spare store; without that bit the call does
    // nothing.
    if (flagsWord & 1) Spares<ItemLayout>().Keep(this);
}

bool ItemLayout::EmptyForReuse() {
    // When the base refuses, the item's own parts are left untouched and the layout is not
    // reusable.
    if (!LayoutObjectBase::EmptyForReuse()) return false;
    DropSharedObjects();
    RenewValueStream();
    return true;
}

void ItemLayout::FillFromLayout(cabi::LayoutObject* other) { CopyBaseAttributes(other); }

void ItemLayout::Grow(double dy, cabi::LayoutObject* block) {
    // A null block gives a null base too, and then only this item grows.
    auto* base = dynamic_cast<LayoutObjectBase*>(block);
    GrowItem(this, dy, block, base ? base->Content() : nullptr);
}

void ItemLayout::GrowWithList(double dy, cabi::LayoutObject* block, const SortedElementList& list) {
    // The list counts only together with a block: GrowItem skips it when the block is null.
    GrowItem(this, dy, block, &list);
}

BlockLayout::BlockLayout(BlockObject& block, uint32_t alternateLine, int32_t lineNumber) {
    // Comes before Fill, whose AddChild calls go through content and do nothing while it is null.
    UseInlineContent(&ownAttributes);
    Fill(block, alternateLine, lineNumber);
}

BlockLayout* BlockLayout::Make(BlockObject& block, uint32_t alternateLine, int32_t lineNumber) {
    BlockLayout* kept = Spares<BlockLayout>().Take();
    if (!kept) return new (std::nothrow) BlockLayout(block, alternateLine, lineNumber);
    kept->Fill(block, alternateLine, lineNumber);
    return kept;
}

// Sets every field the block gives, so that a kept layout comes out as a new
// one would.
void BlockLayout::Fill(BlockObject& block, uint32_t alternateLine, int32_t lineNumber) {
    ownAttributes.name = block.GetName() ? block.GetName() : u"";
    ownAttributes.pageBreakAfter = PageBreakAfter(block);
    ownAttributes.adjustHeight = AdjustHeight(block);
    ownAttributes.canGrow = CanGrow(block);
    ownAttributes.fourthWord = block.wordA;
    ownAttributes.breakExpression = block.breakKey;
    // Cleared here because the loop below only sets it to 1; a reused layout would otherwise keep
    // the mark of its last block.
    ownAttributes.hasKind25 = 0;
    ownAttributes.altitude = 0;
    // The count includes hidden controls, so it is an upper limit on the items appended below.
    ownAttributes.items.Reserve(block.ControlCount());
    CopyElementAttributes(block, *this);
    for (int32_t i = 0; i < block.ControlCount(); ++i) {
        ControlObject* control = block.ControlAt(i);
        // Hidden controls get no layout, so a child's place in the list need not match its
        // control's index in the block.
        if (!control->visible) continue;
        auto* item = ItemLayout::Make(*control, alternateLine);
        if (!item) continue;
        // Only -1 leaves the mode word alone; line number 0 is written like any other.
        if (lineNumber != -1) item->modeWord = uint32_t(lineNumber);
        // The reference from Make passes to the list, so there is no Release here.
        AddChild(item);
        if (control->typeCode == kNestedReportKind) ownAttributes.hasKind25 = 1;
    }
}

BlockLayout::BlockLayout(const char16_t* name) {
    UseInlineContent(&ownAttributes);
    ownAttributes.name = name ? name : u"";
}

cabi::LayoutObject* BlockLayout::FindChild(const char16_t* name) const {
    for (int32_t i = 0; content && i < content->Count(); ++i) {
        auto* child = dynamic_cast<LayoutObjectBase*>(content->At(i));
        // Children whose record is not an ItemAttributes are passed over. A null name is searched
        // as an empty one and finds the first unnamed item.
        auto* attributes = child ? dynamic_cast<ItemAttributes*>(child->Content()) : nullptr;
        if (attributes && attributes->name.EqualsNoCaseText(name ? name : u"")) return child;
    }
    return nullptr;
}

void BlockLayout::AddChild(cabi::LayoutObject* layout) {
    if (content && layout) content->Append(layout);
}

void BlockLayout::DeleteThis(uint32_t flagsWord) {
    if (flagsWord & 1) Spares<BlockLayout>().Keep(this);
}

void BlockLayout::ClearBreakable() {
    layoutWordA = 0;
    // Reaches the direct children only, not layouts nested inside them.
    for (int32_t i = 0; content && i < content->Count(); ++i) content->At(i)->SetLayoutWordA(0);
}

}  // namespace report
