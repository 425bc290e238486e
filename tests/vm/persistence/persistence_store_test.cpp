// The VM's persistence store: values by section and name in one file under
// the root, read back as written whatever they hold, matched whatever their
// case; a damaged file fails every read until a write replaces it. The
// "Persistance" object reads through it and answers the default for what
// the store does not hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "abi/vm_application_object.h"
#include "abi/vm_persistence_store.h"
#include "vm/binding/vm_host.h"
#include "vm/persistence/application_object.h"
#include "vm/persistence/persistence_store.h"

namespace {

class PersistenceStore : public ::testing::Test {
protected:
    void SetUp() override {
        root = ::testing::TempDir() + "vm_store_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // TearDown leaves the folder behind and its name is the same on each run, so what an
        // earlier run stored must go first.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        setenv("RAZORA_ROOT", root.c_str(), 1);
    }
    void TearDown() override { unsetenv("RAZORA_ROOT"); }
    // The text lands in the member `value`, so a test must look at it before the next Read.
    vm::StoreRead Read(const char16_t* section, const char16_t* name) { return vm::ReadStoredValue(section, name, value); }
    std::string root;
    std::u16string value;
};

TEST_F(PersistenceStore, ValuesComeBackAsWritten) {
    // Line ends, a backslash followed by n, brackets and an equals sign all mean something in the
    // store's line format, so they come back whole only if they are escaped.
    const std::u16string xml = u"<?xml version=\"1.0\"?>\r\n<a b=\"1\">\\n]=[é€</a>\n";
    EXPECT_EQ(Read(u"S", u"v"), vm::StoreRead::Missing) << "no file is an empty store";
    ASSERT_TRUE(vm::WriteStoredValue(u"App\\Win\\VXGRF\\G1", u"Parametres", xml));
    ASSERT_TRUE(vm::WriteStoredValue(u"App\\Win\\VXGRF\\G1", u"CheckSum", u"263"));
    // Here the separators sit in the section and the name themselves. The value is empty, and it
    // must still read as Found, not Missing.
    ASSERT_TRUE(vm::WriteStoredValue(u"a=b]", u"c=d", u""));
    // Only the case differs from the names written above, so this replaces 263 instead of adding a
    // second entry.
    ASSERT_TRUE(vm::WriteStoredValue(u"app\\WIN\\vxgrf\\g1", u"CHECKSUM", u"264"));
    EXPECT_EQ(Read(u"APP\\win\\VXGRF\\G1", u"parametres"), vm::StoreRead::Found);
    EXPECT_EQ(value, xml);
    EXPECT_EQ(Read(u"App\\Win\\VXGRF\\G1", u"CheckSum"), vm::StoreRead::Found);
    EXPECT_EQ(value, u"264") << "a write of the same names replaces";
    EXPECT_EQ(Read(u"a=b]", u"c=d"), vm::StoreRead::Found);
    EXPECT_EQ(value, u"");
    EXPECT_EQ(Read(u"App\\Win\\VXGRF\\G2", u"CheckSum"), vm::StoreRead::Missing);
}

TEST_F(PersistenceStore, DamagedFilesFailEveryRead) {
    ASSERT_TRUE(vm::WriteStoredValue(u"S", u"v", u"text"));
    std::ifstream in(root + "/persistance.dat", std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // In order: the last four bytes cut off, the length of the closing "end" line; half a file; an
    // empty file, which unlike an absent one is damaged; no heading line; text after the end; a
    // value before any section; an unknown escape; a section without its bracket; an entry without
    // an equals sign.
    const std::string damaged[] = {
        good.substr(0, good.size() - 4),
        good.substr(0, good.size() / 2),
        "",
        "[S]\nv=text\nend\n",
        good + "[T]\n",
        "Razora persistence store 1\nv=text\nend\n",
        "Razora persistence store 1\n[S]\nv=te\\xt\nend\n",
        "Razora persistence store 1\n[S\nv=text\nend\n",
        "Razora persistence store 1\n[S]\nvtext\nend\n",
    };
    for (const std::string& bytes : damaged) {
        // The stream is a temporary and closes at the end of this statement, so the bytes are on
        // disk before Read opens the file.
        std::ofstream(root + "/persistance.dat", std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(Read(u"S", u"v"), vm::StoreRead::Damaged) << bytes;
    }
    ASSERT_TRUE(vm::WriteStoredValue(u"S", u"w", u"new")) << "a write replaces a damaged file";
    EXPECT_EQ(Read(u"S", u"w"), vm::StoreRead::Found);
    // The write starts from an empty store and rescues nothing from the damaged file, so the old
    // value is gone.
    EXPECT_EQ(Read(u"S", u"v"), vm::StoreRead::Missing);
}

TEST_F(PersistenceStore, TheObjectReadsWithItsDefaultAndIsReachedThroughTheApplication) {
    cabi::VMApplicationObject* application = vm::TheVMHost().ApplicationObject();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->GetObject(7, nullptr), nullptr);
    cabi::VMApplicationPart* part = application->GetObject(8, nullptr);
    ASSERT_NE(part, nullptr);
    // Only the number is needed to ask the host for the store, so the part can be released before
    // the number is used.
    const uint32_t identifier = part->Identifier(2);
    part->Release();
    auto* store = static_cast<cabi::VMPersistenceStore*>(
        vm::TheVMHost().GetComponentObject(identifier, 6, 2, 1, u"Persistance", 6, nullptr));
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(vm::WriteStoredValue(u"Apercu", u"Zoom", u"250"));
    char16_t* text = nullptr;
    // On success the text belongs to the caller and goes back through FreeText, whether it came
    // from the file or is the default.
    ASSERT_EQ(store->ReadValue(u"Apercu", u"Zoom", &text, u"100", nullptr), 1u);
    EXPECT_EQ(std::u16string(text), u"250");
    store->FreeText(text);
    ASSERT_EQ(store->ReadValue(u"Apercu", u"Autre", &text, u"100", nullptr), 1u);
    EXPECT_EQ(std::u16string(text), u"100");
    store->FreeText(text);
    std::ofstream(root + "/persistance.dat", std::ios::binary | std::ios::trunc) << "damaged";
    // Damage is not treated as a missing value: the call fails, the default is not used and the
    // pointer is set to null, so there is nothing to free.
    EXPECT_EQ(store->ReadValue(u"Apercu", u"Zoom", &text, u"100", nullptr), 0u);
    EXPECT_EQ(text, nullptr);
    store->Release();
    EXPECT_EQ(vm::LivePersistenceStores(), 0);
}

}  // namespace
