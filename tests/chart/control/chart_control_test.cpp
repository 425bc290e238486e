// The chart control protocol with the chart component compiled in: the
// proxy, the service and the control interface called by raw slot as the
// window engine calls them, chart names, ownership, zones, the settings
// records, series, and charts drawn into image controls on headless
// windows with WndProcChamp serving paint, size and destroy.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "chart/component/chart_manager.h"
#include "chart/control/chart_control.h"
#include "chart/control/subclass_records.h"
#include "chart/control/window_procedure.h"
#include "chart/pie/pie_chart.h"
#include "frame/errors/xerror.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster_ops.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_styles.h"
#include "tests/chart/component/call_lines.h"
#include "tests/support/python_judge.h"
#include "vm/windows/chart_control_host.h"
#include "vm/windows/element_values.h"
#include "vm/windows/image_controls.h"

extern "C" void* pQueryProxy(uint32_t id);

namespace {

// Slot n of an interface's table, called as the window engine does.
template <typename Answer, typename... Args>
Answer CallSlot(void* object, int slot, Args... args) {
    // The table pointer is taken from the object's first word, so the pointer passed must be that
    // of the interface itself. The function type is built from the arguments as given, which is
    // why callers write int32_t(1): a wrong type would call the slot with the wrong signature.
    void** table = *static_cast<void***>(object);
    return reinterpret_cast<Answer (*)(void*, Args...)>(table[slot])(object, args...);
}

// The count of pixels of the window's surface in the first series' colour.
int InkPixels(vm::ImageControl& control) {
    // Every second pixel in both directions is read, so the count is about a quarter of the area:
    // a 200 by 150 control has 7500 samples. A pixel counts when its colour is exactly the
    // palette's.
    HDC dc = GetDC(control.WindowHandle());
    int ink = 0;
    for (int y = 0; y < control.Height(); y += 2)
        for (int x = 0; x < control.Width(); x += 2)
            if (GetPixel(dc, x, y) == chart::PaletteColour(1)) ++ink;
    ReleaseDC(control.WindowHandle(), dc);
    return ink;
}

// Whitens the surface without going through the chart, so ink found afterwards must come from a
// new drawing.
void Clear(vm::ImageControl& control) {
    HDC dc = GetDC(control.WindowHandle());
    PatBlt(dc, 0, 0, control.Width(), control.Height(), WHITENESS);
    ReleaseDC(control.WindowHandle(), dc);
}

class ChartControls : public ::testing::Test {
protected:
    // The service is found through the manager, so the manager must exist first. ServiceOf hands
    // over a reference that TearDown gives back.
    void SetUp() override {
        manager = chart_test::NewManager();
        proxy = static_cast<cabi::ChartServiceProxy*>(pQueryProxy(cabi::kChartServiceProxyId));
        ASSERT_NE(proxy, nullptr);
        service = proxy->ServiceOf(static_cast<cabi::ComponentProxy*>(manager));
        ASSERT_NE(service, nullptr);
    }
    // A test that destroys the manager itself must set the pointer to null, or it would be
    // destroyed a second time here.
    void TearDown() override {
        if (service) service->Release();
        if (manager) manager->Destroy();
        proxy->Destroy();
    }
    // Answers null for an unknown name. Fetch the chart again after a type change has been drawn,
    // as the object behind the name is then a new one.
    chart::ChartObject* Chart(const char16_t* name) {
        chart::ChartObject** slot = manager->Charts().Find(name);
        return slot ? *slot : nullptr;
    }
    // Gives back the error number alone and checks nothing; a caller that cares about failure has
    // to compare it.
    uint32_t Run(const std::string& line) { return chart_test::RunLine(*manager, line).error; }
    // A pie of three values named by the interface, drawing into the control.
    void Fill(cabi::ChartControlInterface* control, vm::ImageControl* image) {
        // The name is narrowed unit by unit, which is right for ASCII names like the ones used
        // here.
        const std::string name(control->Name(), control->Name() + std::char_traits<char16_t>::length(control->Name()));
        // Appends 10, 20 and 30 to series 1.
        for (int i = 1; i <= 3; ++i) Run("grAjouteDonnée(\"" + name + "\", 1, " + std::to_string(i * 10) + ")");
        // InkPixels looks for the exact palette colour, so the gradient is set to 0 before the
        // chart is drawn.
        Chart(control->Name())->Pending().parameters.gradient = 0;
        if (image) control->SetDestinationControl(image);
    }

