// The interface objects pQueryProxy 80 (report building) and 90 (print
// job) hand out, made at attach. Until their operations exist they are the
// six-slot header alone (pending_operations.cpp).
#pragma once
#include <cstdint>

#include "abi/vm_object_header.h"

namespace report {

class ReportBuilderInterfaceBase final : public cabi::VMObjectHeader {
public:
    uint32_t GetObjectKind() override { return 5; }
    uint32_t GetObjectLevel() override { return 5; }
    uint32_t GetComponentNumber() override { return 21; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}

private:
    uint32_t word_ = 0;
};

class PrintJobInterfaceBase final : public cabi::VMObjectHeader {
public:
    uint32_t GetObjectKind() override { return 5; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 21; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
};

}  // namespace report
