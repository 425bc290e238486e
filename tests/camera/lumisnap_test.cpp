// The Lumisnap class as applications use it, over the simulated hardware.
#include <gmock/gmock.h>
#include <malloc.h>

#include <cstring>
#include <fstream>

#include "camera/lumisnap.h"
#include "platform/system/time.h"
#include "tests/camera/camera_fixture.h"
#include "tests/support/python_judge.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The buffer sizes the tests hand over: 1.5 MiB for a full capture and 200 KiB for CaptureImage2.
// AScanLongerThanAnyBufferIsCut holds the first one as the ceiling of the returned length.
constexpr size_t kFullLimit = 1572864, kPreviewLimit = 204800;

// Gives a UTF-16 literal the pointer type that the Lumisnap calls take. The const is cast away, so
// this is only good for calls that read the text: writing into a literal is undefined.
unsigned short* Wide(const char16_t* text) { return reinterpret_cast<unsigned short*>(const_cast<char16_t*>(text)); }

// Owns one Lumisnap per test. The object starts without any set-up, so the tests of refused or
// early calls use it as it is, while the others call Ready first.
class LumisnapTest : public CameraTest {
protected:
    // The simulation comes up before the object is built, and TearDown takes them down in the
    // reverse order.
    void SetUp() override {
        CameraTest::SetUp();
        camera = std::make_unique<Lumisnap>();
    }
    void TearDown() override {
        // Destroyed here and not by the fixture's destructor, so that the mappings are counted
        // after the object has let go of its own.
        camera.reset();
        // Only the sensor's controller and the power pins stay mapped until unload.
        EXPECT_LE(platform::devices::LiveMappings(), 2u);
        CameraTest::TearDown();
    }
    // Set up in the order the operations require.
    void Ready(int mode = 1) {
        // The mode has to be stored before SetupMQ: without one the capture size is 0 x 0 and
        // SetupMQ answers 0, as ARefusedSizeShowsMqConfigureFail shows.
        camera->SetMode(mode, 0);
        // An ASSERT inside a helper leaves only the helper. The calling test goes on with the
        // failure recorded.
        ASSERT_EQ(camera->SetupMQ(), 1);
        ASSERT_EQ(camera->SetupCamera(), 1);
    }
    std::vector<char> Capture(int tableSet, int mode) {
        std::vector<char> buffer(kFullLimit);
        // Shrinks the buffer to the returned length, so back() is the last byte the capture
        // counted. A capture that answers 0 gives an empty vector, on which back() may not be
        // called.
        buffer.resize(camera->CaptureImage(buffer.data(), tableSet, mode));
        return buffer;
    }
    std::string Save(const std::vector<char>& bytes, const std::string& name) {
        std::string path = Host(name);
        // The temporary stream is destroyed at the end of the statement, so the file is flushed
        // and closed before a judge process opens the returned path.
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }
    std::unique_ptr<Lumisnap> camera;
};

TEST_F(LumisnapTest, FieldsInOrderAfterTheVirtualTable) {
    // 8 bytes of virtual table pointer, 8 of window handle and five 4-byte words make 36, which
    // the 8-byte alignment rounds up to 40. A new field or another order breaks the offsets read
    // below.
    static_assert(sizeof(Lumisnap) == 40);
    HWND window = reinterpret_cast<HWND>(uintptr_t(0x1234));
    camera->SetWindowHandle(window);
    camera->SetMode(2, 7);
    unsigned char raw[sizeof(Lumisnap)];
    std::memcpy(raw, static_cast<const void*>(camera.get()), sizeof raw);
    HWND stored;
    std::memcpy(&stored, raw + 8, 8);
    EXPECT_EQ(stored, window);
    uint32_t words[5];
    std::memcpy(words, raw + 16, sizeof words);
    // The capture size, the preview size and the mode, in this order. The second argument of
    // SetMode, 7, turns up in none of the five words.
    EXPECT_THAT(words, ElementsAre(320u, 240u, 320u, 240u, 2u));
    camera->SetMode(3, 0);  // capture size kept, preview size set, mode stored
    std::memcpy(words, reinterpret_cast<const unsigned char*>(camera.get()) + 16, sizeof words);
    EXPECT_THAT(words, ElementsAre(320u, 240u, 320u, 240u, 3u));
}