    chart::ChartManager* manager = nullptr;
    cabi::ChartServiceProxy* proxy = nullptr;
    cabi::ChartService* service = nullptr;
};

TEST_F(ChartControls, HeadsAndSlotsInTableOrder) {
    // Slots 1 and 2 answer alike on the proxy and the service, and on the control below. Slot 0
    // differs: 1, 3 and 5 in that order.
    for (void* object : {static_cast<void*>(proxy), static_cast<void*>(service)}) {
        EXPECT_EQ(CallSlot<uint32_t>(object, 1), 1u);
        EXPECT_EQ(CallSlot<uint32_t>(object, 2), 6u);
    }
    EXPECT_EQ(CallSlot<uint32_t>(proxy, 0), 1u);
    EXPECT_EQ(CallSlot<uint32_t>(proxy, 7), 0u);
    EXPECT_EQ(CallSlot<uint32_t>(service, 0), 3u);
    EXPECT_EQ(CallSlot<uint32_t>(service, 8), 1u) << "has its manager";
    EXPECT_EQ(CallSlot<uint32_t>(service, 14), 0u);

    // Slot 9 takes the name and the type and answers the new control interface, which owns its
    // chart.
    auto* control = CallSlot<cabi::ChartControlInterface*>(service, 9, u"Chart", int32_t(1));
    ASSERT_NE(control, nullptr);
    const struct {
        int slot;
        uint32_t answer;
    } slots[] = {{0, 5}, {1, 1}, {2, 6}, {8, 1}, {9, 1}, {10, 1}, {33, 0}};
    for (const auto& s : slots) EXPECT_EQ(CallSlot<uint32_t>(control, s.slot), s.answer) << "slot " << s.slot;
    EXPECT_EQ(CallSlot<void*>(control, 39), static_cast<void*>(control));
    // The same answer that ClassTypeOf gives for type 13.
    EXPECT_EQ(CallSlot<int32_t>(control, 40, int32_t(13)), 1);
    EXPECT_EQ(std::u16string(CallSlot<const char16_t*>(control, 12)), u"Chart");
    EXPECT_EQ(CallSlot<uint32_t>(control, 6), 1u) << "AddRef answers the count before";
    // Slot 7 answers the count that is left, so the pair brings the interface back to one
    // reference.
    EXPECT_EQ(CallSlot<uint32_t>(control, 7), 1u);
    EXPECT_EQ(CallSlot<uint32_t>(service, 10, static_cast<void*>(control)), 0u) << "ReleaseChartControl";
    EXPECT_EQ(Chart(u"Chart"), nullptr) << "the owning interface took its chart along";
}

TEST_F(ChartControls, ChartServiceOfAsksTheApplicationObject) {
    vm::ApplicationObject application;
    application.Register(6, u"fenetre", static_cast<cabi::ComponentProxy*>(manager));
    // An unknown name and a null application both give null, and neither takes a reference on the
    // application.
    EXPECT_EQ(proxy->ChartServiceOf(&application, u"autre", 1), nullptr);
    EXPECT_EQ(proxy->ChartServiceOf(nullptr, u"fenetre", 1), nullptr);
    EXPECT_EQ(application.References(), 0);
    // With a last argument of 0 the service is found but the application is not held. The call
    // still adds a reference to the service, the third beside those of the manager and the
    // fixture.
    cabi::ChartService* found = proxy->ChartServiceOf(&application, u"fenetre", 0);
    EXPECT_EQ(found, service);
    EXPECT_EQ(application.References(), 0) << "not registered";
    EXPECT_EQ(found->Release(), 2u) << "the manager's and the fixture's";
    // With 1 the application is referenced until the manager goes; releasing the service does not
    // end that.
    found = proxy->ChartServiceOf(&application, u"fenetre", 1);
    EXPECT_EQ(application.References(), 1);
    found->Release();
    // Destroyed here and not in TearDown, because the application is a local object that the
    // manager still refers to.
    manager->Destroy();
    manager = nullptr;
    EXPECT_EQ(application.References(), 0) << "released when the host ends";
}

TEST_F(ChartControls, NewChartNamesAndTheEndOfTheManager) {
    cabi::ChartControlInterface* made[3];
    // A name already taken gets the first suffix, _1, and then _2, so the same request made three
    // times gives three charts.
    for (auto*& control : made) control = service->NewChart(u"Chart", 0);
    EXPECT_EQ(std::u16string(made[0]->Name()), u"Chart");
    EXPECT_EQ(std::u16string(made[1]->Name()), u"Chart_1");
    EXPECT_EQ(std::u16string(made[2]->Name()), u"Chart_2");
    EXPECT_EQ(Run(R"(grExiste("Chart_2"))"), 0u);
    for (auto* control : made) EXPECT_EQ(service->ReleaseChartControl(control), 0u);
    // This interface is held past the end of its manager to show what it answers without a chart.
    auto* kept = service->NewChart(u"Kept", 1);
    manager->Destroy();
    manager = nullptr;
    EXPECT_EQ(service->HasManager(), 0u);
    EXPECT_EQ(service->NewChart(u"Chart", 0), nullptr);
    EXPECT_EQ(service->ChartControlByName(u"Kept"), nullptr);
    EXPECT_EQ(kept->HasChart(), 0u) << "the chart cleared its interface when it went";
    // 6 is also the answer for a point outside the zones, and the rectangle may be null.
    EXPECT_EQ(kept->FindZone(POINT{0, 0}, nullptr, -1), 6);
    EXPECT_EQ(service->ReleaseChartControl(kept), 0u) << "nothing happens without a manager";
    // The service did not drop the reference in the call above, so the interface is released
    // directly.
    kept->Release();
}

TEST_F(ChartControls, AChartHeldByAControlKeepsItsDestination) {
    Run(R"(grCrée("ventes", 1))");
    // The chart was made by a script line, so the interface found by name does not own it. A
    // second request answers the same interface with one more reference, and two releases are
    // needed.
    cabi::ChartControlInterface* control = service->ChartControlByName(u"ventes");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->OwnsChart(), 0u);
    EXPECT_EQ(service->ChartControlByName(u"ventes"), control) << "the chart's link is reused";
    EXPECT_EQ(control->ReferenceCount(), 2u);
    EXPECT_EQ(service->ChartControlByName(u"absent"), nullptr);
    // As long as the link exists both ways of changing the destination are refused with 60028, the
    // script line and the direct call.
    EXPECT_EQ(Run(R"(grDestinationBMP("ventes", "/Graphes/v.png"))"), 60028u);
    vm::ImageControl* image = vm::ImageControl::Make(8, 100, 100);
    manager->SetControlDestination(u"ventes", image);
    EXPECT_EQ(manager->GetErrorObject()->GetErrorId(), 60028u);
    // The count falls from 2 to 1 to 0. The last release clears the chart's link, and the file
    // destination refused above is then accepted.
    EXPECT_EQ(service->ReleaseChartControl(control), 1u);
    EXPECT_EQ(service->ReleaseChartControl(control), 0u);
    ASSERT_NE(Chart(u"ventes"), nullptr) << "a non-owning interface leaves the chart";
    EXPECT_EQ(Chart(u"ventes")->ControlLink(), nullptr);
    EXPECT_EQ(Run(R"(grDestinationBMP("ventes", "/Graphes/v.png"))"), 0u);
    image->Release();
}

