#include "compiler/types/typed_value.h"

#include "frame/streams/memory_stream.h"

namespace compiler {

bool TypedValue::Write(CXMemoryStream& stream) const {
    return stream.WriteUInt32(index) && stream.WriteByte(flags) && type.Write(stream, 0, nullptr);
}

}  // namespace compiler
