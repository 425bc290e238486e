// KeptItemObjects: the item objects a source has found, by file and item
// name, each held until the source goes. An item object reads whichever
// record its file has current, so one found for the first record serves
// every later one. Searches start after the entry found last: the records
// read their items in the same order each time.
#pragma once
#include <string>
#include <vector>

namespace cabi {
class DatabaseItem;
}

namespace report {

class KeptItemObjects {
public:
    KeptItemObjects() = default;
    ~KeptItemObjects();
    KeptItemObjects(const KeptItemObjects&) = delete;
    KeptItemObjects& operator=(const KeptItemObjects&) = delete;

    // The object kept for the file's item (names compared exactly), or null.
    cabi::DatabaseItem* Find(const char16_t* file, const std::u16string& item);
    // Keeps the object, taking over its reference.
    void Keep(const char16_t* file, const std::u16string& item, cabi::DatabaseItem* object);

private:
    struct Entry {
        std::u16string file;
        std::u16string item;
        cabi::DatabaseItem* object;
    };
    std::vector<Entry> entries_;
    size_t next_ = 0;
};

}  // namespace report