TEST_F(ChartControls, APlainReleaseClearsTheChartsLink) {
    Run(R"(grCrée("ventes", 1))");
    cabi::ChartControlInterface* control = service->ChartControlByName(u"ventes");
    // Released directly, without the service. The link must be cleared on this path too, or
    // deleting the chart in the last line would follow a pointer to an interface that is gone.
    EXPECT_EQ(control->Release(), 0u);
    EXPECT_EQ(Chart(u"ventes")->ControlLink(), nullptr);
    Run(R"(grSupprimeTout("ventes"))");
}

TEST_F(ChartControls, ControlArgumentsOfImageKindsOnly) {
    Run(R"(grCrée("ventes", 0))");
    // Kinds 8 and 33 are accepted as destinations. Kinds 7 and 5 are refused with 60001, the same
    // error a null control gets.
    const struct {
        uint32_t kind;
        uint32_t error;
    } kinds[] = {{8, 0}, {33, 0}, {7, 60001}, {5, 60001}};
    for (const auto& k : kinds) {
        vm::ImageControl* image = vm::ImageControl::Make(k.kind, 50, 50);
        // Cleared for each kind, since the error left by kind 7 would otherwise satisfy the check
        // for kind 5.
        manager->GetErrorObject()->Clear();
        manager->SetControlDestination(u"ventes", image);
        EXPECT_EQ(manager->GetErrorObject()->GetErrorId(), k.error) << k.kind;
        // Reset before the image is released, so the pending settings do not go on naming a
        // control that has ended.
        chart::ChartObject::ResetDestination(Chart(u"ventes")->Pending());
        image->Release();
    }
    manager->GetErrorObject()->Clear();
    manager->SetControlDestination(u"ventes", nullptr);
    EXPECT_EQ(manager->GetErrorObject()->GetErrorId(), 60001u);
}

