// The holder of stored contents that a memory file reads and writes: each
// content is named by two texts. The data a get hands out stays valid while
// the memory file is open and is never freed by it.
#pragma once
#include <cstdint>

class DataSourceProvider {
public:
    virtual int32_t Get(const char16_t* first, const char16_t* second, const uint8_t** data, uint32_t* size) = 0;
    virtual int32_t Put(const char16_t* first, const char16_t* second, const uint8_t* bytes, uint32_t size) = 0;

protected:
    ~DataSourceProvider() = default;
};
