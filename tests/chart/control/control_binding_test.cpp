// The built libPlotara.so as the window engine meets it: WndProcChamp
// exported under its C++ decoration (nm -D and c++filt judge it) and bound
// by that name, the proxy 42 it hands out, a chart drawn into an image
// control saved as PNG and judged in PIL, and the product code 30 under
// which the window procedure only passes messages on.
#include <gtest/gtest.h>

#include <string>

#include "abi/component_proxy.h"
#include "platform/window/window.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_styles.h"
#include "tests/support/built_files.h"
#include "tests/support/python_judge.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/vm_host.h"
#include "vm/binding/vm_settings.h"
#include "vm/windows/chart_control_host.h"
#include "vm/windows/image_controls.h"
#include "vm/windows/source_objects.h"

namespace {

// A chart of the component's own manager drawn into an image control.
struct BoundChart {
    // Filled first and released last: host is bound to its module and manager comes from its
    // exports, so neither may outlive it.
    std::unique_ptr<vm::ComponentBinding> binding;
    std::unique_ptr<vm::ChartControlHost> host;
    cabi::ComponentProxy* manager = nullptr;
    cabi::ChartService* service = nullptr;
    cabi::ChartControlInterface* control = nullptr;
    vm::ImageControl* image = nullptr;

    // Fills the members in dependency order and stops at the first failure. The comma operator
    // records the failure and still returns false, so callers wrap the call in ASSERT_TRUE and
    // leave. Pointers not yet reached stay null, which the destructor relies on.
    bool Make(int32_t type) {
        std::string error;
        binding = vm::ComponentBinding::Load(u"Plotara.DLL", {}, &error);
        if (!binding) return ADD_FAILURE() << error, false;
        host = vm::ChartControlHost::Bind(binding->Module(), &error);
        if (!host) return ADD_FAILURE() << error, false;
        manager = static_cast<cabi::ComponentProxy*>(binding->Exports().queryProxy(60));
        manager->SetVMHost(&vm::TheVMHost());
        manager->Start();
        // The name given here is the one ServiceOf looks up next, so registering has to come
        // first.
        host->Application().Register(6, u"fenetre", manager);
        service = host->ServiceOf(u"fenetre", true);
        if (!service) return ADD_FAILURE() << "no service", false;
        control = service->NewChart(u"Chart", type);
        image = vm::ImageControl::Make(8, 200, 150);
        control->SetDestinationControl(image);
        return true;
    }
    // Undoes Make in reverse. The control goes back through the service that made it, so it must
    // go before service->Release(). A control exists only after a service was found, so testing
    // control alone is enough; the other null tests cover a Make that stopped halfway.
    ~BoundChart() {
        if (control) service->ReleaseChartControl(control);
        if (image) image->Release();
        if (service) service->Release();
        if (manager) manager->Destroy();
        host.reset();
        binding.reset();
    }
};

TEST(ChartControlBinding, WndProcChampUnderItsDecoration) {
    const judge::Run run = judge::RunCommand("(nm -D --defined-only " + built::LibraryPath("libPlotara.so") +
                                             " | grep WndProcChamp | c++filt)");
    // A shell pipeline ends with the status of its last command, here c++filt, so 0 does not show
    // that grep found the name. The search below does: T marks a defined global code symbol, and
    // the closing newline pins the whole parameter list.
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(" T WndProcChamp(HWND__*, unsigned int, unsigned long, long)\n"), std::string::npos)
        << run.out;
}

