// razora-seed-printer NAME PORT: registers a PCL printer NAME on the serial
// port COM<PORT> as the default printer definition of the device under
// RAZORA_ROOT. The main job seeds its printer "Atelier" with it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "print/engine/settings/printer_definitions.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: razora-seed-printer NAME PORT\n");
        return 2;
    }
    const std::string name(argv[1]);
    print::PrinterDefinition definition;
    definition.name = CXString(std::u16string(name.begin(), name.end()).c_str());
    definition.connection = print::kSerialConnection;
    definition.comPort = std::atoi(argv[2]);
    definition.isDefault = 1;
    definition.printerType = CXString(u"PCL");
    if (!print::IsValidDefinitionName(definition.name.GetText()) || !print::SaveDefinition(definition)) {
        std::fprintf(stderr, "razora-seed-printer: %s cannot be registered\n", argv[1]);
        return 1;
    }
    return 0;
}
