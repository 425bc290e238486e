// A component's error as the host prints it after a call.
#pragma once
#include <string>

class CXError;

namespace vm {

// ", error N: TEXT", or empty when there is no error or it holds none.
std::string ComponentErrorText(const CXError* error);

}  // namespace vm