TEST_F(LumisnapTest, EndToEndInTheRequiredOrder) {
    Ready();
    EXPECT_TRUE(hw::SensorPowered());
    EXPECT_NE(camera->Get_Buffer(), nullptr);
    auto jpeg = Capture(3, 1);
    // 624 bytes is the length of the header alone (see HeaderOfA320By240Capture), so anything
    // longer has scan data behind it.
    ASSERT_GT(jpeg.size(), 624u);
    EXPECT_EQ(uint8_t(jpeg[0]), 0xFF);
    EXPECT_EQ(uint8_t(jpeg.back()), 0xD9);
    camera->UnSetup();
    EXPECT_FALSE(hw::SensorPowered());
    EXPECT_EQ(camera->Get_Buffer(), nullptr);
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(LumisnapTest, CapturesAreJudgedAgainstTheSceneAndCjpeg) {
    const std::string scene = Host("scene.ppm");
    // Random pixels at 160 x 120 are enlarged eight times and blurred, which gives colour
    // everywhere but little fine detail for the JPEG to lose. The fixed seed repeats the same
    // scene in every run.
    judge::RunPython(
        "import sys\nfrom PIL import Image, ImageFilter\nimport random\nrandom.seed(7)\n"
        "im = Image.new('RGB', (160, 120))\n"
        "im.putdata([(random.randrange(256), random.randrange(256), random.randrange(256)) for _ in range(160 * 120)])\n"
        "im = im.resize((1280, 960), Image.BICUBIC).filter(ImageFilter.GaussianBlur(6))\nim.save(sys.argv[1])\n",
        {scene});
    ASSERT_TRUE(hw::UseSceneFile(scene));
    Ready();
    // psnr is passed to the judge as its last argument. The figure is lower for table sets 4 and 5
    // than for the others.
    const struct {
        int mode, tableSet;
        double psnr;
    } cases[] = {{1, 3, 30}, {2, 0, 30}, {0, 4, 28}, {2, 5, 20}, {2, 1, 30}, {1, 2, 30}};
    for (const auto& c : cases) {
        camera->CaptureMode(c.mode);
        auto jpeg = Capture(c.tableSet, c.mode);
        // Read straight after the capture, because the next round's capture replaces it. The
        // tables and the input image in it belong to this JPEG only.
        auto encoding = hw::LastEncoding();
        std::string tables;
        for (uint16_t v : encoding.luminance) tables += std::to_string(v) + " ";
        tables += "\n";
        for (uint16_t v : encoding.chrominance) tables += std::to_string(v) + " ";
        std::ofstream(Host("tables.txt")) << tables << "\n";
        // The judge receives the image that was fed to the encoder as well as the original scene,
        // so a loss in the encoding can be told from one on the way from the sensor.
        ASSERT_TRUE(hw::WritePpm(encoding.input, Host("fed.ppm")));
        auto run = judge::RunPythonFile("tests/camera/judges/jpeg_judge.py",
                                        {Save(jpeg, "capture.jpg"), Host("fed.ppm"), scene, Host("tables.txt"),
                                         std::to_string(c.psnr)});
        EXPECT_EQ(run.out, "ok\n") << "mode " << c.mode << " set " << c.tableSet;
    }
}

// 64-bit FNV-1a: xor with the byte first, then multiply, with the overflow wrapping as unsigned
// arithmetic does. Without the uint8_t cast a byte such as 0xFF would be sign-extended where char
// is signed and would flip the upper 56 bits too.
uint64_t Fnv(const std::vector<char>& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (char b : bytes) hash = (hash ^ uint8_t(b)) * 1099511628211ull;
    return hash;
}

TEST_F(LumisnapTest, OneGoldenChecksumPerTableSet) {
    Ready(2);
    camera->CaptureMode(2);
    std::vector<uint64_t> sums;
    for (int set = 0; set < 6; ++set) {
        // Each set starts from a reset simulation, so its checksum does not depend on the captures
        // before it. The two set-up calls must then run again; the mode is still the 2 stored by
        // Ready.
        hw::Reset();
        ASSERT_EQ(camera->SetupMQ(), 1);
        ASSERT_EQ(camera->SetupCamera(), 1);
        camera->CaptureMode(2);
        sums.push_back(Fnv(Capture(set, 2)));
    }
    // Entry i belongs to table set i. One changed byte in a file gives another sum, so a
    // deliberate change of header, tables or scan needs new values here.
    const uint64_t golden[] = {0xf9fecf63e4a8ff88ull, 0x9aa90a46d33a4386ull, 0x4ad2e9acc15b602cull,
                               0x3f298a0f541dd060ull, 0xfe11535b6516c5b6ull, 0x92941bb12a88ee7dull};
    EXPECT_THAT(sums, testing::ElementsAreArray(golden));
}

TEST_F(LumisnapTest, ThePreviewSnapshotMovesTheImageFourBytesOn) {
    Ready();
    // Bytes from the first pixel to the last of a 320 x 240 image with two bytes per pixel and
    // rows 640 bytes apart: 239 x 640 + 640 = 153600. The byte 64200 compared below is row 100,
    // pixel 100.
    const ULONG span = 239 * 640 + 320 * 2;
    auto before = hw::FrameBytes(0, span);
    // An ascending byte copy would repeat the first four bytes (the black
    // counter cells) over the green bar.
    ASSERT_NE(before[0] | before[1] << 8, before[64200] | before[64201] << 8);
    Capture(3, 1);
    // Four bytes more than before, since the moved image ends four bytes later.
    auto after = hw::FrameBytes(0, span + 4);
    // The first two little-endian words are the width and the height plus one: 321 is 0x0141,
    // stored as 41 01.
    EXPECT_EQ(after[0] | after[1] << 8, 321);
    EXPECT_EQ(after[2] | after[3] << 8, 241);
    // The words go first, so the copy carries them four bytes on too.
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 4, after.begin() + 8),
              std::vector<uint8_t>(after.begin(), after.begin() + 4));
    EXPECT_TRUE(std::equal(before.begin() + 4, before.end(), after.begin() + 8));
}

