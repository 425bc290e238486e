/*
 * Turns a caller's text into a heap copy of the compiled code. CompileText packs its arguments
 * into a request for Compile, which checks it and sets the option bits; RunCompile then parses the
 * text, and CompileTree generates code into the leased buffers and copies it out. The owner's
 * reporter is pointed at the running request and its buffers for the length of a compile and put
 * back afterwards, so one compile may run inside another. Code holders are given back through
 * FreeCode, the message of ElementInfo through FreeText.
 */
#include "compiler/service/compile_object.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "abi/vm_name_registry.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/error_table.h"
#include "compiler/codegen/target_availability.h"
#include "compiler/context/dynamic_compile_context.h"
#include "compiler/context/name_source.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/codegen/code_block.h"
#include "compiler/service/code_compile.h"
#include "compiler/service/compile_lock.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/include_files.h"
#include "compiler/service/watch_compile.h"
#include "compiler/symbols/property_catalogue.h"
#include "frame/messages/message_format.h"
#include "frame/text/text_copy.h"
#include "frame/text/xstring.h"

namespace compiler {
namespace {

// Either bit alone is enough for ElementInfo to answer as if the function did not exist.
constexpr uint32_t kUnusableFunction = cabi::kRecordUnusableA | cabi::kRecordUnusableB;
constexpr uint32_t kElementMarker = 255;
constexpr uint32_t kUnknownIdentifier = 362;

// Modes other than dynamic code and external language share the watch marker. Compile has refused
// values above WatchWithFlag before this is reached.
const char16_t* MarkerOf(uint32_t mode) {
    switch (CompileMode(mode)) {
        case CompileMode::DynamicCode: return marker_keyword::kDynamic;
        case CompileMode::ExternalLanguage: return marker_keyword::kExternalLanguage;
        default: return marker_keyword::kWatch;
    }
}

}  // namespace

cabi::CodeHolder* CopyCodeBlock(const uint8_t* data, uint32_t size) {
    auto* holder = static_cast<cabi::CodeHolder*>(std::malloc(sizeof(cabi::CodeHolder)));
    if (!holder) return nullptr;
    // An empty block still asks for one byte, because malloc(0) may answer null and that would
    // read as a lack of memory. The holder's size stays 0.
    holder->data = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (!holder->data) {
        std::free(holder);
        return nullptr;
    }
    // Skipped for size 0, since memcpy may not be given a null pointer even when it copies
    // nothing.
    if (size) std::memcpy(holder->data, data, size);
    holder->size = size;
    return holder;
}

// Only the pointer is kept, and it is cast to NameSource when a compile takes its context. A new
// source therefore counts from the next compile on and must live as long as compiles may use it.
void CompileObject::SetNameSource(void* source) {
    CompileGuard guard(CompileLock());
    nameSource_ = source;
}

uint32_t CompileObject::CompileText(const char16_t* elementName, const char16_t* secondName, const char16_t* text,
                                    uint32_t mode, cabi::CodeHolder** code) {
    CompileGuard guard(CompileLock());
    // Zeroed as a whole, so a compile started here has no request flag, no forbidden-call bits and
    // zero request words.
    cabi::CompileRequest request{};
    request.size = sizeof request;
    request.elementName = elementName;
    request.secondName = secondName;
    request.text = text;
    request.mode = mode;
    const uint32_t result = Compile(&request);
    // Null after any failure, as the result starts out null and is filled only by a finished code
    // copy.
    if (code) *code = request.result;
    return result;
}

void CompileObject::FreeCode(cabi::CodeHolder* code) {
    if (!code) return;
    // The bytes go first, because their address is held in the block freed next.
    std::free(code->data);
    std::free(code);
}

void CompileObject::ClearErrors() {
    if (owner_ && owner_->ErrorList()) owner_->ErrorList()->ClearErrors();
}

// A request of another size, without a text or of an unknown mode is
// refused before anything runs: nothing is listed.
uint32_t CompileObject::Compile(cabi::CompileRequest* request) {
    CompileGuard guard(CompileLock());
    if (!request || request->size != sizeof(cabi::CompileRequest) || !request->text ||
        request->mode > uint32_t(CompileMode::WatchWithFlag)) {
        // A refused request still drops the errors of the compile before it, so the caller does
        // not take them for its own.
        ClearErrors();
        return 0;
    }
    request->result = nullptr;
    // The whole word is saved rather than the flag bit cleared afterwards, so a bit that was set
    // before stays set. With bits 1 and a flagged request the compile sees 1 | 2 = 3, and later
    // requests see 1 again.
    const uint32_t savedBits = optionBits_;
    if (request->option) optionBits_ |= kRequestFlagBit;
    const uint32_t result = owner_ ? RunCompile(*request) : 0;
    optionBits_ = savedBits;
    return result;
}

uint32_t CompileObject::RunCompile(cabi::CompileRequest& request) {
    if (!owner_->Keywords()) return 0;
    std::u16string_view text(request.text, frame::UnitCount(request.text));
    if (request.mode == uint32_t(CompileMode::DynamicCode)) {
        // Dynamic code ends with a line end of its own; the buffer is kept for the next request.
        dynamicText_.assign(text);
        dynamicText_ += u"\r\n";
        // The view is taken after the append, which may move the string's storage.
        text = dynamicText_;
    }
    CurrentRequest current;
    current.elementName = current.elementNameAgain = request.elementName;
    current.secondName = request.secondName;
    current.word3 = request.words[0];
    current.word4 = request.words[1];
    current.word5 = request.words[2];
    // Must come before the parse: success is judged by whether the list has errors, so one left
    // from an earlier compile would fail this one.
    ClearErrors();
    CompileBuffersLease buffers;
    if (!buffers.Buffers()) return 0;
    // The reporter serves this compile, then again the one it interrupted, if any.
    ErrorReporter& reporter = owner_->Reporter();
    // The reporter now points at a local of this function. Any return added between here and the
    // two restoring lines below would leave it with a dangling request and buffers that are no
    // longer leased.
    const ReportRequest* const outerRequest = std::exchange(reporter.request, &current);
    CompileBuffers* const outerBuffers = std::exchange(reporter.buffers, buffers.Buffers());
    uint32_t result = 0;
    {
        // The session frees every node of the parse when it goes.
        ScannerSession session(owner_->Keywords(), owner_);
        session.SetStringsMaySpanLines(request.mode == uint32_t(CompileMode::ExternalLanguage));
        session.OpenStringSource(text.data(), static_cast<int32_t>(text.size()), MarkerOf(request.mode));
        RunParser(session);
        AstNode* root = session.TakeAstRoot();
        // The parser's own result is not consulted; a tree together with an empty error list is
        // what counts as parsed.
        const bool parsed = root && !owner_->ErrorList()->HasErrors();
        if (parsed) result = CompileTree(root, request, current, *buffers.Buffers());
        // The tree is given up on the failure path too, and only after CompileTree has finished
        // reading it.
        ScannerSession::DeleteAst(root);
        DeleteOrphanNodes();
    }
    reporter.request = outerRequest;
    reporter.buffers = outerBuffers;
    return result;
}

// The context of one compile: the object's own, restarted for it and
// emptied after it, or one of its own for a compile entered while another
// runs on the object.
class CompileObject::ContextLease {
public:
    // The initialiser reads contextInUse_ before the body sets it: the outermost lease finds it
    // false and takes the object's context, a nested one finds it true and builds its own.
    ContextLease(CompileObject& object, const ContextServices& services, uint32_t mode, uint32_t forbiddenCalls,
                 TargetRecord* target)
        : object_(object), shared_(!object.contextInUse_) {
        auto* source = static_cast<compiler::NameSource*>(object.nameSource_);
        if (!shared_) {
            own_ = std::make_unique<DynamicCompileContext>(services, source, mode, forbiddenCalls, target);
            return;
        }
        if (object.context_) object.context_->Restart(services, source, mode, forbiddenCalls, target);
        else object.context_ = std::make_unique<DynamicCompileContext>(services, source, mode, forbiddenCalls, target);
        // Set last, because the destructor does not run when a constructor throws; a flag set
        // earlier would then stay on and shut later compiles out of the reusable context.
        object.contextInUse_ = true;
    }
    ContextLease(const ContextLease&) = delete;
    ContextLease& operator=(const ContextLease&) = delete;
    ~ContextLease() {
        // A nested lease leaves the flag and the shared context to the outer one; its own context
        // goes with own_.
        if (!shared_) return;
        // Takes the finished compile's services and target out of the context, which outlives the
        // locals of CompileTree they refer to.
        object_.context_->Restart(ContextServices(), nullptr, 0, 0, nullptr);
        object_.contextInUse_ = false;
    }

