/*
 * Drives the compile service through its whole life: loading, shared and separate services, set-up
 * for a target number or from a VM, the objects a service makes, and unloading. The fixtures load
 * the compiler before each test and unload it afterwards, and fakes stand in for the VM and its
 * registries and record what they are asked. The shared service and the last separate one are
 * reached through process-wide state, so a test must give back each reference it takes or later
 * lookups would find its service. Bound tests also follow the property catalogue, which each load
 * replaces and unbinding deletes.
 */
#include "compiler/service/compile_proxy.h"

#include <gtest/gtest.h>

#include "compiler/front/ast_node.h"

#include <string>
#include <thread>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/error_table.h"
#include "compiler/front/keyword_table.h"
#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_job.h"
#include "compiler/service/compile_object.h"
#include "compiler/service/compile_services.h"
#include "compiler/symbols/builtin_names.h"
#include "compiler/symbols/program_element.h"
#include "compiler/symbols/property_catalogue.h"
#include "compiler/symbols/string_pool.h"
#include "tests/compiler/symbols/fake_name_registry.h"
#include "tests/compiler/symbols/fake_type_registry.h"
#include "platform/system/modules.h"
#include "values/value.h"

using namespace compiler;

namespace {

// Pastes the number into the method name to give an interface slot an empty body. The override
// keyword makes a number that the interface lacks a compile error.
#define SLOT(n) \
    void Slot##n() override {}

// The VM's interface as a compile service sees it: objects by number and
// the three option values.
class FakeCompileVM final : public cabi::ICompileVM {
public:
    uint32_t GetObjectKind() override { return 0; }
    uint32_t GetObjectLevel() override { return 0; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    SLOT(7) SLOT(8) SLOT(10) SLOT(11) SLOT(12) SLOT(13) SLOT(14) SLOT(15) SLOT(16) SLOT(17) SLOT(18) SLOT(19) SLOT(20) SLOT(21) SLOT(22) SLOT(23) SLOT(24) SLOT(25) SLOT(26) SLOT(27) SLOT(28) SLOT(29) SLOT(30) SLOT(31) SLOT(32) SLOT(33) SLOT(34) SLOT(35) SLOT(36) SLOT(37) SLOT(38) SLOT(39) SLOT(40) SLOT(43)
    void* GetObjectByNumber(uint32_t number) override {
        // The number is noted before the refusal is decided, so a refused request shows in the
        // record too. That is how a test can see at which object a binding stopped.
        asked.push_back(number);
        if (number == missing) return nullptr;
        // The caller gets an untyped pointer, so the registry is first converted to the interface
        // it will be read as. Numbers other than 6 and 17 get a distinct non-null address by
        // remainder: 16 gives objects[0] and 9 gives objects[1].
        if (number == 6) return static_cast<cabi::VMTypeRegistry*>(&registry);
        return number == 17 ? static_cast<void*>(errors.Inner()) : &objects[number % 4];
    }
    uint32_t TargetCode() override { return 30; }
    uint32_t LanguageFlag() override { return 0; }
    uint32_t OptionWord() override { return 77; }
    // The sum shows that all three arguments arrive: 1, 2 and 3 must answer 6.
    int32_t ResolveName(uintptr_t a, uintptr_t b, uintptr_t c) override { return int32_t(a + b + c); }

    std::vector<uint32_t> asked;
    // The object number to refuse. The default 0 refuses nothing as long as object 0 is not asked
    // for.
    uint32_t missing = 0;
    CompileErrorList errors;
    doubles::FakeTypeRegistry registry;
    int objects[4] = {};
};

// Each test gets a freshly loaded compiler, so buffers, string pool and service pointers do not
// carry over from one test to the next.
class CompileServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadCompiler()); }
    void TearDown() override { UnloadCompiler(); }

    static CompileProxy* Proxy(void* service) {
        // The untyped pointer has to be read as the interface before it is cast down to the class,
        // otherwise the address could be off.
        return static_cast<CompileProxy*>(static_cast<cabi::ICompileService*>(service));
    }
};

