/*
 * Fills a series by calling a script procedure again and again with a rising index. Binding checks
 * that the procedure exists but keeps only its name; each refresh finds the handle again and
 * passes the answers on to the owner.
 */
#include "chart/sources/callback_source.h"

#include "chart/messages/chart_errors.h"
#include "chart/object/chart_object.h"
#include "values/value.h"

namespace chart {
namespace {

constexpr uint32_t kArgumentCount = 3;
constexpr uint16_t kNullFlags = 0x100 | 0x400;

bool FindProcedure(cabi::ChartWindowObject* window, const std::u16string& name, uint32_t* handle) {
    uint32_t word = 0;
    *handle = 0;
    return window && window->FindProcedure(name.c_str(), 0, handle, &word, 0) != 0;
}

}  // namespace

uint32_t CallbackSource::BindTexts(const SourceSpec& spec, uint32_t* error) {
    if (!spec.texts[0]) {
        // With noLookup a missing name still fails the bind, but sets no error.
        if (!spec.noLookup) Fail(error, kNoSuchCallback);
        return 0;
    }
    name_ = spec.texts[0];
    if (spec.noLookup) return 1;
    uint32_t handle = 0;
    if (FindProcedure(spec.chart->WindowObject(), name_, &handle)) return 1;
    // A name that finds no procedure is not kept.
    name_.clear();
    Fail(error, kNoSuchCallback);
    return 0;
}

// Each value the series takes ends one call; a series at its cap ends the
// calls, so a procedure that never stops answering cannot hold the VM.
uint32_t CallbackSource::Refresh(ChartObject* chart, int32_t seriesNumber) {
    if (!SeriesSource::Refresh(chart, seriesNumber)) return 0;
    cabi::ChartWindowObject* window = chart->WindowObject();
    uint32_t handle = 0;
    // A procedure no longer found is not a failure: the series, already cleared by the base, stays
    // empty.
    if (!FindProcedure(window, name_, &handle)) return 1;
    const HeldSettings settings(window);
    for (int32_t index = 1; index > 0; ++index) {
        CXValue result;
        // The result is set up first, then the arguments are pushed in the order the procedure
        // takes them. Their number must match kArgumentCount.
        window->PrepareCall(&result);
        window->PrepareArguments();
        window->PushText(chart->Name().c_str(), nullptr);
        window->PushInteger(seriesNumber, nullptr);
        window->PushInteger(index, nullptr);
        uint32_t word = 0;
        // The low byte of the code is the type and the null flags lie above it, so code 0x105 is a
        // null of type 5: it is added as null and does not end the calls.
        if (!window->CallProcedure(handle, nullptr, kArgumentCount, &word) || (result.code & 0xFF) < 2) break;
        if (!Owner()->AddFormatted(&result, (result.code & kNullFlags) != 0, result.code & 0xFF, settings.Get())) break;
    }
    return 1;
}

}  // namespace chart
