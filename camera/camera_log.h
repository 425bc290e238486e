// The camera log: one trace function for every layer of the library.
#pragma once

namespace camera {

enum LogCategory {
    kLogCamera = 1,  // the Lumisnap class
    kLogSensor = 2,  // sensor, I2C and power
    kLogMediaq = 3,  // the MediaQ driver
};

// Categories 1 to 3 write nothing. Any other prints the formatted line
// (cut to 255 characters) through the system's "wprintf" and appends it to
// "\storage\Lumisnap\clog.txt" when that folder exists; once "wprintf"
// cannot be found the console stays off and lines go to the debugger.
void Log(int category, const char16_t* format, ...);

// Console output on again and "wprintf" looked up anew (tests).
void ResetLog();

}  // namespace camera