TEST_F(CompileServiceTest, LoadMakesTheBuffersAndPoolAndUnloadFreesThem) {
    // The reference stays usable across unloading: the structure remains and the pointers inside
    // it become null, which is what the checks after UnloadCompiler read.
    CompileBuffers& buffers = TheCompileBuffers();
    ASSERT_NE(buffers.code, nullptr);
    EXPECT_EQ(buffers.code->Capacity(), kCompileBufferCapacity);
    EXPECT_NE(buffers.names, nullptr);
    EXPECT_NE(buffers.typeStream, nullptr);
    ASSERT_NE(TheStringPool(), nullptr);
    EXPECT_EQ(TheStringPool()->BlockSize(), 20u);
    UnloadCompiler();
    EXPECT_EQ(buffers.code, nullptr);
    EXPECT_EQ(buffers.typeStream, nullptr);
    EXPECT_EQ(TheStringPool(), nullptr);
    EXPECT_EQ(QueryCompileProxy(kSharedService), nullptr);
    // Loads again so that TearDown has a loaded compiler to unload, which also shows that loading
    // works a second time.
    ASSERT_TRUE(LoadCompiler());
}

TEST_F(CompileServiceTest, SharedAndSeparateServices) {
    // Both requests answer the same object and each adds a reference, so the count is 2 and the
    // two releases at the end answer 1 and then 0.
    void* first = QueryCompileProxy(kSharedService);
    void* second = QueryCompileProxy(kSharedService);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Proxy(first)->RefCount(), 2);
    EXPECT_EQ(Proxy(first)->GetObjectKind(), 0x90006u);
    EXPECT_EQ(Proxy(first)->GetObjectLevel(), 0x20004u);
    EXPECT_EQ(Proxy(first)->CodeFormatVersion(), 400u);
    // Information objects describe the latest separate service. Just the shared one exists at this
    // point, so there is nothing to answer with.
    EXPECT_EQ(QueryCompileProxy(kServiceInfo), nullptr);
    void* a = QueryCompileProxy(kSeparateService);
    void* b = QueryCompileProxy(kSeparateService);
    EXPECT_NE(a, b);
    EXPECT_EQ(Proxy(b)->RefCount(), 1);
    // Each request makes a new information object which the caller must delete. Both refer to b,
    // the separate service made last, and not to a.
    auto* infoA = static_cast<CompileServiceInfo*>(static_cast<cabi::ICompileServiceInfo*>(QueryCompileProxy(kServiceInfo)));
    auto* infoB = static_cast<CompileServiceInfo*>(static_cast<cabi::ICompileServiceInfo*>(QueryCompileProxy(kServiceInfo)));
    ASSERT_NE(infoA, nullptr);
    EXPECT_NE(infoA, infoB);
    EXPECT_EQ(infoA->Proxy(), Proxy(b));
    EXPECT_EQ(QueryCompileProxy(42), nullptr);
    infoA->Delete();
    infoB->Delete();
    Proxy(a)->Release();
    Proxy(b)->Release();
    EXPECT_EQ(Proxy(first)->Release(), 1);
    EXPECT_EQ(Proxy(first)->Release(), 0);
}

