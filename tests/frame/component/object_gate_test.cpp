// The object-library gate and the loader, against the object library
// stand-in and the VM's host.
#include "frame/component/object_gate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/component/component_loader.h"
#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"
#include "frame/text/xstring.h"
#include "platform/system/modules.h"
#include "vm/binding/vm_host.h"
#include "vm/objlib/object_library.h"

namespace {

using vm::ObjectLibraryEntry;

// The gate and the library's counts outlive a single test, so a reset stands at both ends of each
// one. The counts come from the library itself and show whether an object was really created or
// released, apart from what the gate reports.
class ObjectGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The library must be loaded before an entry point can be fetched from it and called.
        // ASSERT leaves SetUp at once if it is missing, and prints the loader's reason.
        ASSERT_NE(vm::TheVMHost().GetObjectLibrary(1, nullptr), nullptr) << platform::modules::LastLoadError();
        ObjectLibraryEntry<objlib::ResetFn>("OBJ_ResetGate")();
    }
    // A failed ASSERT can leave a test with the gate still open, perhaps more than once. Closing
    // until the object is null undoes every open, so the use count does not leak into the next
    // test.
    void TearDown() override {
        while (frame::ObjectGateObject()) frame::CloseObjectGate();
        ObjectLibraryEntry<objlib::ResetFn>("OBJ_ResetGate")();
    }
    // The text of a message up to its first insert.
    static std::u16string MessagePrefix(uint32_t number) {
        // The text before the first '%' is the same whatever values are inserted, so it can be
        // searched for in a finished message. Without a '%', find gives npos and substr returns
        // the whole text.
        CXString text;
        frame::bGetMessageString(number, text);
        std::u16string all = text.GetText();
        return all.substr(0, all.find(u'%'));
    }
    uint32_t Created() { return ObjectLibraryEntry<objlib::CountFn>("OBJ_GatesCreated")(); }
    uint32_t Released() { return ObjectLibraryEntry<objlib::CountFn>("OBJ_GatesReleased")(); }
};

TEST_F(ObjectGateTest, OpensOnceAndReleasesOnce) {
    CXError error;
    ASSERT_EQ(frame::bOpenObjectGate(&vm::TheVMHost(), &error), 1u);
    // The second open shares the object of the first: the use count goes to 2 while one object has
    // been created. The first close therefore only lowers the count, and the second one releases
    // the object.
    ASSERT_EQ(frame::bOpenObjectGate(&vm::TheVMHost(), &error), 1u);
    EXPECT_EQ(Created(), 1u);
    EXPECT_EQ(frame::ObjectGateUseCount(), 2);
    frame::CloseObjectGate();
    EXPECT_EQ(Released(), 0u);
    frame::CloseObjectGate();
    EXPECT_EQ(Released(), 1u);
    EXPECT_EQ(frame::ObjectGateObject(), nullptr);
    EXPECT_EQ(error.GetStatus(), 1u);
}