TEST_F(ChartControls, FindZoneEdgesBelongToTheNextPixel) {
    cabi::ChartControlInterface* control = service->NewChart(u"Chart", 1);
    chart::ChartObject* chart = Chart(u"Chart");
    // Two zones that touch at x = 20. Left and top edges belong to a zone, right and bottom edges
    // do not: (19, 19) is in the title, (20, 15) in the legend and (15, 20) in neither, which
    // answers 6.
    chart->Zone(chart::kTitleZone) = RECT{10, 10, 20, 20};
    chart->Zone(chart::kLegendZone) = RECT{20, 10, 30, 20};
    // Index -1 searches by point. Other indexes are answered unchanged and the point is ignored; 5
    // fetches the legend's rectangle, while 7 and -5 name no zone and give a rectangle of zeros.
    const struct {
        POINT point;
        int32_t index, answer;
        RECT out;
    } cases[] = {
        {{10, 10}, -1, 0, {10, 10, 20, 20}},  {{19, 19}, -1, 0, {10, 10, 20, 20}},
        {{20, 15}, -1, 5, {20, 10, 30, 20}},  {{15, 20}, -1, 6, {0, 0, 0, 0}},
        {{0, 0}, 7, 7, {0, 0, 0, 0}},         {{0, 0}, 5, 5, {20, 10, 30, 20}},
        {{0, 0}, -5, -5, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Filled with ones, so an expected rectangle of zeros proves that the call wrote it.
        RECT out{1, 1, 1, 1};
        EXPECT_EQ(control->FindZone(c.point, &out, c.index), c.answer) << c.point.x << "," << c.point.y;
        EXPECT_EQ(std::memcmp(&out, &c.out, sizeof out), 0) << c.point.x << "," << c.point.y << " " << c.index;
    }
    service->ReleaseChartControl(control);
}

TEST_F(ChartControls, RecordsByPointerAndByCopy) {
    cabi::ChartControlInterface* control = service->NewChart(u"Chart", 1);
    chart::ChartObject* chart = Chart(u"Chart");
    chart::ChartAxisSettings asked;
    // The pointer works both ways: on entry it leads to a record whose size word states what the
    // caller knows, and on return it points at the chart's own pending record. Writing through it
    // would change the chart.
    void* pointer = &asked;
    EXPECT_EQ(control->GetAxisSettings(&pointer), 1u);
    EXPECT_EQ(pointer, &chart->Pending().axis);
    asked.size = 97;
    pointer = &asked;
    EXPECT_EQ(control->GetAxisSettings(&pointer), 0u) << "a size word above the record's";
    EXPECT_EQ(control->GetAxisSettings(nullptr), 0u);
    // Refused as well when the pointer is given but the record behind it is null.
    pointer = nullptr;
    EXPECT_EQ(control->GetChartParameters(&pointer), 0u);

    // Only the bytes the size word covers are copied.
    chart::ChartAxisSettings partial;
    // 16 bytes reach to the end of xStep and stop before yStep, so 2.5 arrives while the 9 does
    // not and the 4 stays. The pending record keeps its own size word of 96.
    partial.size = 16;
    partial.xStepAutomatic = 1;
    partial.xStep = 2.5;
    partial.yStep = 9;
    chart->Pending().axis.yStep = 4;
    EXPECT_EQ(control->SetAxisSettings(&partial), 1u);
    EXPECT_EQ(chart->Pending().axis.size, 96u);
    EXPECT_EQ(chart->Pending().axis.xStep, 2.5);
    EXPECT_EQ(chart->Pending().axis.yStep, 4) << "past the size word the pending record stays";
    EXPECT_EQ(control->SetAxisSettings(nullptr), 0u);
    partial.size = 200;
    EXPECT_EQ(control->SetAxisSettings(&partial), 0u);

    chart::ChartFont font;
    // Starts from a font the chart already has, so just the fields changed below differ.
    font.font = chart->Pending().fonts[0].font;
    font.font.lfHeight = -30;
    font.font.lfCharSet = 77;
    font.colour = 0x123456;
    EXPECT_EQ(control->SetFontRecord(2, &font), 1u);
    EXPECT_EQ(chart->Pending().fonts[2].font.lfHeight, -30);
    EXPECT_EQ(chart->Pending().fonts[2].colour, 0x123456u);
    EXPECT_NE(chart->Pending().fonts[2].font.lfCharSet, 77) << "the locale's character set";
    // Font records are indexed from 0, and 4 is past the last.
    EXPECT_EQ(control->SetFontRecord(4, &font), 0u);
    // 8 bytes cover the size word and lfHeight. The height arrives and the colour, further on, is
    // left alone.
    font.size = 8;
    font.font.lfHeight = -99;
    EXPECT_EQ(control->SetFontRecord(1, &font), 1u);
    EXPECT_EQ(chart->Pending().fonts[1].font.lfHeight, -99) << "the first word after the size";
    EXPECT_EQ(chart->Pending().fonts[1].colour, 0u);

    chart::ChartParameters parameters;
    // A type out of range refuses the whole record. With a valid type the other fields are
    // adjusted as the script calls do: depth -12 becomes 12 and point size 50 is cut to 20.
    parameters.type = 23;
    EXPECT_EQ(control->SetChartParameters(&parameters), 0u) << "no such type";
    parameters.type = 5;
    parameters.depth = -12;
    parameters.scatterPointSize = 50;
    EXPECT_EQ(control->SetChartParameters(&parameters), 1u);
    EXPECT_EQ(chart->Pending().parameters.type, 5);
    EXPECT_EQ(chart->Pending().parameters.depth, 12);
    EXPECT_EQ(chart->Pending().parameters.scatterPointSize, 20);

    chart::ChartExtraSettings extra;
    // 12 bytes cover the size word, word4 and word8, so word12 keeps its 0.
    extra.size = 12;
    extra.word4 = 44;
    extra.word8 = 88;
    extra.word12 = 1212;
    EXPECT_EQ(control->SetExtraSettings(&extra), 1u);
    EXPECT_EQ(chart->Pending().extra.word8, 88u);
    EXPECT_EQ(chart->Pending().extra.word12, 0u);

    EXPECT_EQ(control->SetText(1, u"axe"), 1u);
    EXPECT_EQ(std::u16string(control->GetText(1)), u"axe");
    // Text indexes outside the range are refused on writing and give null on reading.
    EXPECT_EQ(control->SetText(10, u"x"), 0u);
    EXPECT_EQ(control->GetText(-1), nullptr);
    uint32_t flags[4] = {1, 1, 0, 0};
    EXPECT_EQ(control->SetLabelFlags(flags, 4), 1u);
    // The count must match the four flags; with 3 nothing is accepted, not even in part.
    EXPECT_EQ(control->SetLabelFlags(flags, 3), 0u);
    uint32_t got[4] = {};
    EXPECT_EQ(control->GetLabelFlags(got, 4), 1u);
    EXPECT_EQ(std::memcmp(got, flags, sizeof got), 0);
    control->SetTag(77);
    EXPECT_EQ(control->GetTag(), 77u);
    service->ReleaseChartControl(control);
}

TEST_F(ChartControls, ClassTypesMappedOnce) {
    cabi::ChartControlInterface* control = service->NewChart(u"Chart", 1);
    // Types 11 to 22 map to the type whose class draws them, for example 13 to 1 and 12 to 9.
    // Other numbers come back unchanged, even 23 and -4, so the call is no check that a type is
    // valid.
    const int32_t expected[][2] = {{11, 1}, {13, 1}, {14, 1}, {15, 1}, {12, 9}, {16, 9}, {17, 0}, {18, 2},
                                   {19, 2}, {20, 2}, {21, 8}, {22, 5}, {0, 0},  {9, 9},  {23, 23}, {-4, -4}};
    for (const auto& e : expected) EXPECT_EQ(control->ClassTypeOf(e[0]), e[1]) << e[0];
    service->ReleaseChartControl(control);
}

TEST_F(ChartControls, SeriesThroughTheInterface) {
    cabi::ChartControlInterface* control = service->NewChart(u"Chart", 1);
    const char16_t* texts[3] = {u"a", nullptr, nullptr};
    cabi::ChartSourceRecord record{sizeof(cabi::ChartSourceRecord), 0, {texts[0], texts[1], texts[2]}};
    EXPECT_EQ(control->CreateSeries(0, nullptr), nullptr);
    // The record is 32 bytes where pointers have 8, so 33 claims more than there is and is
    // refused.
    record.size = 33;
    EXPECT_EQ(control->CreateSeries(0, &record), nullptr) << "size word above the record's";
    record.size = sizeof record;
    cabi::ChartSeriesInterface* first = control->CreateSeries(0, &record);
    ASSERT_NE(first, nullptr);
    // CreateSeries does not replace. Index 0 was free while the count was 0; now that the count is
    // 1 it is refused.
    EXPECT_EQ(control->CreateSeries(0, &record), nullptr) << "below the series count";
    EXPECT_EQ(control->SeriesCount(), 1);
    // One reference belongs to the chart's collection and one to the caller.
    EXPECT_EQ(first->ReferenceCount(), 2u);
    EXPECT_EQ(CallSlot<uint32_t>(first, 2), 6u);
    // Compared through two casts, because the element interface may lie at another address inside
    // the series object than the series interface does.
    EXPECT_EQ(CallSlot<void*>(first, 10),
              static_cast<void*>(static_cast<cabi::ChartElementInterface*>(static_cast<chart::Series*>(first))))
        << "the base object is the element interface";

    cabi::ChartSeriesInterface* fresh = service->NewValueSeries();
    fresh->SetLegend(u"nouvelle");
    EXPECT_EQ(fresh->GetColour(), 0xFFFFFFFFu);
    // Index 2 lies past the end, so the collection grows from 1 to 3 and leaves a hole at index 1,
    // which SeriesAt answers with null.
    EXPECT_EQ(control->ReplaceSeries(2, fresh), 1u);
    EXPECT_EQ(control->SeriesCount(), 3);
    cabi::ChartSeriesInterface* third = control->SeriesAt(2);
    EXPECT_EQ(third, fresh);
    EXPECT_EQ(control->SeriesAt(1), nullptr);
    EXPECT_EQ(control->SeriesAt(-1), nullptr);
    cabi::ChartSeriesInterface* labels = service->NewLabelSeries();
    // Value and label series share one interface type, so the kind is checked at run time in both
    // directions.
    EXPECT_EQ(control->ReplaceSeries(0, labels), 0u) << "a label series is no value series";
    EXPECT_EQ(control->ReplaceLabelSeries(fresh), 0u);
    EXPECT_EQ(control->ReplaceLabelSeries(labels), 1u);
    cabi::ChartSeriesInterface* held = control->GetLabelSeries();
    EXPECT_EQ(held, labels);
    // GetLabelSeries answers with a reference added, and it is given back here.
    held->Release();
    EXPECT_EQ(control->RemoveSeries(fresh), 1u);
    EXPECT_EQ(control->RemoveSeries(fresh), 0u);
    EXPECT_EQ(control->RemoveSeriesAt(5), 0u);
    EXPECT_EQ(control->RemoveAllSeries(), 1u);
    EXPECT_EQ(control->SeriesCount(), 0);
    // These give back the references from CreateSeries, SeriesAt and NewLabelSeries. As third and
    // fresh are the same series, it needs this release and the one after the loop.
    for (cabi::ChartSeriesInterface* s : {first, third, labels}) s->Release();
    fresh->Release();
    service->ReleaseChartControl(control);
}

// The element interface of a value series, reached as the series
// interface's base object and called by slot.
TEST_F(ChartControls, ElementInterfaceReadsAndWritesProperties) {
    cabi::ChartSeriesInterface* made = service->NewValueSeries();
    // BaseObject adds no reference: the count read after slot 23 is 2, the maker's one and the one
    // slot 23 added.
    auto* element = static_cast<cabi::ChartElementInterface*>(made->BaseObject());
    const struct {
        int slot;
        uint32_t answer;
    } constants[] = {{6, 0}, {19, 0}, {20, 3}, {21, 1}, {22, 0}, {24, 0}};
    for (const auto& c : constants) EXPECT_EQ(CallSlot<uint32_t>(element, c.slot), c.answer) << c.slot;
    EXPECT_EQ(CallSlot<void*>(element, 0), static_cast<void*>(element));
    EXPECT_EQ(CallSlot<void*>(element, 23), static_cast<void*>(element));
    EXPECT_EQ(made->ReferenceCount(), 2u) << "slot 23 added one";
    element->Release();

    uint32_t error = 0;
    // Positions count from 1, and writing position 2 before position 1 is allowed.
    EXPECT_EQ(element->SetValueAt(2, 4.5, &error), 1u);
    EXPECT_EQ(element->SetValueAt(1, -1.5, &error), 1u);
    EXPECT_EQ(element->SetValueAt(1 << 30, 1, &error), 0u);
    EXPECT_EQ(error, 60004u) << "past the series' cap";
    double value = 7;
    EXPECT_EQ(element->GetValueAt(2, &value), 1u);
    EXPECT_EQ(value, 4.5);
    // A read outside the array succeeds and writes 0.0 over the 4.5 left in value, so the answer
    // of 1 does not tell whether a value was stored.
    EXPECT_EQ(element->GetValueAt(1000, &value), 1u);
    EXPECT_EQ(value, 0.0) << "outside the array";

    EXPECT_EQ(element->SetProperty(1, nullptr, &error), 0u);
    // The sources match the properties by kind: 0 is the colour, 1 the legend, 2 the thickness and
    // 3 the automatic refresh.
    vm::OneValueSource legend(vm::OneValueSource::Text, 0, u"Nord");
    vm::OneValueSource colour(vm::OneValueSource::Unsigned, 0x00FF00);
    vm::OneValueSource thickness(vm::OneValueSource::Integer, 3);
    vm::OneValueSource refresh(vm::OneValueSource::Boolean, 0);
    EXPECT_EQ(element->SetProperty(1, &legend, &error), 1u);
    EXPECT_EQ(element->SetProperty(0, &colour, &error), 1u);
    EXPECT_EQ(element->SetProperty(2, &thickness, &error), 1u);
    EXPECT_EQ(element->SetProperty(3, &refresh, &error), 1u);
    // Set to 0 so that the next check shows a code written by this call, where a text is offered
    // to the integer property 2.
    error = 0;
    EXPECT_EQ(element->SetProperty(2, &legend, &error), 0u);
    EXPECT_EQ(error, vm::OneValueSource::kWrongType) << "the reader's error";
    // Property 4 can be read, as below, but not written.
    EXPECT_EQ(element->SetProperty(4, &colour, &error), 0u);
    EXPECT_EQ(error, 60024u);
    // From property 4 on the values follow: 4 reads position 1, which is -1.5, and 5 reads
    // position 2. The colour 0x00FF00 prints as 65280.
    const char* properties[] = {"integer 65280", "text Nord", "integer 3", "boolean 0",
                                "real -1.5",     "real 4.5",  "integer 0", "text "};
    for (int32_t i = 0; i < 8; ++i) {
        vm::TextSink sink;
        EXPECT_EQ(element->GetProperty(i, &sink, &error), 1u) << i;
        EXPECT_EQ(sink.text, properties[i]) << i;
    }
    vm::TextSink sink;
    EXPECT_EQ(element->GetProperty(8, &sink, &error), 0u);
    EXPECT_EQ(std::u16string(element->GetLegend()), u"Nord");
    // An answer of 0 shows that the references taken above were balanced. The element pointer ends
    // with the series and must not be used after this.
    EXPECT_EQ(made->Release(), 0u);

    cabi::ChartSeriesInterface* labels = service->NewLabelSeries();
    auto* labelElement = static_cast<cabi::ChartElementInterface*>(labels->BaseObject());
    EXPECT_EQ(labelElement->GetProperty(1, &sink, &error), 0u) << "the base answers 0";
    EXPECT_EQ(labelElement->GetValueAt(1, &value), 0u);
    labels->Release();
}

TEST_F(ChartControls, SubclassRecordsNewestFirst) {
    Run(R"(grCrée("a", 1))");
    Run(R"(grCrée("b", 1))");
    Run(R"(grCrée("c", 1))");
    // A record exists from the creation of the chart, before any window is involved, and goes to
    // the front of the list: c, b, a.
    chart::SubclassRecord* first = chart::FirstSubclassRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->chart, Chart(u"c"));
    EXPECT_EQ(first->next->chart, Chart(u"b"));
    EXPECT_EQ(first->next->next->chart, Chart(u"a"));
    Run(R"(grSupprimeTout("b"))");
    EXPECT_EQ(chart::FirstSubclassRecord()->next->chart, Chart(u"a")) << "b unlinked, a kept";
}

