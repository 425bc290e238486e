// The golden listings of watch, dynamic and external-language compiles:
// every case is compiled through the compile object and its block
// disassembled by the tests' decoder. A case's text is UTF-8 (two-byte
// sequences) and "\n" stands for a line end.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_object.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/compile_services.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "tests/compiler/codegen/golden_file.h"
#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"
#include "values/vm_binding.h"
#include "vm/compile_services/name_registry.h"
#include "vm/library/vm_module.h"

using namespace compiler;

namespace {

class WatchListing {
public:
    WatchListing() {
        frame::CreateDefaultAllocator();
        frame::SetThreadModeFlag(&threadMode_);
        values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
        values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2);
        LoadCompiler();
        proxy_ = static_cast<CompileProxy*>(static_cast<cabi::ICompileService*>(QueryCompileProxy(15)));
        proxy_->InitForDefaultTarget(nullptr, vm::NameRegistry());
        object_ = static_cast<cabi::ICompileObject*>(proxy_->CreateObject(5));
    }
    ~WatchListing() {
        proxy_->Release();
        UnloadCompiler();
        values::ResetBindings();
        frame::SetThreadModeFlag(nullptr);
        frame::FreeDefaultAllocator();
    }

    // The block of a watch that compiles; empty when it does not.
    std::string Block(const std::string& text) {
        const std::u16string wide(text.begin(), text.end());
        cabi::CodeHolder* code = nullptr;
        object_->CompileText(u"Watch", nullptr, wide.c_str(), 1, &code);
        if (!code) return {};
        std::string block(reinterpret_cast<const char*>(code->data), code->size);
        object_->FreeCode(code);
        return block;
    }

    // The listing lines of the code, or the errors listed; for modes 0 and 2
    // also the trailer and its variables.
    std::vector<std::string> Run(uint32_t mode, const std::string& text) {
        std::u16string wide;
        for (size_t i = 0; i < text.size(); ++i) {
            const uint8_t c = uint8_t(text[i]);
            if (text.compare(i, 2, "\\n") == 0) {
                wide += u"\r\n";
                ++i;
            } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
                wide += char16_t((c & 0x1F) << 6 | (uint8_t(text[++i]) & 0x3F));
            } else {
                wide += char16_t(c);
            }
        }
        cabi::CodeHolder* code = nullptr;
        object_->CompileText(u"Watch", nullptr, wide.c_str(), mode, &code);
        std::vector<std::string> lines;
        for (cabi::IProgramElement* e : static_cast<CompileErrorList*>(proxy_->ErrorList())->Listed())
            lines.push_back("error " + std::to_string(e->GetWordH()));
        if (!code) return lines;
        const judge::Run decoded = judge::RunPythonFile(
            "tests/compiler/codegen/decode_code_block.py", {"--list"},
            std::string(reinterpret_cast<const char*>(code->data), code->size));
        object_->FreeCode(code);
        std::istringstream in(decoded.out);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("code ", 0) == 0 && line.size() > 5 && line[5] == ' ') lines.push_back(line.substr(5));
            if (line.rfind("fault", 0) == 0) lines.push_back(line);
            const bool withTrailer = mode == 0 || mode == 2;
            for (const char* head : {"header ", "trailer ", "global ", "local "})
                if (withTrailer && line.rfind(head, 0) == 0) lines.push_back(line);
            if (line.rfind("call ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }

private:
    uint32_t threadMode_ = 0;
    CompileProxy* proxy_ = nullptr;
    cabi::ICompileObject* object_ = nullptr;
};

std::string Regenerate(const std::string& original) {
    WatchListing compiler;
    std::istringstream in(original);
    std::ostringstream out;
    uint32_t mode = 1;
    bool inCase = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("=== ", 0) == 0) {
            inCase = true;
            out << line << "\n";
        } else if (line.rfind("mode: ", 0) == 0) {
            mode = uint32_t(std::stoul(line.substr(6)));
            out << line << "\n";
        } else if (line.rfind("<<< ", 0) == 0) {
            out << line << "\n";
            for (const std::string& l : compiler.Run(mode, line.substr(4))) out << l << "\n";
        } else if (!inCase || line.empty()) {
            out << line << "\n";
        }
    }
    return out.str();
}

void ExpectGolden(const char* name) {
    compiler::doubles::CheckGoldenFile(std::string("tests/compiler/service/golden/") + name, Regenerate);
}

TEST(WatchListingGolden, ListingsMatch) { ExpectGolden("watches.listing"); }

TEST(CodeListingGolden, ProcedureListingsMatch) { ExpectGolden("procedures.listing"); }

TEST(CodeListingGolden, CallListingsMatch) { ExpectGolden("calls.listing"); }

}  // namespace

namespace {

std::string Listed(const std::string& block) {
    return judge::RunPythonFile("tests/compiler/codegen/decode_code_block.py", {"--list"}, block).out;
}

// The code starts after the 84-byte header, the marker and the length.
constexpr size_t kFirstCode = 90;

TEST(WatchListingGolden, TheDisassemblerRefusesBrokenCode) {
    WatchListing compiler;
    const std::string block = compiler.Block("SELON(2, 5, 6 SINON 7)");
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(Listed(block).find("fault"), std::string::npos);
    std::string unknown = block;
    unknown[kFirstCode] = char(0xFF);
    EXPECT_NE(Listed(unknown).find("fault: unknown opcode 255"), std::string::npos);
    std::string offInstruction = block;
    offInstruction[kFirstCode + 29] = char(offInstruction[kFirstCode + 29] + 1);  // the first jump's displacement
    EXPECT_NE(Listed(offInstruction).find("off an instruction"), std::string::npos) << Listed(offInstruction);
    std::string cut = compiler.Block("123456");
    ASSERT_FALSE(cut.empty());
    cut[kFirstCode] = char(0xA3);
    cut[kFirstCode - 4] = char(4 + 6);  // the code section now ends inside the integer's operand
    EXPECT_NE(Listed(cut).find("fault"), std::string::npos);
}

}  // namespace
