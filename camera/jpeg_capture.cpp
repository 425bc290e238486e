// Still capture: the JFIF header written here, the entropy-coded data read
// out of the encoder's window, the end marker.
#include <algorithm>
#include <cstring>
#include <vector>

#include "camera/camera_log.h"
#include "camera/mediaq_driver.h"
#include "platform/devices/register_access.h"

namespace camera {
namespace {

constexpr ULONG kBlockBytes = 128, kTailOffset = 128, kEndMarkerBytes = 2;
constexpr ULONG kEncoderBuffer = 102400, kPreviewRowBytes = 640;
constexpr ULONG kStatusEnd = 0x2, kStatusBlock = 0x1000, kVipFrameDone = 0x1000;
constexpr int kHighestTableSet = 5;

}  // namespace

ULONG MediaQDriver::FullCapture(const RECT& capture, const RECT& preview, char* buffer, int tableSet) {
    Log(kLogMediaq, u"captureToJpeg\n");
    return Capture(capture, preview, buffer, tableSet, kFullCaptureLimit, true);
}

ULONG MediaQDriver::PreviewCapture(const RECT& capture, const RECT& preview, char* buffer, int tableSet) {
    return Capture(capture, preview, buffer, tableSet, kPreviewCaptureLimit, false);
}

ULONG MediaQDriver::Capture(const RECT& capture, const RECT& preview, char* buffer, int tableSet, ULONG limit,
                            bool full) {
    if (!registers_ || !encoder_ || !vip_) return 0;
    if (tableSet >= 0 && tableSet <= kHighestTableSet) {
        encoder_->tables = TableSet(tableSet);
        WriteQuantRegisters();
    }
    encoder_->flags |= 0x1 | 0x4 | 0x8;
    std::vector<uint8_t> own;
    uint8_t* out = reinterpret_cast<uint8_t*>(buffer);
    if (!out) {
        own.resize(limit);
        out = own.data();
    }
    uint8_t luminance[64], chrominance[64];
    for (int k = 0; k < 64; ++k)
        luminance[k] = uint8_t(encoder_->tables.luminance[k]), chrominance[k] = uint8_t(encoder_->tables.chrominance[k]);
    ULONG header = WriteJfifHeader(out, int(capture.right - capture.left), int(capture.bottom - capture.top),
                                   luminance, chrominance);
    if (full) PreviewSnapshot(preview);
    return Encode(out, header, limit);
}

void MediaQDriver::PreviewSnapshot(const RECT& preview) {
    Log(kLogMediaq, u"MQVxPrvCapture\n");
    volatile UCHAR* frame = frame_;
    auto words = [&] {
        WRITE_REGISTER_USHORT(reinterpret_cast<volatile USHORT*>(frame), USHORT(preview.right - preview.left + 1));
        WRITE_REGISTER_USHORT(reinterpret_cast<volatile USHORT*>(frame + 2), USHORT(preview.bottom - preview.top + 1));
    };
    words();
    ULONG rowBytes = ULONG(std::max(vip_->reachedWidth, 0)) * 2, rows = ULONG(std::max(vip_->reachedHeight, 0));
    if (rows && rowBytes) {
        ULONG span = std::min((rows - 1) * kPreviewRowBytes + rowBytes, ULONG(0x28000 - 4));
        std::vector<UCHAR> image(span);
        READ_REGISTER_BUFFER_UCHAR(frame, image.data(), span);
        WRITE_REGISTER_BUFFER_UCHAR(frame + 4, image.data(), span);
    }
    words();
}

ULONG MediaQDriver::Encode(uint8_t* out, ULONG position, ULONG limit) {
    const ULONG room = limit - kEndMarkerBytes;
    const VipRegisterSet& set = vip_->set;
    const EncoderState& enc = *encoder_;
    ULONG saved = Get(0x108);
    Set(0x844, 1);
    Set(0x844, 0);
    if (!(enc.flags & 0x1)) Set(0x808, 1);
    Set(0x834, (enc.flags & 0x2) ? 2 : 3);
    Set(0x830, set.r830);
    if (enc.flags & 0x4) Set(0x83C, enc.r83C);
    if (enc.flags & 0x8) Set(0x840, enc.r840);
    auto finish = [&](bool ended) {
        Set(0x108, saved);
        Set(0x414, set.r414);
        Set(0x418, set.r418);
        Set(0x41C, set.r41C);
        Set(0x844, 1);
        Set(0x844, 0);
        Set(0x47C, 1);
        return ended;
    };
    Set(0x444, kVipFrameDone);
    if (!WaitUntil(0x444, kVipFrameDone, true)) return finish(false), 0;
    Set(0x47C, 0);
    Set(0x414, kEncoderBuffer);
    Set(0x418, kEncoderBuffer);
    Set(0x41C, set.r41C);
    Set(0x108, saved | 2);
    Set(0x47C, 9);
    Set(0x84C, 1);
    if (!WaitUntil(0x850, 0xFFFFFFFF, true)) return finish(false), 0;

    const ULONG header = position;
    ULONG block[kBlockBytes / 4];
    ULONG status = 0;
    bool cut = false;
    for (int idle = 0;;) {
        status = Get(0x850);
        if (status & kStatusEnd) break;
        if (!(status & kStatusBlock)) {
            if (++idle >= kPollLimit) return finish(false), 0;
            continue;
        }
        idle = 0;
        if (position + kBlockBytes > room) {
            cut = true;
            break;
        }
        READ_REGISTER_BUFFER_ULONG(encoderWindow_, block, kBlockBytes / 4);
        std::memcpy(out + position, block, kBlockBytes);
        position += kBlockBytes;
    }
    ULONG encoded = position - header;
    ULONG extent = position;
    if (!cut) {
        ULONG tail[2 * 0x1F];
        ULONG tailWords = 2 * ((status >> 8) & 0x1F);
        READ_REGISTER_BUFFER_ULONG(encoderWindow_ + kTailOffset / 4, tail, tailWords);
        ULONG bytes = std::min(tailWords * 4, room - position);
        std::memcpy(out + position, tail, bytes);
        position += bytes, encoded += bytes;
        extent = position;
        if (ULONG k = (status >> 13) & 7; k != 0 && position - header >= 8 - k) {
            position -= 8 - k;
            encoded += 4;
        }
    }
    finish(true);
    out[position] = 0xFF;
    out[position + 1] = 0xD9;
    extent = std::max(extent, position + kEndMarkerBytes);
    return std::min(header + encoded + kEndMarkerBytes, extent);
}

}  // namespace camera
