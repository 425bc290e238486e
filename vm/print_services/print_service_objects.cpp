#include "vm/print_services/print_service_objects.h"
#include "vm/print_services/barcode_object.h"
#include "vm/print_services/counted_object.h"
#include "vm/print_services/image_files.h"
#include "vm/print_services/image_loading.h"
#include "vm/xml/xml_document_object.h"

#include <atomic>
#include <string_view>

#include "abi/database_manager.h"
#include "abi/vm_barcode_object.h"
#include "abi/vm_image_object.h"
#include "abi/vm_memory_zone.h"
#include "abi/vm_project_object.h"
#include "abi/vm_window_object.h"
#include "vm/persistence/application_object.h"
#include "vm/persistence/persistence_store.h"
#include "vm/reports/database_manager_object.h"
#include "vm/reports/memory_zones.h"
#include "vm/reports/project_reports.h"
#include "vm/windows/window_execution.h"

namespace vm {
namespace {

std::atomic<int32_t> gLive{0};
std::atomic<int32_t> gLinks{0};

class WindowObject final : public cabi::VMWindowObject, CountedObject {
public:
    void AddReference() override { Hold(); }
    void Release() override { Drop(); }
    uint32_t QueryCharset(uint32_t, uint32_t) override { return PrintServiceObjectSettings().charset; }
    uint32_t IsWindowVariant() override { return 0; }
    uint32_t QueryText(uint32_t group, uint32_t item, char16_t* buffer, uint32_t size) override {
        const PrintServiceSettings& settings = PrintServiceObjectSettings();
        const std::u16string* text = nullptr;
        if (group == 31 && item == 103) text = &settings.webRoot;
        if (group == 31 && item == 122) text = &settings.diskFolder;
        if (!text || !buffer || size <= text->size()) return 0;
        text->copy(buffer, text->size());
        buffer[text->size()] = 0;
        return uint32_t(text->size());
    }
    void* GetWindowHandle() override { return PrintServiceObjectSettings().windowHandle; }
    cabi::WindowExecution* GetExecution() override { return execution_; }
    cabi::VMPersistenceStore* GetPersistence(const char16_t* name) override {
        return name && std::u16string_view(name) == u"Persistance" ? NewPersistenceStore() : nullptr;
    }
    ~WindowObject() override { DeleteWindowExecution(execution_); }

private:
    cabi::WindowExecution* execution_ = NewWindowExecution();
};

class ProjectObject final : public cabi::VMProjectObject, CountedObject {
public:
    void Release() override { Drop(); }
    uintptr_t GetProjectValue() override { return PrintServiceObjectSettings().projectValue; }
    const char16_t* GetProjectName(const char16_t* path) override {
        const ProjectReport* report = path ? FindProjectReport(nullptr, path) : nullptr;
        return report && !report->projectName.empty() ? report->projectName.c_str() : nullptr;
    }
};

class ImageList final : public cabi::VMImageList, CountedObject {
public:
    void Release() override { Drop(); }
    void SetOptions(uint32_t first, uint32_t second) override {
        first_ = first;
        second_ = second;
    }

private:
    uint32_t first_ = 0, second_ = 0;
};

class ImageLink final : public cabi::VMReleasedObject, CountedObject {
public:
    void Release() override { Drop(); }
};

class ImageService final : public cabi::VMImageService, CountedObject {
public:
    void Release() override { Drop(); }
    cabi::VMImageList* CreateList() override { return new ImageList; }
    cabi::VMReleasedObject* LinkReport(cabi::VMImageList* list, void* reportObject, void*) override {
        if (!list || !reportObject) return nullptr;
        ++gLinks;
        return new ImageLink;
    }
    uint32_t SaveBitmap(void* bitmap, const char16_t* path, uint32_t) override { return SaveImageFile(bitmap, path); }
    cabi::VMPicture* LoadFile(const char16_t* path) override { return LoadImageFile(path); }
    cabi::VMPicture* LoadData(const uint8_t* bytes, uint32_t size) override { return LoadImageData(bytes, size); }
    cabi::VMPicture* LoadValue(uint32_t handle) override { return LoadImageValue(handle); }
};

class ImageObject final : public cabi::VMImageObject, CountedObject {
public:
    void Release() override { Drop(); }
    cabi::VMImageService* GetImageService() override { return new ImageService; }
};

struct ObjectName {
    uint32_t proxy;
    uint32_t component;
    uint32_t kind;
    const char16_t* name;
    void* (*make)();
};

const ObjectName kObjects[] = {
    {2, 0, 0x410014, u"VM", [] { return static_cast<void*>(static_cast<cabi::VMWindowObject*>(new WindowObject)); }},
    {3, 0, 12, u"VMProjet", [] { return static_cast<void*>(static_cast<cabi::VMProjectObject*>(new ProjectObject)); }},
    {1, 25, 2, u"MainIMG", [] { return static_cast<void*>(static_cast<cabi::VMImageObject*>(new ImageObject)); }},
    {1, 40, 5, u"CodeBarre", [] { return static_cast<void*>(NewBarCodeObject()); }},
    {1, 4, 8, u"XMLDoc", [] { return static_cast<void*>(NewXmlDocument()); }},
    {76, 7, 11, u"NXManager", [] { return static_cast<void*>(NewDatabaseManager()); }},
    {kStoreIdentifier, 6, 2, u"Persistance", [] { return static_cast<void*>(NewPersistenceStore()); }},
    {kMemoryZoneReference, cabi::kMemoryZoneComponent, cabi::kMemoryZoneKind, cabi::kMemoryZoneClass,
     [] { return static_cast<void*>(NewMemoryZoneObject()); }},
};

}  // namespace

CountedObject::CountedObject() { ++gLive; }
CountedObject::~CountedObject() { --gLive; }

void* CreatePrintServiceObject(uint32_t proxy, uint32_t component, uint32_t kind, const char16_t* name) {
    if (!name || PrintServiceObjectSettings().refuseAll) return nullptr;
    for (const ObjectName& object : kObjects)
        if (object.proxy == proxy && object.component == component && object.kind == kind &&
            std::u16string_view(name) == object.name)
            return object.make();
    return nullptr;
}

PrintServiceSettings& PrintServiceObjectSettings() {
    static PrintServiceSettings settings;
    return settings;
}

void ResetPrintServiceObjects() {
    PrintServiceObjectSettings() = PrintServiceSettings{};
    gLinks = 0;
}

int32_t LivePrintServiceObjects() { return gLive; }
int32_t ImageLinksMade() { return gLinks; }

}  // namespace vm