TEST_F(LumisnapTest, TableSetsOutsideTheRangeKeepTheLastTables) {
    Ready();
    Capture(0, 1);
    auto first = hw::LastEncoding();
    // 85 is no table set. The encoder must go on with the tables of set 0, loaded by the capture
    // before.
    Capture(85, 1);
    auto second = hw::LastEncoding();
    EXPECT_TRUE(std::equal(first.luminance, first.luminance + 64, second.luminance));
    // Pins a real entry, so that two equal but empty tables would not pass.
    EXPECT_EQ(second.luminance[0], 4);
}

TEST_F(LumisnapTest, TableSetFiveIsCappedSoHeaderAndEncoderAgree) {
    Ready();
    auto jpeg = Capture(5, 1);
    auto encoding = hw::LastEncoding();
    // The header stores each entry in one byte. Cutting 396 down to a byte without a cap would
    // give 140, and a multiple of 256 would become 0.
    for (int k = 0; k < 64; ++k) {
        EXPECT_LE(encoding.chrominance[k], 255);
        EXPECT_NE(encoding.chrominance[k], 0);
    }
    // 20 bytes lead up to the tables, 69 are the first table's segment, and 5 are the second one's
    // marker, length and table number. The 64 entries follow, the last at + 63.
    EXPECT_EQ(uint8_t(jpeg[20 + 69 + 5 + 63]), 255);  // the last chrominance entry, Annex K 99 x 4
}

