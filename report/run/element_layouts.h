// The layouts the run builds from a report's elements: a block's layout
// with one item layout per visible control, their attribute records, and
// the geometry of growing a control inside its block. An item layout
// starts with its control's texts, stream, words and picture; the run's
// control filling then writes the texts of the record.
#pragma once
#include <cstdint>
#include <typeinfo>

#include "frame/text/xstring.h"
#include "report/run/control_layout.h"
#include "report/run/sorted_element_list.h"

namespace report {

class BlockObject;
class ControlObject;
class PositionedElement;

// Controls that touch a growing one count as below it.
constexpr double kGrowthTolerance = 0.6;

struct BlockAttributes final : SortedElementList {
    CXString name;
    uint32_t pageBreakAfter = 0;
    uint32_t adjustHeight = 0;
    uint32_t canGrow = 0;
    uint32_t fourthWord = 0;
    uint32_t breakExpression = 0xFFFFFFFFu;
    uint32_t hasKind25 = 0;  // one of the block's visible controls is of kind 25
};

struct ItemAttributes final : SortedElementList {
    CXString name;
    uint32_t canGrow = 0;
    int32_t valueType = -1;
};

class ItemLayout final : public ControlLayout {
public:
    // With `alternateLine`, a control of mode word 2 takes its alternate-line
    // transparency and colour.
    ItemLayout(ControlObject& control, uint32_t alternateLine);
    // An empty item layout whose attribute record has the name.
    explicit ItemLayout(const char16_t* name);
    // The same as the first constructor, in a released item layout when one
    // is kept.
    static ItemLayout* Make(ControlObject& control, uint32_t alternateLine);

    ItemAttributes* Attributes() const { return static_cast<ItemAttributes*>(content); }
    // The base attributes of another layout (merged blocks).
    void FillFromLayout(cabi::LayoutObject* other);
    // Grows by dy; with a block, the block grows too and its children below
    // this one move down.
    void Grow(double dy, cabi::LayoutObject* block) override;
    // The same, moving down the listed layouts instead of the block's children.
    void GrowWithList(double dy, cabi::LayoutObject* block, const SortedElementList& list);
    // The control's running calculation shows a page number.
    uint32_t IsPageNumberControl() override { return lateValue; }
    // Released, the layout is kept for the next one when it can be.
    void DeleteThis(uint32_t flags) override;
    bool EmptyForReuse() override;

private:
    void Fill(ControlObject& control, uint32_t alternateLine);

    ItemAttributes ownAttributes;
};

class BlockLayout final : public LayoutObjectBase {
public:
    // A line number other than -1 replaces every item's mode word.
    BlockLayout(BlockObject& block, uint32_t alternateLine, int32_t lineNumber);
    // An empty block layout of the name (merged blocks).
    explicit BlockLayout(const char16_t* name);
    // The same as the first constructor, in a released block layout when one
    // is kept.
    static BlockLayout* Make(BlockObject& block, uint32_t alternateLine, int32_t lineNumber);

    BlockAttributes* Attributes() const { return static_cast<BlockAttributes*>(content); }
    // The first child whose attribute record is named so (case ignored).
    cabi::LayoutObject* FindChild(const char16_t* name) const;
    // Takes over the caller's reference.
    void AddChild(cabi::LayoutObject* layout);
    // The block and every child become splittable.
    void ClearBreakable();
    // Released, the layout is kept for the next one when it can be.
    void DeleteThis(uint32_t flags) override;

private:
    void Fill(BlockObject& block, uint32_t alternateLine, int32_t lineNumber);

    BlockAttributes ownAttributes;
};

// The object when its type is exactly T (as a dynamic_cast to a final T
// answers, without the base walk).
template <typename T, typename U>
T* ExactCast(U* object) {
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

// The element's base attributes copied into a layout.
void CopyElementAttributes(const PositionedElement& element, LayoutObjectBase& layout);
cabi::LayoutRect RectOf(cabi::LayoutObject* layout);
// The child layouts of one of the run's layouts; null for another's.
SortedElementList* ChildrenOf(cabi::LayoutObject* layout);
// The layout an array of layout pointers holds at the index.
cabi::LayoutObject* LayoutAt(const CXArray& list, int32_t index);
// The name of one of the run's block layouts; empty for another layout.
const char16_t* BlockNameOf(cabi::LayoutObject* layout);
void GrowBottom(cabi::LayoutObject* block, double dy);
// The child lies below the item (its top at or past the item's bottom,
// within the tolerance).
bool ChildBelow(cabi::LayoutObject* item, cabi::LayoutObject* child);
bool OverlapsVertically(cabi::LayoutObject* a, cabi::LayoutObject* b);
// False when an element of the list lies below the item and overlaps the
// other vertically; else whether the item and the other overlap.
bool CanGrowAlone(cabi::LayoutObject* item, cabi::LayoutObject* other, const SortedElementList& list);

}  // namespace report
