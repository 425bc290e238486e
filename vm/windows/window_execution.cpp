#include "vm/windows/window_execution.h"

#include <atomic>
#include <memory>
#include <vector>

#include "values/value.h"
#include "vm/windows/window_engine.h"

namespace vm {
namespace {

std::atomic<uint32_t> gNextToken{1};

class Execution final : public cabi::WindowExecution {
public:
    void Notify(uint32_t, uint32_t) override {}
    uint32_t BeginComponentWindow(uint32_t, void*) override { return gNextToken++; }
    void EndComponentWindow(uint32_t, void*) override {}
    void PushArgument(const cabi::ValueCell* value, void*) override {
        auto copy = std::make_unique<CXValue>();
        if (value) CXValue::CopyTo(static_cast<const CXValue*>(value), copy.get());
        arguments_.push_back(std::move(copy));
    }
    void SetResultCell(cabi::ValueCell* result) override { result_ = result; }
    uint32_t CallFunction(uint32_t family, uint32_t function, uint32_t, uint32_t, void*) override {
        std::vector<cabi::ValueCell*> cells;
        for (auto& argument : arguments_) cells.push_back(argument.get());
        CallEngineElement(family, function, cells, result_);
        arguments_.clear();
        result_ = nullptr;
        return 1;
    }

private:
    std::vector<std::unique_ptr<CXValue>> arguments_;
    cabi::ValueCell* result_ = nullptr;
};

}  // namespace

cabi::WindowExecution* NewWindowExecution() { return new Execution; }
void DeleteWindowExecution(cabi::WindowExecution* execution) { delete static_cast<Execution*>(execution); }

}  // namespace vm