TEST_F(CompileServiceTest, ReleasedServicesAreNeverReachedAgain) {
    // The shared service released by its callers: the next request makes a new one.
    void* shared = QueryCompileProxy(kSharedService);
    Proxy(shared)->Release();
    EXPECT_EQ(SharedService(), nullptr);
    void* again = QueryCompileProxy(kSharedService);
    ASSERT_NE(again, nullptr);
    // The new service is recognised by its count of 1 and not by its address, since the allocator
    // may hand out the same address again.
    EXPECT_EQ(Proxy(again)->RefCount(), 1);
    Proxy(again)->Release();

    // An information object keeps its service alive; the service is
    // forgotten once the last reference goes.
    void* separate = QueryCompileProxy(kSeparateService);
    auto* info = static_cast<cabi::ICompileServiceInfo*>(QueryCompileProxy(kServiceInfo));
    ASSERT_NE(info, nullptr);
    // The remaining reference is the one the information object holds, so the service may still be
    // used through the old pointer until that object is deleted.
    EXPECT_EQ(Proxy(separate)->Release(), 1);
    ASSERT_TRUE(Proxy(separate)->EnsureDictionaries());
    const char16_t* spelling = nullptr;
    EXPECT_EQ(info->KeywordLookup(u"si", &spelling), 323);
    EXPECT_EQ(std::u16string(spelling), u"SI");
    // A miss answers -1 and also clears the spelling. The variable still holds SI from the hit
    // before, so a lookup that left it alone would be caught.
    EXPECT_EQ(info->KeywordLookup(u"Total", &spelling), -1);
    EXPECT_EQ(spelling, nullptr);
    EXPECT_EQ(info->ReservedLookup(u"MySelf", &spelling), 59u);
    doubles::FakeTypeRegistry first;
    int second = 0;
    Proxy(separate)->InitForTarget(&first, &second, 6);
    EXPECT_EQ(info->SecondBindingObject(), &second);
    // The second argument is the registry of built-in names the lookups ask.
    doubles::FakeNameRegistry names;
    // The row has an English name, but it is filed in the record's first entry, the French one,
    // and the second entry is null. Asking for Find must therefore fall back to that first entry.
    const cabi::ScriptFunctionRecord row = {"Trouve", "Find", 0, 0, nullptr};
    const cabi::RegistryRecord record = {{&row, nullptr}, 0};
    names.known = u"Find";
    names.function = &record;
    Proxy(separate)->InitForTarget(&first, &names, 6);
    auto hit = FindBuiltinFunction(Proxy(separate)->VMObject9(), u"Find", 0);
    EXPECT_EQ(hit.entry, &row) << "the French entry stands in for the missing English one";
    EXPECT_EQ(names.asked, std::vector<std::u16string>{u"Find"});
    // This drops the last reference, because the caller's own went earlier. The service pointer
    // must not be used after this line.
    info->Delete();
    EXPECT_EQ(LastSeparateService(), nullptr);
    EXPECT_EQ(QueryCompileProxy(kServiceInfo), nullptr);
}

TEST_F(CompileServiceTest, DeleteThisDropsOneReferenceAndHoldersKeepTheService) {
    // A separate service held by an information object and a job outlives
    // its caller's DeleteThis; the last holder destroys it.
    void* separate = QueryCompileProxy(kSeparateService);
    auto* info = static_cast<cabi::ICompileServiceInfo*>(QueryCompileProxy(kServiceInfo));
    auto* job = static_cast<cabi::ICompileJob*>(Proxy(separate)->CreateObject(52));
    ASSERT_NE(info, nullptr);
    ASSERT_NE(job, nullptr);
    // Caller, information object and job make three references, and DeleteThis takes one, leaving
    // 2. Deleting the information object leaves 1, and releasing the job ends the service.
    Proxy(separate)->Base()->DeleteThis();
    EXPECT_EQ(LastSeparateService(), Proxy(separate));
    EXPECT_EQ(Proxy(separate)->RefCount(), 2);
    EXPECT_EQ(job->SetInput(u"SI x ALORS", CompileJob::kEditorText, nullptr), 1u);
    job->Parse(0);
    const char16_t* spelling = nullptr;
    EXPECT_EQ(info->KeywordLookup(u"si", &spelling), 323);
    info->Delete();
    EXPECT_EQ(LastSeparateService(), Proxy(separate));
    job->Release();
    EXPECT_EQ(LastSeparateService(), nullptr);
    EXPECT_EQ(QueryCompileProxy(kServiceInfo), nullptr);

    // The shared service DeleteThis'd by one of two callers stays shared.
    void* shared = QueryCompileProxy(kSharedService);
    EXPECT_EQ(QueryCompileProxy(kSharedService), shared);
    // Two requests gave a count of 2 and this takes it to 1. The request below brings it back to
    // 2, so two more DeleteThis calls are needed before the shared pointer is cleared.
    Proxy(shared)->Base()->DeleteThis();
    EXPECT_EQ(QueryCompileProxy(kSharedService), shared);
    EXPECT_EQ(Proxy(shared)->RefCount(), 2);
    Proxy(shared)->Base()->DeleteThis();
    Proxy(shared)->Base()->DeleteThis();
    EXPECT_EQ(SharedService(), nullptr);
}

