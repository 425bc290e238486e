// The MediaQ graphics controller: its windows, display, video input port
// and JPEG encoder.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "camera/jpeg_tables.h"
#include "camera/mediaq_config.h"
#include "camera/vip_setup.h"
#include "platform/win_types.h"

namespace camera {

// Polls of the controller give up after this many reads.
constexpr int kPollLimit = 100000;
constexpr ULONG kFullCaptureLimit = 1572864, kPreviewCaptureLimit = 204800;

struct EncoderState {
    VipState* vip = nullptr;
    QuantTables tables{};
    uint32_t flags = 0;
    uint32_t r800 = 0, r804 = 0, r83C = 0, r840 = 0;
};

class MediaQDriver {
public:
    virtual ~MediaQDriver();

    // Maps the windows not yet mapped and opens the display, the VIP and
    // the encoder anew; false when a window could not be mapped.
    bool Setup(ULONG address);
    // Answers MQVxSetVideo's result.
    int Configure(const RECT& capture, const RECT& preview);
    void TearDown();
    volatile UCHAR* FrameMemory() const { return frame_.load(); }

    // The JPEG length in bytes, or 0. A null buffer gets one of the
    // limit's size for the capture's time. The caller's buffer must hold
    // the limit (1,572,864 or 204,800 bytes).
    ULONG FullCapture(const RECT& capture, const RECT& preview, char* buffer, int tableSet);
    ULONG PreviewCapture(const RECT& capture, const RECT& preview, char* buffer, int tableSet);

    // The steps, for tests.
    void MQInit(const MediaqConfig& config);
    void MQSetDisplay(const MediaqConfig& config, int bitsPerPixel);
    void MQVxOpen();
    void MQJxEncOpen();
    int MQVxSetVideo(const RECT& source, RECT& destination, uint32_t modeFlags);
    void MQVxVIPStart();
    void MQVxVIPStop();
    bool RunScript(std::span<const ScriptEntry> entries);
    void WriteQuantRegisters();
    const VipState* Vip() const { return vip_.get(); }
    const EncoderState* Encoder() const { return encoder_.get(); }

private:
    ULONG Get(ULONG offset);
    void Set(ULONG offset, ULONG value);
    void SetBits(ULONG offset, ULONG bits, bool on);
    bool WaitUntil(ULONG offset, ULONG mask, bool set);
    void SetRegister();
    ULONG Capture(const RECT& capture, const RECT& preview, char* buffer, int tableSet, ULONG limit, bool full);
    void PreviewSnapshot(const RECT& preview);
    ULONG Encode(uint8_t* out, ULONG position, ULONG limit);

    volatile ULONG* registers_ = nullptr;
    volatile ULONG* encoderWindow_ = nullptr;
    std::atomic<volatile UCHAR*> frame_{nullptr};
    std::unique_ptr<VipState> vip_;
    std::unique_ptr<EncoderState> encoder_;
    int previewHeight_ = 240;
    int previewWidth_ = 320;
};

// The JFIF header for a width, height and tables: 624 bytes, the scan then
// starting on a 4-byte boundary.
ULONG WriteJfifHeader(uint8_t* out, int width, int height, const uint8_t luminance[64],
                      const uint8_t chrominance[64]);

}  // namespace camera
