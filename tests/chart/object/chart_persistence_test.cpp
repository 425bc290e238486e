// Persisted parameters: the chart reads the parameter text that the VM's
// persistence store keeps under "<control key>\VXGRF\<name>" when the
// stored checksum is the chart's, through the VM's application object and
// its "Persistance" object over the store file under the root. Anything
// amiss loads nothing and reports nothing; the chart never writes the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "abi/chart_control.h"
#include "abi/vm_application_object.h"
#include "abi/vm_persistence_store.h"
#include "chart/component/chart_host.h"
#include "chart/control/chart_control.h"
#include "chart/object/chart_parameters.h"
#include "chart/object/chart_persistence.h"
#include "frame/component/execution_link.h"
#include "frame/errors/xerror.h"
#include "tests/chart/component/call_lines.h"
#include "vm/binding/vm_host.h"
#include "vm/binding/vm_settings.h"
#include "vm/library/vm_module.h"
#include "vm/persistence/application_object.h"
#include "vm/persistence/persistence_store.h"

// Declared here with C linkage; it returns an untyped pointer that the caller casts according to
// the id it asked for.
extern "C" void* pQueryProxy(uint32_t id);

namespace {

// A control object as the chart holds it: its persistence key, or none.
struct FakeControl final : cabi::ChartControlObject {
    // The key is borrowed, not copied, so the string must outlive the object; the tests pass
    // literals.
    explicit FakeControl(const char16_t* k) : key(k) {}
    int32_t AddRef() override { return ++references; }
    // Release only counts and does not delete, because these objects live on the stack or in the
    // fixture. A count of 0 shows that all references were given back.
    int32_t Release() override { return --references; }
    HWND WindowHandle() override { return nullptr; }
    int32_t Width() override { return 0; }
    int32_t Height() override { return 0; }
    uint32_t Kind() override { return 8; }
    void ReleaseSurface() override {}
    HDC DrawingSurface() override { return nullptr; }
    void Refresh(uint32_t, uint32_t) override {}
    const char16_t* PersistenceKey() override { return key; }
    uintptr_t ContextValue() override { return 0; }
    const char16_t* key;
    int32_t references = 0;
};

// The cast is right only for a FakeControl, so this reader must be installed only while the charts
// hold such controls. With no key it answers false and leaves the output untouched.
bool ReadFakeKey(void* control, std::u16string& key) {
    const auto* fake = static_cast<const FakeControl*>(control);
    if (!fake->key) return false;
    key = fake->key;
    return true;
}

// The parameter text of a chart of type 1 titled "Ab" with depth 12, the
// legend at 2 and an Arial title font of height -30.
std::u16string StoredText(chart::ChartManager& manager) {
    // The chart has to be drawn before it is saved, because the saved text describes the last
    // drawing. The relief of -12 is stored as 12, the depth the tests look for.
    chart_test::RunLine(manager, R"(grCrée("source", 1))");
    for (const char* line : {R"(grTitre("source", "Ab", 4))", R"(grRelief("source", -12))", R"(grLégende("source", 2))",
                             R"(grCréePolice(7, 22, 8, "Arial", 255))", R"(grPoliceTitre("source", 7))",
                             R"(grDestinationBMP("source", "\\source.png"))", R"(grDessine("source"))"})
        EXPECT_EQ(chart_test::RunLine(manager, line).error, 0u) << line;
    std::u16string text;
    CXError error;
    EXPECT_EQ(chart::SaveParameters(**manager.Charts().Find(u"source"), &vm::TheVMHost(), text, &error), 1u);
    return text;
}

class ChartPersistence : public chart_test::ManagerWithRoot {
public:
    using chart_test::ManagerWithRoot::root;
    // The base makes the root and the manager first; StoredText needs both, since it draws to a
    // file under the root.
    void SetUp() override {
        chart_test::ManagerWithRoot::SetUp();
        chart::SetControlKeyReader(ReadFakeKey);
        text = StoredText(*manager);
    }
    // The key reader, the application object offer and the VM settings are process-wide, so they
    // are put back here before the base tears down the manager.
    void TearDown() override {
        chart::SetControlKeyReader(nullptr);
        vm::OfferApplicationObject(true);
        vm::ResetVMSettingAnswers();
        frame::ResetVMSettings();
        chart_test::ManagerWithRoot::TearDown();
    }
    // A chart "G1" of type 1 titled "Ab", held by a control of that key,
    // drawn once its store is filled; the depth it draws with.
    int32_t DrawG1(const char* create = R"(grCrée("G1", 1))") {
        EXPECT_EQ(chart_test::RunLine(*manager, create).error, 0u);
        chart::ChartObject& chart = **manager->Charts().Find(u"G1");
        // The control is attached after creation and before the drawing, because its key decides
        // where the store is read.
        chart.Pending().control.Reset(&control);
        // The title position set here is 3 while the stored text says 4, so a later 4 can only
        // come from the store.
        for (const char* line : {R"(grTitre("G1", "Ab", 3))", R"(grDestinationBMP("G1", "\\g1.png"))"})
            EXPECT_EQ(chart_test::RunLine(*manager, line).error, 0u) << line;
        const chart_test::LineAnswer drawn = chart_test::RunLine(*manager, R"(grDessine("G1"))");
        EXPECT_EQ(drawn.error, 0u) << "a persisted load reports nothing";
        // Looked up again, because the drawing may have changed the chart's class.
        chart::ChartObject& after = **manager->Charts().Find(u"G1");
        // After the drawing both layouts can hold the control, so both let go of it and the chart
        // no longer points at the fixture's object.
        after.Current().control.Reset(nullptr);
        after.Pending().control.Reset(nullptr);
        // The depth tells whether the store was loaded: 12 comes from the stored text, and 0 means
        // nothing was loaded.
        return after.Current().parameters.depth;
    }
    // A null checksum writes the parameters alone, which leaves an entry without a CheckSum value.
    void Store(const char16_t* checksum, const std::u16string& parameters) {
        if (checksum) {
            ASSERT_TRUE(vm::WriteStoredValue(u"App\\Win\\VXGRF\\G1", u"CheckSum", checksum));
        }
        ASSERT_TRUE(vm::WriteStoredValue(u"App\\Win\\VXGRF\\G1", u"Parametres", parameters));
    }
    std::string StoreBytes() {
        // Read in binary, so that comparing the contents before and after a drawing is exact.
        std::ifstream in(root + "/persistance.dat", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    FakeControl control{u"App\\Win"};
    std::u16string text;
};

TEST(PersistenceKey, ChecksumAndKeyOfTheEdgeCases) {
    // The sum is 100 times the type plus the title's UTF-16 units: 100 + 65 + 98 = 263. For type
    // -1 and the unit 0xFFFF it is -100 + 65535 = 65435.
    EXPECT_EQ(chart::PersistenceChecksum(1, u"Ab"), 263u);
    EXPECT_EQ(chart::PersistenceChecksum(0, u""), 0u);
    EXPECT_EQ(chart::PersistenceChecksum(-1, u"\uFFFF"), uint32_t(-100 + 0xFFFF)) << "32-bit unsigned sums";
    chart::SetControlKeyReader(ReadFakeKey);
    chart::ChartManager* manager = chart_test::NewManager();
    chart_test::RunLine(*manager, R"(grCrée("G1", 1))");
    chart::ChartObject& chart = **manager->Charts().Find(u"G1");
    EXPECT_EQ(chart.PersistenceKey(), u"") << "no control object";
    // The fakes are locals, so both layouts are reset before the end of the test to drop the
    // references to them.
    FakeControl keyed{u"App\\Win"}, unkeyed{nullptr};
    chart.Pending().control.Reset(&keyed);
    EXPECT_EQ(chart.PersistenceKey(), u"App\\Win\\VXGRF\\G1");
    chart.Current().control.Reset(&unkeyed);
    // The current control has no key, yet it wins over the pending one that has; the prefix is
    // then empty and the path starts with a backslash.
    EXPECT_EQ(chart.PersistenceKey(), u"\\VXGRF\\G1") << "the current control first";
    chart.Current().control.Reset(nullptr);
    chart.Pending().control.Reset(nullptr);
    manager->Destroy();
    chart::SetControlKeyReader(nullptr);
}

// An application object a chart control hands over: counted, usable or not.
class FakeApplication final : public cabi::VMApplicationObject {
public:
    void AddReference() override { ++references; }
    void Release() override { --references; }
    // The tests change this answer through the public field, to show an object that is still held
    // but can no longer be used.
    uint32_t IsUsable() override { return usable; }
    cabi::VMApplicationPart* GetObject(uint32_t, CXError*) override { return nullptr; }
    int references = 0;
    uint32_t usable = 1;
};

TEST(ChartHostApplication, TheLinksObjectWinsElseTheHeldOneWhenUsable) {
    // Both are declared outside the inner block so that they outlive the host, which releases the
    // object it holds when it is destroyed.
    FakeApplication held, other;
    {
        chart::ChartHost host(nullptr);
        EXPECT_EQ(host.ApplicationObject(), nullptr);
        host.SetApplicationObject(&held);
        EXPECT_EQ(host.ApplicationObject(), &held);
        // The host asks again at each call: the object stays held, but an unusable one is answered
        // as null.
        held.usable = 0;
        EXPECT_EQ(host.ApplicationObject(), nullptr);
        host.SetApplicationObject(&other);
        EXPECT_EQ(held.references, 0) << "the previous one released";
        // Once bound, the host answers with the VM's own application object. The one it was given
        // is still held, hence its count of 1.
        host.Bind(&vm::TheVMHost(), nullptr);
        EXPECT_EQ(host.ApplicationObject(), vm::TheApplicationObject());
        EXPECT_EQ(other.references, 1);
    }
    EXPECT_EQ(other.references, 0) << "released when the host ends";
}

TEST_F(ChartPersistence, AMatchingChecksumLoadsTheStoredTextBeforeDrawing) {
    // 263 is the checksum of type 1 with the title Ab, the values DrawG1 gives the chart.
    Store(u"263", text);
    const std::string before = StoreBytes();
    EXPECT_EQ(DrawG1(), 12);
    chart::ChartObject& chart = **manager->Charts().Find(u"G1");
    EXPECT_EQ(chart.Checksum(), 263u);
    EXPECT_EQ(chart.Current().parameters.legendPosition, 2);
    EXPECT_EQ(chart.Current().parameters.titlePosition, 4);
    EXPECT_EQ(std::u16string(chart.Current().fonts[chart::kTitleFont].font.lfFaceName), u"Arial");
    EXPECT_EQ(StoreBytes(), before) << "the chart only reads the store";
    // The chart keeps its store open after the drawing, so the count falls back to 0 only when its
    // manager is destroyed.
    EXPECT_GT(vm::LivePersistenceStores(), 0);
    manager->Destroy();
    // TearDown destroys a manager too, so a new one takes the place of the one just destroyed.
    manager = chart_test::NewManager();
    EXPECT_EQ(vm::LivePersistenceStores(), 0) << "each chart releases its store";
}

// A chart control's drawing loads first, under the key its control object
// reports ("\VXGRF\G1" for a control without one).
TEST_F(ChartPersistence, AControlDrawLoadsUnderTheControlsKey) {
    // Replaces the fake reader that SetUp installed, so that the key is obtained through the
    // control interface itself.
    chart::SetControlKeyReader(chart::ReadControlKey);
    auto* proxy = static_cast<cabi::ChartServiceProxy*>(pQueryProxy(cabi::kChartServiceProxyId));
    cabi::ChartService* service = proxy->ServiceOf(static_cast<cabi::ComponentProxy*>(manager));
    // The cast gives the null the same type as the literal; a bare nullptr would keep the list's
    // element type from being deduced.
    for (const char16_t* key : {u"App\\Win", static_cast<const char16_t*>(nullptr)}) {
        // The file is removed in each round, so the second key cannot find what the first one
        // stored.
        std::filesystem::remove(root + "/persistance.dat");
        const std::u16string stored = std::u16string(key ? key : u"") + u"\\VXGRF\\G1";
        ASSERT_TRUE(vm::WriteStoredValue(stored, u"CheckSum", u"263"));
        ASSERT_TRUE(vm::WriteStoredValue(stored, u"Parametres", text));
        EXPECT_EQ(chart_test::RunLine(*manager, R"(grCrée("G1", 1))").error, 0u);
        EXPECT_EQ(chart_test::RunLine(*manager, R"(grTitre("G1", "Ab", 3))").error, 0u);
        cabi::ChartControlInterface* interface = service->ChartControlByName(u"G1");
        FakeControl object{key};
        // The control is attached through the interface, which is how the key reaches the chart in
        // this test.
        interface->SetDestinationControl(&object);
        // Both window arguments are null, so no picture is made, but loading comes before that
        // point.
        EXPECT_EQ(interface->Draw(nullptr, nullptr), 0u) << "a control without a window draws nothing";
        chart::ChartObject& chart = **manager->Charts().Find(u"G1");
        EXPECT_EQ(chart.PersistenceKey(), stored);
        EXPECT_EQ(chart.Current().parameters.depth, 12) << "loaded before the drawing";
        EXPECT_EQ(service->ReleaseChartControl(interface), 0u);
        // The current settings still refer to the control after the interface is released. The
        // object is local to this round, so the reference must be dropped before it goes out of
        // scope.
        chart::ChartObject::ResetDestination(chart.Current());
        EXPECT_EQ(object.references, 0);
    }
    // The service came from the proxy, so it is released before the proxy is destroyed.
    service->Release();
    proxy->Destroy();
}

TEST_F(ChartPersistence, ATypeChangeKeepsTheStore) {
    Store(u"263", text);
    EXPECT_EQ(chart_test::RunLine(*manager, R"(grCrée("G1", 0))").error, 0u);
    // The pointer is kept to compare with the store after the class change, which must hand over
    // the same one and not open another.
    cabi::VMPersistenceStore* store = (*manager->Charts().Find(u"G1"))->Store();
    ASSERT_NE(store, nullptr);
    // The pending type 1 makes the pie a column chart at the drawing.
    EXPECT_EQ(chart_test::RunLine(*manager, R"(grType("G1", 1))").error, 0u);
    // The chart must not be created again here, so a title line replaces the creating line; DrawG1
    // then sets the title Ab. The checksum uses the pending type 1: with type 0 it would be 163
    // and nothing would load.
    EXPECT_EQ(DrawG1(R"(grTitre("G1", "x", 3))"), 12);
    chart::ChartObject& chart = **manager->Charts().Find(u"G1");
    EXPECT_EQ(chart.Class(), chart::ChartClass::Column);
    EXPECT_EQ(chart.Store(), store);
}

TEST_F(ChartPersistence, NothingLoadsAndNothingIsReported) {
    // Each filler prepares one state of the store. They capture nothing, so they convert to plain
    // function pointers and receive the fixture as an argument.
    const struct {
        const char* what;
        void (*fill)(ChartPersistence&);
    } cases[] = {
        {"no store file", [](ChartPersistence&) {}},
        {"another checksum", [](ChartPersistence& t) { t.Store(u"264", t.text); }},
        {"no checksum", [](ChartPersistence& t) { t.Store(nullptr, t.text); }},
        {"an empty text", [](ChartPersistence& t) { t.Store(u"263", u""); }},
        {"a text that is not XML", [](ChartPersistence& t) { t.Store(u"263", u"<Dravix_Graphe><Type>"); }},
        {"a store file cut short",
         [](ChartPersistence& t) {
             // A complete store is written first and then rewritten without its last 5 bytes;
             // opening the stream for output empties the file before the shorter text goes in.
             t.Store(u"263", t.text);
             const std::string bytes = t.StoreBytes();
             std::ofstream(t.root + "/persistance.dat", std::ios::binary) << bytes.substr(0, bytes.size() - 5);
         }},
        {"a file not in the store's form",
         [](ChartPersistence& t) {
             std::ofstream(t.root + "/persistance.dat", std::ios::binary)
                 << "[App\\Win\\VXGRF\\G1]\nCheckSum=263\nend\n";
         }},
        {"product code 30",
         [](ChartPersistence& t) {
             t.Store(u"263", t.text);
             // The answer is set before the link is bound, since the binding is what reads it. The
             // link ends with this function, but the setting stays in force until the resets in
             // the loop below.
             vm::SetVMSettingAnswer(1, 30);
             frame::CXExecution link;
             link.Bind(vm::ThisModule());
         }},
        {"no control key", [](ChartPersistence& t) {
             // The entry is valid but lies under App\Win, while a control without a key makes the
             // chart look under \VXGRF\G1.
             t.Store(u"263", t.text);
             t.control.key = nullptr;
         }},
    };
    for (const auto& c : cases) {
        // The file and the control key are put back before each case, since an earlier case may
        // have changed either of them.
        std::filesystem::remove(root + "/persistance.dat");
        control.key = u"App\\Win";
        c.fill(*this);
        // DrawG1 also checks that the drawing reports no error, so each case covers both the
        // missing load and the silence about it.
        EXPECT_EQ(DrawG1(), 0) << c.what;
        vm::ResetVMSettingAnswers();
        frame::ResetVMSettings();
    }
    // A matching entry is written again, so that the two checks below fail to load because of the
    // flag or the application object and not because of the store.
    Store(u"263", text);
    EXPECT_EQ(DrawG1(R"(grCrée("G1", 1, Faux))"), 0) << "a chart made without persistence";
    EXPECT_EQ((*manager->Charts().Find(u"G1"))->Store(), nullptr);
    // The offer is withdrawn before DrawG1 creates its chart, so the chart finds no store and
    // turns off its own persistence.
    vm::OfferApplicationObject(false);
    EXPECT_EQ(DrawG1(), 0) << "no application object, no store";
    EXPECT_FALSE((*manager->Charts().Find(u"G1"))->Persistent()) << "the flag drops without a store";
    vm::OfferApplicationObject(true);
}

}  // namespace
