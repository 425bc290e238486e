// The common head of the chart component's control-protocol interfaces:
// the interface kind, 1, the component number 6 and three operations
// that do nothing.
#pragma once
#include <cstdint>

namespace chart {

template <typename Interface, uint32_t kKind>
class InterfaceHead : public Interface {
public:
    uint32_t InterfaceKind() override { return kKind; }
    uint32_t AnswerOne() override { return 1; }
    uint32_t ComponentNumber() override { return 6; }
    void Notify1() override {}
    void Notify2() override {}
    void Notify3() override {}
};

}  // namespace chart
