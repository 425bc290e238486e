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

    // The calculation's operand in the current record, valid until the
    // next read: null when the source has no such item.
    const CXValue* Read(const RunningCalculation& calculation);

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
