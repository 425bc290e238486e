// Runs call-script lines against a chart manager of the component compiled
// into the test, through the handlers of its tables, as the VM does.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "chart/component/chart_manager.h"

namespace chart_test {

struct LineAnswer {
    std::string text;   // the VM's answer: "done", "answers ..." or why it did not run
    uint32_t error;     // the error object's identifier after the call, 0 for none
};

// A new manager bound to the VM stand-in's host.
chart::ChartManager* NewManager();
LineAnswer RunLine(chart::ChartManager& manager, const std::string& line);

// A manager whose device files live under a fresh root folder of the
// running test's own (RAZORA_ROOT), for the life of the fixture.
class ManagerWithRoot : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string root;
    chart::ChartManager* manager = nullptr;
};

}  // namespace chart_test
