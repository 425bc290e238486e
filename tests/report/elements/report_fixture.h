// A report to hang elements on: a fresh file root, allocator and the VM's
// conversions, and a report of a given version with blocks and controls.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "tests/platform/files/file_root_fixture.h"
#include "values/decimal/currency_table.h"
#include "values/value.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

class ReportFixture : public FileRootTest {
protected:
    // Each ASSERT returns from SetUp at the first failure, which leaves `report` null. The
    // allocator comes before the report, and old bindings are dropped before the conversions are
    // bound.
    void SetUp() override {
        FileRootTest::SetUp();
        ASSERT_EQ(frame::CreateDefaultAllocator(), 1u);
        values::ResetBindings();
        ASSERT_EQ(values::bInitQNConvFromVM(vm::ThisModule(), 2, 2), 1u);
        report = new report::ReportObject();
        report->descriptionVersion = report::kDescriptionVersion;
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the report goes while the bindings and the allocator it was
        // made under are still there. The test for null covers a SetUp that stopped early.
        if (report) report->Release();
        values::ResetBindings();
        frame::FreeDefaultAllocator();
        FileRootTest::TearDown();
    }

    // The block is both built on the report and appended to it, so blocks stand in the report in
    // the order of the AddBlock calls. The tests that find blocks by kind rely on that order.
    report::BlockObject* AddBlock(const char16_t* name, uint16_t type) {
        auto* block = new report::BlockObject(report);
        block->SetName(name);
        block->typeCode = type;
        report->AppendBlock(block);
        return block;
    }
    report::ControlObject* AddControl(report::BlockObject* block, const char16_t* name, uint16_t type) {
        auto* control = new report::ControlObject(report, block);
        control->SetName(name);
        control->typeCode = type;
        // The order is top, bottom, left, right: a control 10 high and 40 wide.
        control->rect = {10, 20, 5, 45};
        block->AppendControl(control);
        return control;
    }

    // The report's exchange rates: EUR, then FRF at 6.55957. The caller
    // frees the table.
    bool UseEuroFrancRates(cabi::CurrencyTableRecord& table) {
        // Rates are whole millionths, so 1000000 is 1 and 6559570 is 6.55957. The report keeps
        // only the table's address, so the table has to stay alive for as long as the report may
        // convert. If Allocate fails, the report is left without it.
        CXCurrencyTable::Init(&table);
        if (!CXCurrencyTable::Allocate(&table, 2)) return false;
        CXCurrencyTable::SetEntry(&table, 0, 1000000, u"EUR");
        CXCurrencyTable::SetEntry(&table, 1, 6559570, u"FRF");
        report->exchangeRates = &table;
        return true;
    }
    static std::string Text(const CXValue& value) {
        const char16_t* text = nullptr;
        if (CXValue::nGetString(&value, &text) != 0 || !text) return "<not a text>";
        std::string out;
        // Each 16-bit unit from 0x80 up becomes one '?', so accented texts compare by length and
        // ASCII part only.
        for (; *text; ++text) out += *text < 0x80 ? char(*text) : '?';
        return out;
    }
    static double Real(const CXValue& value) {
        // A value no test expects: a read that writes nothing shows up as -12345 and not as a
        // plausible 0.
        double out = -12345;
        CXValue::nGetDouble(&value, &out);
        return out;
    }
    static int32_t Integer(const CXValue& value) {
        int32_t out = -12345;
        CXValue::nGetInt32(&value, &out);
        return out;
    }

    report::ReportObject* report = nullptr;
};