TEST_F(ObjectGateTest, RefusalAndOldVersions) {
    // The two refusals are kept apart. "11.00A" fails on its version (28567) even though the gate
    // would accept, while "11.00Aa", one letter more, opens. "12.00Bw" is recent enough but does
    // not accept, which gives 28117.
    const struct {
        const char16_t* version;
        uint32_t accepts;
        uint32_t opened;
        uint32_t message;
    } cases[] = {
        {u"10.xx", 1, 0, 28567}, {u"11.00A", 1, 0, 28567}, {u"12.00Bw", 0, 0, 28117},
        {u"11.00Aa", 1, 1, 0},   {u"13.00", 1, 1, 0},
    };
    for (const auto& c : cases) {
        // Version and acceptance are set while no gate is open. Each row ends with the gate closed
        // or refused, so the next open has to examine a new object under the new settings.
        ObjectLibraryEntry<objlib::SetVersionFn>("OBJ_SetGateVersion")(c.version);
        ObjectLibraryEntry<objlib::SetAcceptsFn>("OBJ_SetGateAccepts")(c.accepts);
        CXError error;
        // The count is not reset between rows, and a successful row adds a release too, so a
        // refusal is measured as a difference.
        uint32_t before = Released();
        EXPECT_EQ(frame::bOpenObjectGate(&vm::TheVMHost(), &error), c.opened) << c.accepts << c.opened;
        if (c.opened) {
            EXPECT_EQ(error.GetStatus(), 1u);
            frame::CloseObjectGate();
            continue;
        }
        EXPECT_EQ(error.GetStatus(), 3u);
        // The message added is the one for this refusal, not the other.
        const std::u16string message = error.GetMessage();
        const uint32_t other = c.message == 28117 ? 28567 : 28117;
        EXPECT_NE(message.find(MessagePrefix(c.message)), std::u16string::npos) << c.message;
        EXPECT_EQ(message.find(MessagePrefix(other)), std::u16string::npos) << c.message;
        // A refused object has already been created by the time it is examined, so the failed open
        // must release it itself. The caller gets no use count and has nothing to close.
        EXPECT_EQ(Released(), before + 1);
        EXPECT_EQ(frame::ObjectGateUseCount(), 0);
        EXPECT_EQ(frame::ObjectGateObject(), nullptr);
    }
}

TEST_F(ObjectGateTest, ResourceTablesAndObjects) {
    CXError error;
    ASSERT_EQ(frame::bOpenObjectGate(&vm::TheVMHost(), &error), 1u);
    // A key that is not found gives -1. Of these four keys only 5 has an entry.
    const struct {
        uint16_t key;
        int32_t value;
    } fields[] = {{5, 7}, {9, -1}, {12, -1}, {1, -1}};
    for (const auto& f : fields) EXPECT_EQ(frame::FindSubFieldId(f.key), f.value) << f.key;
    // Rows "x.x.", "..x.", "xxxx" of width 4, height 3.
    const struct {
        // Columns count from 1 and rows from 0. Cell (3, 1) is the third character of "..x.", so
        // it is available. Column 5 lies past the width and rows 3 and 4 past the height; these
        // answer 0.
        uint32_t column, row, available;
    } cells[] = {{1, 0, 1}, {2, 0, 0}, {3, 0, 1}, {3, 1, 1}, {1, 1, 0}, {4, 2, 1}, {5, 0, 0}, {1, 4, 0}, {4, 3, 0}};
    for (const auto& c : cells)
        EXPECT_EQ(frame::bIsPropertyAvailable(c.column, c.row), c.available) << c.column << "," << c.row;
    EXPECT_EQ(frame::GateObjectQuery(1, 5), 1005u);
    EXPECT_EQ(frame::GateObjectQuery(7, 5), 0u);
    // An object obtained from the gate is handed back with GiveBack before the gate closes, and
    // before the variable is used for the next one.
    cabi::GateObject* object = frame::ObjectGateObject()->GetObject(2);
    EXPECT_EQ(frame::bHasSubObject(object), 1u);
    frame::ObjectGateObject()->GiveBack(object);
    object = frame::ObjectGateObject()->GetObject(1);
    EXPECT_EQ(frame::bHasSubObject(object), 0u);
    frame::ObjectGateObject()->GiveBack(object);
    frame::CloseObjectGate();
}

TEST_F(ObjectGateTest, ExchangeRatesAsTheTestSetsThem) {
    const int32_t rates[] = {1000000, 6559570, 1955830};
    const char16_t* names[] = {u"EUR", u"FRF", u"DEMARKLONG"};
    ObjectLibraryEntry<objlib::SetRatesFn>("OBJ_SetExchangeRates")(rates, names, 3, 0, 1);
    // The table pointer is fetched once and read again after the second call below, which shows
    // that setting rates changes the same record in place.
    cabi::CurrencyTableRecord* table = ObjectLibraryEntry<objlib::GetTableFn>(cabi::kGetCurrencyTable)();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count, 3u);
    EXPECT_EQ(table->firstReference, 0u);
    EXPECT_EQ(table->secondReference, 1u);
    EXPECT_EQ(table->rates[1], 6559570);
    EXPECT_EQ(std::u16string(table->names[1]), u"FRF");
    EXPECT_EQ(std::u16string(table->names[2]), u"DEMARKL");  // seven units and a zero
    // Null arrays with a count of 0 empty the table: the record stays valid, with no rows and a
    // null rates pointer.
    ObjectLibraryEntry<objlib::SetRatesFn>("OBJ_SetExchangeRates")(nullptr, nullptr, 0, 0, 0);
    EXPECT_EQ(table->count, 0u);
    EXPECT_EQ(table->rates, nullptr);
}

class ComponentPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("razora-loader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Comp");
        // The temporary stream closes at the end of the statement, so the one-byte file is on disk
        // before any lookup.
        std::ofstream(root / "Comp" / "Other.DLL") << "x";
        setenv("RAZORA_ROOT", root.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(ComponentPathTest, FoldersInTurn) {
    // Folder A is tried before folder B, and a folder ending in a backslash does not get a second
    // one. When nothing is found the result is 0 but a path is still written: "\None\Other.DLL" if
    // a folder was given, the bare name if both are empty or null.
    const struct {
        const char16_t* folderA;
        const char16_t* folderB;
        const char16_t* path;
        uint32_t found;
    } cases[] = {
        {u"", u"\\Comp", u"\\Comp\\Other.DLL", 1},   {u"", u"\\Comp\\", u"\\Comp\\Other.DLL", 1},
        {u"\\Comp", u"\\None", u"\\Comp\\Other.DLL", 1}, {u"\\None", nullptr, u"\\None\\Other.DLL", 0},
        {u"", u"", u"Other.DLL", 0},                 {nullptr, nullptr, u"Other.DLL", 0},
    };
    for (const auto& c : cases) {
        // The buffer starts out uninitialised, so the comparison below holds only if a terminated
        // string is written on failure too.
        char16_t path[frame::kComponentPathSize];
        EXPECT_EQ(frame::BuildComponentPath(path, u"Other.DLL", c.folderA, c.folderB), c.found);
        EXPECT_EQ(std::u16string(path), c.path);
    }
}

TEST(ComponentLoader, LoadsBindsOpensAndUnloads) {
    frame::ComponentLink link{};
    // A failed load leaves the module null, so the same link can be used for the next attempt.
    EXPECT_EQ(frame::LoadComponent(link, u"Nothing.DLL", 0, nullptr, nullptr), 0u);
    EXPECT_EQ(link.module, nullptr);
    ASSERT_EQ(frame::LoadComponent(link, u"Tabulon.DLL", 0, nullptr, nullptr), 1u) << platform::modules::LastLoadError();
    EXPECT_NE(link.queryProxy, nullptr);
    // This entry point is optional: the load succeeds and leaves its pointer null.
    EXPECT_EQ(link.queryProxyEx, nullptr);
    EXPECT_NE(link.declareProxy, nullptr);
    EXPECT_NE(link.command, nullptr);
    EXPECT_EQ(frame::OpenComponentExecution(link), 1u);
    EXPECT_EQ(frame::CloseComponentExecution(link), 1u);
    // Unloading also clears the pointers bound from the module, which would otherwise point into
    // unloaded code. A second unload finds no module and returns 0.
    EXPECT_NE(frame::UnloadComponent(link), 0u);
    EXPECT_EQ(link.module, nullptr);
    EXPECT_EQ(link.command, nullptr);
    EXPECT_EQ(frame::UnloadComponent(link), 0u);

    // The handle 1 is no loaded module. The link still gets a callable declareProxy, which sets
    // the id to 0; starting from 5 makes that write visible.
    frame::InitSelfLink(link, reinterpret_cast<void*>(1), nullptr);
    uint32_t id = 5;
    char16_t name[2] = u"a";
    link.declareProxy(&id, name, &id, name);
    EXPECT_EQ(id, 0u);
}

}  // namespace