TEST_F(ChartControls, WindowProcedureServesPaintSizeAndDestroy) {
    cabi::ChartControlInterface* control = service->NewChart(u"Chart", 1);
    vm::ImageControl* image = vm::ImageControl::Make(8, 200, 150);
    ASSERT_NE(image, nullptr);
    HWND window = image->WindowHandle();
    // Read before any drawing, so this is the window's own procedure, which the record must keep
    // as previous.
    const LONG_PTR classProcedure = GetWindowLongW(window, GWL_WNDPROC);
    Fill(control, image);
    EXPECT_EQ(control->Draw(nullptr, nullptr), 1u);
    EXPECT_EQ(GetWindowLongW(window, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&WndProcChamp));
    const chart::SubclassRecord* record = chart::RecordOfWindow(window);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(record->previous), classProcedure);
    EXPECT_GT(InkPixels(*image), 100);
    EXPECT_GE(image->Paints(), 1u) << "the refresh reached the window's own procedure";

    // Were the window subclassed again, previous would become WndProcChamp itself and forwarding a
    // message would call it without end.
    EXPECT_EQ(control->Draw(nullptr, nullptr), 1u);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(chart::RecordOfWindow(window)->previous), classProcedure)
        << "not subclassed twice";

    // A new size blanks the window; the next paint draws the chart again.
    image->Resize(160, 120);
    // The size message sets the flag and leaves the window blank; drawing waits for the next
    // paint.
    EXPECT_TRUE(Chart(u"Chart")->RedrawPending());
    EXPECT_EQ(InkPixels(*image), 0);
    InvalidateRect(window, nullptr, FALSE);
    // UpdateWindow sends the paint message at once, so its effect can be checked on the next line.
    // The paint draws the chart and takes the flag down.
    UpdateWindow(window);
    EXPECT_FALSE(Chart(u"Chart")->RedrawPending());
    EXPECT_GT(InkPixels(*image), 100);
    // The surface is wiped and painted again with the flag down. It must stay blank, which shows
    // that a paint alone does not draw the chart.
    Clear(*image);
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(InkPixels(*image), 0) << "no redraw without a new size";

    // Ends the window while the image object lives on. The record goes and both layouts lose their
    // destination, so a later draw reports 60001 and does not paint into a window that is gone.
    image->DestroyWindowNow();
    EXPECT_EQ(chart::RecordOfWindow(window), nullptr);
    EXPECT_EQ(Chart(u"Chart")->Pending().destination, chart::kNoDestination);
    EXPECT_EQ(Chart(u"Chart")->Current().destination, chart::kNoDestination);
    EXPECT_EQ(Run(R"(grDessine("Chart"))"), 60001u);
    EXPECT_EQ(WndProcChamp(window, WM_PAINT, 0, 0), 0) << "a message after the window is gone";
    image->Release();
    service->ReleaseChartControl(control);
    // The handle serves as a mere value here; with no record for it the procedure answers 0.
    EXPECT_EQ(WndProcChamp(window, WM_SIZE, 0, 0), 0) << "a message after the chart is gone";
}

