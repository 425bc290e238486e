/*
 * Pins down how CXMemoryStream stores, grows, positions and encodes its bytes. Most tests write
 * values, look at the raw buffer through Content, then seek back and read the same values again.
 * The position is shared by reads and writes, so the seek between them is needed. Streams built
 * with compression or a key also have an encoded state: Encode replaces the buffer with a packed
 * block, and the first read beyond the plain prefix turns it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "frame/codec/lzw_codec.h"
#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Copies the bytes as they are stored. GetBuffer does not decode, so after Encode this shows the
// header and the packed data, not the plain content.
Bytes Content(const CXMemoryStream& s) { return Bytes(s.GetBuffer(), s.GetBuffer() + s.GetLength()); }

TEST(MemoryStreamTest, GrowthAndShrinkFollowTheGrowthStep) {
    CXMemoryStream s;
    EXPECT_EQ(s.GetLength(), 0u);
    s.WriteUInt16(61);
    EXPECT_EQ(Content(s), (Bytes{0x3D, 0x00}));
    EXPECT_EQ(s.GetCapacity(), 100u);

    // The growth step is the least amount added. From 100 bytes, writing 1 more adds a whole step
    // and gives 200, while writing 150 needs more than a step and gives exactly 250.
    struct Case {
        uint32_t write;
        uint32_t capacity;
    } cases[] = {{1, 200}, {150, 250}};
    for (const Case& c : cases) {
        CXMemoryStream t(0, 100, 100);
        // The stream starts with a length of 100, so the write has to begin at the end to force
        // growth; at position 0 it would overwrite.
        t.Seek(0, 2);
        Bytes bytes(c.write, 1);
        t.Write(bytes.data(), c.write);
        EXPECT_EQ(t.GetCapacity(), c.capacity) << c.write;
    }
    // Cutting to 60 leaves a slack of 40, below the step of 100, so the buffer is kept. A position
    // equal to the new length goes back to 0, while 59, still inside, stays.
    for (uint32_t at : {60u, 59u}) {
        CXMemoryStream t(0, 100, 100);
        t.Seek(at, 0);
        t.SetSize(60);
        EXPECT_EQ(t.GetCapacity(), 100u);
        EXPECT_EQ(t.GetPosition(), at == 60 ? 0u : 59u);
    }
    CXMemoryStream big(0, 1000, 100);
    big.SetSize(10); // slack of 990 reaches the growth step: the buffer shrinks
    EXPECT_EQ(big.GetCapacity(), 10u);
}

TEST(MemoryStreamTest, SeekExtendsAndSeekClampedDoesNot) {
    CXMemoryStream a(20), b(20);
    // Origin 2 counts from the end, 1 from the current position and 0 from the start. Ten past the
    // end of 20 bytes lengthens the stream to 30.
    a.Seek(10, 2);
    EXPECT_EQ(a.GetLength(), 30u);
    EXPECT_EQ(a.GetBuffer()[25], 0); // new bytes are zeros
    b.SeekClamped(10, 2);
    EXPECT_EQ(b.GetLength(), 20u);
    EXPECT_EQ(b.GetPosition(), 20u);
    // 20 - 30 would lie before the start, so the seek fails and leaves the position as it was.
    EXPECT_FALSE(b.Seek(-30, 1));
    EXPECT_EQ(b.GetPosition(), 20u);
}

TEST(MemoryStreamTest, TypedValuesAreLittleEndianAndReadsStopAtTheEnd) {
    CXMemoryStream s;
    s.WriteByte(0xAB);
    s.WriteUInt16(0x1234);
    s.WriteUInt32(0xDEADBEEF);
    s.WriteUInt64(0x0102030405060708ull);
    EXPECT_EQ(Content(s), (Bytes{0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE, 8, 7, 6, 5, 4, 3, 2, 1}));
    s.Seek(0, 0);
    EXPECT_EQ(s.ReadByte(), 0xAB);
    EXPECT_EQ(s.ReadUInt16(), 0x1234);
    EXPECT_EQ(s.ReadUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(s.ReadUInt64(), 0x0102030405060708ull);
    // All 15 bytes are used up, so the read returns 0 and doesn't move. A 0 by itself therefore
    // doesn't tell a stored zero from the end of the data.
    EXPECT_EQ(s.ReadUInt32(), 0u);
    EXPECT_EQ(s.GetPosition(), 15u);
    s.Seek(13, 0);
    EXPECT_EQ(s.ReadUInt32(), 0u); // two bytes left: nothing read
    EXPECT_EQ(s.GetPosition(), 13u);
    // ReadExact is all or nothing: it refuses three bytes and consumes none, which is why Read can
    // still deliver the remaining two. The array holds just two bytes, so the test depends on
    // neither call copying more than the stream has left.
    uint8_t two[2];
    EXPECT_FALSE(s.ReadExact(two, 3));
    EXPECT_EQ(s.Read(two, 3), 2u);
}

// Writes inside the content, across its end and at it: a shrunk stream's
// old bytes never show.
TEST(MemoryStreamTest, WritesOverAcrossAndPastTheEnd) {
    struct Case {
        uint32_t shrinkTo;  // the length set after "abcdef" is written
        uint32_t at;        // where "XY" is written
        Bytes content;
    } cases[] = {
        {6, 1, {'a', 'X', 'Y', 'd', 'e', 'f'}},
        {6, 5, {'a', 'b', 'c', 'd', 'e', 'X', 'Y'}},
        {6, 6, {'a', 'b', 'c', 'd', 'e', 'f', 'X', 'Y'}},
        {2, 2, {'a', 'b', 'X', 'Y'}},
        {2, 1, {'a', 'X', 'Y'}},
    };
    for (const Case& c : cases) {
        // The stream starts 100 bytes long, so the text overwrites its beginning and SetSize then
        // sets the real length. With a step of 100 the slack of 94 or 98 doesn't shrink the
        // buffer, which leaves the cut-off bytes in memory behind the end.
        CXMemoryStream s(0, 100, 100);
        s.Write("abcdef", 6);
        s.SetSize(c.shrinkTo);
        // The clamped seek can't lengthen the stream, so any growth seen in the result comes from
        // the write.
        s.SeekClamped(c.at, 0);
        s.Write("XY", 2);
        EXPECT_EQ(Content(s), c.content) << c.shrinkTo << " " << c.at;
        EXPECT_EQ(s.GetPosition(), c.at + 2);
    }
}

TEST(MemoryStreamTest, StringsInBothTextForms) {
    struct Case {
        // 0 stores texts as code-page bytes, 1 as two-byte units; both end with a terminator of
        // their own width.
        uint32_t wide;
        Bytes bytes;
    } cases[] = {
        {0, Bytes{0x61, 0x62, 0x63, 0x00}},
        {1, Bytes{0x61, 0, 0x62, 0, 0x63, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CXMemoryStream s;
        s.SetWideTexts(c.wide);
        s.WriteString(u"abc");
        EXPECT_EQ(Content(s), c.bytes);
        s.Seek(0, 0);
        CXString text;
        EXPECT_TRUE(s.ReadString(text));
        EXPECT_EQ(std::u16string(text.GetText()), u"abc");
        // Reading moves past the terminator too: 4 bytes for the narrow form of "abc", 8 for the
        // wide one.
        EXPECT_EQ(s.GetPosition(), c.bytes.size());
    }
    CXMemoryStream s;
    s.WriteString(u"caf\u00E9\u20AC\u4E2D"); // no cp1252 form for the last: the default character
    EXPECT_EQ(Content(s), (Bytes{'c', 'a', 'f', 0xE9, 0x80, '?', 0}));
    s.Seek(0, 0);
    // The returned copy belongs to the caller, who releases it with std::free.
    char16_t* copy = s.ReadStringAlloc();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::u16string(copy), u"caf\u00E9\u20AC?");
    std::free(copy);
    // A text without its terminator is not read, and the position stays.
    CXMemoryStream cut;
    cut.Write("abc", 3);
    cut.Seek(0, 0);
    CXString text;
    EXPECT_FALSE(cut.ReadString(text));
    EXPECT_EQ(cut.ReadStringTemp(), nullptr);
    EXPECT_EQ(cut.GetPosition(), 0u);
}

// The ten letters and their terminator take 11 bytes, yet out has room for three letters and a
// terminator. The text is cut to fit, but the position still moves past all 11 bytes, so the next
// value can be read. A length of -1 means the text ends at its terminator.
TEST(MemoryStreamTest, ReadStringIntoIsBoundedByItsCapacity) {
    CXMemoryStream s;
    s.WriteString(u"abcdefghij");
    s.Seek(0, 0);
    char16_t out[4];
    EXPECT_EQ(s.ReadStringInto(out, 4, -1), 4); // code-page texts count the terminator
    EXPECT_EQ(std::u16string(out), u"abc");
    EXPECT_EQ(s.GetPosition(), 11u);
    s.Seek(0, 0);
    EXPECT_EQ(s.ReadStringInto(out, 4, 20), 0); // a known length past the data
}

TEST(MemoryStreamTest, WideStringsAndBothKindsOfLengthBlocks) {
    CXMemoryStream s;
    s.WriteByte(1); // the text stands at an odd offset
    s.WriteWideString(u"xy");
    // A null text is stored as a lone terminator, so it comes back as an empty text and not as
    // null. Null from ReadWideString means there is nothing left to read.
    s.WriteWideString(nullptr);
    s.Seek(1, 0);
    const char16_t* text = s.ReadWideString();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text), u"xy");
    text = s.ReadWideString();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text[0], 0);
    EXPECT_EQ(s.ReadWideString(), nullptr);

    CXMemoryStream a;
    // Seeking to 8 lengthens the empty stream with zeros, so the length field stands at offset 8.
    a.Seek(8, 0);
    uint32_t at = a.BeginLength();
    a.Write("12345", 5);
    // EndLength writes the count back at the offset that BeginLength returned. This kind counts
    // just the bytes after the field, so five bytes give 5.
    a.EndLength(at);
    a.Seek(8, 0);
    EXPECT_EQ(a.ReadUInt32(), 5u);

    // The stream is laid out as one byte at 0, a length field at 1 to 4, five data bytes at 5 to 9
    // and a last byte at 10. The block's end is its start plus the stored length: 1 + 9 = 10.
    CXMemoryStream b;
    b.WriteByte(9);
    uint32_t placeholder = b.BeginLengthBlock();
    b.Write("12345", 5);
    b.EndLengthBlock(placeholder);
    b.WriteByte(7);
    b.Seek(1, 0);
    uint32_t length = 0;
    uint32_t end = b.OpenLengthBlock(&length);
    EXPECT_EQ(length, 9u); // its own four bytes counted
    EXPECT_EQ(end, 10u);
    // Closing jumps to the block's end even though none of its content was read, which lets a
    // reader skip data it doesn't want.
    b.CloseLengthBlock(end);
    EXPECT_EQ(b.ReadByte(), 7);
    // A damaged length never grows the stream; fewer than 4 bytes read 0.
    b.PatchUInt32(1, 0x7FFFFFFF);
    b.Seek(1, 0);
    b.CloseLengthBlock(b.OpenLengthBlock(&length));
    EXPECT_EQ(b.GetLength(), 11u);
    EXPECT_EQ(b.GetPosition(), 11u);
    // Two bytes are left, too few for a length. The returned end is the start, 9, plus a length of
    // 0, while the position goes to the end of the stream.
    b.Seek(9, 0);
    EXPECT_EQ(b.OpenLengthBlock(&length), 9u);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(b.GetPosition(), 11u);
}

TEST(MemoryStreamTest, EmbeddedStreams) {
    CXMemoryStream inner, outer;
    inner.Write("abc", 3);
    outer.WriteStream(inner);
    EXPECT_EQ(Content(outer), (Bytes{3, 0, 0, 0, 'a', 'b', 'c'}));
    // Embedding a stream writes its length and content without moving the inner stream's own
    // position. The receiving stream is left at 0, ready to be read.
    EXPECT_EQ(inner.GetPosition(), 3u);
    CXMemoryStream read;
    outer.Seek(0, 0);
    EXPECT_TRUE(outer.ReadStream(read));
    EXPECT_EQ(Content(read), (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(read.GetPosition(), 0u);
    // A length past the data takes only what is there.
    CXMemoryStream lying, taken;
    lying.WriteUInt32(0xFFFFFFF0u);
    lying.Write("xy", 2);
    lying.Seek(0, 0);
    // False reports the short data, but the target still holds the two bytes that were there, so a
    // caller must look at the result before using the content.
    EXPECT_FALSE(lying.ReadStream(taken));
    EXPECT_EQ(Content(taken), (Bytes{'x', 'y'}));
}

TEST(MemoryStreamTest, CompressedStreamsEncodeLazily) {
    CXMemoryStream small(1, 0, 64);
    small.Write("hello", 5);
    small.Encode();
    // A short text is stored as it is behind a five-byte header: a method byte of 0 and the length
    // as four little-endian bytes.
    EXPECT_EQ(Content(small), (Bytes{0, 5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o'}));
    small.Seek(0, 0);
    EXPECT_EQ(small.ReadByte(), 'h'); // the first read decodes
    EXPECT_FALSE(small.IsEncoded());
    EXPECT_EQ(small.GetLength(), 5u);

    CXMemoryStream empty(1, 0, 64);
    // An empty stream gets no header, so its length stays 0 in both directions.
    empty.Encode();
    EXPECT_EQ(empty.GetLength(), 0u);
    empty.Decode();
    EXPECT_EQ(empty.GetLength(), 0u);

    CXMemoryStream prefixed(1, 0, 64);
    prefixed.WriteUInt32(0xAABBCCDD);
    // The first four bytes stay outside the packed block and can be read without decoding. The
    // first read beyond them decodes the rest, and the length returns to 4 + 1000 * 4 = 4004.
    prefixed.SetPlainPrefix(4);
    for (int i = 0; i < 1000; ++i)
        prefixed.WriteUInt32(7);
    prefixed.Encode();
    EXPECT_LT(prefixed.GetLength(), 400u);
    prefixed.Seek(0, 0);
    EXPECT_EQ(prefixed.ReadUInt32(), 0xAABBCCDDu); // inside the plain prefix
    EXPECT_TRUE(prefixed.IsEncoded());
    EXPECT_EQ(prefixed.ReadUInt32(), 7u);
    EXPECT_FALSE(prefixed.IsEncoded());
    EXPECT_EQ(prefixed.GetLength(), 4004u);
}

TEST(MemoryStreamTest, KeyedAndCompressedStreamsRoundTrip) {
    std::mt19937 rng(5);
    Bytes data(5000);
    for (auto& b : data)
        b = uint8_t(rng() % 7);
    for (uint32_t compression : {0u, 1u}) {
        CXMemoryStream s(1, compression, 0, 64, u"a key text");
        s.Write(data.data(), uint32_t(data.size()));
        s.Encode();
        Bytes stored = Content(s);
        // With compression 0 the key alone has to change the stored bytes.
        EXPECT_NE(stored, data);
        CXMemoryStream other(1, compression, 0, 64, u"a key text");
        // WriteEncoded takes bytes that are already packed and marks the stream as encoded. The
        // second stream needs the same key text and compression setting to read them.
        other.WriteEncoded(stored.data(), uint32_t(stored.size()));
        EXPECT_TRUE(other.IsEncoded());
        other.Seek(0, 0);
        Bytes back(data.size());
        EXPECT_TRUE(other.ReadExact(back.data(), uint32_t(back.size())));
        EXPECT_EQ(back, data);
        // The default key is the same for every stream built without one.
        CXMemoryStream d1(1, compression, 0, 64, static_cast<const char16_t*>(nullptr)),
            d2(1, compression, 0, 64, static_cast<const char16_t*>(nullptr));
        // Compares 16 bytes of key: two streams given a null key text agree with each other and
        // differ from the one with a text.
        EXPECT_EQ(0, std::memcmp(d1.Key(), d2.Key(), 16));
        EXPECT_NE(0, std::memcmp(d1.Key(), s.Key(), 16));
    }
}

// Each row must end as an empty stream with a status other than Ok, never as partial content. In
// the first row the header promises 65535 bytes and two follow. The first read does the decoding,
// so the checks come after it.
TEST(MemoryStreamTest, DamagedEncodedContentDecodesToNothing) {
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"stored length past the data", Bytes{0, 0xFF, 0xFF, 0, 0, 1, 2}},
        {"unpacked size far beyond the data", Bytes{4, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0x62, 0x02}},
        {"header cut short", Bytes{4, 2, 0}},
        {"unknown method", Bytes{9, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        CXMemoryStream s(1, 0, 64);
        s.WriteEncoded(c.bytes.data(), uint32_t(c.bytes.size()));
        s.Seek(0, 0);
        EXPECT_EQ(s.ReadByte(), 0) << c.name;
        EXPECT_EQ(s.GetLength(), 0u) << c.name;
        EXPECT_NE(s.LastDecodeStatus(), codec::CodecStatus::Ok) << c.name;
    }
}

TEST(MemoryStreamTest, CopiesAndMoves) {
    CXMemoryStream a(1, 0, 64);
    a.Write("0123456789", 10);
    a.Encode();
    // Copying an encoded stream yields the plain content, while the compression mode is carried
    // over.
    CXMemoryStream copy(a);
    EXPECT_EQ(Content(copy), (Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_EQ(copy.CompressionMode(), 1u);
    CXMemoryStream assigned;
    assigned.Assign(a);
    EXPECT_EQ(Content(assigned), Content(copy));
    // Moves five bytes from offset 0 to offset 2. The ranges overlap, so a plain front-to-back
    // copy would read bytes it had already replaced and give 0101010 at the start.
    assigned.MoveBytes(2, 0, 5);
    EXPECT_EQ(Content(assigned), (Bytes{'0', '1', '0', '1', '2', '3', '4', '7', '8', '9'}));
    // Freezing switches compression off and keeps the packed bytes as ordinary content: 5 header
    // bytes plus the 10 digits make 15.
    a.FreezeEncoded();
    EXPECT_EQ(a.CompressionMode(), 0u);
    EXPECT_EQ(a.GetLength(), 15u); // the stored block is now the plain content
}

} // namespace
