// The sensor over I2C and the camera's power, judged by the simulator's traces.
#include <gmock/gmock.h>

#include "camera/camera_state.h"
#include "camera/image_sensor.h"
#include "camera/power_pins.h"
#include "platform/system/time.h"
#include "tests/camera/camera_fixture.h"

using camera::ImageSensor;
using camera::PowerPins;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Switches the power on before each test but leaves the sensor unconfigured, so that the tests of
// the initialisation can call Configure themselves. The others start from Ready.
class SensorTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        ASSERT_TRUE(camera::SwitchCamera(true));
    }
    // A configured sensor, traces cleared.
    void Ready() {
        ASSERT_EQ(sensor.Configure(), 1);
        // The initialisation alone makes hundreds of writes, which would stand in front of those a
        // test looks for.
        hw::ClearTraces();
    }
    ImageSensor sensor;
};

TEST_F(SensorTest, WriteSendsAddressRegisterValueAndStop) {
    Ready();
    EXPECT_EQ(sensor.WriteRegister(0x3B, 0x1234), 1);
    // S is the start and P the stop. The value goes out with its high byte first.
    EXPECT_THAT(hw::I2cTrace(), ElementsAre("S BA 3B 12 34 P"));
}

TEST_F(SensorTest, ReadRestartsWithTheReadAddressAndRefusesTheLastByte) {
    Ready();
    sensor.WriteRegister(0x3B, 0x1234);
    // The write only gives the register a known value, and its trace must not mix with that of the
    // read.
    hw::ClearTraces();
    EXPECT_EQ(sensor.ReadRegister(0x3B), 0x1234);
    // BB is the address BA with the read bit set, sent after a second start. The first byte is
    // acknowledged (A) and the last refused (N), which tells the sensor to stop sending.
    EXPECT_THAT(hw::I2cTrace(), ElementsAre("S BA 3B S BB 12 A 34 N P"));
}

TEST_F(SensorTest, InitialisationWrites296RowsThenThePreview) {
    ASSERT_EQ(sensor.Configure(), 1);
    auto writes = hw::SensorWrites();
    // 296 rows of initialisation and 12 writes of the preview sequence behind them.
    ASSERT_EQ(writes.size(), 296u + 12u);
    // Looks at the first 296 writes only and leaves out those to 0xF0, which select the page. 86 +
    // 91 + 116 = 293, and the three page selections make up the 296.
    auto countIn = [&](int page) {
        return std::count_if(writes.begin(), writes.begin() + 296, [&](auto& w) { return w.page == page && w.reg != 0xF0; });
    };
    EXPECT_EQ(countIn(0), 86);
    EXPECT_EQ(countIn(1), 91);
    EXPECT_EQ(countIn(2), 116);
    EXPECT_EQ(writes[0], (hw::SensorWrite{0, 0xF0, 0}));
    EXPECT_EQ(writes[1], (hw::SensorWrite{0, 0x00, 0x143A}));
    EXPECT_EQ(writes[4], (hw::SensorWrite{0, 0x03, 960}));
    EXPECT_EQ(writes[86], (hw::SensorWrite{0, 0xFF, 0x143A}));
    // Page 1 starts at 87, after one selection and 86 rows, and page 2 at 87 + 1 + 91 = 179. The
    // trace files a selection under the page it selects.
    EXPECT_EQ(writes[87], (hw::SensorWrite{1, 0xF0, 1}));
    EXPECT_EQ(writes[88], (hw::SensorWrite{1, 0x06, 0x748E}));
    EXPECT_EQ(writes[179], (hw::SensorWrite{2, 0xF0, 2}));
    EXPECT_EQ(writes[295], (hw::SensorWrite{2, 0xC8, 0}));
    // The preview sequence leaves the sensor at 640 x 480 from 1280 x 960.
    EXPECT_EQ(hw::SensorRegister(1, 0xA7), 640);
    EXPECT_EQ(hw::SensorRegister(1, 0xAA), 480);
    EXPECT_EQ(hw::SensorRegister(1, 0xE3), 0xB023);
    EXPECT_EQ(hw::SensorImage().width, 640);
}

TEST_F(SensorTest, SettingsWriteTheirTables) {
    Ready();
    EXPECT_EQ(sensor.SetEffect(4), 1);
    EXPECT_THAT(hw::SensorWrites(), ElementsAre(hw::SensorWrite{1, 0xF0, 1}, hw::SensorWrite{1, 0xE2, 0x7002},
                                                hw::SensorWrite{1, 0xE3, 0xC0C0}));
    hw::ClearTraces();
    EXPECT_EQ(sensor.SetBrightness(1, 4), 1);
    // The setting spans two pages, so the page is selected again in the middle. A row sent before
    // its selection would land in a register of the other page.
    EXPECT_THAT(hw::SensorWrites(),
                ElementsAre(hw::SensorWrite{1, 0xF0, 1}, hw::SensorWrite{1, 0x34, 0x30}, hw::SensorWrite{2, 0xF0, 2},
                            hw::SensorWrite{2, 0x2E, 0x0C7F}, hw::SensorWrite{2, 0x24, 0x7F7F},
                            hw::SensorWrite{2, 0x37, 0x0160}, hw::SensorWrite{2, 0x82, 0x03FC}));
    hw::ClearTraces();
    sensor.SetContrast(0x1234);
    sensor.SetWhiteBalance(1);
    // The page is selected anew by each setting, even though the one before it left page 1 in
    // place.
    EXPECT_THAT(hw::SensorWrites(), ElementsAre(hw::SensorWrite{1, 0xF0, 1}, hw::SensorWrite{1, 0x3B, 0x1234},
                                                hw::SensorWrite{1, 0xF0, 1}, hw::SensorWrite{1, 0x06, 0x348E}));
}

