/*
 * Runs a report's procedures: an event on an element is looked up in the project's report, its
 * text parsed and kept, then run with the object's database context and variables. Procedures
 * compiled or loaded under a name are run by handle instead. Arguments queued by AddCallArgument
 * are taken by the next builtin call or window opening. Requests leave lines in a bounded log that
 * ExecutionRequestsOf copies out, while the run counts and the script call are shared by all the
 * objects, each under its own lock.
 */
#include "vm/reports/execution_object.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

#include "abi/database_context.h"
#include "abi/element_adapter.h"
#include "abi/report_vm_object.h"
#include "abi/window_engine.h"
#include "platform/system/modules.h"
#include "frame/errors/xerror.h"
#include "values/value.h"
#include "vm/procedures/compiled_form.h"
#include "vm/procedures/procedure_names.h"
#include "vm/procedures/procedure_syntax.h"
#include "vm/regional/regional_settings_object.h"
#include "vm/reports/element_property_writes.h"
#include "vm/reports/project_reports.h"
#include "vm/reports/table_elements.h"
#include "vm/windows/window_engine.h"

namespace vm {
namespace {

constexpr char16_t kReportModule[] = u"Tabulon.DLL";
constexpr char16_t kWindowResourceType[] = u"VXL";
constexpr uint32_t kWindowResourceId = 108;
constexpr char16_t kWindowTextElement[] = u"Action";

std::atomic<int32_t> gLive{0};
// Each run shares the call set when it started; a new one replaces it.
std::mutex gScriptCallLock;
std::shared_ptr<const procedures::ScriptCall> gScriptCall;

std::shared_ptr<const procedures::ScriptCall> ScriptCall() {
    std::lock_guard<std::mutex> hold(gScriptCallLock);
    return gScriptCall;
}

// The capitals are applied after the prefix only, so 0x5000F keeps its small x. A 64-bit value
// takes at most 16 digits, which with the prefix fit in the 24 characters; the text is built from
// its two ends and needs no terminator.
std::string Hex(uint64_t value) {
    char text[24] = "0x";
    char* end = std::to_chars(text + 2, text + sizeof text, value, 16).ptr;
    std::transform(text + 2, end, text + 2, [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    return std::string(text, end);
}

using procedures::Narrow;

// "event 0x5000F on 0x2001", with room for what follows it.
std::string EventLine(uint32_t event, uint64_t id) {
    std::string line;
    line.reserve(64);
    return line.append("event ").append(Hex(event)).append(" on ").append(Hex(id));
}

// Widens byte by byte without decoding, so it suits ASCII text such as the messages written here.
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// The same units, compared as bytes (the standard comparison of UTF-16
// texts goes one unit at a time).
bool SameUnits(const std::u16string& a, const std::u16string& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// Equality drawn from the ordering of procedure names: two names are the same when neither sorts
// before the other.
bool SameNoCase(const std::u16string& a, const std::u16string& b) {
    return !procedures::NoCaseLess()(a, b) && !procedures::NoCaseLess()(b, a);
}

// A procedure compiled through the execution interface.
// The end of a report's run, and the report properties NbEnrLu and
// NbEnrImprimé.
constexpr uint32_t kEndOfRunEvent = 0x50002;
constexpr uint32_t kRecordsReadProperty = 24, kRecordsPrintedProperty = 23;
std::mutex gRunCountsLock;
std::vector<ReportRunCounts> gRunCounts;

struct NamedProcedure {
    std::u16string name;
    std::shared_ptr<const procedures::Procedure> procedure;
};

// An event's procedure as parsed, with the start of its request line.
struct ParsedEvent {
    uint64_t element;
    uint32_t event;
    std::u16string text;
    std::shared_ptr<const procedures::Procedure> procedure;
    std::string line;
};

// Starts with one reference, its creator's, and deletes itself when the last is released. It owns
// a reference on the database context for its whole life but only plain pointers to the bound and
// current elements. The reference count is atomic; the other members have no lock, so calls on one
// object must not overlap.
class ExecutionObject final : public cabi::ReportVMObject {
public:
    ExecutionObject(uint32_t key, cabi::DatabaseContext* database) : key_(key), database_(database) {
        ++gLive;
        if (database_) database_->AddRef();
    }
    ~ExecutionObject() {
        --gLive;
        if (database_) database_->Release();
        if (locale_) locale_->Release();
    }
    ExecutionObject(const ExecutionObject&) = delete;
    ExecutionObject& operator=(const ExecutionObject&) = delete;

    int32_t AddRef() override { return ++references_; }
    int32_t Release() override {
        const int32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }
    // The report is not kept alive by its execution object, which it holds.
    // The script's writes held for its elements are made now, before it runs.
    void BindElement(cabi::ElementAdapter* report) override {
        bound = report;
        MakeHeldPropertyWrites(report);
        // Released only after the held writes have gone through the report. `bound` stays behind
        // as a plain pointer, good as long as the report itself lives.
        if (report) report->Release();
    }
    void SetCurrentObject(cabi::ElementAdapter* element) override { current = element; }
    uint32_t HasEventCode(uint32_t idLow, uint32_t idHigh, uint32_t event) override {
        // The high half is widened before the shift, since shifting a 32-bit value by 32 is
        // undefined. A low half of 0x2001 with a high half of 1 makes 0x100002001.
        return Find(uint64_t(idHigh) << 32 | idLow, event) ? 1 : 0;
    }
    // An element without a procedure for the event runs nothing, and that
    // is a success.
    uint32_t RunEvent(uint32_t idLow, uint32_t idHigh, uint32_t event, uintptr_t, uint32_t, CXError* error) override {
        const uint64_t id = uint64_t(idHigh) << 32 | idLow;
        // Done ahead of the procedure lookup, so a report with no procedure for its end of run
        // still has its counts kept. The id is compared because the same event on another element
        // is not the end of the report.
        if (event == kEndOfRunEvent && bound && bound->GetUniqueId() == id) KeepRunCounts();
        const ReportProcedure* found = Find(id, event);
        if (!found) return Record(EventLine(event, id).append(": no procedure"), 1);
        procedures::SyntaxError syntax;
        const ParsedEvent* parsed = Parsed(*found, syntax);
        if (!parsed)
            return Fail(EventLine(event, id), "line " + std::to_string(syntax.line) + ": " + syntax.message, error);
        return Run(*parsed->procedure, parsed->line, resultCell_, error);
    }
    void ElementRemoved(cabi::ElementAdapter*) override { ++gone; }
    // Kept as a plain pointer that later event runs write through, so the cell must stay alive
    // until another, or null, is set.
    void SetResultCell(cabi::ValueCell* result) override { resultCell_ = result; }
    void SetNested(uint32_t nested) override { Record("nested " + std::to_string(nested), 1); }
    void InitEventsDone() override { Record("init events done", 1); }
    void PrintEnded() override { Record("print ended", 1); }
    // The project's regional settings, made on first request and kept;
    // each answer holds a reference the caller releases.
    void* GetLocaleObject() override {
        if (!locale_) locale_ = new RegionalSettingsObject;
        ++locale_->count;
        // Converted to the interface before it becomes an untyped pointer: the caller will read it
        // as that interface, whose address may differ from the object's.
        return static_cast<cabi::RegionalSettings*>(locale_);
    }
    void AddCallArgument(cabi::ValueCell* value) override {
        // A null cell still queues an empty value, so that the arguments after it keep their
        // places and the count that CallBuiltinFunction checks stays right.
        arguments_.push_back(value ? procedures::ValueOfCell(*value) : procedures::Value{});
    }
    void PushCallContext() override { Record("push call context", 1); }
    uint32_t CallBuiltinFunction(uint32_t function, cabi::ValueCell* result, CXError* error) override;
    uint32_t OpenWindowByName(const char16_t* name, CXError* error) override;
    uint32_t GetProcedureHandle(const char16_t* name) override {
        const std::u16string wanted = name ? name : u"";
        // A handle is a place in `compiled_` counted from 1, which leaves 0 to mean none. Entries
        // are replaced but not removed, so a handle stays with its name for the object's life.
        for (size_t i = 0; i < compiled_.size(); ++i)
            if (SameNoCase(compiled_[i].name, wanted))
                return Record("handle " + Narrow(wanted) + ": " + std::to_string(i + 1), uint32_t(i + 1));
        return Record("handle " + Narrow(wanted) + ": none", 0);
    }
    uint32_t RunProcedure(uint32_t handle, cabi::ValueCell* result, CXError* error) override {
        const std::string line = "run " + std::to_string(handle);
        // Refuses 0 before it is turned into an index. With two procedures kept, handles 1 and 2
        // run and 3 fails.
        if (handle < 1 || handle > compiled_.size()) return Fail(line, "no such procedure", error);
        return Run(*compiled_[handle - 1].procedure, line, result, error);
    }
    uint32_t LoadCompiledProcedure(const char16_t* name, const uint8_t* code, uint32_t length,
                                   CXError* error) override;
    void* FindElementByName(const char16_t* name) override {
        return name ? static_cast<void*>(FindTableElement(name)) : nullptr;
    }
    void* CreateObject(const char16_t*, uint32_t, CXError*) override { return nullptr; }
    void Hold(uint32_t on) override { RecordTableRequest("hold " + std::to_string(on)); }

    const ProjectReport* Report() const {
        // Keys count the project's reports from 1. Key 0, or one past the last report, gives null,
        // and Find then has no procedure for any event.
        return key_ >= 1 && key_ <= ProjectReports().size() ? &ProjectReports()[key_ - 1] : nullptr;
    }

    cabi::ElementAdapter* bound = nullptr;
    cabi::ElementAdapter* current = nullptr;
    uint32_t gone = 0;
    std::deque<std::string> requests;

private:
    // Keeps the procedure under the name: its handle.
    uint32_t Keep(const std::u16string& name, std::shared_ptr<const procedures::Procedure> procedure);
    const ReportProcedure* Find(uint64_t id, uint32_t event) const {
        const ProjectReport* report = Report();
        if (!report) return nullptr;
        for (const ReportProcedure& procedure : report->procedures)
            if (procedure.element == id && procedure.event == event) return &procedure;
        return nullptr;
    }
    // NbEnrLu and NbEnrImprimé as the report's adapter answers them.
    void KeepRunCounts() {
        ReportRunCounts counts{Narrow(bound->GetName() ? bound->GetName() : u""), 0, 0};
        for (auto [number, field] : {std::pair{kRecordsReadProperty, &counts.read},
                                     std::pair{kRecordsPrintedProperty, &counts.printed}}) {
            CXValue cell;
            // A property the adapter does not answer leaves its count at the 0 it began with.
            if (bound->GetPropertyByIndex(number, &cell, nullptr)) CXValue::nGetInt32(&cell, field);
        }
        // Locked for the addition alone, after the adapter has answered, so no call into the
        // report is made under the lock.
        std::lock_guard<std::mutex> hold(gRunCountsLock);
        gRunCounts.push_back(counts);
    }
    // The event's procedure, parsed when it first runs and kept, with its
    // request line, while its text stays the same; null when it does not
    // parse.
    const ParsedEvent* Parsed(const ReportProcedure& found, procedures::SyntaxError& syntax) {
        // Element, event and text must all match. A changed text gets an entry of its own beside
        // the old one, which is found again if the text goes back. A text that does not parse is
        // not kept, so each run of it parses it anew and fails again.
        for (const ParsedEvent& known : parsed_)
            if (known.element == found.element && known.event == found.event && SameUnits(known.text, found.text))
                return &known;
        std::shared_ptr<const procedures::Procedure> procedure = procedures::ParseProcedure(found.text, syntax);
        if (!procedure) return nullptr;
        parsed_.push_back({found.element, found.event, found.text, std::move(procedure),
                           EventLine(found.event, found.element)});
        return &parsed_.back();
    }
    uint32_t Record(std::string line, uint32_t answer) {
        NewRequest() = std::move(line);
        return answer;
    }
    // The empty line of a new request; once the log is full, the oldest
    // line's, its buffer written again.
    std::string& NewRequest() {
        // The limit has to be at least 1, as the full case takes the front line.
        if (requests.size() < kRequestLogLimit) return requests.emplace_back();
        requests.push_back(std::move(requests.front()));
        requests.pop_front();
        requests.back().clear();
        return requests.back();
    }
    // The VM's own report of a failure, added to the caller's error.
    uint32_t Fail(const std::string& line, const std::string& why, CXError* error) {
        // Without an error object the message goes to the log alone. The answer is 0 either way,
        // so callers return it directly as their own failure.
        if (error) {
            error->SetStatus(3);
            error->AppendMessageLine(Wide(why).c_str());
        }
        return Record(line + ": failed, " + why, 0);
    }
    // The request's line gets what became of the run.
    uint32_t Run(const procedures::Procedure& procedure, const std::string& request, cabi::ValueCell* result,
                 CXError* error) {
        // The variables belong to the object and are passed by address, so what one run leaves in
        // them is there for the next. The script call is fetched once here: one set during the run
        // serves later runs.
        procedures::Environment environment{database_, &variables_, ScriptCall()};
        const procedures::Outcome outcome = procedures::RunProcedure(procedure, environment);
        // A failed run leaves the result cell untouched. A run that ends without answering stores
        // an empty value below, so that an earlier answer does not linger in the cell.
        if (!outcome.ok) return Fail(request, outcome.error, error);
        if (result) procedures::StoreInCell(outcome.returned ? outcome.value : procedures::Value{}, result);
        // Logged after the run, so any request logged while the procedure ran stands before this
        // line.
        std::string& line = NewRequest().append(request).append(outcome.returned ? ": ran, answered " : ": ran");
        if (outcome.returned) procedures::AppendNarrowText(line, outcome.value);
        return 1;
    }

    uint32_t key_;
    cabi::DatabaseContext* database_;
    RegionalSettingsObject* locale_ = nullptr;
    std::atomic<int32_t> references_{1};
    cabi::ValueCell* resultCell_ = nullptr;
    procedures::Variables variables_;
    std::vector<procedures::Value> arguments_;
    std::vector<NamedProcedure> compiled_;
    // A deque because adding at its end does not move the entries: pointers Parsed has handed out
    // stay good when another event is parsed.
    std::deque<ParsedEvent> parsed_;
};

// The compile function: arguments (name, text); the result is the empty
// text on success, else the error's text. A name compiled again is
// replaced.
uint32_t ExecutionObject::CallBuiltinFunction(uint32_t function, cabi::ValueCell* result, CXError* error) {
    // The queue is emptied before any check, so a refused call does not pass its arguments on to
    // the next one.
    std::vector<procedures::Value> arguments;
    arguments.swap(arguments_);
    if (function == kCloseWindowFunction && arguments.size() == 1) {
        const std::u16string window = arguments[0].Text();
        if (!CloseEngineWindow(window.c_str())) return Fail("close window " + Narrow(window), "not open", error);
        return Record("close window " + Narrow(window), 1);
    }
    if (function != kCompileFunction) return Fail("function " + std::to_string(function), "not available", error);
    if (arguments.size() != 2) return Fail("compile", "takes a name and a text", error);
    const std::u16string name = arguments[0].Text(), text = arguments[1].Text();
    const std::string line = "compile " + Narrow(name) + ": " + Narrow(text);
    procedures::SyntaxError syntax;
    std::shared_ptr<const procedures::Procedure> procedure = procedures::ParseProcedure(text, syntax);
    procedures::Value answer;
    answer.data = std::u16string();
    // A text that does not parse is still a call that worked: it answers 1 with the message as its
    // result, and `error` is left alone. A procedure already kept under the name remains.
    if (!procedure) {
        answer.data = Wide(syntax.message);
        procedures::StoreInCell(answer, result);
        return Record(line + ": error, " + syntax.message, 1);
    }
    procedures::StoreInCell(answer, result);
    Keep(name, std::move(procedure));
    return Record(line + ": compiled", 1);
}

// A name loaded again is replaced, as a compile replaces it.
uint32_t ExecutionObject::Keep(const std::u16string& name, std::shared_ptr<const procedures::Procedure> procedure) {
    for (size_t i = 0; i < compiled_.size(); ++i)
        if (SameNoCase(compiled_[i].name, name)) {
            // The handle survives the replacement: with A and B kept, loading b again answers 2,
            // and handle 2 then runs the new procedure. The name keeps its first spelling.
            compiled_[i].procedure = std::move(procedure);
            return uint32_t(i + 1);
        }
    compiled_.push_back({name, std::move(procedure)});
    return uint32_t(compiled_.size());
}

uint32_t ExecutionObject::LoadCompiledProcedure(const char16_t* name, const uint8_t* code, uint32_t length,
                                                CXError* error) {
    const std::u16string wanted = name ? name : u"";
    const std::string line = "load compiled " + Narrow(wanted);
    procedures::SyntaxError syntax;
    std::shared_ptr<const procedures::Procedure> procedure = procedures::ProcedureOfCompiledForm(code, length, syntax);
    // The missing name is reported first, because with good code there is no syntax message to
    // give.
    if (wanted.empty() || !procedure) return Fail(line, wanted.empty() ? "no name" : syntax.message, error);
    const uint32_t handle = Keep(wanted, std::move(procedure));
    return Record(line + ": " + std::to_string(handle), handle);
}

// The window opens under its own name as alias, without a modal run.
uint32_t ExecutionObject::OpenWindowByName(const char16_t* name, CXError* error) {
    std::vector<procedures::Value> arguments;
    arguments.swap(arguments_);
    const std::u16string window = name ? name : u"";
    const std::string line = "open window " + Narrow(window);
    // The report component, or the program that has it built in.
    HMODULE module = GetModuleHandleW(kReportModule);
    if (!module) module = GetModuleHandleW(nullptr);
    const cabi::WindowLibraryDescriptor library{module, kWindowResourceType, kWindowResourceId};
    // The record points at `library`, which must therefore outlive the opening call.
    cabi::WindowEngineRecord record{cabi::kWindowEngineVersion, 0, nullptr, 0, 0, 0, &library};
    if (window.empty() || !OpenEngineWindow(&record, (window + u"=" + window).c_str(), nullptr))
        return Fail(line, "no such window", error);
    // The window is found by its alias, then the element inside it. When there is no such element
    // the window still opens, only without the text.
    const uint32_t text = FindEngineElement(kWindowTextElement, FindEngineElement(window.c_str(), 0));
    CXValue value;
    // The first argument is the text shown; without one the text is empty, and further arguments
    // are ignored.
    CXValue::SetType18(&value, arguments.empty() ? u"" : arguments[0].Text().c_str());
    if (text) SetEngineElementValue(text, 1, value);
    return Record(line + ": " + Narrow(arguments.empty() ? u"" : arguments[0].Text()), 1);
}

// The cast is not checked, so the functions below accept only objects made by NewExecutionObject,
// or null, which they test for first.
ExecutionObject* Own(cabi::ReportVMObject* object) { return static_cast<ExecutionObject*>(object); }

}  // namespace

cabi::ReportVMObject* NewExecutionObject(uint32_t key, cabi::DatabaseContext* database) {
    return new ExecutionObject(key, database);
}
const ProjectReport* ReportOfExecutionObject(cabi::ReportVMObject* object) { return object ? Own(object)->Report() : nullptr; }
cabi::ElementAdapter* BoundElementOf(cabi::ReportVMObject* object) { return object ? Own(object)->bound : nullptr; }
cabi::ElementAdapter* CurrentElementOf(cabi::ReportVMObject* object) { return object ? Own(object)->current : nullptr; }
uint32_t ElementsGoneOf(cabi::ReportVMObject* object) { return object ? Own(object)->gone : 0; }
int32_t LiveExecutionObjects() { return gLive; }
std::vector<std::string> ExecutionRequestsOf(cabi::ReportVMObject* object) {
    if (!object) return {};
    const std::deque<std::string>& requests = Own(object)->requests;
    // A copy, so the lines stay good after the log drops them or the object is deleted.
    return {requests.begin(), requests.end()};
}

std::vector<ReportRunCounts> TakeReportRunCounts() {
    std::lock_guard<std::mutex> hold(gRunCountsLock);
    std::vector<ReportRunCounts> taken;
    // Swapped out under the lock, so each run's counts are given out once.
    taken.swap(gRunCounts);
    return taken;
}

void SetProcedureScriptCall(procedures::ScriptCall call) {
    auto shared = std::make_shared<const procedures::ScriptCall>(std::move(call));
    std::lock_guard<std::mutex> hold(gScriptCallLock);
    // The former call leaves in `shared`, which was declared before the lock and so is destroyed
    // after it is let go: its destructor does not run under the lock. Runs still using it keep it
    // alive.
    gScriptCall.swap(shared);
}

}  // namespace vm
