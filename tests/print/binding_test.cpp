// libPressoy.so as the VM stand-in loads and binds it: its exports, its
// tables read through InfoComposante, both components bound at once, and
// the main job's listing.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "abi/component_proxy.h"
#include "tests/support/built_files.h"
#include "tests/support/main_job.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/script_dispatch.h"
#include "vm/binding/vm_host.h"
#include "tests/support/tree_paths.h"

namespace {

std::unique_ptr<vm::ComponentBinding> Bind(std::u16string_view name) {
    std::string error;
    auto binding = vm::ComponentBinding::Load(name, vm::BindOptions{}, &error);
    EXPECT_NE(binding, nullptr) << error;
    return binding;
}

TEST(PrintBinding, ExportsAreExactlyTheSix) {
    void* library = dlopen(built::LibraryPath("libPressoy.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : {"CommandeComposante", "Execution", "GeneralParam", "InfoComposante", "pQueryProxy",
                             "bInitQNConvFromVM"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    for (const char* name : {"bInitQNCalcFromVM", "DeclareProxy", "ThisComponent", "_Z13ThisComponentv"})
        EXPECT_EQ(dlsym(library, name), nullptr) << name;
    dlclose(library);
}

TEST(PrintBinding, BothComponentsBoundAtOnce) {
    auto report = Bind(u"Tabulon.DLL");
    auto print = Bind(u"Pressoy.DLL");
    ASSERT_TRUE(report && print);
    EXPECT_TRUE(print->LinkOpen());
    EXPECT_EQ(print->ConversionAnswer(), 1u) << "the conversion binding takes the VM";
    EXPECT_EQ(report->Tables().number, 21u);
    EXPECT_EQ(print->Tables().number, 9u);
    EXPECT_EQ(print->Tables().functionCount, 57u);
    EXPECT_EQ(print->Tables().constantCount, 161u);
    EXPECT_EQ(print->Tables().propertyCount, 0u);
    EXPECT_EQ(print->Exports().initCalculation, nullptr);
    EXPECT_EQ(print->Exports().declareProxy, nullptr);

    vm::VMHost& host = vm::TheVMHost();
    auto* proxy = static_cast<cabi::ComponentProxy*>(host.GetComponentObject(60, 9, 0, 1, u"Impression", 21, nullptr));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetComponentNumber(), 9u);
    proxy->SetVMHost(&host);
    proxy->Start();
    EXPECT_EQ(host.Declarations().back(), u"DarErid");
    proxy->Destroy();
    // The report service opens the print service as its print device.
    auto* reportService = static_cast<cabi::ComponentProxy*>(host.GetComponentObject(60, 21, 0, 1, u"ManagerEtatExe", 9, nullptr));
    ASSERT_NE(reportService, nullptr);
    reportService->SetVMHost(&host);
    EXPECT_EQ(reportService->Start(), 1u) << "Impression obtained and opened";
    reportService->Stop();
    reportService->Destroy();
    auto* service = static_cast<cabi::VMObjectHeader*>(print->Exports().queryProxy(30));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(print->Exports().queryProxy(30), service);
    EXPECT_EQ(service->GetObjectKind(), 23u);
}

// Parameter letters as the tables write them.
uint16_t Code(const char* letter) {
    const struct {
        char letter;
        uint16_t code;
    } codes[] = {{'B', 1}, {'I', 8}, {'R', 12}, {'S', 18}, {'Y', 28}, {'M', 30}, {'F', 65}};
    for (const auto& c : codes)
        if (c.letter == letter[0]) return uint16_t(c.code | (letter[1] == '*' ? 0x8000 : 0));
    return 0xFFFF;
}

TEST(PrintBinding, FunctionTableAsTheVMReadsIt) {
    auto binding = Bind(u"Pressoy.DLL");
    ASSERT_TRUE(binding);
    const vm::ComponentTables& t = binding->Tables();
    uint32_t syntaxes = 0;
    uint32_t withoutHandler = 0;
    for (uint32_t i = 0; i < t.functionCount; ++i) {
        const cabi::ScriptFunctionRecord& f = t.functions[i];
        EXPECT_EQ(f.id & 0xFFFF, i);
        EXPECT_EQ((f.id >> 16) & 0xFF, 9u);
        for (uint32_t s = 0; s < (f.id >> 24); ++s) {
            const cabi::SyntaxRecord& r = f.syntaxes[s];
            withoutHandler += r.handler == nullptr;
            EXPECT_LE(r.count, 11u);
            for (uint32_t p = r.count; p < 11; ++p) EXPECT_EQ(r.params[p], 0) << f.english << " " << s + 1;
        }
        syntaxes += f.id >> 24;
    }
    EXPECT_EQ(syntaxes, 191u);
    EXPECT_GE(withoutHandler, 13u);

    // Rows checked in full: index, names, flags, syntax, its parameters, result.
    const struct {
        uint32_t index;
        const char* french;
        const char* english;
        uint32_t flags, syntaxCount, syntax;
        std::vector<const char*> params;
        uint8_t result;
    } rows[] = {
        {0, "iCr\xE9" "ePolice", "iCreateFont", 0x28000, 6, 6, {"I*", "I*", "I*", "I", "I*", "I*"}, 1},
        {1, "iPolice", "iFont", 0x28000, 4, 4, {"F", "B*"}, 19},
        {7, "iPosH", "iHPos", 0x28002, 3, 3, {"R*", "B"}, 19},
        {15, "iParam\xE8tre", "iParameter", 0x28000, 6, 6, {"I", "Y"}, 31},
        {19, "iAper\xE7u", "iPreview", 0x28600, 8, 5, {"I*", "S*", "I", "I*", "I*", "I*", "I*"}, 1},
        {22, "iFen\xEAtreAbandon", "iWindowCancel", 0x28218, 3, 3, {"I*", "S*", "S*"}, 1},
        {28, "iImprimeImage", "iPrintImage", 0x28000, 12, 12,
         {"M", "R*", "R*", "R*", "R*", "R*", "R*", "R*", "R*", "I*"}, 1},
        {38, "iImpressionAbandonn\xE9" "e", "iDocumentCanceled", 0x28218, 1, 1, {}, 1},
        {45, "iAper\xE7uFerme", "iPreviewClose", 0x28601, 1, 1, {}, 0},
        {51, "iCadreArrondi", "iRoundBorder", 0x28200, 6, 6,
         {"R*", "R*", "R*", "R*", "R*", "R*", "R*", "I*", "I*", "I*", "I*"}, 1},
        {54, "iAper\xE7uEtatsEtRequ\xEAtes", "iPreviewReportsAndQueries", 0x28619, 2, 2, {"B*"}, 0},
        {56, "iParam\xE8treExport", "iParameterExport", 0x28218, 1, 1, {"I*", "S"}, 0},
    };
    for (const auto& r : rows) {
        const cabi::ScriptFunctionRecord& f = t.functions[r.index];
        EXPECT_STREQ(f.french, r.french);
        EXPECT_STREQ(f.english, r.english);
        EXPECT_EQ(f.flags, r.flags) << r.english;
        ASSERT_EQ(f.id >> 24, r.syntaxCount) << r.english;
        const cabi::SyntaxRecord& s = f.syntaxes[r.syntax - 1];
        ASSERT_EQ(s.count, r.params.size()) << r.english;
        for (size_t p = 0; p < r.params.size(); ++p) EXPECT_EQ(s.params[p], Code(r.params[p])) << r.english << p;
        EXPECT_EQ(s.result, r.result) << r.english;
    }
    const cabi::SyntaxRecord& roundBorder = t.functions[51].syntaxes[5];
    uint8_t bytes[sizeof roundBorder];
    std::memcpy(bytes, &roundBorder, sizeof bytes);
    EXPECT_EQ(bytes[8 + 20] | (bytes[8 + 21] << 8), 0x8008) << "the eleventh code lies in the record's last code bytes";
    EXPECT_EQ(bytes[8 + 22], 11);
}

TEST(PrintBinding, SyntaxesWithoutHandlerOnThisPlatformKeepTheirCodes) {
    auto binding = Bind(u"Pressoy.DLL");
    ASSERT_TRUE(binding);
    const cabi::ScriptFunctionRecord* f = binding->Tables().functions;
    const struct {
        uint32_t function, syntax;
        std::vector<const char*> params;
    } rows[] = {
        {12, 4, {"R*", "R*", "R*", "I*", "I*"}}, {12, 5, {"R*", "R*", "R*", "I*", "S"}},
        {13, 5, {"R*", "R*", "R*", "I*", "S"}},  {14, 11, {"R*", "R*", "R*", "R*", "R*", "I*", "I*", "I*", "I*", "I*"}},
        {21, 5, {"R*", "R*", "R*", "R*", "R*", "I*", "I*", "I*"}},
        {21, 7, {"R*", "R*", "R*", "R*", "R*", "I*", "S", "I*"}},
    };
    for (const auto& r : rows) {
        const cabi::SyntaxRecord& s = f[r.function].syntaxes[r.syntax - 1];
        EXPECT_EQ(s.handler, nullptr);
        ASSERT_EQ(s.count, r.params.size());
        for (size_t p = 0; p < r.params.size(); ++p) EXPECT_EQ(s.params[p], Code(r.params[p]));
        EXPECT_EQ(s.result, 1);
    }
}

TEST(PrintBinding, ConstantTable) {
    auto binding = Bind(u"Pressoy.DLL");
    ASSERT_TRUE(binding);
    const cabi::ConstantRecord* c = binding->Tables().constants;
    for (uint32_t i = 0; i < binding->Tables().constantCount; ++i) EXPECT_EQ(c[i].kind, 0x809u) << c[i].english;
    const struct {
        uint32_t index;
        const char* french;
        const char* english;
        uint32_t flags;
        int32_t value;
    } rows[] = {
        {0, "iNormal", "iNormal", 0x10, 1},
        {1, "iD\xE9" "faut", "iDefault", 0x10, 0},
        {16, "iAffichageNormal", "iNormalDisplay", 0x10, -1},
        {18, "iAffichageHomoCentr\xE9", "iHomoCenteredDisplay", 0x410, 999},
        {69, "iFormatPapier_LettrePetit", "iPaperSize_LetterSmall", 0x210, 2},
        {97, "iFormatPapier_EnveloppeC5", "iPaperSize_EnvelopeC5", 0x210, 28},
        {121, "iAlimentationPapier_Haut", "iPaperSource_Upper", 0x610, 0},
        {122, "iQualit\xE9_Haute", "iQuality_High", 0x610, -4},
        {160, "iTypeImprimante", "iPrinterType", 0x218, 262144},
    };
    for (const auto& r : rows) {
        EXPECT_STREQ(c[r.index].french, r.french);
        EXPECT_STREQ(c[r.index].english, r.english);
        EXPECT_EQ(c[r.index].flags, r.flags) << r.english;
        EXPECT_EQ(int32_t(c[r.index].value), r.value) << r.english;
    }
}

TEST(PrintBinding, MainJobPrintsBothComponentsTables) {
    const judge::Run run = judge::RunMainJob(::testing::TempDir() + "print-binding-root", "--tables ");
    const std::string& output = run.out;
    EXPECT_EQ(run.status, 0) << output;
    const size_t report = output.find("Tables of component 21\n");
    const size_t print = output.find("Tables of component 9\n");
    ASSERT_NE(report, std::string::npos);
    ASSERT_NE(print, std::string::npos);
    EXPECT_LT(report, print);
    for (const char* line : {"Script functions (57):\n", "Constants (161):\n",
                             "  51  iCadreArrondi / iRoundBorder  flags 0x28200  component 9  syntaxes 6\n"})
        EXPECT_NE(output.find(line, print), std::string::npos) << line;
}

TEST(PrintBinding, ScriptCallsChooseTheirSyntax) {
    auto binding = Bind(u"Pressoy.DLL");
    ASSERT_TRUE(binding);
    const struct {
        const char* name;
        vm::ArgumentTypes arguments;
        vm::DispatchAnswer answer;
        uint32_t syntax;
    } cases[] = {
        {"iTraitH", {12, 12, 12, 8, 18}, vm::DispatchAnswer::NotAvailable, 5},
        {"ITRAITH", {12, 12}, vm::DispatchAnswer::Ready, 1},
        {"iHLine", {12, 12, 12, 8, 8}, vm::DispatchAnswer::NotAvailable, 4},
        {"iCr\xC3\xA9" "ePolice", {8, 8, 8, 8}, vm::DispatchAnswer::Ready, 2},
        {"iCreateFont", {8, 8, 8, 18}, vm::DispatchAnswer::Ready, 1},
        {"iParam\xC3\xA8tre", {8, 18}, vm::DispatchAnswer::Ready, 5},
        {"iImprime", {18, 8, 8}, vm::DispatchAnswer::NoSyntax, 0},
        {"iPasDeTelleFonction", {}, vm::DispatchAnswer::UnknownFunction, 0},
    };
    for (const auto& c : cases) {
        const vm::Dispatch d = vm::ChooseSyntax(binding->Tables(), c.name, c.arguments);
        EXPECT_EQ(d.answer, c.answer) << c.name;
        EXPECT_EQ(d.syntaxNumber, c.syntax) << c.name;
    }
}

TEST(PrintBinding, ASyntaxWithoutAHandlerIsNotAvailableOnThisPlatform) {
    const std::string build = tree::Build();
    const std::string script = ::testing::TempDir() + "print.calls";
    FILE* file = std::fopen(script.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("iPosH(12.5, Faux)\niCadre(1, 2, 3, 4, 0.5, 1, 2, \"x\", \"y\")\n", file);
    std::fclose(file);
    FILE* pipe = popen((build + "/bin/razora-vm --lib " + build + "/lib " + script + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 4);
    for (const char* line : {"line 1: iPosH(12.5, Faux): answers \"\x1BVX\x03H12.500000\x1B\"\n",
                             "line 2: iCadre(1, 2, 3, 4, 0.5, 1, 2, \"x\", \"y\"): not available on this platform\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << output;
}

}  // namespace
