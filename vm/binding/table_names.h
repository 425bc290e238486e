// The names of a component's tables are code page 1252; the VM's callers
// and its terminal use UTF-8.
#pragma once
#include <string>

namespace vm {

std::string TableNameUtf8(const char* name);

}  // namespace vm
