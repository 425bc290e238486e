// RecordOperands: the operands of the running calculations fed from one
// record, each read from the source once however many calculations take
// the same item.
#pragma once
#include <vector>

#include "values/value.h"

namespace report {

class DataSource;
class RunningCalculation;

class RecordOperands {
public:
    explicit RecordOperands(DataSource& source) : source_(source) {}

    // The calculation's operand in the current record: false when the
    // source has no such item.
    bool Read(const RunningCalculation& calculation, CXValue* out);

private:
    struct Operand {
        const RunningCalculation* reader;
        bool found;
        CXValue value;
    };
    bool ReadFromSource(const RunningCalculation& calculation, CXValue* out);

    DataSource& source_;
    std::vector<Operand> read_;
};

}  // namespace report
