/*
 * Manages what all series share: the reference count, the category range and the source that
 * supplies the data. FinishSeries gives a new series its first source, and SetSource replaces it
 * later, directly or through SetSourceTexts.
 */
#include "chart/series/series.h"

#include "chart/messages/chart_errors.h"
#include "chart/series/series_image.h"

namespace chart {

// The object deletes itself at zero, so a caller must not touch it after releasing its last
// reference.
uint32_t Series::Release() {
    const uint32_t count = refCount_ ? --refCount_ : 0;
    if (!count) delete this;
    return count;
}

void Series::Clear() {
    first_ = kNoFirstCategory;
    last_ = kNoLastCategory;
}

// The kind-0 source first, so that a series always has one, even when the
// described source cannot be made.
Series* Series::FinishSeries(Series* made, const SourceSpec* spec, uint32_t* error) {
    if (!made) {
        if (error) *error = kInternalError;
        return nullptr;
    }
    made->source_ = MakeSource(made, kProgrammingSource, error);
    if (!made->source_) {
        delete made;
        return nullptr;
    }
    // A failure here only fills in the error; the series is still returned.
    if (spec) made->SetSource(*spec, error);
    return made;
}

uint32_t Series::SetSource(const SourceSpec& spec, uint32_t* error) {
    if (spec.kind < kProgrammingSource || spec.kind > kTableColumnSource) {
        if (error) *error = kBadParameter;
        return 0;
    }
    // Set before the source is made: if making it fails, the old source stays while the kind has
    // moved on, and SourceText compares the two.
    sourceKind_ = spec.kind;
    std::unique_ptr<SourceRoot> made = MakeSource(this, spec.kind, error);
    if (!made) return 0;
    std::unique_ptr<SourceRoot> old = std::move(source_);
    source_ = std::move(made);
    // The refresh choice outlives the change of source.
    if (old) source_->SetAutoRefresh(old->AutoRefresh());
    const uint32_t bound = source_->Bind(&spec, error);
    // Only a bound source is marked due; one that failed to bind stays in place.
    if (bound) source_->SetDue(true);
    return bound;
}

uint32_t Series::ToBytes(uint8_t** buffer) { return chart::ToBytes(*this, buffer); }

void Series::FreeBytes(uint8_t* buffer) { chart::FreeBytes(buffer); }

uint32_t Series::SetSourceTexts(const char16_t* t1, const char16_t* t2, const char16_t* t3) {
    SourceSpec spec;
    spec.kind = sourceKind_;
    spec.texts[0] = t1;
    spec.texts[1] = t2;
    spec.texts[2] = t3;
    spec.noLookup = true;
    uint32_t error = kNoError;
    return SetSource(spec, &error);
}

const char16_t* Series::SourceText(int index) const {
    if (!source_ || source_->Kind() != sourceKind_) return u"";
    const char16_t* text = source_->Text(index);
    return text ? text : u"";
}

}  // namespace chart