    DynamicCompileContext& Context() { return shared_ ? *object_.context_ : *own_; }

private:
    CompileObject& object_;
    const bool shared_;
    std::unique_ptr<DynamicCompileContext> own_;
};

// The second option is the starting value of optionBits_, which reaches the code generator through
// the target record; the first is merely kept for its getter.
CompileObject::CompileObject(CompileProxy* owner, uint32_t firstOption, uint32_t secondOption)
    : owner_(owner), firstOption_(firstOption), secondOption_(secondOption), optionBits_(secondOption) {}

// Defined here, where DynamicCompileContext is a complete type, as the unique_ptr member needs for
// deleting it.
CompileObject::~CompileObject() = default;

uint32_t CompileObject::CompileTree(AstNode* root, cabi::CompileRequest& request, const CurrentRequest& current,
                                    CompileBuffers& buffers) {
    ErrorReporter& reporter = owner_->Reporter();
    ContextServices services;
    services.reporter = &reporter;
    services.code = buffers.code;
    services.names = buffers.names;
    services.registry = static_cast<cabi::VMNameRegistry*>(owner_->VMObject9());
    services.reserved = owner_->Reserved();
    services.catalogue = owner_->Catalogue();
    services.language = owner_->Language();
    // EXTERNE names are taken as given, a relative one from the program's folder.
    IncludeFiles includes(owner_->Keywords(), u"", u"");
    services.includes = &includes;
    TargetRecord target;
    target.reporter = &reporter;
    target.targetFlags = owner_->TargetFlagsWord();
    target.options = optionBits_;
    // Declared after services, includes and target so that it is destroyed before them, and the
    // context is emptied while they still exist.
    ContextLease lease(*this, services, request.mode, request.words[kForbiddenCallWord], &target);
    DynamicCompileContext& context = lease.Context();
    BlockRequest words;
    words.elementName = current.elementName;
    words.secondName = current.secondName;
    words.word3 = current.word3;
    words.word4 = current.word4;
    words.word5 = current.word5;
    const bool code = request.mode == uint32_t(CompileMode::DynamicCode) || request.mode == uint32_t(CompileMode::ExternalLanguage);
    const int32_t written = code ? CompileCode(context, buffers, root, words, &reporter)
                                 : CompileWatch(context, buffers, root, words);
    // A nonzero result alone is not enough, as an error may have been listed while code was still
    // being written.
    if (!written || owner_->ErrorList()->HasErrors() || !buffers.code) return 0;
    // The leased buffers are used again by later compiles, so the caller gets a copy of the used
    // bytes. If the copy fails the compile counts as failed, though no error is listed for it.
    request.result = CopyCodeBlock(buffers.code->Data(), buffers.code->Used());
    return request.result ? 1 : 0;
}

// Answers the caller's own elementName pointer, not a copy. The lock is held for a whole compile,
// so another thread waits until it is over; the name is seen by calls made on the compiling
// thread. The cast relies on the reporter's request being a CurrentRequest, as RunCompile installs
// it.
const char16_t* CompileObject::CurrentElementText() {
    CompileGuard guard(CompileLock());
    const ReportRequest* current = owner_ ? owner_->Reporter().request : nullptr;
    return current ? static_cast<const CurrentRequest*>(current)->elementName : nullptr;
}

uint32_t CompileObject::ElementInfo(void* request) {
    CompileGuard guard(CompileLock());
    auto* info = static_cast<cabi::ElementInfoRequest*>(request);
    if (!info) return 0;
    // Cleared first, so that the message can be passed to FreeText whatever the outcome.
    info->message = nullptr;
    auto* registry = owner_ ? static_cast<cabi::VMNameRegistry*>(owner_->VMObject9()) : nullptr;
    const cabi::RegistryRecord* record =
        registry && info->identifier ? registry->FindFunction(info->identifier) : nullptr;
    // The second entry wins when both are present; the first is the fallback.
    const void* entry = record ? (record->entries[1] ? record->entries[1] : record->entries[0]) : nullptr;
    if (entry && !(record->flags & kUnusableFunction)) {
        const auto* function = static_cast<const cabi::ScriptFunctionRecord*>(entry);
        const cabi::SyntaxRecord* first = function->syntaxes;
        info->typeWords[0] = function->id;
        // The result type comes from the first syntax only; 0 stands for no syntax or one without
        // a result.
        info->typeWords[1] = first && cabi::SyntaxHasResult(*first) ? cabi::SyntaxResultType(*first) : 0;
        info->marker = kElementMarker;
        info->descriptionWord = function->flags;
        info->flags = (record->flags & cabi::kRecordCallFlag) ? 1 : 0;
        return 1;
    }
    // Reached for a missing registry, a null or unknown identifier, a record without entries and
    // an unusable function alike. The caller gets 0 and a message naming the identifier.
    CXString text;
    frame::bFormatMessageIdV(kUnknownIdentifier, text, info->identifier ? info->identifier : u"");
    const size_t length = std::char_traits<char16_t>::length(text.GetText());
    // Allocated with malloc to match FreeText, with room for the terminator: 10 units take 22
    // bytes. When memory is short the message stays null and the answer is still 0.
    info->message = static_cast<char16_t*>(std::malloc((length + 1) * sizeof(char16_t)));
    if (info->message) std::memcpy(info->message, text.GetText(), (length + 1) * sizeof(char16_t));
    return 0;
}

void CompileObject::FreeText(char16_t* text) { std::free(text); }

}  // namespace compiler
