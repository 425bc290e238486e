// The VM objects the print component asks for by name through the VM's
// host interface (caller component 9), and those it keeps for its life: the
// image service of "MainIMG", the "CodeBarre" object, the report job
// interface of "ManagerEtatExe" and the "VMProjet" value.
#pragma once
#include <cstdint>

class CXError;

namespace cabi {
class IXVMHost;
class VMBarCodeObject;
class VMImageService;
class VMWindowObject;
}  // namespace cabi

namespace print {

// The VM interface of the component (the print job's second constructor
// argument); null until the service is initialised.
void SetVmInterface(cabi::IXVMHost* host);
cabi::IXVMHost* VmInterface();

// Each asked once, then kept; null when the VM refuses.
cabi::VMImageService* GetMainImageObject(CXError* error);
cabi::VMBarCodeObject* GetBarCodeObject(CXError* error);
// The report component's print-job interface, asked of the VM once it is
// known, then kept.
void* GetReportJobInterface(CXError* error);
uintptr_t GetProjectValue(CXError* error);
// A new "VM" object for each call, which the caller releases.
cabi::VMWindowObject* RequestVmWindowObject(CXError* error);

// The image service and the bar-code object go (unload).
void ReleaseVmObjects();

}  // namespace print