TEST(ChartControlBinding, TheHostBindsTheProcedureTheChartInstalls) {
    // Answers set by another test last until they are reset, and a failed ASSERT there returns
    // before its closing reset.
    vm::ResetVMSettingAnswers();
    BoundChart chart;
    ASSERT_TRUE(chart.Make(1));
    EXPECT_EQ(chart.host->Proxy()->InterfaceKind(), 1u);
    EXPECT_EQ(chart.host->Application().References(), 1) << "registered with the chart host";
    EXPECT_EQ(chart.control->Draw(nullptr, nullptr), 1u);
    // Drawing has replaced the image window's procedure with the very address the host bound from
    // the library.
    EXPECT_EQ(GetWindowLongW(chart.image->WindowHandle(), GWL_WNDPROC),
              reinterpret_cast<LONG_PTR>(chart.host->WindowProcedure()));

    // A WM_SIZE blanks the window; its WM_PAINT draws the chart again.
    chart.image->Resize(180, 140);
    // A null rectangle marks the whole client area as stale, and UpdateWindow delivers WM_PAINT
    // before it returns, so the picture is complete when it is saved.
    InvalidateRect(chart.image->WindowHandle(), nullptr, FALSE);
    UpdateWindow(chart.image->WindowHandle());

    const std::string file = ::testing::TempDir() + "chart-control-binding.png";
    ASSERT_TRUE(chart.image->SavePng(file));
    // A pixel counts as dark when its three channels add up to less than 100, where white gives
    // 765. More than 50 such pixels count as ink, so a few stray ones do not pass for a chart.
    const judge::Run run = judge::RunPython(R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
px = im.load()
dark = sum(1 for x in range(w) for y in range(h) if sum(px[x, y]) < 100)
print(w, h, 'ink' if dark > 50 else 'blank')
)",
                                            {file});
    EXPECT_EQ(run.out, "180 140 ink\n") << "the axes drawn again at the new size";
}

TEST(ChartControlBinding, ProductCode30OnlyPassesMessagesOn) {
    // Set before Make, so the answer is already in force while the library is loaded and bound.
    vm::SetVMSettingAnswer(1, 30);
    BoundChart chart;
    ASSERT_TRUE(chart.Make(1));
    EXPECT_EQ(chart.control->Draw(nullptr, nullptr), 1u);
    chart.image->Resize(180, 140);
    InvalidateRect(chart.image->WindowHandle(), nullptr, FALSE);
    UpdateWindow(chart.image->WindowHandle());
    const std::string file = ::testing::TempDir() + "chart-control-product30.png";
    ASSERT_TRUE(chart.image->SavePng(file));
    // Counts the distinct colours of the image: a single one means nothing was drawn over the
    // blank background.
    const judge::Run run = judge::RunPython(R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
print(len(set(im.getdata())))
)",
                                            {file});
    EXPECT_EQ(run.out, "1\n") << "the resized window stays blank";
    vm::ResetVMSettingAnswers();
}

// The link values 30 for query 5 with query 4 below 2 leave a list
// source's control unchecked at binding; otherwise a missing control is
// refused.
TEST(ChartControlBinding, LinkValuesThatSkipTheControlLookup) {
    // The rows with 30 walk query 4 across its limit: 1 is the last value that binds, 2 the first
    // that is refused. The row with 6 keeps query 4 at 0, so only query 5 can cause the refusal.
    const struct {
        uintptr_t query5, query4;
        bool bound;
    } cases[] = {{30, 0, true}, {30, 1, true}, {30, 2, false}, {6, 0, false}};
    for (const auto& c : cases) {
        vm::ResetVMSettingAnswers();
        vm::SetVMSettingAnswer(5, c.query5);
        vm::SetVMSettingAnswer(4, c.query4);
        BoundChart chart;
        ASSERT_TRUE(chart.Make(1));
        // Declared after chart and therefore destroyed before it, so the control has to let go of
        // the window inside the loop body.
        vm::WindowObject window;
        chart.control->SetContext(&window, nullptr);
        // The record carries its own size in its first field and names a control that the empty
        // window does not have.
        const cabi::ChartSourceRecord record{sizeof record, 4, {u"absente", nullptr, nullptr}};
        cabi::ChartSeriesInterface* series = chart.control->CreateSeries(0, &record);
        EXPECT_EQ(series != nullptr, c.bound) << c.query5 << " " << c.query4;
        if (series) series->Release();
        // Clearing the context drops the control's hold on the window; the count of 0 confirms
        // that no reference is left, whether or not the series was created.
        chart.control->SetContext(nullptr, nullptr);
        EXPECT_EQ(window.References(), 0);
    }
    vm::ResetVMSettingAnswers();
}

}  // namespace
