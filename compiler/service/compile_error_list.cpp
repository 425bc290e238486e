/*
 * Keeps compile errors under two independent sets of references: made_ for objects created by
 * NewError, listed_ for errors accepted by AddError. An object that is both made and added is
 * therefore held twice and released twice. ClearErrors gives back both sets, and the destructor
 * relies on it.
 */
#include "compiler/service/compile_error_list.h"

#include <algorithm>
#include <new>

#include "compiler/service/compile_lock.h"
#include "compiler/symbols/program_element.h"

namespace compiler {
namespace {

constexpr uint32_t kErrorSeverity = 2;

}  // namespace

CompileErrorList::~CompileErrorList() { ClearErrors(); }

uint32_t CompileErrorList::HasErrors() {
    CompileGuard guard(CompileLock());
    return first_ != nullptr;
}

const char16_t* CompileErrorList::FirstErrorText() {
    CompileGuard guard(CompileLock());
    return first_ ? first_->GetName() : nullptr;
}

cabi::IProgramElement* CompileErrorList::NewError() {
    CompileGuard guard(CompileLock());
    auto* error = new (std::nothrow) ProgramElement(0);
    if (!error) return nullptr;
    error->AddRef();
    made_.push_back(error);
    return error;
}

int32_t CompileErrorList::AddError(cabi::IProgramElement* error) {
    CompileGuard guard(CompileLock());
    if (!error) return 0;
    // Only the low byte counts. A category of 0x102 is listed as severity 2; one of 0x103 returns
    // 3 and lists nothing. A listed error returns the new count.
    const uint32_t severity = error->GetCategory() & 0xFF;
    if (severity != kErrorSeverity) return int32_t(severity);
    error->AddRef();
    listed_.push_back(error);
    // Borrowed: first_ has no reference of its own and lives on the one in listed_.
    if (!first_) first_ = error;
    return int32_t(listed_.size());
}

void CompileErrorList::ClearErrors() {
    CompileGuard guard(CompileLock());
    for (cabi::IProgramElement* error : listed_) error->Release();
    for (cabi::IProgramElement* error : made_) error->Release();
    listed_.clear();
    made_.clear();
    first_ = nullptr;
}

void CompileErrorList::DeleteObject(cabi::IProgramElement* object) {
    CompileGuard guard(CompileLock());
    auto drop = [object](std::vector<cabi::IProgramElement*>& objects) {
        auto at = std::find(objects.begin(), objects.end(), object);
        if (at == objects.end()) return;
        objects.erase(at);
        object->Release();
    };
    // Cleared before the releases so that it cannot point to a freed object; the oldest error
    // still listed then takes its place.
    if (first_ == object) first_ = nullptr;
    drop(listed_);
    drop(made_);
    if (!first_ && !listed_.empty()) first_ = listed_.front();
}

}  // namespace compiler