TEST_F(LumisnapTest, CaptureImageFilenameWritesTheFileAndReturnsTo640By480) {
    Ready();
    ASSERT_EQ(camera->CaptureImageFilename(Wide(u"\\capture.jpg"), 0), 1);
    std::string file = HostFile("capture.jpg");
    ASSERT_GT(file.size(), 624u);
    EXPECT_EQ(file.substr(file.size() - 2), "\xFF\xD9");
    // The frame segment starts at 20 + 138, and the height follows 5 bytes of marker, length and
    // precision. 960 is 0x03C0, so the high byte is 3.
    EXPECT_EQ(uint8_t(file[20 + 138 + 5]), 960 >> 8);  // the frame's height, 1280 x 960
    // The file was taken at 1280 x 960, yet sensor and controller both read 640 again afterwards.
    // LastEncoding still holds the large image.
    EXPECT_EQ(hw::SensorRegister(1, 0xA7), 640);
    EXPECT_EQ(hw::MediaqRegister(0x408) >> 16, 640u);
    EXPECT_EQ(hw::LastEncoding().input.width, 1280);
    camera->CameraStopDrawing();
}

TEST_F(LumisnapTest, CaptureImageFilenameIntoAMissingFolderReturnsZero) {
    Ready();
    EXPECT_EQ(camera->CaptureImageFilename(Wide(u"\\missing\\capture.jpg"), 1), 0);
    EXPECT_EQ(camera->CaptureImageFilename(nullptr, 1), 0);
    EXPECT_EQ(camera->CaptureImageFilename(Wide(u""), 1), 0);
    EXPECT_FALSE(std::filesystem::exists(Host("missing")));
}

TEST_F(LumisnapTest, CaptureImage2TakesThePreviewLimitAndOnlyMode2ChangesTheSize) {
    Ready(0);
    std::vector<char> buffer(kPreviewLimit);
    // Mode 1 leaves the 1280 x 960 chosen by Ready(0) in force, so the height's high byte is 3.
    camera->CaptureImage2(buffer.data(), 3, 1);
    EXPECT_EQ(uint8_t(buffer[20 + 138 + 5]), 960 >> 8);
    camera->CaptureImage2(buffer.data(), 3, 2);
    // The low byte of the height tells the sizes apart as well: 240 here, but 192 for 960.
    EXPECT_EQ(uint8_t(buffer[20 + 138 + 6]), 240);
}

TEST_F(LumisnapTest, ANullBufferCapturesIntoOneOfItsOwnAndFreesIt) {
    Ready();
    EXPECT_GT(camera->CaptureImage(nullptr, 3, 1), 624u);
}

TEST_F(LumisnapTest, AScanLongerThanAnyBufferIsCut) {
    Ready();
    hw::Faults longScan;
    // Well beyond both limits, so either capture has to cut its scan.
    longScan.scanExtraBytes = 3'000'000;
    hw::SetFaults(longScan);
    std::vector<char> buffer(kFullLimit);
    unsigned long length = camera->CaptureImage(buffer.data(), 3, 1);
    EXPECT_LE(length, kFullLimit);
    // The cut comes close to the limit instead of dropping the scan, and the end marker still
    // takes the last two bytes counted.
    EXPECT_GT(length, kFullLimit - 200);
    EXPECT_EQ(uint8_t(buffer[length - 2]), 0xFF);
    EXPECT_EQ(uint8_t(buffer[length - 1]), 0xD9);
    std::vector<char> small(kPreviewLimit);
    camera->CaptureImage2(small.data(), 3, 1);
    EXPECT_EQ(hw::MediaqRegister(0x47C), 1u);
}