TEST_F(CompileServiceTest, ReservedNames) {
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
    // A null name counts as reserved, so a caller that asks before declaring a name is refused.
    // Null and SI are reserved too, while Total is free.
    EXPECT_EQ(proxy->IsReservedName(nullptr), 1u);
    EXPECT_EQ(proxy->IsReservedName(u"Null"), 1u);
    EXPECT_EQ(proxy->IsReservedName(u"SI"), 1u);
    EXPECT_EQ(proxy->IsReservedName(u"Total"), 0u);
    void* words[7] = {};
    // This service is not bound, so just the tables that need no binding are checked. Words 0, 2
    // and 3 belong to the property catalogue and are checked in the bound tests.
    proxy->GetInfo(&words[0], &words[1], &words[2], &words[3], &words[4], &words[5], &words[6]);
    EXPECT_EQ(words[1], static_cast<const void*>(kErrorTable));
    EXPECT_EQ(words[4], static_cast<const void*>(kBilingualRows));
    EXPECT_EQ(words[5], proxy->Keywords());
    EXPECT_EQ(words[6], proxy->Reserved());
    proxy->Release();
}

TEST_F(CompileServiceTest, ObjectsByIdentifier) {
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
    // There is no compile object until the service has been set up for a target, and 50 is refused
    // here as well. Jobs need no target, and each request makes a new one.
    EXPECT_EQ(proxy->CreateObject(5), nullptr);
    EXPECT_EQ(proxy->CreateObject(50), nullptr);
    auto* jobA = static_cast<cabi::ICompileJob*>(proxy->CreateObject(51));
    auto* jobB = static_cast<cabi::ICompileJob*>(proxy->CreateObject(51));
    ASSERT_NE(jobA, nullptr);
    EXPECT_NE(jobA, jobB);
    jobA->Release();
    jobB->Release();
    CXValue* value = proxy->NewValue();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Type(), 0);
    // The caller owns the value that NewValue returns.
    delete value;
    proxy->Release();
}

// The service and its jobs keep a copy of a value as a node's constant.
TEST_F(CompileServiceTest, NodeValuesAreCopiesOnTheNode) {
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
    auto* job = static_cast<cabi::ICompileJob*>(proxy->CreateObject(51));
    ASSERT_NE(job, nullptr);
    AstNode node;
    EXPECT_EQ(proxy->GetNodeValue(&node), nullptr);
    CXValue value(4);
    proxy->SetNodeValue(&node, &value);
    // Changes the original after it was stored. The node must still read 4, which proves it holds
    // a copy, and what one side stores the other can read.
    CXValue::SetType8(&value, 9);
    ASSERT_NE(job->GetNodeValue(&node), nullptr);
    EXPECT_EQ(*job->GetNodeValue(&node)->As<int32_t>(), 4);
    job->SetNodeValue(&node, &value);
    EXPECT_EQ(*proxy->GetNodeValue(&node)->As<int32_t>(), 9);
    // A null node must be survived; there is no result to check.
    proxy->SetNodeValue(nullptr, &value);
    job->Release();
    proxy->Release();
}

TEST_F(CompileServiceTest, TargetsGiveFlagsAndCompileObjectOptions) {
    struct Case {
        uint32_t target;
        uint32_t flags, first, second;
    };
    // Target 99 has no settings of its own and gives the same flags and options as target 0.
    for (const Case& c : {Case{0, 0x80000001, 1, 0}, Case{6, 0x80000002, 3, 0}, Case{20, 0x80000004, 1, 1},
                          Case{30, 0x40000008, 4, 0}, Case{99, 0x80000001, 1, 0}}) {
        CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
        doubles::FakeTypeRegistry first;
        int second = 0;
        proxy->InitForTarget(&first, &second, c.target);
        EXPECT_EQ(proxy->TargetFlagsWord(), c.flags) << c.target;
        // The compile object belongs to the service, which hands out the same one for each
        // request, so it is not released here as a job would be.
        auto* object = static_cast<CompileObject*>(static_cast<cabi::ICompileObject*>(proxy->CreateObject(5)));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->FirstOption(), c.first);
        EXPECT_EQ(object->SecondOption(), c.second);
        EXPECT_EQ(proxy->Language(), 1u);
        EXPECT_EQ(proxy->OptionWord(), 0u);
        proxy->Release();
    }
}

