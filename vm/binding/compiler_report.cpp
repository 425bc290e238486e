#include "vm/binding/compiler_report.h"

#include "abi/compile_service.h"
#include "vm/binding/component_binding.h"

namespace vm {
namespace {

constexpr uint32_t kSharedCompileService = 11;

}  // namespace

bool PrintBoundCompiler(const ComponentBinding& binding, std::ostream& out) {
    out << "\nCompiler Verbix.DLL: conversion binding " << binding.ConversionAnswer() << ", calculation binding "
        << binding.CalculationAnswer() << ", link " << (binding.LinkOpen() ? "open" : "closed") << '\n';
    if (!binding.Exports().queryProxy) {
        out << "  no compile service\n";
        return false;
    }
    auto* service = static_cast<cabi::ICompileService*>(binding.Exports().queryProxy(kSharedCompileService));
    if (!service) {
        out << "  no compile service\n";
        return false;
    }
    out << "  compile service: kind 0x" << std::hex << service->GetObjectKind() << ", level 0x"
        << service->GetObjectLevel() << std::dec << ", family " << service->GetComponentNumber()
        << ", code format " << service->CodeFormatVersion() << ", \"SI\" reserved "
        << service->IsReservedName(u"SI") << '\n';
    service->Release();
    return true;
}

}  // namespace vm
