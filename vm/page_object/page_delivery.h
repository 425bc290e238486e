// Where a page object's finished output goes: a serial or infrared port
// ("COM%d:", "IRDA:") through the platform's ports, a URL by an HTTP POST
// of the stream (content type application/vnd.hp-PCL) with connection and
// transfer time-outs, or a file (a device path) that it is appended to.
#pragma once
#include <string>

namespace vm {

// The spool file name of a port: "COM3.PCL", "IRDA.PCL".
std::u16string PortSpoolName(const std::u16string& port);
bool IsUrl(const std::u16string& target);

// false with `error` naming the target and the cause.
bool DeliverOutput(const std::u16string& target, const std::string& bytes, std::u16string& error);

struct DeliverySettings {
    long connectTimeoutMs = 5000;
    long transferTimeoutMs = 30000;
    // Loaded by the first URL delivery; a missing library fails the delivery.
    std::string curlLibrary = "libcurl.so.4";
};
DeliverySettings& DeliveryConfiguration();

}  // namespace vm