TEST_F(CompileServiceTest, OwnErrorListKeepsOnlyErrors) {
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
    doubles::FakeTypeRegistry first;
    proxy->InitForDefaultTarget(&first, nullptr);
    cabi::ICompileErrorList* list = proxy->ErrorList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetObjectKind(), 3u);
    proxy->Reporter().runTimeErrors = false;
    // Message 12 passes through the reporter without entering the list, whereas message 1 below is
    // listed. HasErrors therefore does not count each message reported.
    proxy->Reporter().ReportCompileError(12, kNoPosition, nullptr, frame::MessageInserts(u"L"));
    EXPECT_EQ(list->HasErrors(), 0u);
    proxy->Reporter().ReportCompileError(1, kNoPosition, nullptr, frame::MessageInserts(u"SI"));
    EXPECT_EQ(list->HasErrors(), 1u);
    EXPECT_EQ(std::u16string(list->FirstErrorText()), u"Erreur de syntaxe sur le mot SI.");
    // The service gives up its list here, so the list pointer taken above is not used afterwards.
    proxy->ReleaseBindings();
    EXPECT_EQ(proxy->ErrorList(), nullptr);
    proxy->Release();
}

TEST_F(CompileServiceTest, DynamicCodeHandsOutACopyOfItsBlock) {
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
    doubles::FakeTypeRegistry first;
    proxy->InitForDefaultTarget(&first, nullptr);
    auto* object = static_cast<cabi::ICompileObject*>(proxy->CreateObject(5));
    cabi::CodeHolder* code = nullptr;
    EXPECT_EQ(object->CompileText(0, 0, u"x = 1", 0, &code), 1u);
    ASSERT_NE(code, nullptr);
    // The size is asserted first because the next line reads four bytes. The comparison passes a
    // length, so it does not depend on a terminating zero in the code block.
    ASSERT_GE(code->size, 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(code->data), 4), "\xB1\x0C\x90\x01");
    EXPECT_EQ(proxy->ErrorList()->HasErrors(), 0u);
    // The code holder goes back to the object that made it, and this has to happen before the
    // service is released.
    object->FreeCode(code);
    proxy->Release();
}

TEST_F(CompileServiceTest, MalformedRequestsAreRefusedWithNothingListed) {
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
    proxy->InitForDefaultTarget(nullptr, nullptr);
    auto* object = static_cast<CompileObject*>(static_cast<cabi::ICompileObject*>(proxy->CreateObject(5)));
    ASSERT_NE(object, nullptr);
    struct Row {
        const char* what;
        uint32_t size;
        const char16_t* text;
        uint32_t mode;
    };
    // The size must equal that of the request structure, and the modes the compile tests use run
    // from 0 to 3. That makes 4 the first one past the range, and -1 arrives as the largest
    // unsigned value.
    const Row rows[] = {
        {"the 32-bit size", 64, u"x = 1", 0},
        {"size 0", 0, u"x = 1", 0},
        {"no text", sizeof(cabi::CompileRequest), nullptr, 0},
        {"mode 4", sizeof(cabi::CompileRequest), u"x = 1", 4},
        {"mode -1", sizeof(cabi::CompileRequest), u"x = 1", 0xFFFFFFFF},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Lists an error before each request, so that an empty list afterwards proves the refused
        // call cleared it. Starting with an empty list would prove nothing.
        proxy->Reporter().ReportAndList(1, nullptr, kNoPosition, nullptr, frame::MessageInserts(u"SI"));
        ASSERT_EQ(proxy->ErrorList()->HasErrors(), 1u);
        cabi::CompileRequest request{};
        request.size = row.size;
        request.text = row.text;
        request.mode = row.mode;
        // The option is set to show that a refused request leaves no option bit behind on the
        // object. The result starts as an address that cannot be read, so a refusal that followed
        // it would show up as a crash.
        request.option = 1;
        request.result = reinterpret_cast<cabi::CodeHolder*>(1);
        EXPECT_EQ(object->Compile(&request), 0u);
        EXPECT_EQ(proxy->ErrorList()->HasErrors(), 0u);
        EXPECT_EQ(object->OptionBits(), 0u);
    }
    EXPECT_EQ(object->Compile(nullptr), 0u);
    EXPECT_EQ(object->CompileText(u"Element", nullptr, nullptr, 0, nullptr), 0u);
    EXPECT_EQ(proxy->ErrorList()->HasErrors(), 0u);
    proxy->Release();
}