TEST_F(SensorTest, OutputSizesByMode) {
    Ready();
    const struct {
        int mode, r21, width, height;
    } cases[] = {{0, 0, 1280, 960}, {1, 12, 640, 480}, {2, 12, 320, 240}};
    for (const auto& c : cases) {
        hw::ClearTraces();
        EXPECT_EQ(sensor.SetOutputSize(c.mode), 1);
        // The modes share seven writes in one order. The input size of 1280 x 960 stays, and only
        // 0x21 and the output size in 0xA7 and 0xAA differ.
        EXPECT_THAT(hw::SensorWrites(),
                    ElementsAre(hw::SensorWrite{0, 0xF0, 0}, hw::SensorWrite{0, 0x21, uint16_t(c.r21)},
                                hw::SensorWrite{1, 0xF0, 1}, hw::SensorWrite{1, 0xA6, 1280},
                                hw::SensorWrite{1, 0xA9, 960}, hw::SensorWrite{1, 0xA7, uint16_t(c.width)},
                                hw::SensorWrite{1, 0xAA, uint16_t(c.height)}));
        EXPECT_EQ(hw::SensorImage().width, c.width);
    }
}

TEST_F(SensorTest, IndexesOutsideTheTablesWriteNothing) {
    Ready();
    for (auto [mode, level] : {std::pair{3, 0}, {0, 5}, {-1, 0}, {0, -1}}) EXPECT_EQ(sensor.SetBrightness(mode, level), 0);
    for (int index : {-1, 9, 1000}) EXPECT_EQ(sensor.SetEffect(index), 0);
    for (int index : {-1, 5}) EXPECT_EQ(sensor.SetWhiteBalance(index), 0);
    EXPECT_EQ(sensor.SetOutputSize(3), 0);
    // The refusal comes before the bus is touched: not even a page selection may be sent, as it
    // would redirect the next write.
    EXPECT_THAT(hw::I2cTrace(), IsEmpty());
}

TEST_F(SensorTest, PollLimitsOnTheVirtualClock) {
    Ready();
    // read chooses between ReadRegister and WriteRegister, and milliseconds is the exact time the
    // call may spend before it gives up.
    struct Case {
        const char* what;
        hw::Faults faults;
        DWORD milliseconds;
        bool read;
    };
    hw::Faults absent, nackData, nackReceive;
    absent.sensorAbsent = true;
    // The bytes are counted from 0: BA, 3B, then the value.
    nackData.nackAtByte = 2;    // the value's first byte
    nackReceive.nackAtByte = 3;  // the read's first byte after S BA reg S BB
    const Case cases[] = {{"no start", absent, 20, false}, {"byte refused", nackData, 500, false},
                          {"nothing received", nackReceive, 60, true}};
    for (const Case& c : cases) {
        hw::SetFaults(c.faults);
        DWORD before = GetTickCount();
        if (c.read)
            EXPECT_EQ(sensor.ReadRegister(0x3B), 0) << c.what;
        else
            EXPECT_EQ(sensor.WriteRegister(0x3B, 0x1234), 0) << c.what;
        // The clock is virtual, so the wait can be compared for equality and not just within
        // bounds.
        EXPECT_EQ(GetTickCount() - before, c.milliseconds) << c.what;
    }
}

TEST_F(SensorTest, ArbitrationLostIsClearedAndTheWriteGoesOn) {
    Ready();
    hw::Faults lost;
    lost.arbitrationLost = true;
    hw::SetFaults(lost);
    EXPECT_EQ(sensor.WriteRegister(0x3B, 0x0102), 1);
    // WriteRegister selects no page itself, so the value lands on page 2, the one Configure left
    // selected.
    EXPECT_EQ(hw::SensorRegister(2, 0x3B), 0x0102);
}

TEST_F(SensorTest, ASensorThatStopsAnsweringFailsTheRestOneByOne) {
    hw::Faults stops;
    stops.sensorAnswersWrites = 100;
    hw::SetFaults(stops);
    DWORD before = GetTickCount();
    // The initialisation goes on unreported; the preview's first write is tested.
    EXPECT_EQ(sensor.Configure(), 0);
    EXPECT_EQ(hw::SensorWrites().size(), 100u);
    // 100 writes are answered, the other 196 rows wait 20 ms each, and the preview's first write
    // waits once more before Configure gives up: 197 x 20 = 3940 ms.
    EXPECT_EQ(GetTickCount() - before, (296u - 100u + 1u) * 20u);
    hw::Faults never;
    never.sensorAbsent = true;
    hw::SetFaults(never);
    EXPECT_EQ(sensor.Configure(), 0);
}

