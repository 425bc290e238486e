// The camera log.
#include <gmock/gmock.h>

#include "camera/camera_log.h"
#include "tests/camera/camera_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CameraLogTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        camera::ResetLog();
    }
    void TearDown() override {
        platform::pseudo_modules::ResetPresence();
        camera::ResetLog();
        CameraTest::TearDown();
    }
    const std::string file = "storage/Lumisnap/clog.txt";
};

TEST_F(CameraLogTest, TheLibrarysCategoriesWriteNothing) {
    std::filesystem::create_directories(Host("storage/Lumisnap"));
    for (int category : {1, 2, 3}) camera::Log(category, u"XScaleI2C> Setup %x\r\n", 0xA6501680u);
    EXPECT_THAT(platform::debug_output::ConsoleLines(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Host(file)));
}

TEST_F(CameraLogTest, AnotherCategoryPrintsAndAppendsWhenTheFolderExists) {
    camera::Log(4, u"no folder %d\n", 1);
    EXPECT_FALSE(std::filesystem::exists(Host("storage")));
    std::filesystem::create_directories(Host("storage/Lumisnap"));
    camera::Log(4, u"Setup %x\r\n", 0xBC900000u);
    camera::Log(7, u"caf\u00e9 %s\n", u"ok");
    EXPECT_THAT(platform::debug_output::ConsoleLines(),
                ElementsAre(u"no folder 1\n", u"Setup bc900000\r\n", u"caf\u00e9 ok\n"));
    EXPECT_EQ(HostFile(file), "Setup bc900000\r\ncaf\xe9 ok\n");
}

TEST_F(CameraLogTest, ALongLineIsCutAndTerminated) {
    std::u16string longText(400, u'x');
    camera::Log(4, u"%s", longText.c_str());
    ASSERT_EQ(platform::debug_output::ConsoleLines().size(), 1u);
    EXPECT_EQ(platform::debug_output::ConsoleLines()[0], std::u16string(255, u'x'));
}

TEST_F(CameraLogTest, AMissingConsolePrintTurnsTheConsoleOffForGood) {
    std::filesystem::create_directories(Host("storage/Lumisnap"));
    platform::pseudo_modules::SetPresent(u"coredll.DLL", false);
    camera::Log(4, u"first\n");
    platform::pseudo_modules::ResetPresence();
    camera::Log(4, u"second\n");
    EXPECT_THAT(platform::debug_output::ConsoleLines(), IsEmpty());
    EXPECT_THAT(platform::debug_output::DebugLines(), ElementsAre(u"second\n"));
    EXPECT_FALSE(std::filesystem::exists(Host(file)));
}

}  // namespace
