/*
 * Writes a control's drawing to a new .bmp file in the temporary folder and deletes the metafiles
 * made for its embedded description. Both build their paths from the folder, the escaped control
 * name and a number. The formats put no separator after the folder, so the folder text has to end
 * with its own.
 */
#include "report/elements/control_files.h"

#include <cstdlib>
#include <cstring>

#include "frame/files/file_system.h"
#include "frame/text/xstring.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "platform/gdi/gdi.h"
#include "report/elements/control_object.h"
#include "report/elements/item_description.h"
#include "report/model/bitmap_copy.h"

namespace report {
namespace {

constexpr char16_t kBitmapName[] = u"%sEtatDessin%d%s.bmp";
constexpr char16_t kMetafileName[] = u"%s%s_%x_%d.emf";
constexpr char16_t kUnsafe[] = u"\\/:.*?\"<>|";
constexpr uint32_t kFileHeaderSize = 14;
constexpr int32_t kNameAttempts = 1000;

// Bytes from the start of the info header to the pixels. 16 and 32 bits add three 4-byte colour
// masks to the 40-byte header, 24 bits adds nothing, and lower depths add a 4-byte palette entry
// per colour: 8 bits gives 40 + 4 * 256 = 1064.
uint32_t InfoHeaderSize(uint16_t bits) {
    if (bits == 16 || bits == 32) return 52;
    if (bits == 24) return 40;
    return 40 + 4 * (1u << bits);
}

void PutU16(uint8_t* at, uint16_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

// Stores the lowest byte first, as the bitmap format requires, whatever the alignment of the
// target: 0x12345678 becomes 78 56 34 12.
void PutU32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

// Creates the file only when the name is free.
HANDLE CreateExclusive(const CXString& path) {
    return CreateFileW(path.GetText(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

CXString EscapedFileName(const char16_t* name) {
    CXString out(name ? name : u"");
    std::u16string units(out.GetText());
    for (char16_t& unit : units)
        if (std::u16string_view(kUnsafe).find(unit) != std::u16string_view::npos || unit < 0x20) unit = u'_';
    return CXString(units.c_str(), int32_t(units.size()));
}

uint32_t WriteDrawingBitmap(ControlObject& control, CXString& path) {
    BITMAP bitmap{};
    if (!GetObjectW(control.drawingBitmap, sizeof bitmap, &bitmap)) return 0;
    uint32_t stride = DibStride(bitmap.bmWidth, 24, 1);
    uint32_t imageSize = stride * uint32_t(bitmap.bmHeight);
    uint32_t headerSize = InfoHeaderSize(24);
    auto* packed = static_cast<uint8_t*>(std::calloc(1, size_t(headerSize) + imageSize + 16));
    if (!packed) return 0;
    uint32_t written = 0;
    BITMAPINFO info{};
    // The bitmap leaves the drawing context while it is copied.
    SelectObject(control.drawingDC, control.previousBitmap);
    int32_t copied = CopyBitmapToDIB(control.drawingDC, control.drawingBitmap, 0, uint32_t(bitmap.bmHeight),
                                     packed + headerSize, &info);
    // Done whether or not the copy worked, so that later drawing through the context reaches the
    // bitmap again.
    SelectObject(control.drawingDC, control.drawingBitmap);
    if (copied) {
        std::memcpy(packed, &info.bmiHeader, sizeof info.bmiHeader);
        char16_t folder[MAX_PATH + 1] = {};
        if (frame::bGetTempPath(folder)) {
            CXString name = EscapedFileName(control.GetName());
            for (int32_t attempt = 0; attempt < kNameAttempts && !written; ++attempt) {
                // The counter lives in the control and moves on before each try, so the next save
                // starts after the last number used.
                ++control.bitmapCounter;
                path.Format(kBitmapName, folder, control.bitmapCounter, name.GetText());
                HANDLE file = CreateExclusive(path);
                if (file == INVALID_HANDLE_VALUE) {
                    // Only a taken name is worth another number; any other error, such as a folder
                    // that cannot be written, would recur and ends the loop.
                    if (GetLastError() == ERROR_FILE_EXISTS) continue;
                    break;
                }
                uint8_t header[kFileHeaderSize] = {'B', 'M'};
                // With an imageSize of 64 the file size is 14 + 40 + 64 = 118, and the pixel
                // offset stored at byte 10 is 54.
                PutU32(header + 2, kFileHeaderSize + headerSize + imageSize);
                PutU16(header + 6, 0);
                PutU16(header + 8, 0);
                PutU32(header + 10, kFileHeaderSize + headerSize);
                DWORD done = 0;
                // WriteFile can succeed with fewer bytes than asked, so the counts are compared
                // too; a partly written file is deleted below.
                bool ok = WriteFile(file, header, kFileHeaderSize, &done, nullptr) && done == kFileHeaderSize &&
                          WriteFile(file, packed, headerSize + imageSize, &done, nullptr) && done == headerSize + imageSize;
                CloseHandle(file);
                if (ok) written = 1;
                else DeleteFileW(path.GetText());
                if (!ok) break;
            }
        }
    }
    std::free(packed);
    return written;
}

void DeleteDescriptionMetafiles(const ControlObject& control) {
    char16_t folder[MAX_PATH + 1] = {};
    // Without an embedded description there is no identifier or page count to build names from, so
    // nothing is deleted.
    if (!control.embeddedDescription || !frame::bGetTempPath(folder)) return;
    CXString name = EscapedFileName(control.GetName());
    uint32_t pages = control.embeddedDescription->wordI;
    for (uint32_t n = 1; n + 1 <= pages; ++n) {
        CXString path;
        path.Format(kMetafileName, folder, name.GetText(), control.embeddedDescription->Identifier(), n);
        if (GetFileAttributesW(path.GetText()) != INVALID_FILE_ATTRIBUTES) DeleteFileW(path.GetText());
    }
}

}  // namespace report
