/*
 * Tests the block codec, which packs bytes with LZW or stores them unchanged when packing does not
 * pay. The helpers go through the one shared codec and size their buffers for the worst case. Some
 * tests compare exact bytes, some go there and back, and one has a separate Python reader unpack
 * the blocks. The rest feed in damaged blocks and expect size 0 with a particular status, or run
 * several holders on different threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "frame/codec/codec_holder.h"
#include "frame/support/little_endian.h"
#include "tests/support/python_judge.h"

using codec::CodecStatus;
using Bytes = std::vector<uint8_t>;

namespace {

// Seven spare bytes are the most that a block may exceed its input, the same bound that
// MaxOutputSize gives as 107 for 100. A stored block needs five of them.
Bytes Compress(const Bytes& in) {
    Bytes out(in.size() + 7);
    uint32_t n = SharedCodec().CompressLocked(in.data(), uint32_t(in.size()), out.data(), uint32_t(out.size()));
    out.resize(n);
    return out;
}

// A failed call returns 0, so the caller sees an empty vector; pass a status to learn the reason.
Bytes Decompress(const Bytes& block, uint32_t capacity, CodecStatus* status = nullptr) {
    Bytes out(capacity);
    uint32_t n = SharedCodec().DecompressLocked(block.data(), uint32_t(block.size()), out.data(), capacity, status);
    out.resize(n);
    return out;
}

// Draws from eight short words, so sequences repeat and the coder has something to gain. The seed
// fixes the data, which makes a failure repeatable.
Bytes TextLike(size_t n, uint32_t seed) {
    static const char* words[] = {"report ", "total ", "page ", "client ", "amount ", "\r\n", "date ", "12,50 "};
    std::mt19937 rng(seed);
    Bytes out;
    while (out.size() < n) {
        const char* w = words[rng() % 8];
        out.insert(out.end(), w, w + std::strlen(w));
    }
    out.resize(n);
    return out;
}

Bytes Random(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes out(n);
    for (auto& b : out)
        b = uint8_t(rng());
    return out;
}

TEST(BlockCodecTest, TwentyOneLettersGiveTheNineteenByteBlock) {
    Bytes block = Compress(Bytes(21, 0x61));
    // Seven codes of 9 bits are 63 bits, or 8 bytes, after a header of 11: the method, a four-byte
    // code length, a four-byte unpacked size and two zero bytes.
    ASSERT_EQ(block.size(), 19u);
    Bytes head(block.begin(), block.begin() + 11);
    EXPECT_EQ(head, (Bytes{4, 8, 0, 0, 0, 21, 0, 0, 0, 0, 0}));
    // Seven 9-bit codes, least significant bit first.
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= uint64_t(block[11 + i]) << (8 * i);
    std::vector<uint32_t> codes;
    for (int i = 0; i < 7; ++i)
        codes.push_back(uint32_t(bits >> (9 * i)) & 0x1FF);
    // A letter is coded as its value plus one, so 0x61 gives 98 and 0 stays free for the clear
    // code. Codes 258 to 262 stand for runs of 2 to 6 letters, each used while it is still being
    // defined: 1 + 2 + 3 + 4 + 5 + 6 = 21. Code 257 ends the stream.
    EXPECT_EQ(codes, (std::vector<uint32_t>{98, 258, 259, 260, 261, 262, 257}));
    EXPECT_EQ(Decompress(block, 21), Bytes(21, 0x61));
}

TEST(BlockCodecTest, ShortOrUnrepeatingInputIsStored) {
    // Twenty bytes is the shortest input that gets coded; 19 are stored and take 24. A size of 0
    // in a row means that the packed size is not checked.
    struct Case {
        Bytes input;
        size_t size;
        uint8_t method;
    } cases[] = {
        {Bytes{}, 5, 0},
        {Bytes(19, 7), 24, 0},
        {Bytes(20, 7), 0, 4},
    };
    for (const Case& c : cases) {
        Bytes block = Compress(c.input);
        EXPECT_EQ(block[0], c.method);
        if (c.size) {
            EXPECT_EQ(block.size(), c.size);
        }
        EXPECT_EQ(Decompress(block, uint32_t(c.input.size())), c.input);
    }
    Bytes distinct; // no two-byte sequence twice
    for (int i = 0; i < 200; ++i)
        distinct.push_back(uint8_t(i));
    Bytes block = Compress(distinct);
    // Without repeats each byte would cost at least 9 bits, 225 bytes for 200, so storing with a
    // five-byte header is smaller.
    EXPECT_EQ(block.size(), distinct.size() + 5);
    EXPECT_EQ(block[0], 0);
    Bytes random = Random(100000, 1);
    EXPECT_EQ(Compress(random).size(), random.size() + 5);
}

TEST(BlockCodecTest, LongInputsRoundTripThroughFullDictionariesAndRestarts) {
    // The last input goes from text to noise and back, so a dictionary learned on one part is of
    // little use for the next.
    for (const Bytes& input : {TextLike(3000000, 2), Random(300000, 3), Bytes(1000000, 0),
                               [] { Bytes mix = TextLike(400000, 4); Bytes r = Random(400000, 5);
                                    mix.insert(mix.end(), r.begin(), r.end());
                                    Bytes t = TextLike(400000, 6);
                                    mix.insert(mix.end(), t.begin(), t.end());
                                    return mix; }()}) {
        Bytes block = Compress(input);
        EXPECT_LE(block.size(), input.size() + 7);
        EXPECT_EQ(Decompress(block, uint32_t(input.size())), input);
    }
}

TEST(BlockCodecTest, ARestartedStreamDecodesLikeAnUnrestartedOne) {
    // Hand-made: "ab" coded, then a clear code, then "ab" again, then the end.
    std::vector<std::pair<uint32_t, uint32_t>> codes = {{98, 9}, {99, 9}, {0, 9}, {98, 9}, {99, 9}, {257, 9}};
    Bytes block(11, 0);
    uint64_t bits = 0;
    int count = 0;
    for (auto [code, width] : codes) {
        bits |= uint64_t(code) << count;
        count += int(width);
    }
    // Runs until no bits are left, so the last byte may be partly filled: six codes of 9 bits make
    // 54 bits and 7 bytes. The header can only be completed after this, when the length is known.
    for (; count > 0; count -= 8, bits >>= 8)
        block.push_back(uint8_t(bits));
    block[0] = 4;
    frame::WriteLe32(block.data() + 1, uint32_t(block.size() - 11));
    frame::WriteLe32(block.data() + 5, 4);
    // After the clear code, 98 must be read as a first code again, with no entry joining it to the
    // b before it.
    EXPECT_EQ(Decompress(block, 4), (Bytes{'a', 'b', 'a', 'b'}));
}

TEST(BlockCodecTest, PythonReaderAgreesWithTheCoder) {
    std::vector<Bytes> inputs = {Bytes(21, 0x61), TextLike(200000, 7), Random(5000, 8), TextLike(50, 9),
                                 Bytes(300000, 1)};
    std::vector<std::string> paths;
    for (size_t i = 0; i < inputs.size(); ++i) {
        paths.push_back(testing::TempDir() + "block" + std::to_string(i) + ".bin");
        Bytes block = Compress(inputs[i]);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Python opens it.
        std::ofstream(paths.back(), std::ios::binary).write(reinterpret_cast<char*>(block.data()), block.size());
    }
    const judge::Run run = judge::RunPythonFile("tests/frame/codec/lzw_oracle.py", paths);
    ASSERT_EQ(run.status, 0);
    const std::string& all = run.out;
    size_t at = 0;
    for (const Bytes& input : inputs) {
        size_t end = all.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        std::string hex;
        static const char* digits = "0123456789abcdef";
        for (uint8_t b : input) {
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        // The script prints one line of hex per file, in the order of the paths.
        EXPECT_EQ(all.substr(at, end - at), hex);
        at = end + 1;
    }
}

TEST(BlockCodecTest, DamagedBlocksFailWithAStatus) {
    Bytes good = Compress(TextLike(5000, 10));
    ASSERT_EQ(good[0], 4);
    // Takes the block by value, so the good one stays intact for the other cases.
    auto with = [](Bytes b, size_t at, uint32_t v) { frame::WriteLe32(b.data() + at, v); return b; };
    // The header still states the full length, so the shortage can be seen before any code is
    // read, unlike in the next block but one.
    Bytes truncated(good.begin(), good.begin() + good.size() / 2);
    Bytes storedPast = {0, 50, 0, 0, 0, 1, 2, 3};
    // A code stream cut short, its length field telling the truth: it runs dry.
    Bytes dry(good.begin(), good.begin() + 11 + (good.size() - 11) / 2);
    frame::WriteLe32(dry.data() + 1, uint32_t(dry.size() - 11));
    Bytes forward = {4, 4, 0, 0, 0, 3, 0, 0, 0, 0, 0};
    {
        // 'a', then code 300 while the next free code is 258: points forward.
        uint64_t bits = 98 | uint64_t(300) << 9 | uint64_t(257) << 18;
        for (int i = 0; i < 4; ++i)
            forward.push_back(uint8_t(bits >> (8 * i)));
    }
    struct Case {
        const char* name;
        Bytes block;
        uint32_t capacity;
        CodecStatus status;
    } cases[] = {
        {"truncated", truncated, 5000, CodecStatus::Truncated},
        {"header only", Bytes{4, 1, 0}, 5000, CodecStatus::Truncated},
        {"stored length past the data", storedPast, 5000, CodecStatus::Truncated},
        {"stored larger than destination", Bytes{0, 3, 0, 0, 0, 1, 2, 3}, 2, CodecStatus::TooLarge},
        {"unpacked size beyond the data", with(good, 5, 0x7FFFFFFF), 0xFFFFFFFF, CodecStatus::TooLarge},
        {"unpacked larger than destination", good, 100, CodecStatus::TooLarge},
        {"unpacked size too large", with(good, 5, 5100), 6000, CodecStatus::Damaged},
        {"code stream runs dry", dry, 5000, CodecStatus::Truncated},
        {"code pointing forward", forward, 10, CodecStatus::Damaged},
        {"unknown method", Bytes{9, 0, 0, 0, 0}, 10, CodecStatus::UnknownMethod},
    };
    for (const Case& c : cases) {
        CodecStatus status = CodecStatus::Ok;
        // The capacity of 0xFFFFFFFF is only claimed, to let the size check alone refuse the
        // block. The buffer has 16 bytes, so the refusal must come before anything is written.
        Bytes out(c.capacity == 0xFFFFFFFF ? 16 : c.capacity);
        uint32_t capacity = c.capacity;
        uint32_t n = SharedCodec().DecompressLocked(c.block.data(), uint32_t(c.block.size()), out.data(), capacity,
                                                    &status);
        EXPECT_EQ(n, 0u) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
    }
    EXPECT_EQ(Decompress(Bytes{2, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0}, 10).size(), 0u); // method 2: nothing
}

TEST(BlockCodecTest, SizesFollowTheHeader) {
    CXCodec& c = SharedCodec();
    Bytes stored = {0, 3, 0, 0, 0, 1, 2, 3};
    // Only the header is present here: 11 + 8 gives the block size of 19 without the codes being
    // read. A stored block has a header of 5, so 5 + 3 gives 8.
    Bytes lzw = {4, 8, 0, 0, 0, 21, 0, 0, 0, 0, 0};
    EXPECT_EQ(c.BlockSize(stored.data(), 8), 8u);
    EXPECT_EQ(c.UnpackedSize(stored.data(), 8), 3u);
    EXPECT_EQ(c.BlockSize(lzw.data(), 11), 19u);
    EXPECT_EQ(c.UnpackedSize(lzw.data(), 11), 21u);
    EXPECT_EQ(c.BlockSize(lzw.data(), 10), 0u); // the header itself is cut short
    lzw[0] = 7;
    // For an unknown method the size is 0, as for a header cut short, so 0 has to be treated as no
    // block.
    EXPECT_EQ(c.BlockSize(lzw.data(), 11), 0u);
    EXPECT_EQ(c.MaxOutputSize(100), 107u);
}

// Each thread has its own holder and buffers and shares just the codec behind them. Inputs differ
// by thread and round, so state leaking between calls would spoil the result.
TEST(BlockCodecTest, HoldersShareOneCodecAcrossThreads) {
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            CXCodecHolder holder(4);
            for (int round = 0; round < 5; ++round) {
                Bytes input = TextLike(20000 + 1000 * t, uint32_t(t * 10 + round));
                Bytes block(input.size() + 7), back(input.size());
                holder.source = input.data();
                holder.sourceLength = uint32_t(input.size());
                holder.destination = block.data();
                holder.destinationCapacity = uint32_t(block.size());
                uint32_t size = holder.Compress();
                // The same holder now works the other way: the block becomes the source, limited
                // to the size just returned and not to its full buffer.
                holder.source = block.data();
                holder.sourceLength = size;
                holder.destination = back.data();
                holder.destinationCapacity = uint32_t(back.size());
                if (holder.Decompress() != input.size() || back != input || holder.Method() != 4)
                    ++failures;
            }
        });
    }
    // The threads use the counter by reference, so they must finish before it is read or goes out
    // of scope.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}

} // namespace