TEST_F(ChartControls, ADrawingFollowsATypeChangeAndTheControlsSize) {
    cabi::ChartControlInterface* control = service->NewChart(u"Pie", 3);
    vm::ImageControl* image = vm::ImageControl::Make(33, 200, 200);
    Fill(control, image);
    // A copy, so changes to it reach the chart through SetChartParameters alone. It is used again
    // below for the change of type.
    chart::ChartParameters parameters = Chart(u"Pie")->Pending().parameters;
    parameters.legendPosition = 0;
    parameters.titlePosition = 0;
    control->SetChartParameters(&parameters);
    EXPECT_EQ(control->Draw(nullptr, nullptr), 1u);
    // The cast holds because the chart was drawn as type 3. The reference must not be used after
    // the next drawing, which replaces the chart by one of another class.
    auto& pie = static_cast<chart::PieChart&>(*Chart(u"Pie"));
    EXPECT_EQ(pie.Current().parameters.depth, 10);
    // The window's middle is 100, 100; the centre lies half the depth of 10 to the left and below,
    // at 95 and 105.
    EXPECT_EQ(pie.CentreX(), 95);
    EXPECT_EQ(pie.CentreY(), 105);
    EXPECT_EQ(pie.Radius(), 88);

    parameters.type = 1;
    control->SetChartParameters(&parameters);
    EXPECT_EQ(control->Draw(nullptr, nullptr), 1u);
    chart::ChartObject* column = Chart(u"Pie");
    EXPECT_EQ(column->Class(), chart::ChartClass::Column);
    EXPECT_EQ(column->ControlLink(), control) << "the link moved to the new chart";
    // The chart and the interface point at each other, so both ends have to change when the chart
    // is replaced. The window must stay subclassed as well.
    EXPECT_EQ(static_cast<chart::ChartControl*>(control)->Chart(), column);
    EXPECT_EQ(GetWindowLongW(image->WindowHandle(), GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&WndProcChamp));

    // Clears the current destination too and gives the window its former procedure back, so the
    // draw that follows has no target and answers 0.
    EXPECT_EQ(control->ClearDestination(1), 1u);
    EXPECT_EQ(column->Current().destination, chart::kNoDestination);
    EXPECT_NE(GetWindowLongW(image->WindowHandle(), GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&WndProcChamp));
    EXPECT_EQ(control->Draw(nullptr, nullptr), 0u);
    service->ReleaseChartControl(control);
    image->Release();
}

