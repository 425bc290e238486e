// The VM binds the report component as the platform's VM does, and reads
// its tables.
#include "vm/binding/component_binding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "abi/component_proxy.h"
#include "abi/object_gate.h"
#include "abi/vm_link_records.h"
#include "tests/support/built_files.h"
#include "vm/binding/vm_host.h"
#include "vm/binding/vm_messages.h"
#include "vm/binding/vm_settings.h"

namespace {

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm::ResetVMExecutionCalls();
        vm::ResetVMSettingAnswers();
        vm::ClearVMMessageTexts();
    }
    std::unique_ptr<vm::ComponentBinding> Bind(const vm::BindOptions& options = {}) {
        std::string error;
        auto binding = vm::ComponentBinding::Load(u"Tabulon.DLL", options, &error);
        EXPECT_NE(binding, nullptr) << error;
        return binding;
    }
};

TEST_F(BindingTest, ProtocolOpensTheLinkAndUnloadReleasesIt) {
    auto binding = Bind();
    ASSERT_TRUE(binding);
    EXPECT_TRUE(binding->LinkOpen());
    EXPECT_EQ(vm::VMExecutionCalls(3053), 7u);
    const vm::ComponentTables& tables = binding->Tables();
    EXPECT_EQ(tables.number, 21u);
    EXPECT_EQ(tables.functionCount, 21u);
    EXPECT_EQ(tables.constantCount, 6u);
    EXPECT_EQ(tables.propertyCount, 80u);
    EXPECT_EQ(tables.kindCount, 16u);
    EXPECT_TRUE(built::StillLoaded("libTabulon.so"));
    binding->Unload();
    EXPECT_EQ(vm::VMExecutionCalls(3052), 0u);
    EXPECT_FALSE(built::StillLoaded("libTabulon.so"));
}

TEST_F(BindingTest, UnloadingWithTheLinkOpenNotifiesTheVMOnce) {
    auto binding = Bind();
    ASSERT_TRUE(binding);
    binding->Unload(false);
    EXPECT_EQ(vm::VMExecutionCalls(3052), 1u);
    EXPECT_FALSE(built::StillLoaded("libTabulon.so"));
}

TEST_F(BindingTest, MessageTextsFromTheVMOnlyWithItsCallback) {
    vm::SetVMMessageText(1154, u"Aucun enregistrement (VM)");
    for (bool installed : {true, false}) {
        vm::BindOptions options;
        options.messageCallback = installed;
        auto binding = Bind(options);
        ASSERT_TRUE(binding);
        char16_t buffer[64] = {};
        cabi::MessageRequest request{0, 1154, buffer, 64, 0};
        binding->Exports().command(3, reinterpret_cast<uintptr_t>(&request));
        EXPECT_EQ(std::u16string(buffer) == u"Aucun enregistrement (VM)", installed);
        EXPECT_EQ(request.result, std::u16string(buffer).size());
    }
}

TEST_F(BindingTest, HostReachesTheComponentsObjects) {
    auto binding = Bind();
    ASSERT_TRUE(binding);
    vm::VMHost& host = vm::TheVMHost();
    auto* service = static_cast<cabi::ComponentProxy*>(host.GetComponentObject(60, 21, 0, 1, u"ManagerEtatExe", 9, nullptr));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(host.GetComponentObject(60, 77, 0, 1, u"Ailleurs", 9, nullptr), nullptr);
    service->SetVMHost(&host);
    EXPECT_EQ(service->Start(), 0u) << "declared, but no print component gives the print device";
    EXPECT_EQ(host.Declarations().back(), u"DarErid");
    host.RefuseDeclarations(true);
    EXPECT_EQ(service->Start(), 0u);
    host.RefuseDeclarations(false);
    service->Destroy();
    auto* gate = static_cast<cabi::ObjectGate*>(host.CreateVMObject(18, 1, u"VarIvod", nullptr));
    ASSERT_NE(gate, nullptr);
    gate->Release();
    EXPECT_EQ(host.CreateVMObject(18, 1, u"Autre", nullptr), nullptr);
}

// The tables as the VM reads them through InfoComposante.
class ReportTablesTest : public BindingTest {
protected:
    void SetUp() override {
        BindingTest::SetUp();
        binding = Bind();
        ASSERT_TRUE(binding);
    }
    const vm::ComponentTables& Tables() { return binding->Tables(); }
    std::unique_ptr<vm::ComponentBinding> binding;
};

