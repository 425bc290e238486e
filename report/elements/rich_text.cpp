/*
 * Makes, fills, reads and releases rich-text objects from an object library reached through a
 * gate. The first object opens the gate, each living object counts as one use, and the last
 * release closes the gate again. An object made here must therefore be released here, exactly
 * once.
 */
#include "report/elements/rich_text.h"

#include "abi/library_object.h"
#include "frame/component/execution_link.h"
#include "frame/component/object_gate.h"
#include "frame/errors/xerror.h"
#include "frame/text/xstring.h"
#include "platform/system/modules.h"

namespace report {
namespace {

constexpr uint32_t kPlatformSetting = 1;
constexpr uintptr_t kNoObjectLibrary = 30;
constexpr uint32_t kRichTextKind = 2;
constexpr uint32_t kTextProperty = 1;
constexpr uint32_t kFormatProperty = 42;

int32_t gUses = 0;

void DropUse() {
    if (--gUses == 0) frame::CloseObjectGate();
}

}  // namespace

bool ObjectLibraryAvailable() { return frame::VMSetting(kPlatformSetting) != kNoObjectLibrary; }

int32_t RichTextUseCount() { return gUses; }

cabi::LibraryObject* CreateRichTextObject(cabi::IXVMHost* host, const CXString& text, bool* refused) {
    if (!ObjectLibraryAvailable()) return nullptr;
    if (gUses == 0) {
        CXError refusal;
        // The flag is written on this path alone, so the caller has to clear it beforehand to tell
        // a refused gate from other null results.
        if (!frame::bOpenObjectGate(host, &refusal)) {
            *refused = true;
            return nullptr;
        }
    }
    ++gUses;
    auto create = platform::modules::EntryPoint<cabi::CreateLibraryObjectFn>(frame::ObjectLibraryModule(),
                                                                             cabi::kCreateLibraryObject);
    cabi::LibraryObject* object = create ? create(kRichTextKind) : nullptr;
    if (!object) {
        // Gives back the use counted above; if it was the first, the gate just opened closes
        // again.
        DropUse();
        return nullptr;
    }
    object->SetIntegerProperty(kFormatProperty, 1);
    object->SetTextProperty(kTextProperty, text.GetText());
    return object;
}

void ReleaseRichTextObject(cabi::LibraryObject* object) {
    if (!object) return;
    object->Release();
    // Comes after Release, because the last use closes the gate the object came through.
    DropUse();
}

void RichTextSet(cabi::LibraryObject* object, const CXString& text) {
    if (ObjectLibraryAvailable()) object->SetTextProperty(kTextProperty, text.GetText());
}

void RichTextGet(cabi::LibraryObject* object, CXString& out) {
    const char16_t* text = ObjectLibraryAvailable() ? object->GetTextProperty(kTextProperty) : nullptr;
    out = text ? text : u"";
}

}  // namespace report