TEST_F(LumisnapTest, StalledEncoderOrSilentVipAnswerZeroWithTheVipRestarted) {
    Ready();
    hw::Faults stalls, silent;
    stalls.encoderStalls = true;
    silent.vipNeverAcknowledges = true;
    // The second fault meets the camera as the first one left it, without a new set-up in between.
    for (const auto& faults : {stalls, silent}) {
        hw::SetFaults(faults);
        std::vector<char> buffer(kFullLimit);
        EXPECT_EQ(camera->CaptureImage(buffer.data(), 3, 1), 0u);
        EXPECT_EQ(hw::MediaqRegister(0x47C), 1u);
        EXPECT_EQ(hw::MediaqRegister(0x414), 0u);
    }
}

TEST_F(LumisnapTest, ATailWithKStepsBackAndCountsOnlyWhatWasWritten) {
    Ready();
    auto plain = Capture(3, 1);
    hw::Faults tail;
    // With n bytes in the plain file its end marker starts at n - 2. Here it goes 8 - 3 = 5 bytes
    // back, to n - 7, and the shorter length of n - 2 puts that at size - 5.
    tail.tailK = 3;
    hw::SetFaults(tail);
    auto stepped = Capture(3, 1);
    // The end marker goes 8 - k bytes back and 4 more bytes are counted;
    // the length stops at the last byte written.
    ASSERT_EQ(stepped.size(), plain.size() - 2);
    EXPECT_EQ(uint8_t(stepped[stepped.size() - 5]), 0xFF);
    EXPECT_EQ(uint8_t(stepped[stepped.size() - 4]), 0xD9);
}

TEST_F(LumisnapTest, CallsBeforeSetupAndAfterUnSetupAnswerWithoutHardware) {
    std::vector<char> buffer(kFullLimit);
    EXPECT_EQ(camera->CaptureImage(buffer.data(), 3, 1), 0u);
    camera->CaptureImage2(buffer.data(), 3, 2);
    camera->CaptureMode(1);
    EXPECT_EQ(camera->Get_Buffer(), nullptr);
    EXPECT_EQ(camera->UnSetup_MediaQ(), 1);
    EXPECT_EQ(camera->CaptureImageFilename(Wide(u"\\a.jpg"), 1), 0);
    EXPECT_EQ(camera->CameraStopDrawing(), 1);
    Ready();
    camera->UnSetup();
    // The second call finds nothing left to take down and must not mind.
    camera->UnSetup();
    EXPECT_EQ(camera->CaptureImage(buffer.data(), 3, 1), 0u);
    // The write still answers 1 here, so the result is no sign of a sensor that is set up.
    EXPECT_EQ(camera->SetCameraReg(1, 2), 1);
}

TEST_F(LumisnapTest, ARefusedSizeShowsMqConfigureFail) {
    EXPECT_EQ(camera->SetupMQ(), 0);  // no mode: a capture of 0 x 0
    EXPECT_THAT(Boxes(), ElementsAre(u"MQ Configure Fail"));
}

TEST_F(LumisnapTest, ASensorThatDoesNotAnswerShowsCameraConfigureFail) {
    hw::Faults absent;
    absent.sensorAbsent = true;
    hw::SetFaults(absent);
    camera->SetMode(1, 0);
    // The controller's half succeeds without a sensor. The fault shows only in SetupCamera, with
    // exactly one box.
    EXPECT_EQ(camera->SetupMQ(), 1);
    EXPECT_EQ(camera->SetupCamera(), 0);
    EXPECT_THAT(Boxes(), ElementsAre(u"Camera Configure Fail"));
}