TEST_F(ReportTablesTest, FunctionRecordsAndSyntaxes) {
    uint32_t syntaxes = 0;
    for (uint32_t i = 0; i < Tables().functionCount; ++i) {
        const cabi::ScriptFunctionRecord& f = Tables().functions[i];
        EXPECT_EQ(f.id & 0xFFFF, i);
        EXPECT_EQ((f.id >> 16) & 0xFF, 21u);
        ASSERT_NE(f.syntaxes, nullptr);
        syntaxes += f.id >> 24;
    }
    EXPECT_EQ(syntaxes, 26u);
    const struct {
        uint32_t index;
        const char* french;
        const char* english;
        uint32_t flags, syntaxCount, firstCount, firstResult;
        uint16_t firstParam;
    } rows[] = {
        {0, "iImprimeEtat", "iPrintReport", 0x28400, 1, 0x81, 0, 63},
        {4, "iInitRequ\xEAteEtat", "iInitReportQuery", 0x28400, 1, 0x81, 0, 63},
        {7, "iHauteurRestantePage", "iPageHeightLeft", 0x28400, 1, 0, 12, 0},
        {8, "iFermeEtat", "iCloseReport", 0x28018, 1, 0, 0, 0},
        {12, "iInitRequ\xEAteEtatConnexion", "iInitReportQueryConnection", 0x28400, 2, 0x82, 0, 63},
        {14, "ChampCloneEtat", "ChampCloneEtat", 0x28401, 3, 2, 0, 38},
        {17, "Enum\xE9reChampEtat", "Enum\xE9reChampEtat", 0x28401, 1, 2, 19, 57},
        {20, "LanceEtatsEtRequ\xEAtes", "RunReportsAndQueries", 0x28698, 3, 0, 1, 0},
    };
    for (const auto& r : rows) {
        const cabi::ScriptFunctionRecord& f = Tables().functions[r.index];
        EXPECT_STREQ(f.french, r.french);
        EXPECT_STREQ(f.english, r.english);
        EXPECT_EQ(f.flags, r.flags) << r.english;
        EXPECT_EQ(f.id >> 24, r.syntaxCount) << r.english;
        EXPECT_EQ(f.syntaxes[0].count, r.firstCount) << r.english;
        EXPECT_EQ(f.syntaxes[0].result, r.firstResult) << r.english;
        EXPECT_EQ(f.syntaxes[0].params[0], r.firstParam) << r.english;
    }
    const cabi::SyntaxRecord& connection = Tables().functions[12].syntaxes[1];
    EXPECT_EQ(connection.count, 0x83);
    EXPECT_EQ(connection.params[1], 8);
    EXPECT_EQ(connection.params[2], 69);
    EXPECT_EQ(Tables().functions[20].syntaxes[1].params[0], 575);
}

TEST_F(ReportTablesTest, ConstantsAreTheEventsAndCreationKinds) {
    const struct {
        const char* french;
        const char* english;
        uint32_t flags, value;
    } rows[] = {{"trtApresImpression", "trtPostPrint", 0x210, 13}, {"trtAvantImpression", "trtPrePrint", 0x210, 12},
                {"trtFiltre", "trtFilter", 0x210, 16},          {"trtLectureDonn\xE9" "es", "trtReadData", 0x210, 15},
                {"Cr\xE9" "eEtat", "CreateReport", 0x218, 1},    {"Cr\xE9" "eRequ\xEAte", "CreateQuery", 0x218, 2}};
    ASSERT_EQ(Tables().constantCount, std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const cabi::ConstantRecord& c = Tables().constants[i];
        EXPECT_STREQ(c.french, rows[i].french);
        EXPECT_STREQ(c.english, rows[i].english);
        EXPECT_EQ(c.flags, rows[i].flags);
        EXPECT_EQ(c.value, rows[i].value);
        EXPECT_EQ(c.kind, 0x815u);
    }
}

TEST_F(ReportTablesTest, PropertiesAndTheKindMatrix) {
    const cabi::PropertyRecord* p = Tables().properties;
    std::set<uint8_t> cells;
    for (uint32_t i = 0; i < Tables().propertyCount; ++i) {
        EXPECT_EQ((p[i].id >> 16) & 0xFF, 21u);
        for (uint32_t k = 0; k < 16; ++k) cells.insert(Tables().propertyKinds[i * 16 + k]);
    }
    EXPECT_EQ(cells, (std::set<uint8_t>{0x0, 0x2, 0x4, 0x7, 0xC, 0xF}));
    // Two names of one property share its number.
    const struct {
        uint32_t a, b;
    } twins[] = {{13, 79}, {38, 73}, {39, 74}, {76, 78}};
    for (const auto& t : twins) EXPECT_EQ(p[t.a].id & 0xFFFF, p[t.b].id & 0xFFFF) << p[t.a].english;
    const struct {
        uint32_t index;
        const char* french;
        uint32_t flags, type, number;
        const char* kinds;
    } rows[] = {
        {0, "Valeur", 0, 31, 0, "..ccccc.ccc...cf"},      {7, "Y", 0, 12, 7, ".2cccccccccccccf"},
        {14, "Nom", 0, 18, 16, "44444444444444c7"},       {21, "NbEnrImprim\xE9", 0, 8, 23, "4..............."},
        {41, "Police", 0, 65, 43, "..cc....ccc...cf"},    {60, "ODBCMotDePasse", 0x200, 19, 62, "c..............."},
        {76, "ModifiableSousEtatsEtRequ\xEAtes", 1, 1, 78, "7..............."},
        {79, "Text", 2, 18, 15, "..c.......c...cc"},
    };
    for (const auto& r : rows) {
        EXPECT_STREQ(p[r.index].french, r.french);
        EXPECT_EQ(p[r.index].flags, r.flags) << r.french;
        EXPECT_EQ(p[r.index].id >> 24, r.type) << r.french;
        EXPECT_EQ(p[r.index].id & 0xFFFF, r.number) << r.french;
        for (uint32_t k = 0; k < 16; ++k) {
            uint8_t expected = r.kinds[k] == '.' ? 0 : uint8_t(std::stoi(std::string(1, r.kinds[k]), nullptr, 16));
            EXPECT_EQ(Tables().propertyKinds[r.index * 16 + k], expected) << r.french << " kind " << k;
        }
    }
}

}  // namespace