TEST_F(CompileServiceTest, BindToVMTakesItsObjectsInOrder) {
    FakeCompileVM vm;
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
    // Refusing object 9 stops the binding at once: 16 and 17 were asked for before it, and 6,
    // which comes after it, is not requested.
    vm.missing = 9;
    EXPECT_EQ(proxy->BindToVM(&vm), 0u);
    EXPECT_EQ(vm.asked, (std::vector<uint32_t>{16, 17, 9}));
    vm.missing = 0;
    vm.asked.clear();
    // The answer is not checked, because this registry has had no types added for a catalogue. The
    // objects are still taken, and the service now uses the VM's error list in place of its own.
    proxy->BindToVM(&vm);
    EXPECT_EQ(vm.asked, (std::vector<uint32_t>{16, 17, 9, 6}));
    EXPECT_EQ(proxy->ErrorList(), vm.errors.Inner());
    EXPECT_EQ(proxy->CreateObject(5), nullptr);
    // Takes the options over from the VM: the fake's target 30 gives the flags 0x40000008, and its
    // option word 77 and language 0 come through unchanged.
    EXPECT_EQ(proxy->InitFromVM(), 1u);
    EXPECT_EQ(proxy->OptionWord(), 77u);
    EXPECT_EQ(proxy->Language(), 0u);
    EXPECT_EQ(proxy->TargetFlagsWord(), 0x40000008u);
    EXPECT_EQ(proxy->AskVM(1, 2, 3), 6);
    proxy->ReleaseBindings();
    // Once the bindings are released there is no VM to ask, and the answer is -1.
    EXPECT_EQ(proxy->AskVM(1, 2, 3), -1);
    proxy->Release();
}

// A VM whose object 6 files one property of each kind a service's
// catalogue is asked about, with both caller words set to the program.
class BoundCatalogueTest : public CompileServiceTest {
protected:
    void SetUp() override {
        CompileServiceTest::SetUp();
        vm_.registry.AddEveryType();
        doubles::FakeTypeObject& edit = vm_.registry.types[1];
        // One ordinary property and one whose flag 0x800 hides it, so that a query for the second
        // shows whether a load included hidden properties. The flags below run parallel to these
        // records, one for each.
        edit.records = {{"Libell\xE9", "Caption", 0, 0}, {"Cach\xE9", "Concealed", 0x800, 0}};
        edit.flags = {8, 8};
        proxy_ = Proxy(QueryCompileProxy(kSeparateService));
        // Binding needs both caller words to name a loaded module. The test program's own handle
        // serves for both, and setting the second to 0 makes the binding fail.
        proxy_->SetCallerWord1(reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr)));
        proxy_->SetCallerWord2(reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr)));
    }
    void TearDown() override {
        // A test may release the service itself and set the pointer to null, which keeps this from
        // releasing it twice.
        if (proxy_) proxy_->Release();
        CompileServiceTest::TearDown();
    }
    void* InfoTable(int slot) {
        void* words[7] = {};
        proxy_->GetInfo(&words[0], &words[1], &words[2], &words[3], &words[4], &words[5], &words[6]);
        return words[slot];
    }

    // The service keeps pointers into this fake. TearDown releases the service before the
    // fixture's members are destroyed, so they stay valid long enough.
    FakeCompileVM vm_;
    CompileProxy* proxy_ = nullptr;
};

