// A run-time compile context over a reporter, a code buffer, a registry
// double and a name-source double, for the context and resolution tests.
#pragma once
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/target_availability.h"
#include "compiler/context/dynamic_compile_context.h"
#include "compiler/context/name_source.h"
#include "compiler/front/keyword_table.h"
#include "compiler/service/compile_error_list.h"
#include "compiler/symbols/name_hash_table.h"
#include "tests/compiler/symbols/fake_name_registry.h"

namespace compiler::doubles {

// Answers from two maps that a test fills by hand. A null name is looked up as the empty string,
// and a name with no entry gives null.
class FakeNameSource final : public NameSource {
public:
    void* FindElement(const char16_t* name) override {
        auto found = elements.find(name ? name : u"");
        // Hands out the address of the stored spelling, which ElementName casts back. A std::map
        // keeps its entries in place, so the pointer survives later insertions.
        return found == elements.end() ? nullptr : &found->second;
    }
    const char16_t* ElementName(void* element) override { return static_cast<std::u16string*>(element)->c_str(); }
    TypeDescription* FindClass(const char16_t* name) override {
        auto found = classes.find(name ? name : u"");
        return found == classes.end() ? nullptr : found->second;
    }

    std::map<std::u16string, std::u16string> elements;  // asked name -> the program's spelling
    std::map<std::u16string, TypeDescription*> classes;
};

struct ContextFixture {
    explicit ContextFixture(uint32_t mode = 1, uint32_t forbidden = 0) : reserved(97) {
        reporter.list = errors.Inner();
        reporter.runTimeErrors = false;
        code = CodeBuffer::Create(256, true);
        names = CodeBuffer::Create(256, true);
        RegisterReservedIdentifiers(reserved);
        services.reporter = &reporter;
        services.code = code;
        services.names = names;
        services.registry = &registry;
        services.reserved = &reserved;
        target.reporter = &reporter;
        // Built last, because it takes the services and the target by reference or address and
        // these must be filled in first.
        context = std::make_unique<DynamicCompileContext>(services, &source, mode, forbidden, &target);
    }
    ~ContextFixture() {
        // The context goes before its buffers. Left to the member's own destruction, it would end
        // after this body, when both buffers had already been released.
        context.reset();
        code->Release();
        names->Release();
    }

    // Gives 0 when nothing was reported, so a test can compare one number for both outcomes.
    uint32_t FirstCode() {
        cabi::IProgramElement* error = errors.FirstError();
        return error ? error->GetWordH() : 0;
    }

    // Declared ahead of the reporter, which points at its inner list, and so destroyed after it.
    CompileErrorList errors;
    ErrorReporter reporter;
    CodeBuffer* code;
    CodeBuffer* names;
    NameHashTable reserved;
    FakeNameRegistry registry;
    FakeNameSource source;
    TargetRecord target;
    ContextServices services;
    std::unique_ptr<DynamicCompileContext> context;
};

}  // namespace compiler::doubles
