#include "frame/component/component_info.h"

#include "frame/component/component_descriptor.h"

namespace frame {
namespace {

const char16_t kEmptyText[] = u"";

enum InfoCode : uint32_t {
    kInfoCode0 = 0,
    kInfoNumber = 1,
    kInfoCode2 = 2,
    kInfoCode3 = 3,
    kInfoExtraText = 4,
    kInfoPropertyKinds = 13,
    kInfoKindCount = 14,
    kInfoFunctions = 21,
    kInfoFunctionCount = 22,
    kInfoConstants = 23,
    kInfoConstantCount = 24,
    kInfoCode25 = 25,
    kInfoProperties = 27,
    kInfoPropertyCount = 28,
};

uintptr_t Pointer(const void* p) { return reinterpret_cast<uintptr_t>(p); }

}  // namespace

uintptr_t AnswerInfo(uint32_t code, uintptr_t arg) {
    const ComponentDescriptor& self = ThisComponent();
    const ComponentInfo* info = self.info;
    if (code == kInfoNumber) return self.number;
    if (!info) return 0;
    switch (code) {
        case kInfoCode0: return info->code0;
        case kInfoCode2: return info->code2;
        case kInfoCode3: return info->code3;
        case kInfoExtraText: {
            const char16_t* text = info->extraText[arg == 0 ? 0 : 1];
            return Pointer(text ? text : kEmptyText);
        }
        case kInfoPropertyKinds: return Pointer(info->propertyKinds);
        case kInfoKindCount: return info->kindCount;
        case kInfoFunctions: return Pointer(info->functions);
        case kInfoFunctionCount: return info->functionCount;
        case kInfoConstants: return Pointer(info->constants);
        case kInfoConstantCount: return info->constantCount;
        case kInfoProperties: return Pointer(info->properties);
        case kInfoPropertyCount: return info->propertyCount;
        case kInfoCode25:
        default: return 0;
    }
}

}  // namespace frame
