// A print job over recording destinations, and a small recorder of page
// commands with cells given by letter.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/engine/print_controller.h"
#include "tests/print/recording_destination.h"

namespace printtest {

struct Cell {
    char kind;
    double real = 0.0;
    int32_t word = 0;
    std::u16string text;
    void* object = nullptr;
};

inline Cell I(int32_t value) { return {'i', 0.0, value, {}, nullptr}; }
inline Cell C(uint32_t value) { return {'c', 0.0, int32_t(value), {}, nullptr}; }
inline Cell R(double value) { return {'r', value, 0, {}, nullptr}; }
inline Cell T(std::u16string text) { return {'t', 0.0, 0, std::move(text), nullptr}; }
inline Cell B(std::u16string bytes) { return {'b', 0.0, 0, std::move(bytes), nullptr}; }
inline Cell O(void* object) { return {'o', 0.0, 0, {}, object}; }
inline Cell S(void* object) { return {'s', 0.0, 0, {}, object}; }

// One command recorded as a recording operation does; false when the job
// recorded nothing.
bool Record(print::PrintController& job, uint32_t opcode, const std::vector<Cell>& cells);

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The job's lines on the default printer.
    std::vector<std::string> PrinterJournal() { return JournalOf(u"DEF_PRN_VX7"); }

    print::PrintController* job = nullptr;
};

}  // namespace printtest
