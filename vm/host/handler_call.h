// A script call run through its handler: the VM builds the argument
// payloads its syntax declares (words for booleans and integers, doubles
// for reals, UTF-16 texts for strings; further arguments as texts), the
// call record and a call object that takes the result back.
#pragma once
#include <string>

#include "vm/binding/script_dispatch.h"
#include "vm/host/call_script.h"

namespace vm {

struct HandlerAnswer {
    bool ran = false;
    std::string text;  // "done", "answers ...", or why it did not run
};

HandlerAnswer CallHandler(const Dispatch& dispatch, const ScriptCall& call, void* componentObject);

}  // namespace vm