TEST_F(BoundCatalogueTest, BindToVMLoadsTheCatalogueStrictlyAndAsksForTheEditElement) {
    ASSERT_EQ(proxy_->BindToVM(&vm_), 1u);
    EXPECT_EQ(vm_.registry.requests, (std::vector<std::vector<uint32_t>>{{19, 53, 1, 1, 26}}));
    EXPECT_EQ(std::u16string(vm_.registry.requestedName), u"EditeAction");
    PropertyCatalogueBase* catalogue = proxy_->Catalogue();
    ASSERT_NE(catalogue, nullptr);
    // The table is handed out untyped, so the expected address is taken after converting to the
    // interface, which may differ from that of the whole object.
    EXPECT_EQ(InfoTable(0), static_cast<cabi::PropertyCatalogue*>(catalogue));
    EXPECT_EQ(InfoTable(2), catalogue->MapA());
    EXPECT_EQ(InfoTable(3), catalogue->MapB());
    void* shortWords[6] = {};
    // The short form has six words and not seven, and its places shift: the bilingual rows are
    // word 3 here but word 4 in the full form, where word 3 is the second map.
    proxy_->GetInfoShort(&shortWords[0], &shortWords[1], &shortWords[2], &shortWords[3], &shortWords[4],
                         &shortWords[5]);
    EXPECT_EQ(shortWords[2], catalogue->MapA());
    EXPECT_EQ(shortWords[3], kBilingualRows);
    // The VM's option word (77) includes hidden properties.
    EXPECT_NE(proxy_->CatalogueQuery(u"caption"), nullptr);
    EXPECT_NE(proxy_->CatalogueQuery(u"Concealed"), nullptr);
    EXPECT_EQ(proxy_->CatalogueQuery(u"Absent"), nullptr);
    auto* info = static_cast<cabi::ICompileServiceInfo*>(QueryCompileProxy(kServiceInfo));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->PropertyCatalogue(), static_cast<cabi::PropertyCatalogue*>(catalogue));
    info->Delete();
    // Unbinding deletes the catalogue.
    proxy_->Base()->UnbindFromVM();
    EXPECT_EQ(proxy_->Catalogue(), nullptr);
    EXPECT_EQ(InfoTable(0), nullptr);
    EXPECT_EQ(InfoTable(2), nullptr);
    EXPECT_EQ(proxy_->CatalogueQuery(u"Caption"), nullptr);
}

TEST_F(BoundCatalogueTest, AMissingPieceFailsBindingButNotInitForTarget) {
    struct Row {
        const char* what;
        bool withoutModuleB;
        uint32_t missingType;
    };
    // The first row erases type 99, which is not among the types these tests see requested, so
    // just the missing module is at work. The second row keeps the module and removes type 43.
    for (const Row& row : {Row{"no module B", true, 99}, Row{"no type 43", false, 43}}) {
        SCOPED_TRACE(row.what);
        vm_.registry.types.erase(row.missingType);
        if (row.withoutModuleB) proxy_->SetCallerWord2(0);
        EXPECT_EQ(proxy_->BindToVM(&vm_), 0u);
        // With the same piece still missing, setting up for a target succeeds and leaves a
        // catalogue that can be queried. Binding to the VM is the strict way in.
        EXPECT_EQ(proxy_->InitForTarget(&vm_.registry, nullptr, 6), 1u);
        ASSERT_NE(proxy_->Catalogue(), nullptr);
        EXPECT_NE(proxy_->CatalogueQuery(u"Caption"), nullptr);
        // The service's option word is 0: no hidden properties.
        EXPECT_EQ(proxy_->CatalogueQuery(u"Concealed"), nullptr);
        // Puts back the erased type and the module, so the next row starts with its own gap alone.
        vm_.registry.AddEveryType();
        proxy_->SetCallerWord2(reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr)));
    }
}

