#include "abi/value_cell.h"
