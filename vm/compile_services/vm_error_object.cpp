/*
 * Holds the parts of the error object that do more than store a value: its lifetime, the severity
 * kept in the top bits of the flags, and a position whose lines can be rewritten while no mark is
 * set.
 */
#include "vm/compile_services/vm_error_object.h"

#include <cstdlib>

namespace vm {
namespace {

// Severity levels and the flags each gives.
constexpr uint32_t kLevelFlags[] = {0x20000001, 0x40000001, 0x80000001};

}  // namespace

int32_t VMErrorObject::Release() {
    // The count is copied first because the member is gone after the delete.
    const int32_t count = --refs_;
    if (count <= 0) delete this;
    return count;
}

// 0 information, 1 warning, 2 error, from the top bits of the flags.
uint32_t VMErrorObject::GetCategory() {
    const int32_t flags = static_cast<int32_t>(flags_);
    if (flags >= 0x20000000 && flags < 0x40000000) return 0;
    if (flags >= 0x40000000 && flags < 0x60000000) return 1;
    return 2;
}

// Levels above 2 are held at 2, so level 7 gives 0x80000001, an error.
void VMErrorObject::SetKindFromLevel(uint32_t level) { flags_ = kLevelFlags[level < 2 ? level : 2]; }

void VMErrorObject::SetPosition(const cabi::ElementPosition* position) {
    if (position) position_ = *position;
    // This runs for a null position too: the old position stays, but PlaceLines may move its lines
    // again.
    mark_ = -1;
}

void VMErrorObject::SetMarkedPosition(const cabi::MarkedPosition* position) {
    if (!position) return;
    position_ = position->position;
    mark_ = position->mark;
}

int32_t VMErrorObject::PlaceLines(int32_t line) {
    if (mark_ == -1) position_.startLine = position_.endLine = line;
    return mark_;
}

void VMErrorObject::TakeTextL(char16_t* text) {
    // The text is copied before the caller's block is freed; null gives an empty string.
    wordB_ = Text(text);
    std::free(text);
}

}  // namespace vm
