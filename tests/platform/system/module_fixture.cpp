// A small library loaded by the module tests in place of the object library.
#include "abi/component_exports.h"
#include "platform/system/resources.h"

namespace {

const unsigned char kAvailability[] = {2, 0, 1, 0, 'x', '.', 0, 0};
const unsigned char kSubFields[] = {5, 0, 7, 0, 9, 0, 0, 0};

const platform::ModuleResource kAvailabilityResource(RT_RCDATA, u"PROPAVAIL", kAvailability, sizeof kAvailability);
const platform::ModuleResource kSubFieldResource(u"SOUSCHAMP", MAKEINTRESOURCEW(10), kSubFields, sizeof kSubFields);

int gAttached = 0;
__attribute__((constructor)) void Attach() { ++gAttached; }

}  // namespace

RAZORA_EXPORT int FixtureAttachCount() { return gAttached; }
