#include "compiler/types/typed_value.h"

#include "frame/streams/memory_stream.h"
#include "frame/support/little_endian.h"

namespace compiler {

bool TypedValue::Write(CXMemoryStream& stream) const {
    // The index and flags go in one write: the stream's cost is by the write.
    uint8_t head[5];
    frame::WriteLe32(head, index);
    head[4] = flags;
    return stream.Write(head, sizeof(head)) && type.Write(stream, 0, nullptr);
}

}  // namespace compiler
