// The device's serial and infrared ports ("COM%d:", "IRDA:"): CreateFileW
// opens the host file a port is mapped to (a plain file, a FIFO or a pty),
// WriteFile writes to it with a time-out, so a test reads what a printer
// receives. Mappings come from SetPortTarget or from the environment
// variable RAZORA_PORTS ("COM3:=\Ports\com3.bin;IRDA:=/tmp/fifo", device
// paths under the root or host paths).
#pragma once
#include <string>

#include "platform/win_types.h"

namespace platform::devices {

// "COM" with a number and a colon, or "IRDA:", in any case.
bool IsPortName(const std::u16string& name);

// Maps a port to a device path ("\...", below the root) or a host path;
// an empty target removes the mapping.
void SetPortTarget(const std::u16string& port, const std::string& target);
// How long a write may wait for the reader, in milliseconds (5000).
void SetPortWriteTimeout(DWORD milliseconds);
void ResetPorts();

// Answers false for a path that is not a port name; else `out` is the
// open port, or INVALID_HANDLE_VALUE with the last error (ERROR_FILE_NOT_FOUND
// without a mapping, ERROR_NOT_READY when a FIFO has no reader).
bool OpenPort(LPCWSTR path, HANDLE& out);
// Answers false for a handle that is not a port's; else `result` is
// WriteFile's answer.
bool WritePort(HANDLE port, LPCVOID buffer, DWORD toWrite, DWORD* written, BOOL& result);

}  // namespace platform::devices
