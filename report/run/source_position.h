// SourcePosition: where a data source stood, counted: a saved-position
// handle of the database context (-1 none), released with the last
// reference, and the values of the controls printed from that record,
// found by name ignoring case and accents.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "values/value.h"

namespace cabi {
class DatabaseContext;
}

namespace report {

class SourcePosition {
public:
    // Takes over the handle, freed through the context with the last release.
    SourcePosition(cabi::DatabaseContext* context, intptr_t handle);
    SourcePosition(const SourcePosition&) = delete;
    SourcePosition& operator=(const SourcePosition&) = delete;

    void AddRef() { ++references_; }
    void Release();
    bool Shared() const { return references_ > 1; }
    // Frees the saved-position handle now; the position keeps its values.
    void FreeHandle();

    cabi::DatabaseContext* context() const { return context_; }
    intptr_t handle() const { return handle_; }

    // The value kept for a control name, or null.
    const CXValue* FindValue(const char16_t* name) const;
    // Keeps a copy of the value under the name (replacing one kept before).
    void KeepValue(const char16_t* name, const CXValue& value);
    size_t ValueCount() const;
    // Takes over the value cells of a position about to go, holding none
    // of its values: the next record keeps its values without allocating.
    void TakeCellsFrom(SourcePosition& other);

private:
    ~SourcePosition();
    struct Entry {
        std::u16string folded;
        // The name the value was last kept under: it matches at once.
        std::u16string given;
        std::unique_ptr<CXValue> value;
        // False for a cell taken over from an earlier position.
        bool kept;
        // Whether the name folds to the entry's folded name.
        bool FoldsTo(std::u16string_view name) const;
    };
    static std::u16string Folded(std::u16string_view name);
    std::vector<Entry>& Bucket(std::u16string_view name);
    const std::vector<Entry>& Bucket(std::u16string_view name) const;

    int32_t references_ = 1;
    cabi::DatabaseContext* context_;
    intptr_t handle_;
    // Buckets by the length and the folded ends; none until a value is kept.
    std::vector<std::vector<Entry>> buckets_;
};

}  // namespace report
