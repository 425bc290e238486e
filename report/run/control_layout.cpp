/*
 * Moves a control layout's fields from one layout to another as one attribute block and keeps the
 * counts of the two shared objects in balance. CopyFrom lets the other layout pack its fields with
 * Attributes, then unpacks them here through SetControlAttributes. The block carries bare pointers
 * to the source's stream and texts, so it is good only while that layout lives unchanged. Stream
 * and texts are copied, while picture and position are shared by reference.
 */
#include "report/run/control_layout.h"

#include <memory>

#include "abi/picture_data_holder.h"
#include "frame/object/ref_counted.h"
#include "report/run/source_position.h"

namespace report {
namespace {

// Our pictures are counted objects; another's cannot be kept.
cabi::PictureDataHolder* KeptPicture(cabi::PictureDataHolder* picture) {
    // The cast goes sideways to an unrelated base, so a null picture and one that is not counted
    // both give null, and the layout then shows no picture.
    auto* counted = dynamic_cast<CXRefCounted*>(picture);
    if (!counted) return nullptr;
    counted->AddRef();
    return picture;
}

}  // namespace

void AssignText(CXString& to, const char16_t* text) {
    if (text && *text) to = text;
    else to.Empty();
}

ControlLayout::~ControlLayout() { DropSharedObjects(); }

void ControlLayout::DropSharedObjects() {
    SetPicture(nullptr);
    SetPosition(nullptr);
}

void ControlLayout::RenewValueStream() {
    // Rebuilt in place, so the stream keeps its address and a pointer handed out by CreateStream
    // still points at it.
    std::destroy_at(&valueStream);
    std::construct_at(&valueStream, 0, 0, kValueStreamGrowth);
}

void ControlLayout::SetPicture(cabi::PictureDataHolder* value) {
    // The new reference is taken before the old one goes: setting the same picture again must not
    // drop its last reference in between.
    cabi::PictureDataHolder* kept = KeptPicture(value);
    if (picture) picture->Release();
    picture = kept;
}

void ControlLayout::SetPosition(SourcePosition* value) {
    if (value) value->AddRef();
    if (position) position->Release();
    position = value;
}

void ControlLayout::SetControlText(const CXString* value) {
    if (value) text = *value;
    else text.Empty();
}

void ControlLayout::CopyFrom(cabi::LayoutObject* other) {
    LayoutObjectBase::CopyFrom(other);
    auto* control = dynamic_cast<ControlLayout*>(other);
    if (!control || control == this) return;
    const cabi::ControlLayoutAttributes attributes = control->Attributes();
    SetControlAttributes(&attributes);
}

cabi::ControlLayoutAttributes ControlLayout::Attributes() {
    return {streamWord, &valueStream, size, {plainTextWords[0], plainTextWords[1]}, multiline,
            horizontalAlignment, verticalAlignment, textColour, text.GetText(), picture, url.GetText(),
            secondText.GetText(), extensionHalf1, extensionHalf2, extensionPair, extensionWord, captionIndex,
            modeWord, columnMode, lateValue, wordX, wordY, position};
}

void ControlLayout::SetControlAttributes(const cabi::ControlLayoutAttributes* a) {
    if (!a) return;
    streamWord = a->streamWord;
    // A block made by this layout's own Attributes points back at this stream, and clearing it
    // first would lose the content to copy. A null stream leaves this one empty.
    if (a->valueStream != &valueStream) {
        valueStream.Clear();
        if (a->valueStream) valueStream.CopyContentFrom(*a->valueStream);
    }
    size = a->size;
    plainTextWords[0] = a->plainTextWords[0];
    plainTextWords[1] = a->plainTextWords[1];
    multiline = a->multiline;
    horizontalAlignment = a->horizontalAlignment;
    verticalAlignment = a->verticalAlignment;
    textColour = a->textColour;
    AssignText(text, a->text);
    SetPicture(a->picture);
    AssignText(url, a->url);
    AssignText(secondText, a->secondText);
    extensionHalf1 = a->extensionHalf1;
    extensionHalf2 = a->extensionHalf2;
    extensionPair = a->extensionPair;
    extensionWord = a->extensionWord;
    captionIndex = a->captionIndex;
    modeWord = a->modeWord;
    columnMode = a->columnMode;
    lateValue = a->lateValue;
    wordX = a->wordX;
    wordY = a->wordY;
    SetPosition(static_cast<SourcePosition*>(a->position));
}

}  // namespace report
