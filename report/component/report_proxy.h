// ReportProxy: the report service object pQueryProxy 60 makes for the VM.
// Until the report service exists it is the bare component object; its own
// operations are pending (pending_operations.cpp).
#pragma once

#include "frame/component/component_proxy_base.h"

namespace report {

class ReportProxy : public frame::ComponentProxyBase {};

}  // namespace report
