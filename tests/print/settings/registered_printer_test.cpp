/*
 * Saves named printer definitions to the registry, reads them back through the definition list and
 * the printer settings, and checks the stored bytes as well. SaveDefinition writes a definition
 * under a key of its own name; LoadAll brings the keys back into a list. A settings object holds
 * such a list, picks its printer from it and writes it back when destroyed, so the tests use
 * blocks to control when that happens. The registry and its injected failures are shared by the
 * whole process, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "abi/output_destination.h"
#include "platform/registry/registry.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/destination_factory.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "print/engine/settings/registered_printer_settings.h"
#include "tests/platform/files/file_root_fixture.h"
#include "tests/support/python_judge.h"

namespace {

using print::PrinterDefinition;
using print::PrinterDefinitionList;
using print::RegisteredPrinterSettings;

class RegisteredPrinterTest : public FileRootTest {
protected:
    // The base class sets up the file root first, so that the reload reads the registry from
    // there. Destination code 11 draws on a memory bitmap, so a canvas can be made without a
    // printer.
    void SetUp() override {
        FileRootTest::SetUp();
        platform::registry::ClearRegistryFailures();
        platform::registry::ReloadRegistry();
        job.SetDestinationCode(11);
    }
    void TearDown() override {
        // Runs even when an ASSERT ends a test early, so an injected failure cannot reach the next
        // test.
        platform::registry::ClearRegistryFailures();
        platform::registry::ReloadRegistry();
        FileRootTest::TearDown();
    }
    // Fields not given here, such as connection and comPort, keep the defaults of
    // PrinterDefinition.
    static PrinterDefinition Definition(const char16_t* name, int32_t isDefault, const char16_t* type) {
        PrinterDefinition definition;
        definition.name = name;
        definition.isDefault = isDefault;
        definition.printerType = type;
        return definition;
    }
    // The registry file read back by a Python reader of its format: one
    // line per value, "key/value=type:hex".
    std::string Dump() {
        // Reads the bytes without the engine's registry code, so an error made alike in writing
        // and reading would still show. After an 8-byte header come four root nodes, each with a
        // name, its values, then its subkeys in the same form. Text is a count of UTF-16 units
        // followed by the units, hence 2 * n bytes. Four backslashes here are two in the Python
        // source and one in the printed path.
        return RunPythonJudge(
            "import struct\n"
            "d = open('" + Host("registry.dat").string() + "', 'rb').read()\n"
            "p = 8\n"
            "def word():\n"
            "    global p\n"
            "    v = struct.unpack_from('<I', d, p)[0]; p += 4; return v\n"
            "def text():\n"
            "    global p\n"
            "    n = word(); s = d[p:p + 2 * n].decode('utf-16-le'); p += 2 * n; return s\n"
            "def node(path):\n"
            "    global p\n"
            "    name = text(); here = path + '\\\\' + name if path else name\n"
            "    for i in range(word()):\n"
            "        v = text(); t = word(); n = word(); print('%s/%s=%d:%s' % (here, v, t, d[p:p + n].hex())); p += n\n"
            "    for i in range(word()): node(here)\n"
            "assert d[:4] == b'RZRG'\n"
            "for r in range(4): node('')\n");
    }

    print::PrintController job{nullptr, nullptr};
};

TEST_F(RegisteredPrinterTest, DefinitionsRoundTripWithTheirSevenValues) {
    PrinterDefinitionList list;
    EXPECT_EQ(list.LoadAll(), 0u);  // no base key yet
    PrinterDefinition a = Definition(u"Bureau", 0, u"HP LaserJet");
    a.connection = print::kSerialConnection;
    a.comPort = 3;
    EXPECT_EQ(print::SaveDefinition(a), 1u);
    EXPECT_EQ(print::SaveDefinition(Definition(u"Atelier", 1, u"Zebra")), 1u);
    const std::string dump = Dump();
    const std::string key = "SOFTWARE\\Marvolt\\VX Pocket\\8.0\\Print\\Bureau/";
    // Type 4 is REG_DWORD, low byte first, so 1 prints as 01000000. Type 1 is REG_SZ in UTF-16
    // with its closing null: the 11-character printer type below takes 24 bytes.
    EXPECT_NE(dump.find(key + "Version=4:01000000"), std::string::npos) << dump;
    EXPECT_NE(dump.find(key + "Printer=1:4800500020004c0061007300650072004a00650074000000\n"), std::string::npos);
    // REG_SZ sizes: (characters + 1) x 2 bytes.
    EXPECT_NE(dump.find(key + "URL=1:0000\n"), std::string::npos);
    EXPECT_NE(dump.find(key + "Connection=4:00000000"), std::string::npos);
    EXPECT_NE(dump.find(key + "COM=4:03000000"), std::string::npos);
    ASSERT_EQ(list.LoadAll(), 1u);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0)->comPort, 3);
    EXPECT_EQ(list.At(0)->printerType.EqualsNoCaseText(u"HP LaserJet"), 1);
    // Atelier comes second, so the list follows the order of saving, not the alphabet.
    EXPECT_EQ(list.DefaultIndex(), 1);
    // Names match without regard to case or accents.
    EXPECT_EQ(list.FindIndexByName(u"ATELIER"), 1);
    EXPECT_EQ(list.FindIndexByName(u"Bur\u00E9au"), 0);
    EXPECT_EQ(list.FindIndexByName(u"Cave"), -1);
    // No SaveAll follows; the second list, loaded afresh, shows that the stored key is already
    // gone.
    list.Remove(0);  // the key goes at once
    PrinterDefinitionList again;
    again.LoadAll();
    EXPECT_EQ(again.Count(), 1);
}

TEST_F(RegisteredPrinterTest, TheFourEdgeCases) {
    PrinterDefinition old = Definition(u"Ancien", 1, u"Epson");
    old.comPort = 4;
    print::SaveDefinition(old);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Marvolt\\VX Pocket\\8.0\\Print\\Ancien", 0, KEY_ALL_ACCESS,
                            &key), 0);
    const DWORD zero = 0;
    // Puts 0 over the version 1 that SaveDefinition wrote. The stored port 4 is then passed over
    // and the loaded definition has port 1.
    RegSetValueExW(key, u"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), 4);
    RegCloseKey(key);
    print::SaveDefinition(Definition(u"Second", 1, u"Canon"));
    // With the 260-character type below this marks the limit: 260 characters load, 261 do not.
    // Juste therefore moves up to index 2.
    const std::u16string longType(261, u'x');
    print::SaveDefinition(Definition(u"Long", 0, longType.c_str()));
    const std::u16string fitting(260, u'y');
    print::SaveDefinition(Definition(u"Juste", 0, fitting.c_str()));
    PrinterDefinitionList list;
    ASSERT_EQ(list.LoadAll(), 1u);
    ASSERT_EQ(list.Count(), 3);  // the 261-character type is skipped
    EXPECT_EQ(list.At(0)->comPort, 1);  // version 0: no port read
    EXPECT_EQ(list.DefaultIndex(), 0);  // the first of two defaults
    EXPECT_EQ(list.At(2)->printerType.GetLength(), 260);
    EXPECT_EQ(list.FindIndexByName(u"second"), 1);
}

TEST_F(RegisteredPrinterTest, SavesAnswerTheirWritesAndRefuseBadNames) {
    PrinterDefinitionList list;
    list.Append(std::make_unique<PrinterDefinition>(Definition(u"Bon", 0, u"A")));
    EXPECT_EQ(list.SaveAll(), 1u);
    // The failure stays on until it is cleared, so it hits both the single save and SaveAll. 5 is
    // the Windows code for access denied.
    platform::registry::FailRegistryCall(platform::registry::RegistryCall::Set, 5);
    EXPECT_EQ(print::SaveDefinition(Definition(u"Bon", 0, u"B")), 0u);  // refused, not reported as stored
    EXPECT_EQ(list.SaveAll(), 0u);
    platform::registry::ClearRegistryFailures();
    // The name becomes a registry key name, in which a backslash would start a subkey and an empty
    // name would mean the parent key itself.
    EXPECT_EQ(print::SaveDefinition(Definition(u"", 0, u"A")), 0u);
    EXPECT_EQ(print::SaveDefinition(Definition(u"a\\b", 0, u"A")), 0u);
    list.Append(std::make_unique<PrinterDefinition>(Definition(u"x\\y", 0, u"A")));
    // One refused entry makes the whole answer 0, even though Bon in the same list can be stored.
    EXPECT_EQ(list.SaveAll(), 0u);
    PrinterDefinitionList read;
    read.LoadAll();
    EXPECT_EQ(read.Count(), 1);
}

TEST_F(RegisteredPrinterTest, SettingsPickTheDefaultOrFail) {
    {
        // This object is gone before any definition is saved; the one after the block starts with
        // the two new definitions in the registry.
        RegisteredPrinterSettings settings(&job);
        EXPECT_EQ(settings.Open(), 0u);  // no definition, and no window to choose one
        EXPECT_EQ(settings.GetCanvas(), nullptr);
        EXPECT_EQ(settings.ApplySettingText(u"COPIES=2", 0, 1), 0u);
    }
    print::SaveDefinition(Definition(u"Un", 0, u"Type un"));
    print::SaveDefinition(Definition(u"Deux", 1, u"Type deux"));
    RegisteredPrinterSettings settings(&job);
    EXPECT_EQ(settings.Open(), 1u);
    EXPECT_EQ(settings.SelectedIndex(), 1);
    // The name reported is the printer type of the definition, not the name it is registered
    // under.
    EXPECT_EQ(std::u16string(settings.GetPrinterName()), u"Type deux");
    ASSERT_NE(settings.GetCanvas(), nullptr);
    EXPECT_EQ(settings.GetCanvas()->Kind(), print::kMemoryBitmapCanvas);
    // Selecting by name also moves the default: Un gets the flag and Deux loses it.
    EXPECT_EQ(settings.SelectPrinterByName(u"UN", 0), 1u);
    EXPECT_EQ(settings.Definitions().DefaultIndex(), 0);
    EXPECT_EQ(settings.Definitions().At(1)->isDefault, 0);
    // A name that is not found drops the earlier selection, leaving -1 instead of the old index.
    EXPECT_EQ(settings.SelectPrinterByName(u"Trois", 0), 0u);
    EXPECT_EQ(settings.SelectedIndex(), -1);
    // The keyword sets the printer type even though no definition is selected now.
    settings.ApplySettingText(u"TYPEIMPRIMANTE=Autre", 0, 1);
    EXPECT_EQ(std::u16string(settings.GetPrinterName()), u"Autre");
    print::PrinterParameters record;
    settings.GetSettingsRecord(&record, 0x40000);
    EXPECT_EQ(record.printerType.EqualsNoCaseText(u"Autre"), 1);
}

TEST_F(RegisteredPrinterTest, ListPrinterNamesNeverWritesPastTheSize) {
    print::SaveDefinition(Definition(u"Alpha", 0, u"A"));
    print::SaveDefinition(Definition(u"Be", 0, u"B"));
    RegisteredPrinterSettings settings(&job);
    uint32_t size = 0;
    // A null buffer asks only for the count and the size: each name plus one character, and 6
    // more, so 6 + 3 + 6 = 15. The joined text with its closing null takes 10 of them.
    EXPECT_EQ(settings.ListPrinterNames(nullptr, &size), 2u);
    EXPECT_EQ(size, 6u + 3u + 6u);
    char16_t buffer[32];
    // The filler shows which cells a call has written.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // The size goes in as the room in the buffer and comes back changed, so it is set again before
    // each call.
    size = 32;
    settings.ListPrinterNames(buffer, &size);
    EXPECT_EQ(std::u16string(buffer), u"Alpha\r\nBe");
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // Room for 4 means three characters and the closing null; the cell after them must still hold
    // the filler.
    size = 4;
    settings.ListPrinterNames(buffer, &size);
    EXPECT_EQ(std::u16string(buffer), u"Alp");
    EXPECT_EQ(buffer[4], u'#');
}

TEST_F(RegisteredPrinterTest, DefinitionsAreWrittenBackAtTheEnd) {
    print::SaveDefinition(Definition(u"Un", 1, u"Type un"));
    {
        RegisteredPrinterSettings settings(&job);
        // Changes the port in memory only. The settings write it to the registry when the block
        // ends, so the list below has to be loaded after the block.
        settings.Definitions().At(0)->comPort = 9;
    }
    PrinterDefinitionList list;
    list.LoadAll();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.At(0)->comPort, 9);
}

TEST_F(RegisteredPrinterTest, TheGenericPrinterOfCode11HasRegisteredSettings) {
    // The built-in destinations have to be registered before CreateDestination can make one by its
    // name.
    print::RegisterBuiltInDestinations();
    print::SaveDefinition(Definition(u"Un", 1, u"Type un"));
    cabi::OutputDestination* printer = print::CreateDestination(1, {u"DEF_PRN_VX7", &job, nullptr, 0, 0});
    EXPECT_EQ(printer->IsReady(), 1u);
    EXPECT_EQ(std::u16string(printer->GetPrinterName()), u"Type un");
    const CXString name(u"un");
    EXPECT_EQ(printer->SelectPrinter(&name, 1), 1u);
    // The destination is a raw pointer released through Destroy. The checks above are EXPECTs,
    // which carry on after a failure, so this line is still reached.
    printer->Destroy();
}

}  // namespace
