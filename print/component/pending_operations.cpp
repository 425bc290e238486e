#include "print/component/pending_operations.h"

namespace print {

const PendingOperation kPendingOperations[] = {
    {"script-function stubs of 178 syntaxes (every row marked pending in print_functions.cpp)",
     "the print service and the script-function implementations"},
    {"PrintServiceBase: the 123 operations of the print service, Initialise (creates the print job)",
     "the print service and the print job"},
    {"PrintServiceBase::GetJobError (the print job's error object)", "the print job"},
    {"PrintComponentProxy::OnStop: the \"MainIMG\" and \"CodeBarre\" objects the print job keeps", "the print job"},
    {"TryRuntimeRecord::errorHook", "the try/catch run time"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace print