TEST_F(LumisnapTest, PowerFallsBackToThePinsAndFailsWhenBothFail) {
    hw::Faults absent;
    // Without the device the power goes through the pins, whose way up takes four changes.
    absent.imcAbsent = true;
    hw::SetFaults(absent);
    EXPECT_EQ(camera->Setup_Camera(), 1);
    EXPECT_TRUE(hw::SensorPowered());
    EXPECT_EQ(hw::PinChanges().size(), 4u);
    // The reservation the pins need now fails too, which leaves no way to switch the power. It is
    // armed again before the next call.
    platform::devices::FailReservations(1);
    EXPECT_EQ(camera->UnSetup_Camera(), 0);
    platform::devices::FailReservations(1);
    EXPECT_EQ(camera->Setup_Camera(), 0);
}

TEST_F(LumisnapTest, AWindowThatCannotBeMappedFailsSetup) {
    camera->SetMode(1, 0);
    platform::devices::FailCopies(1);
    EXPECT_EQ(camera->Setup_MediaQ(), 0);
    // The same object succeeds at the second try, so a failed mapping leaves nothing behind that
    // blocks a later one.
    EXPECT_EQ(camera->Setup_MediaQ(), 1);
}

TEST_F(LumisnapTest, RepeatedRectSettingKeepsMappingsAndHeapFlat) {
    Ready();
    auto settings = [&](int count) {
        for (int i = 0; i < count; ++i) EXPECT_EQ(camera->RectSetting(1), 1);
        // The simulator's traces grow with each register write and would otherwise count as heap
        // growth.
        hw::ClearTraces();
    };
    // A first round lets one-time allocations happen before the two baselines are taken.
    settings(100);
    size_t mappings = platform::devices::LiveMappings();
    size_t heap = mallinfo2().uordblks;
    settings(100);
    EXPECT_EQ(platform::devices::LiveMappings(), mappings);
    // Over 100 calls the allowance of 16 KiB is used up by a leak of 164 bytes a call.
    EXPECT_LT(mallinfo2().uordblks, heap + 16 * 1024);
    EXPECT_EQ(camera->RectSetting(7), 1);  // no sensor write
}

TEST_F(LumisnapTest, ASecondInstanceKeepsTheDriver) {
    Ready();
    unsigned char* frame = camera->Get_Buffer();
    Lumisnap second;
    // The second object was never set up and yet answers with the same frame, so the driver is
    // shared between instances. Neither building nor asking the second one may replace it.
    EXPECT_EQ(second.Get_Buffer(), frame);
    EXPECT_EQ(camera->Get_Buffer(), frame);
}

TEST_F(LumisnapTest, SettingsOutsideTheirTablesWriteNothing) {
    Ready();
    // Drops the writes of the set-up, so the traces hold only what the refused calls below send.
    hw::ClearTraces();
    camera->SetBrightMode(3, 0);
    camera->UpdateBright(0, 5);
    camera->SetEffect(9);
    camera->SetAWBandAE(-1);
    camera->CaptureMode(3);
    EXPECT_THAT(hw::I2cTrace(), IsEmpty());
    EXPECT_THAT(hw::MediaqWrites(), IsEmpty());
    // An index inside the table does write, which shows that the empty traces above come from the
    // range checks.
    camera->SetEffect(4);
    camera->SetCameraRegTMM(0x3B, 0x4321);
    EXPECT_EQ(camera->GetCameraRegTMM(0x3B), 0x4321);
    EXPECT_EQ(hw::SensorRegister(1, 0xE3), 0xC0C0);
}

TEST_F(LumisnapTest, WindowsByTitle) {
    HWND window = MakeWindow(u"Aper\u00e7u");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(camera->SetWindowName(Wide(u"Aper\u00e7u")), 1);
    EXPECT_EQ(camera->SetWindowName(Wide(u"nothing")), 0);
    EXPECT_EQ(camera->SetWindowName(nullptr), 0);
    HWND stored;
    std::memcpy(&stored, reinterpret_cast<const unsigned char*>(camera.get()) + 8, 8);
    // Read after the two lookups that answered 0: a failed search keeps the handle found before.
    EXPECT_EQ(stored, window);
    DestroyWindow(window);
}

}  // namespace
