// CXMemoryStream: saving and loading the stored form through a CXFile.
#include "frame/files/file_object.h"
#include "frame/streams/memory_stream.h"

// The stream stays encoded after saving, so length_ and the written count are in stored bytes, not
// plain ones.
int32_t CXMemoryStream::SaveTo(CXFile& file, uint32_t* written) {
    if (!encoded_)
        Encode();
    return file.Write(buffer_, length_, written);
}

int32_t CXMemoryStream::SaveToAt(CXFile& file, uint64_t offset, uint32_t* written) {
    if (!encoded_)
        Encode();
    return file.WriteAt(offset, buffer_, length_, written);
}

// Takes the file's bytes as the stored form and decodes nothing, so a damaged block shows only
// when the stream is next decoded.
int32_t CXMemoryStream::LoadBytes(CXFile& file, uint32_t n, const uint64_t* offset, uint32_t* read) {
    if (!SetSize(n))
        return 0;
    uint32_t got = 0;
    int32_t ok = offset ? file.ReadAt(*offset, buffer_, n, read ? &got : nullptr)
                        : file.Read(buffer_, n, read ? &got : nullptr);
    if (!ok)
        return 0;
    encoded_ = 1;
    // The bytes are taken to be in the form the current modes call for, so compression and keyed
    // mode must be set before loading.
    compressed_ = compression_;
    scrambled_ = keyed_;
    if (read) {
        *read = got;
        // A short read, such as 60 of 100 bytes, trims the length to what arrived.
        if (got != n)
            SetSize(got);
    }
    position_ = 0;
    return 1;
}

int32_t CXMemoryStream::LoadFrom(CXFile& file, uint32_t n, uint32_t* read) { return LoadBytes(file, n, nullptr, read); }

int32_t CXMemoryStream::LoadFromAt(CXFile& file, uint32_t n, uint64_t offset, uint32_t* read) {
    return LoadBytes(file, n, &offset, read);
}

int32_t CXMemoryStream::AppendBytes(CXFile& file, uint32_t n, const uint64_t* offset, uint32_t* read) {
    uint64_t end = uint64_t(position_) + n;
    EncodedFor(end);
    // Taken before Extend, which may raise length_. With length and position 100 and n 20, a read
    // of 5 bytes cuts the stream back to 105; a short read ending inside existing data keeps the
    // length.
    bool atEnd = end >= length_;
    if (!Extend(end))
        return 0;
    uint32_t got = 0;
    int32_t ok = offset ? file.ReadAt(*offset, buffer_ + position_, n, &got)
                        : file.Read(buffer_ + position_, n, &got);
    if (read)
        *read = got;
    if (!ok)
        return 0;
    if (got < n && atEnd)
        SetSize(position_ + got);
    position_ += got;
    return 1;
}

int32_t CXMemoryStream::ReadFromFile(CXFile& file, uint32_t n, uint32_t* read) {
    return AppendBytes(file, n, nullptr, read);
}

int32_t CXMemoryStream::ReadFromFileAt(CXFile& file, uint32_t n, uint64_t offset, uint32_t* read) {
    return AppendBytes(file, n, &offset, read);
}
