// The objects the library makes by kind. Kind 2 is a rich-text object: it
// keeps its text (property 1) and its integer properties (42 is the
// format switch the report sets); other kinds make nothing.
#include <atomic>
#include <map>
#include <string>

#include "abi/library_object.h"
#include "vm/objlib/object_library.h"

namespace {

constexpr uint32_t kRichTextKind = 2;
constexpr uint32_t kTextProperty = 1;

std::atomic<int32_t> gLiving{0};

class RichTextObject final : public cabi::LibraryObject {
public:
    RichTextObject() { ++gLiving; }
    ~RichTextObject() { --gLiving; }

    int32_t AddRef() override { return count_++; }
    // A new object starts with one reference, so a single Release without an AddRef destroys it.
    // After the delete no member may be read, hence the literal 0.
    int32_t Release() override {
        if (--count_ > 0) return count_;
        delete this;
        return 0;
    }
    // Any property number is accepted and merely stored; setting it again replaces the value.
    uint32_t SetIntegerProperty(uint32_t property, int32_t value) override {
        integers_[property] = value;
        return 1;
    }
    uint32_t SetTextProperty(uint32_t property, const char16_t* text) override {
        if (property != kTextProperty) return 0;
        // The text is copied, so the caller's buffer may go afterwards; null empties it.
        text_ = text ? text : u"";
        return 1;
    }
    const char16_t* GetTextProperty(uint32_t property) override {
        // The pointer leads into text_ and holds only until the next SetTextProperty or the
        // object's end.
        return property == kTextProperty ? text_.c_str() : nullptr;
    }
    // A property never set reads as 0, just like one set to 0.
    int32_t Integer(uint32_t property) const {
        auto found = integers_.find(property);
        return found == integers_.end() ? 0 : found->second;
    }

private:
    int32_t count_ = 1;
    std::u16string text_;
    std::map<uint32_t, int32_t> integers_;
};

}  // namespace

extern "C" {

cabi::LibraryObject* OBJ_pCreateObject(uint32_t kind) {
    if (kind != kRichTextKind) return nullptr;
    return new RichTextObject();
}

int32_t OBJ_LivingObjects() { return gLiving; }

int32_t OBJ_IntegerPropertyOf(cabi::LibraryObject* object, uint32_t property) {
    // The cast gives null for a null pointer or another implementation of LibraryObject, and both
    // then answer 0.
    auto* richText = dynamic_cast<RichTextObject*>(object);
    return richText ? richText->Integer(property) : 0;
}
}
