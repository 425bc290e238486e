// A run engine over a print job whose device is a small page-flow model:
// it records the layouts it is handed (kind and height, the page they
// land on) and its page ends, measures
// texts with a fixed pitch (2 mm a character, 5 mm a line) and can refuse
// a layout at a given call.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/recording_print_service.h"

class FlowDevice : public RecordingPrintService {
public:
    struct Placed {
        int page;
        uint16_t kind;
        double height;
    };
    std::vector<Placed> placed;
    int page = 1;
    int pageEnds = 0;
    int refuseAt = -1;   // the index of the PlacePageFlowItem call answered 0
    int placeCalls = 0;

    uint32_t PlacePageFlowItem(void* item, uint32_t, double, double* outPosition) override {
        auto* layout = static_cast<cabi::LayoutObject*>(item);
        if (placeCalls++ == refuseAt) return 0;
        placed.push_back({page, layout->GetTypeCode(), layout->GetHeight()});
        *outPosition -= layout->GetHeight();
        return 1;
    }
    uint32_t EndPageFlowPage() override {
        ++page;
        ++pageEnds;
        return 1;
    }
    double GetTextWidthForFont(int32_t, const char16_t* text) override { return kCharacter * Length(text); }
    // Lines of the width; one line when not multi-line.
    double GetTextBoxHeight(int32_t, const char16_t* text, double width, uint32_t multiline) override {
        const double length = kCharacter * Length(text);
        if (length == 0) return 0;
        return kLine * (multiline ? std::ceil(length / width) : 1);
    }

    static constexpr double kCharacter = 2.0;
    static constexpr double kLine = 5.0;

private:
    static double Length(const char16_t* text) {
        double n = 0;
        for (; text && *text; ++text) ++n;
        return n;
    }
};

// An item layout of the control showing the text, multi-line unless told
// otherwise.
inline report::ItemLayout* NewTextItem(report::ControlObject& control, const char16_t* text, uint32_t multiline = 1) {
    auto* item = new report::ItemLayout(control, 0);
    item->text = text;
    item->multiline = multiline;
    return item;
}

class EngineTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        service = new report::ReportProxy();
        job = new report::PrintJob(service, &device);
        job->pageHeight = 100;
        job->spaceLeft = 100;
        report->SetName(u"LISTE");
        engine = new report::RunEngine(job, service, report, &device, nullptr, nullptr);
    }
    void TearDown() override {
        delete engine;
        delete job;
        service->DeleteThis(1);
        ReportFixture::TearDown();
    }
    // A block of the height, its top at 0.
    report::BlockObject* Block(const char16_t* name, uint16_t kind, double height) {
        report::BlockObject* block = AddBlock(name, kind);
        block->rect = {0, height, 0, 190};
        return block;
    }
    uint32_t ErrorId() { return service->GetErrorObject()->GetErrorId(); }
    int32_t Placed() { return job->placedBlocks.Count(); }
    cabi::LayoutObject* PlacedAt(int32_t i) { return *static_cast<cabi::LayoutObject**>(job->placedBlocks.At(i)); }

    FlowDevice device;
    report::ReportProxy* service = nullptr;
    report::PrintJob* job = nullptr;
    report::RunEngine* engine = nullptr;
};

// A layout the test keeps a reference to, so its count can be read.
struct Held {
    cabi::LayoutObject* layout;
    explicit Held(cabi::LayoutObject* made) : layout(made) { layout->AddRef(); }
    ~Held() { layout->Release(); }
    int32_t Count() {
        const int32_t count = layout->AddRef();
        layout->Release();
        return count;
    }
};
