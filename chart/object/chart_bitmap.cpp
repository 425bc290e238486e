// SaveBitmap of ChartObject: a drawing into a white memory bitmap, saved
// through the VM's "MainIMG" image object.
#include "abi/vm_host.h"
#include "abi/vm_image_object.h"
#include "chart/component/chart_host.h"
#include "chart/object/chart_object.h"
#include "frame/files/file_system.h"
#include "frame/text/xstring.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster_ops.h"

namespace chart {
namespace {

constexpr uint32_t kImageProxy = 1;
constexpr uint32_t kImageComponent = 25;
constexpr uint32_t kImageKind = 2;
constexpr char16_t kImageName[] = u"MainIMG";
constexpr uint32_t kSaveFlags = 1;

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// Device paths only: a drive or a share names no place under the root.
bool IsDevicePath(const char16_t* path) {
    if (!path || !*path) return false;
    if (frame::IsDriveLetter(path)) return false;
    return !(IsSeparator(path[0]) && IsSeparator(path[1]));
}

// The folder of the file, made from the root down when missing; a slash
// separates as a backslash does.
bool MakeFolderOf(const char16_t* file) {
    CXString path(file), folder, name;
    frame::SlashToBackslash(path);
    frame::SplitPathFolderName(path.GetText(), &folder, &name);
    if (folder.IsEmpty() || frame::bIsDirectory(folder.GetText())) return true;
    return frame::CreateFolderTree(folder.GetText()) != 0;
}

uint32_t SaveThroughVM(cabi::IXVMHost* link, HBITMAP bitmap, const char16_t* file) {
    if (!link) return 0;
    auto* handle = static_cast<cabi::VMImageObject*>(
        link->GetComponentObject(kImageProxy, kImageComponent, kImageKind, 1, kImageName, 0, nullptr));
    if (!handle) return 0;
    cabi::VMImageService* image = handle->GetImageService();
    handle->Release();
    if (!image) return 0;
    const uint32_t saved = image->SaveBitmap(bitmap, file, kSaveFlags);
    image->Release();
    return saved;
}

}  // namespace

uint32_t ChartObject::SaveBitmap(const char16_t* file) {
    pointInfo_.valid = false;
    if (current_.destination == kNoDestination) {
        error_ = kBadDestination;
        return 0;
    }
    if (!IsDevicePath(file)) return 0;
    HDC screen = GetDC(nullptr);
    RECT area;
    GetDrawingRect(&area);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right - area.left, area.bottom - area.top);
    HDC memory = CreateCompatibleDC(screen);
    uint32_t saved = 0;
    if (bitmap && memory) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        PatBlt(memory, 0, 0, area.right - area.left, area.bottom - area.top, WHITENESS);
        dc_ = memory;
        Draw();
        SelectObject(memory, old);
        if (MakeFolderOf(file)) saved = SaveThroughVM(host_ ? host_->Link() : nullptr, bitmap, file);
    }
    dc_ = nullptr;
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    if (screen) ReleaseDC(nullptr, screen);
    return saved;
}

}  // namespace chart