TEST_F(SensorTest, AControllerThatCannotBeMappedShowsMemoryAllFail) {
    platform::devices::FailReservations(1);
    EXPECT_EQ(sensor.Configure(), 0);
    // The reservation succeeds this time and the copy onto it fails, which is the second debug
    // line. No mapping may be left at the end, so the reservation has to be released again.
    platform::devices::FailCopies(1);
    EXPECT_EQ(sensor.Configure(), 0);
    EXPECT_THAT(Boxes(), ElementsAre(u"Memory All Fail", u"Memory All Fail"));
    EXPECT_THAT(platform::debug_output::DebugLines(),
                ElementsAre(u"VirtualAlloc failed! mapping of registers failed : size=0x1024, (0x8)\r\n",
                            u"VirtualCopy failed! mapping of registers failed : addr=0xa6501000, offset=0x680(0x57)\r\n"));
    EXPECT_THAT(hw::I2cTrace(), IsEmpty());
    EXPECT_EQ(platform::devices::LiveMappings(), 0u);
}

TEST_F(SensorTest, RepeatedConfigurationKeepsOneMapping) {
    size_t before = platform::devices::LiveMappings();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(sensor.Configure(), 1);
    // The controller is mapped at the first configuration and the mapping is used again by the
    // other four.
    EXPECT_EQ(platform::devices::LiveMappings(), before + 1);
}

// Starts with the power off, unlike SensorTest, because switching it is what these tests are
// about.
class PowerTest : public CameraTest {};

TEST_F(PowerTest, PinSequencesStepEveryTenMilliseconds) {
    PowerPins pins;
    DWORD start = GetTickCount();
    EXPECT_TRUE(pins.PowerUp());
    EXPECT_TRUE(hw::SensorPowered());
    EXPECT_TRUE(pins.PowerDown());
    EXPECT_FALSE(hw::SensorPowered());
    auto changes = hw::PinChanges();
    // Pin, level and milliseconds since the start. The first four rows are the way up and the last
    // four the way down.
    const int expected[][3] = {{41, 0, 0},  {83, 0, 10}, {84, 0, 20}, {84, 1, 30},
                               {41, 1, 40}, {83, 1, 50}, {84, 0, 60}, {84, 1, 70}};
    ASSERT_EQ(changes.size(), std::size(expected));
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].pin, expected[i][0]) << i;
        EXPECT_EQ(changes[i].level, expected[i][1]) << i;
        EXPECT_EQ(changes[i].time - start, DWORD(expected[i][2])) << i;
    }
    // Each of the eight steps waits 10 ms after its change, the last included: it changes at 70
    // and returns at 80.
    EXPECT_EQ(GetTickCount() - start, 80u);
    EXPECT_EQ(platform::devices::LiveMappings(), 1u);
}

TEST_F(PowerTest, PinsAbove84ChangeNothing) {
    PowerPins pins;
    // Powered first, so the registers are mapped and the calls below are stopped by the pin number
    // alone.
    pins.PowerUp();
    hw::ClearTraces();
    pins.SetPin(85, 0);
    pins.SetPin(95, 0);
    pins.SetPin(-1, 0);
    EXPECT_THAT(hw::PinChanges(), IsEmpty());
    EXPECT_THAT(hw::MediaqWrites(), IsEmpty());
}

TEST_F(PowerTest, AFailedMappingStillWaits) {
    PowerPins pins;
    platform::devices::FailReservations(1);
    DWORD start = GetTickCount();
    EXPECT_FALSE(pins.PowerUp());
    // Four steps of 10 ms pass although no pin could be changed, so a caller sees the same timing
    // with and without the mapping.
    EXPECT_EQ(GetTickCount() - start, 40u);
    EXPECT_THAT(hw::PinChanges(), IsEmpty());
}

TEST_F(PowerTest, TheCameraInterfaceSwitches) {
    EXPECT_NE(camera::SwitchCamera(true), 0);
    EXPECT_TRUE(hw::SensorPowered());
    EXPECT_NE(camera::SwitchCamera(false), 0);
    EXPECT_FALSE(hw::SensorPowered());
    // Each switch opens the device anew, and on and off differ only in the request code.
    EXPECT_THAT(hw::DeviceRequests(), ElementsAre("IMC1: open", "IMC1: FFFF0120", "IMC1: open", "IMC1: FFFF0121"));
    hw::Faults refuses;
    // Here the device opens but turns the request down, while the next case has no device at all.
    // Both must answer 0 and leave the sensor without power.
    refuses.imcRefuses = true;
    hw::SetFaults(refuses);
    EXPECT_EQ(camera::SwitchCamera(true), 0);
    hw::Faults absent;
    absent.imcAbsent = true;
    hw::SetFaults(absent);
    EXPECT_EQ(camera::SwitchCamera(true), 0);
    EXPECT_FALSE(hw::SensorPowered());
}

}  // namespace
