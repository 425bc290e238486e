#include "compiler/symbols/program_element.h"

#include <cstdlib>

namespace compiler {

void RingNode::InsertAfter(RingNode* node) {
    node->Unlink();
    node->next_ = next_;
    node->previous_ = this;
    next_->previous_ = node;
    next_ = node;
}

void RingNode::Unlink() {
    previous_->next_ = next_;
    next_->previous_ = previous_;
    next_ = previous_ = this;
}

uint32_t CategoryOfKind(uint32_t kind) {
    const int32_t word = int32_t(kind);
    if (word >= 0x20000000 && word < 0x40000000) return 0;
    if (word >= 0x40000000 && word < 0x60000000) return 1;
    return 2;
}

uint32_t KindOfLevel(uint32_t level) {
    if (level == 0) return 0x20000001;
    if (level == 1) return 0x40000001;
    return 0x80000001;
}

ProgramElement::ProgramElement(uint32_t ownerKind) : ownerKind_(ownerKind) {}

ProgramElement::~ProgramElement() { std::free(textL_); }

int32_t ProgramElement::Release() {
    const int32_t count = --refs_;
    if (count <= 0) delete this;
    return count;
}

void ProgramElement::GetPosition(cabi::ElementPosition* out) {
    if (out) *out = position_;
}

uint32_t ProgramElement::RefreshOwnerName() {
    if (!wordP_ || !owner_) return 0;
    const char16_t* text = owner_->OwnerText(1);
    if (!text) return 0;
    ownerName_.Assign(text);
    return 1;
}

void ProgramElement::SetWordQ(uint32_t value) {
    wordQ_ = value;
    if (value == 0) wordP_ = 0;
}

int32_t ProgramElement::PlaceLines(int32_t line) {
    if (positionMark_ == -1) position_.startLine = position_.endLine = line;
    return positionMark_;
}

void ProgramElement::SetNameJoined(const char16_t* a, const char16_t* b) {
    CXString joined(a);
    joined.Append(b);
    name_ = joined;
}

void ProgramElement::SetOwner(cabi::IProgramElement* owner) {
    owner_ = owner;
    if (!owner) return;
    if (const char16_t* text = owner->OwnerText(1)) ownerName_.Assign(text);
    ownerKind_ = owner->GetKindWord();
}

void ProgramElement::SetPosition(const cabi::ElementPosition* position) {
    if (position) position_ = *position;
    positionMark_ = -1;
}

void ProgramElement::SetMarkedPosition(const cabi::MarkedPosition* position) {
    if (!position) return;
    position_ = position->position;
    positionMark_ = position->mark;
}

void ProgramElement::TakeTextL(char16_t* text) {
    std::free(textL_);
    textL_ = text;
}

void ProgramElement::AppendToName(const char16_t* a, const char16_t* b) {
    name_.Append(a);
    name_.Append(b);
}

void ProgramElement::PrependToName(const char16_t* a, const char16_t* b) {
    CXString front(a);
    front.Append(b);
    name_.Prepend(front.GetText());
}

ElementList::ElementList() : elements_(sizeof(cabi::IProgramElement*), 1, 30) {}

ElementList::~ElementList() { ReleaseAll(); }

int32_t ElementList::Release() {
    const int32_t count = --refs_;
    if (count <= 0) delete this;
    return count;
}

void ElementList::Add(cabi::IProgramElement* element) {
    if (!element) return;
    element->AddRef();
    if (element->IsCategory2()) hasCategory2_ = 1;
    const uint32_t category = element->GetCategory() & 0xFF;
    if (category > highestCategory_) highestCategory_ = category;
    elements_.Append(&element);
}

void ElementList::ReleaseAll() {
    for (int32_t i = 0; i < Count(); ++i) At(i)->Release();
    elements_.RemoveAll();
}

void ElementList::SetWordE(uint32_t value) {
    for (int32_t i = 0; i < Count(); ++i) At(i)->SetWordE(value);
}

}  // namespace compiler