TEST_F(ChartControls, AnUnboundHostLeavesTheRedrawFlag) {
    // Taken straight from pQueryProxy and not through NewManager as the fixture's manager is. The
    // same resize that sets the redraw flag in the window procedure test leaves it down here.
    auto* unbound = static_cast<chart::ChartManager*>(static_cast<cabi::ComponentProxy*>(pQueryProxy(60)));
    cabi::ChartService* other = proxy->ServiceOf(static_cast<cabi::ComponentProxy*>(unbound));
    cabi::ChartControlInterface* control = other->NewChart(u"Chart", 1);
    vm::ImageControl* image = vm::ImageControl::Make(8, 100, 100);
    control->SetDestinationControl(image);
    EXPECT_EQ(control->Draw(nullptr, nullptr), 1u);
    image->Resize(90, 90);
    chart::ChartObject* chart = *unbound->Charts().Find(u"Chart");
    EXPECT_FALSE(chart->RedrawPending());
    other->ReleaseChartControl(control);
    image->Release();
    // The manager goes first and drops its reference to the service, so the release after it
    // answers 0. The other way round one reference would remain.
    unbound->Destroy();
    EXPECT_EQ(other->Release(), 0u);
}

class ControlPictures : public chart_test::ManagerWithRoot {};

// Every type, both orientations and depths 0 and 10, drawn into a control
// window and into a bitmap file of the same size, give the same picture:
// PIL compares the two PNG files.
TEST_F(ControlPictures, EveryTypeAlikeInAControlAndInAFile) {
    auto* proxy = static_cast<cabi::ChartServiceProxy*>(pQueryProxy(cabi::kChartServiceProxyId));
    cabi::ChartService* service = proxy->ServiceOf(static_cast<cabi::ComponentProxy*>(manager));
    std::string pairs;
    for (int32_t type = 0; type <= 22; ++type) {
        // Depth, orientation and smoothing change together, so the 23 types give 46 pairs and not
        // every combination of the three.
        for (int variant = 0; variant < 2; ++variant) {
            cabi::ChartControlInterface* control = service->NewChart(u"k", type);
            // The name is free in each round because the interface owns its chart and takes it
            // along when released. A chart left behind would push the new one to another name, and
            // this lookup would find the old one.
            chart::ChartObject* chart = *manager->Charts().Find(u"k");
            // Gives 20 fixed values between 2 and 15, for example (7 + 3) % 11 + 1 + 1 = 12 for
            // series 1, category 1, so there is no zero or negative value in the data.
            for (int32_t s = 1; s <= 4; ++s)
                for (int32_t c = 1; c <= 5; ++c) chart->Series().SetValue(s, c, (s * 7 + c * 3) % 11 + 1 + s);
            chart->Series().Labels()->SetLabel(2, u"deux");
            chart->SetTitle(u"Titre");
            chart->SetLegendPosition(1);
            chart->Pending().texts[chart::kXAxisTitle] = u"abscisses";
            chart->Pending().parameters.depth = variant ? 10 : 0;
            chart->Pending().parameters.xAxisHorizontal = variant == 0;
            chart->Pending().parameters.smoothing = variant;
            vm::ImageControl* image = vm::ImageControl::Make(8, 320, 240);
            Clear(*image);
            control->SetDestinationControl(image);
            ASSERT_EQ(control->Draw(nullptr, nullptr), 1u) << type;
            const std::string name = root + "/k" + std::to_string(type) + "-" + std::to_string(variant);
            ASSERT_TRUE(image->SavePng(name + "-control.png"));
            // Looked up again because the drawing may have replaced the chart object.
            chart = *manager->Charts().Find(u"k");
            ASSERT_NE(chart->SaveBitmap(u"\\file.png"), 0u) << type;
            // The file is written under one fixed name, so it is renamed before the next round
            // overwrites it.
            std::filesystem::rename(root + "/file.png", name + "-file.png");
            pairs += name + "\n";
            service->ReleaseChartControl(control);
            image->Release();
        }
    }
    // The judge fails a pair on a size other than 320 by 240, on any differing pixel, or on fewer
    // than 4 colours, since two blank pictures would also be equal. The limit given to getcolors
    // exceeds the 76800 pixels, so it answers a list. Names are split at white space, so the root
    // path must contain none.
    const judge::Run run = judge::RunPython(R"(
import sys
from PIL import Image, ImageChops
bad = []
for name in sys.stdin.read().split():
    a = Image.open(name + '-control.png').convert('RGB')
    b = Image.open(name + '-file.png').convert('RGB')
    if a.size != (320, 240) or b.size != a.size: bad.append('%s: %s %s' % (name, a.size, b.size))
    elif ImageChops.difference(a, b).getbbox(): bad.append('%s: pictures differ' % name)
    elif len(a.getcolors(1 << 20)) < 4: bad.append('%s: nearly blank' % name)
print('\n'.join(bad) or 'ok')
)",
                                            {}, pairs);
    EXPECT_EQ(run.out, "ok\n");
    // Gives back what the test fetched itself; the manager belongs to the base fixture.
    service->Release();
    proxy->Destroy();
}

}  // namespace
