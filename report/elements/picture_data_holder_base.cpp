/*
 * Stores a picture's bytes and descriptive texts, and makes or finds holders from VM values. The
 * bytes come either from SetContent or, when GetContent finds kBytesPresent clear, from the
 * loader, which is given the holder to fill. The texts are the holder's own malloc copies, freed
 * in the destructor.
 */
#include "report/elements/picture_data_holder_base.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>

#include "values/value.h"
#include "values/value_type.h"

namespace report {

PictureDataHolderBase::PictureDataHolderBase() = default;

PictureDataHolderBase::~PictureDataHolderBase() {
    for (char16_t* text : {text1, text2, text3, text4, text5}) std::free(text);
}

void PictureDataHolderBase::DeleteThis(uint32_t flags) {
    if (flags & 1) delete this;
}

int32_t PictureDataHolderBase::Release() { return CXRefCounted::Release(); }

// The old copy is freed before the new text is measured, so the text must not be the field's own.
// The text "ab" takes three units with its terminator; null text or a failed allocation leaves the
// field null.
void PictureDataHolderBase::Keep(char16_t*& field, const char16_t* text) {
    std::free(field);
    field = nullptr;
    if (!text) return;
    size_t units = std::char_traits<char16_t>::length(text) + 1;
    field = static_cast<char16_t*>(std::malloc(units * sizeof(char16_t)));
    if (field) std::memcpy(field, text, units * sizeof(char16_t));
}

void PictureDataHolderBase::SetContent(uint8_t* buffer) {
    frame::CXScriptBuffer shared;
    shared.AttachData(buffer);
    content_ = shared;
    // The temporary lets go of the pointer here, so its destructor does not release a buffer that
    // is still the caller's.
    shared.Detach();
    flags |= kBytesPresent;
}

void PictureDataHolderBase::SetMode(uint32_t mode) {
    if (mode == 1) flags |= kModeFlag;
    if (mode == 0 || mode == 2) flags &= ~kModeFlag;
}

const frame::CXScriptBuffer& PictureDataHolderBase::GetContent() {
    // The loader runs again on each call until the flag is set.
    if (!(flags & kBytesPresent) && loader_) loader_(this);
    return content_;
}

uint32_t PictureDataHolderBase::CallSecondCallback() { return second_ ? second_(this) : 0; }

cabi::PictureDataHolder* PictureDataHolderBase::FromBinaryValue(const CXValue* value) {
    auto* holder = new (std::nothrow) PictureDataHolderBase();
    if (!holder) return nullptr;
    const void* address = nullptr;
    uint32_t size = 0;
    frame::CXScriptBuffer bytes;
    bool binary = value->Type() == 28 && !value->IsNull() && value->type->GetDataAddress(value, &address) == 0 &&
                  value->type->GetBareDataSize(value, &size) == 0;
    if (binary && size) bytes.SetBytes(address, size);
    if (!bytes.Data()) bytes.SetBytes("", 0);
    holder->SetContent(static_cast<uint8_t*>(bytes.Data()));
    holder->AddRef();
    return holder;
}

cabi::PictureDataHolder* PictureDataHolderBase::FromObjectValue(const CXValue* value) {
    if (value->Type() != 30 || value->IsNull()) return nullptr;
    CXRefCounted* object = nullptr;
    // The payload holds a counted-object pointer; the cast below then checks that the object
    // really is a picture holder.
    std::memcpy(&object, value->payload, sizeof object);
    auto* holder = dynamic_cast<PictureDataHolderBase*>(object);
    if (!holder) return nullptr;
    holder->AddRef();
    return holder;
}

}  // namespace report
