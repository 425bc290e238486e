/*
 * Turns a FileFailure into the entries of an error object, leaving out the optional parts that are
 * 0 or null.
 */
#include "print/engine/file_error_report.h"

#include "frame/errors/xerror.h"

namespace print {
namespace {

constexpr uint32_t kSeverityError = 3;
constexpr uint32_t kStatusNone = 1;
constexpr char16_t kHandleLine[] = u"##(IXStream)-Handle=<%1!p!>##";

}  // namespace

void ReportFileError(CXError& error, const FileFailure& failure, const frame::MessageInserts& inserts) {
    error.SetStatus(kSeverityError);
    error.SetModuleInfo(1);
    error.SetSystemError(failure.systemError);
    // The handle comes by address, so a handle whose value is null still gets its line.
    if (failure.handle) error.AddDebugLine(kHandleLine, *failure.handle);
    if (failure.message) error.AddMessageList(failure.message, inserts);
    if (failure.name) error.AddItem(kItemSourceFile, failure.name);
}

void ClearFileError(CXError* error) {
    if (error) error->SetStatus(kStatusNone);
}

}  // namespace print
