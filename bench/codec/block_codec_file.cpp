// Codes a file as one block, or decodes one: block_codec_file c|d IN OUT.
// The comparison script times it against compress and uncompress.
#include <cstdio>
#include <cstring>
#include <vector>

#include "frame/codec/codec_holder.h"

namespace {

bool ReadWhole(const char* path, std::vector<uint8_t>& bytes) {
    FILE* in = std::fopen(path, "rb");
    if (!in)
        return false;
    std::fseek(in, 0, SEEK_END);
    bytes.resize(size_t(std::ftell(in)));
    std::fseek(in, 0, SEEK_SET);
    bool ok = std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
    std::fclose(in);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "c") != 0 && std::strcmp(argv[1], "d") != 0)) {
        std::fprintf(stderr, "usage: block_codec_file c|d IN OUT\n");
        return 2;
    }
    std::vector<uint8_t> input;
    if (!ReadWhole(argv[2], input)) {
        std::perror(argv[2]);
        return 1;
    }
    CXCodec& codec = SharedCodec();
    std::vector<uint8_t> output;
    uint32_t n = 0;
    if (argv[1][0] == 'c') {
        output.resize(input.size() + 7);
        n = codec.CompressLocked(input.data(), uint32_t(input.size()), output.data(), uint32_t(output.size()));
    } else {
        output.resize(codec.UnpackedSize(input.data(), uint32_t(input.size())));
        codec::CodecStatus status;
        n = codec.DecompressLocked(input.data(), uint32_t(input.size()), output.data(), uint32_t(output.size()),
                                   &status);
        if (status != codec::CodecStatus::Ok) {
            std::fprintf(stderr, "damaged block\n");
            return 1;
        }
    }
    FILE* out = std::fopen(argv[3], "wb");
    if (!out || std::fwrite(output.data(), 1, n, out) != n || std::fclose(out) != 0) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}
