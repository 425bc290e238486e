#include "print/messages/print_errors.h"

namespace print {

// {identifier, message number, kept code, severity}
const frame::ErrorDefinition gstErrorDef[kErrorDefinitionCount] = {
    {90001, 3095, 0, 3},
    {90002, 3097, 0, 2},
    {90003, 3522, 0, 3},
    {90004, 3523, 0, 3},
    {90005, 4366, 0, 3},
};

}  // namespace print
