// The VM's own objects that the print component asks for by name: "VM"
// (the calling context's window object), "VMProjet" (the project),
// "MainIMG" (the image object and its image service), "CodeBarre" (bar
// codes), "XMLDoc", "NXManager", "Persistance" (the persistence
// store) and "ZoneMemoire" (the memory zones). Each answers what the job asks of it; tests set the values and
// read how many objects are alive.
#pragma once
#include <cstdint>
#include <string>

namespace vm {

// The object a (proxy, component, kind, name) request names, or null when
// it names none of these.
void* CreatePrintServiceObject(uint32_t proxy, uint32_t component, uint32_t kind, const char16_t* name);

struct PrintServiceSettings {
    uintptr_t projectValue = 0;
    std::u16string webRoot = u"Razora";               // (31, 103)
    std::u16string diskFolder = u"\\Razora\\Web";     // (31, 122)
    uint32_t charset = 0;
    void* windowHandle = nullptr;
    // Tests: names the VM refuses (answers null for).
    bool refuseAll = false;
};

PrintServiceSettings& PrintServiceObjectSettings();
void ResetPrintServiceObjects();

// Objects handed out and not yet released: window objects, project
// objects, image handles, image services, lists, links, bar-code objects.
int32_t LivePrintServiceObjects();
// Image links made (LinkReport) since the last reset.
int32_t ImageLinksMade();

}  // namespace vm
