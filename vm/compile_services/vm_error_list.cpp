/*
 * Makes error objects for the compiler and keeps those it reports, with a separate reference for
 * each role. NewError takes one for made_, AddError one for listed_, and ClearErrors gives back
 * both.
 */
#include "vm/compile_services/vm_error_list.h"

#include <algorithm>
#include <new>

#include "vm/compile_services/vm_error_object.h"

namespace vm {
namespace {

constexpr uint32_t kErrorSeverity = 2;

}  // namespace

cabi::IProgramElement* VMErrorList::NewError() {
    auto* error = new (std::nothrow) VMErrorObject;
    if (!error) return nullptr;
    error->AddRef();
    made_.push_back(error);
    return error;
}

int32_t VMErrorList::AddError(cabi::IProgramElement* error) {
    if (!error) return 0;
    // Only the low byte is the severity: a category of 0x0302 gives 2, which can set firstError_
    // and is returned.
    const uint32_t severity = error->GetCategory() & 0xFF;
    error->AddRef();
    listed_.push_back(error);
    if (severity == kErrorSeverity && !firstError_) firstError_ = error;
    return int32_t(severity);
}

void VMErrorList::ClearErrors() {
    for (cabi::IProgramElement* error : listed_) error->Release();
    for (cabi::IProgramElement* error : made_) error->Release();
    listed_.clear();
    made_.clear();
    // firstError_ holds no reference of its own, so it must not outlast the listed errors.
    firstError_ = nullptr;
}

// Only an object this list made and has not listed can be deleted.
void VMErrorList::DeleteObject(cabi::IProgramElement* object) {
    // Both searches compare addresses only, so an unknown pointer is never dereferenced.
    if (std::find(listed_.begin(), listed_.end(), object) != listed_.end()) return;
    const auto made = std::find(made_.begin(), made_.end(), object);
    if (made == made_.end()) return;
    made_.erase(made);
    object->Release();
}

}  // namespace vm
