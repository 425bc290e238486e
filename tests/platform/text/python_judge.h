// The judges' runner now lives in tests/support; this name stays for the
// tests that still include it.
#pragma once
#include "tests/support/python_judge.h"
