// The driver kit's register accessors: every read or write of a mapped
// device window goes through them to the device behind it. Buffer forms move
// runs of consecutive addresses.
#pragma once
#include "platform/win_types.h"

ULONG READ_REGISTER_ULONG(volatile ULONG* reg);
void WRITE_REGISTER_ULONG(volatile ULONG* reg, ULONG value);
USHORT READ_REGISTER_USHORT(volatile USHORT* reg);
void WRITE_REGISTER_USHORT(volatile USHORT* reg, USHORT value);
void READ_REGISTER_BUFFER_ULONG(volatile ULONG* reg, ULONG* buffer, ULONG count);
void WRITE_REGISTER_BUFFER_ULONG(volatile ULONG* reg, const ULONG* buffer, ULONG count);
void READ_REGISTER_BUFFER_UCHAR(volatile UCHAR* reg, UCHAR* buffer, ULONG count);
void WRITE_REGISTER_BUFFER_UCHAR(volatile UCHAR* reg, const UCHAR* buffer, ULONG count);
