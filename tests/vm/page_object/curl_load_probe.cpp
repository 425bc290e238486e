// Delivers one page to a URL in a fresh process and says which of the VM
// library and libcurl were mapped before and after:
//   vm_curl_load_probe URL [LIBRARY [THREADS]]
// LIBRARY replaces libcurl's name, THREADS deliveries start at once.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "vm/page_object/page_delivery.h"

namespace {

bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos) return true;
    return false;
}

void SayMappings(const char* when) {
    std::cout << when << " vm=" << Mapped("libRazoraVM.so") << " curl=" << Mapped("libcurl") << "\n";
}

std::string Narrow(const std::u16string& text) {
    std::string narrow;
    for (char16_t c : text) narrow += c < 0x80 ? char(c) : '?';
    return narrow;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (argc > 2) vm::DeliveryConfiguration().curlLibrary = argv[2];
    const int count = argc > 3 ? std::atoi(argv[3]) : 1;
    const std::string url = argv[1];
    const std::u16string target(url.begin(), url.end());
    SayMappings("before");
    std::vector<std::u16string> errors(size_t(count > 0 ? count : 1));
    std::vector<std::thread> deliveries;
    for (std::u16string& error : errors)
        deliveries.emplace_back([&target, &error] { vm::DeliverOutput(target, "page", error); });
    for (std::thread& delivery : deliveries) delivery.join();
    for (const std::u16string& error : errors) std::cout << "error " << Narrow(error) << "\n";
    SayMappings("after");
    return 0;
}
