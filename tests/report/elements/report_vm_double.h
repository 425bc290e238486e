// A double of the VM's report object: it answers "has a procedure" and
// "run" from a table of (element identifier, event) rows and records every
// call it receives, in order.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "abi/element_adapter.h"
#include "abi/report_vm_object.h"

// Elements under test call this in place of the VM. Answer() fills the rows beforehand, and
// Calls() or Joined() give the record afterwards. An element and event without a row get 0 for
// both questions: no procedure, and a failed run.
class ReportVMDouble final : public cabi::ReportVMObject {
public:
    // The type shares its name with the method below, which hides it, so later uses have to say
    // `struct Answer`.
    struct Answer {
        uint32_t has = 1;
        uint32_t runs = 1;
    };

    // A second call for the same identifier and event replaces the row, so a test can change an
    // answer halfway.
    void Answer(uint64_t id, uint32_t event, uint32_t has, uint32_t runs) { table_[{id, event}] = {has, runs}; }
    const std::vector<std::string>& Calls() const { return calls_; }
    std::string Joined() const {
        std::string out;
        for (const std::string& call : calls_) out += (out.empty() ? "" : " ") + call;
        return out;
    }
    // Clears the record only; the answers stay in force.
    void Forget() { calls_.clear(); }

    int32_t AddRef() override { return count_++; }
    // Counts but never deletes, so the double can be a plain member of a fixture and ends with it.
    int32_t Release() override { return --count_; }
    void BindElement(cabi::ElementAdapter*) override { Record("bind"); }
    void SetCurrentObject(cabi::ElementAdapter* element) override {
        Record("current:" + Narrow(element ? element->GetName() : u"null"));
    }
    // The question is recorded even when no row answers it.
    uint32_t HasEventCode(uint32_t low, uint32_t high, uint32_t event) override {
        Record("has:" + Key(low, high, event));
        return Find(low, high, event).has;
    }
    uint32_t RunEvent(uint32_t low, uint32_t high, uint32_t event, uintptr_t, uint32_t, CXError*) override {
        Record("run:" + Key(low, high, event));
        return Find(low, high, event).runs;
    }
    void ElementRemoved(cabi::ElementAdapter* element) override { Record("removed:" + Narrow(element->GetName())); }
    void SetResultCell(cabi::ValueCell*) override { Record("result"); }
    void SetNested(uint32_t) override { Record("nested"); }
    void InitEventsDone() override { Record("init-done"); }
    void PrintEnded() override { Record("print-ended"); }
    void* GetLocaleObject() override { return nullptr; }
    void AddCallArgument(cabi::ValueCell*) override { Record("argument"); }
    void PushCallContext() override { Record("push"); }
    // From here to Hold the calls return 0, null or nothing and are not recorded, so a test cannot
    // see them in Calls().
    uint32_t CallBuiltinFunction(uint32_t, cabi::ValueCell*, CXError*) override { return 0; }
    uint32_t OpenWindowByName(const char16_t*, CXError*) override { return 0; }
    uint32_t GetProcedureHandle(const char16_t*) override { return 0; }
    uint32_t RunProcedure(uint32_t, cabi::ValueCell*, CXError*) override { return 0; }
    uint32_t LoadCompiledProcedure(const char16_t*, const uint8_t*, uint32_t, CXError*) override { return 0; }
    void* FindElementByName(const char16_t*) override { return nullptr; }
    void* CreateObject(const char16_t*, uint32_t, CXError*) override { return nullptr; }
    void Hold(uint32_t) override {}

private:
    // Cuts each unit down to a char, so only ASCII names come out readable; null gives an empty
    // text.
    static std::string Narrow(const char16_t* text) {
        std::string out;
        for (; text && *text; ++text) out += char(*text);
        return out;
    }
    // Joins the two halves of the identifier and takes 0x50000 off the event: identifier 1 with
    // event 0x5000C reads "1/12".
    static std::string Key(uint32_t low, uint32_t high, uint32_t event) {
        return std::to_string((uint64_t(high) << 32) | low) + "/" + std::to_string(event - 0x50000);
    }
    // Builds the identifier just as Key does, so rows set with a 64-bit identifier are found from
    // its two halves.
    struct Answer Find(uint32_t low, uint32_t high, uint32_t event) const {
        auto found = table_.find({(uint64_t(high) << 32) | low, event});
        return found == table_.end() ? (struct Answer){0, 0} : found->second;
    }
    void Record(const std::string& call) { calls_.push_back(call); }

    std::map<std::tuple<uint64_t, uint32_t>, struct Answer> table_;
    std::vector<std::string> calls_;
    int32_t count_ = 1;
};