TEST_F(BoundCatalogueTest, EachLoadReplacesTheCatalogueAndTheServiceReleasesTheEditElement) {
    ASSERT_EQ(proxy_->InitForTarget(&vm_.registry, nullptr, 20), 1u);
    // The types are requested in a fixed order that depends on the target: target 20 asks for
    // five, and target 30 asks for 31, 36 and 43 as well, right after type 1.
    EXPECT_EQ(vm_.registry.asked, (std::vector<uint32_t>{1, 21, 0, 7, 6}));
    vm_.registry.asked.clear();
    auto* element = new ProgramElement(0);
    element->AddRef();
    element->AddRef();
    vm_.registry.element = element;
    ASSERT_EQ(proxy_->BindToVM(&vm_), 1u);
    EXPECT_EQ(vm_.registry.asked, (std::vector<uint32_t>{1, 31, 36, 43, 21, 0, 7, 6})) << "the VM's target 30";
    EXPECT_NE(proxy_->CatalogueQuery(u"Caption"), nullptr);
    // Each binding leaves the service with an answer it will release, so the test adds a reference
    // for the second one. It also keeps one of its own, without which the element could be gone
    // before the last counts are read.
    element->AddRef();
    ASSERT_EQ(proxy_->BindToVM(&vm_), 1u);
    EXPECT_EQ(element->AddRef(), 2) << "the first answer released when the second came";
    proxy_->Release();
    proxy_ = nullptr;
    EXPECT_EQ(element->Release(), 1) << "the service released the element it kept";
    element->Release();
}

TEST_F(BoundCatalogueTest, ServicesOnTwoThreadsLoadAndQueryTheirOwnCatalogues) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([this] {
            // Each round makes, loads, queries and releases a service of its own while the other
            // thread does the same over the same registry. A catalogue shared between services
            // would be deleted under one that is still querying it.
            for (int i = 0; i < 50; ++i) {
                CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
                EXPECT_EQ(proxy->InitForTarget(&vm_.registry, nullptr, 6), 1u);
                EXPECT_NE(proxy->CatalogueQuery(u"Caption"), nullptr);
                EXPECT_EQ(proxy->CatalogueQuery(u"Concealed"), nullptr);
                proxy->Release();
            }
        });
    for (std::thread& thread : threads) thread.join();
}

TEST_F(CompileServiceTest, TextJobsTakeTheirInputByKind) {
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSeparateService));
    auto* job = static_cast<CompileJob*>(static_cast<cabi::ICompileJob*>(proxy->CreateObject(52)));
    // Kind 2 is refused and leaves the job without input, so the Parse below answers 1. The watch
    // text afterwards shows that a refusal does not spoil the job for later input.
    EXPECT_EQ(job->SetInput(u"x = 1", 2, nullptr), 0u);
    EXPECT_EQ(job->Input(), nullptr);
    EXPECT_EQ(job->Parse(0), 1u);  // nothing to parse
    EXPECT_EQ(job->SyntaxTree(), nullptr);
    EXPECT_EQ(job->SetInput(u"x = 1", CompileJob::kWatchText, nullptr), 1u);
    EXPECT_NE(job->Input(), nullptr);
    EXPECT_EQ(job->Parse(5), 0u);
    EXPECT_EQ(job->Options(), 5u);
    job->Release();
    auto* file = static_cast<cabi::ICompileJob*>(proxy->CreateObject(51));
    // An empty file name is refused even though a directory is given, and so is a null one.
    EXPECT_EQ(file->SetInput(u"", reinterpret_cast<uintptr_t>(u"\\dir"), nullptr), 0u);
    EXPECT_EQ(file->SetInput(nullptr, 0, nullptr), 0u);
    file->Release();
    proxy->Release();
}

TEST_F(CompileServiceTest, EveryEntryHoldsTheCompileLock) {
    // This reference is held throughout, so the count cannot reach 0 while the threads run and
    // they all work on one service. Their 4 times 500 requests and releases must cancel out and
    // leave exactly 1; a lost update would leave another number.
    CompileProxy* proxy = Proxy(QueryCompileProxy(kSharedService));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) {
                auto* service = static_cast<cabi::ICompileService*>(QueryCompileProxy(kSharedService));
                service->IsReservedName(u"SI");
                service->Release();
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(proxy->RefCount(), 1);
    EXPECT_EQ(proxy->Release(), 0);
}

}  // namespace
