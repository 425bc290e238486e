// A component's error as the host reads it after a call: its text, and
// clearing it once read.
#pragma once
#include <string>

class CXError;

namespace vm {

// ", error N: TEXT", or empty when there is no error or it holds none.
std::string ComponentErrorText(const CXError* error);
// Leaves the error empty (status 1); nothing without one.
void ClearComponentError(CXError* error);

}  // namespace vm
