/*
 * Opens a separate compile service of the loaded compiler component, ties it to the VM and turns
 * source text into code blocks and printed messages. Open runs the set-up steps in order and hands
 * back an object only when all of them succeed; Compile then works through the compile object made
 * last. Messages do not come back from the compile call itself: they gather in the VM's error
 * list, which Compile empties before and after each run and prints through PrintCompileError.
 */
#include "vm/host/source_compiler.h"

#include "vm/compile_services/compile_vm.h"
#include "vm/host/source_text.h"
#include "vm/library/vm_module.h"

namespace vm {
namespace {

enum ServiceId : uint32_t { kSeparateService = 15 };
enum ObjectId : uint32_t { kCompileObject = 5 };
enum VMObject : uint32_t { kTypeRegistry = 6, kNameRegistry = 9 };
enum PositionKind : uint32_t { kLinesOnly = 1, kLinesAndColumns = 2 };
enum Category : uint32_t { kInformation = 0, kWarning = 1, kError = 2 };

const char* CategoryName(uint32_t category) {
    switch (category) {
        case kInformation: return "information";
        case kWarning: return "warning";
        default: return "error";
    }
}

}  // namespace

void PrintCompileError(const std::string& fileName, cabi::IProgramElement& error, std::ostream& out) {
    cabi::ElementPosition at{};
    error.GetPosition(&at);
    out << fileName << ':';
    switch (error.GetWordI()) {
        // The element counts lines and columns from 0, so startLine 0 with startColumn 4 prints as
        // "1:5:".
        case kLinesAndColumns: out << at.startLine + 1 << ':' << at.startColumn + 1 << ':'; break;
        case kLinesOnly: out << at.startLine + 1 << ':'; break;
        default: break;
    }
    const char16_t* text = error.GetName();
    out << ' ' << CategoryName(error.GetCategory()) << ' ' << error.GetWordH() << ": "
        << Utf8Text(text ? text : u"") << '\n';
}

std::unique_ptr<SourceCompiler> SourceCompiler::Open(const ComponentBinding& compiler, HMODULE objectLibrary,
                                                     std::string& error) {
    // The nullptr it returns converts to the empty unique_ptr that Open answers, so a failing step
    // records its reason and leaves in one statement.
    auto fail = [&error](const char* step) {
        error = step;
        return nullptr;
    };
    if (!compiler.Exports().queryProxy) return fail("the compiler has no pQueryProxy");
    auto* service = static_cast<cabi::ICompileService*>(compiler.Exports().queryProxy(kSeparateService));
    if (!service) return fail("the compiler hands out no compile service");
    // Owned from here on, so each later failing return releases the service through the
    // destructor. object_ stays null until the last step fills it.
    std::unique_ptr<SourceCompiler> road(new SourceCompiler(service, nullptr));
    cabi::ICompileVM* vm = CompileVMInterface();
    service->SetCallerWord1(reinterpret_cast<uintptr_t>(ThisModule()));
    service->SetCallerWord2(reinterpret_cast<uintptr_t>(objectLibrary));
    if (!service->InitForDefaultTarget(vm->GetObjectByNumber(kTypeRegistry), vm->GetObjectByNumber(kNameRegistry)))
        return fail("the compile service cannot be set up for its target");
    if (!service->BindToVM(vm) || !service->InitFromVM()) return fail("the compile service does not bind to the VM");
    road->object_ = static_cast<cabi::ICompileObject*>(service->CreateObject(kCompileObject));
    if (!road->object_) return fail("the compile service has no compile object");
    return road;
}

SourceCompiler::~SourceCompiler() { service_->Release(); }

bool SourceCompiler::Compile(const std::string& fileName, const std::u16string& text, uint32_t mode,
                             std::ostream& out, std::string* block) {
    VMErrorList& errors = CompileErrors();
    // Entries left from an earlier run would otherwise be printed under this file's name and
    // counted in its result.
    errors.ClearErrors();
    SourceText(fileName, element_);
    cabi::CodeHolder* code = nullptr;
    object_->CompileText(element_.c_str(), nullptr, text.c_str(), mode, &code);
    // The bytes belong to the compile object, so they are copied before FreeCode; the holder is
    // freed even when the caller wants no block.
    if (code && block) block->append(reinterpret_cast<const char*>(code->data), code->size);
    if (code) object_->FreeCode(code);
    bool failed = false;
    for (size_t i = 0; i < errors.Count(); ++i) {
        cabi::IProgramElement* error = errors.At(i);
        PrintCompileError(fileName, *error, out);
        // The answer rests on the listed categories alone; whether a code block was produced plays
        // no part.
        failed = failed || error->GetCategory() == kError;
    }
    errors.ClearErrors();
    return failed;
}

}  // namespace vm
