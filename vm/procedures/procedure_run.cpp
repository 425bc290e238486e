#include "vm/procedures/procedure_run.h"

#include <cmath>

#include "abi/database_context.h"
#include "frame/errors/xerror.h"
#include "values/value.h"
#include "vm/procedures/procedure_names.h"

namespace vm::procedures {
namespace {

struct Failure {
    std::string why;
};

class Runner {
public:
    explicit Runner(Environment& environment) : env_(environment) {}

    Value Evaluate(const Expression& e);
    bool Execute(const Statement& statement, Outcome& outcome);

private:
    cabi::DatabaseContext& Database() {
        if (!env_.database) throw Failure{"no database context"};
        return *env_.database;
    }
    // A failure of the context that is more than "no record" fails the run.
    void DatabaseCheck() {
        CXError* error = env_.database->LastError();
        if (error && error->GetStatus() != 1) throw Failure{Narrow(error->GetMessage())};
    }
    // A name argument: a bare name as it stands, anything else evaluated.
    std::u16string NameOf(const Expression& e) {
        if (e.kind == Expression::Kind::Variable) return e.name;
        return Evaluate(e).Text();
    }
    Value Read(const Expression& call, uint32_t (cabi::DatabaseContext::*read)(const char16_t*, const char16_t*, uint32_t)) {
        const std::u16string file = NameOf(*call.operands[0]);
        const std::u16string key = call.operands.size() > 1 ? NameOf(*call.operands[1]) : std::u16string();
        cabi::DatabaseContext& database = Database();
        Value found;
        found.data = (database.*read)(file.c_str(), key.empty() ? nullptr : key.c_str(), cabi::kReadNoLock) != 0;
        DatabaseCheck();
        return found;
    }
    Value IsOut(const Expression& call) {
        const std::u16string file = NameOf(*call.operands[0]);
        Value out;
        out.data = Database().IsOut(file.c_str()) != 0;
        DatabaseCheck();
        return out;
    }
    Value Item(const Expression& e);
    // A built-in function, or else a script function through the VM.
    Value Call(const Expression& e);
    Value Apply(const std::u16string& op, const Value& left, const Value& right);

    Environment& env_;
};

Value Runner::Item(const Expression& e) {
    cabi::DatabaseItem* item = Database().ItemObject(e.name.c_str(), e.item.c_str());
    if (!item) throw Failure{"unknown item " + Narrow(e.name) + "." + Narrow(e.item)};
    CXValue cell;
    Value value;
    if (!item->Property(cabi::kItemNullState, uint32_t(-1)) && item->ReadValue(uint32_t(-1), &cell))
        value = ValueOfCell(cell);
    item->Release();
    DatabaseCheck();
    return value;
}

Value Runner::Call(const Expression& e) {
    if (const BuiltinFunction* builtin = e.builtin) {
        if (e.operands.size() < builtin->minimum || e.operands.size() > builtin->maximum)
            throw Failure{Narrow(e.name) + ": wrong number of arguments"};
        switch (builtin->kind) {
            case BuiltinKind::ReadFirst: return Read(e, &cabi::DatabaseContext::ReadFirst);
            case BuiltinKind::ReadNext: return Read(e, &cabi::DatabaseContext::ReadNext);
            case BuiltinKind::IsOut: return IsOut(e);
            case BuiltinKind::Fail: throw Failure{Narrow(Evaluate(*e.operands[0]).Text())};
        }
    }
    if (!env_.callScript || !*env_.callScript) throw Failure{"unknown function " + Narrow(e.name)};
    std::vector<Value> arguments;
    for (const auto& operand : e.operands) arguments.push_back(Evaluate(*operand));
    Value result;
    std::string why;
    if (!(*env_.callScript)(e.name, arguments, result, why)) throw Failure{why};
    return result;
}

int Compare(const Value& left, const Value& right) {
    if (left.IsNumber() && right.IsNumber()) {
        const double a = left.Real(), b = right.Real();
        return a < b ? -1 : a > b ? 1 : 0;
    }
    const std::u16string a = left.Text(), b = right.Text();
    return a < b ? -1 : a > b ? 1 : 0;
}

bool BothIntegers(const Value& a, const Value& b) {
    auto integral = [](const Value& v) { return std::holds_alternative<int64_t>(v.data) || std::holds_alternative<bool>(v.data); };
    return integral(a) && integral(b);
}

int64_t IntegerOf(const Value& v) { return std::holds_alternative<bool>(v.data) ? std::get<bool>(v.data) : std::get<int64_t>(v.data); }

Value Runner::Apply(const std::u16string& op, const Value& left, const Value& right) {
    Value out;
    if (op == u"ET" || op == u"OU") {
        out.data = op == u"ET" ? left.Truth() && right.Truth() : left.Truth() || right.Truth();
        return out;
    }
    if (op == u"=" || op == u"<>" || op == u"<" || op == u">" || op == u"<=" || op == u">=") {
        const int c = Compare(left, right);
        out.data = op == u"=" ? c == 0 : op == u"<>" ? c != 0 : op == u"<" ? c < 0 : op == u">" ? c > 0 : op == u"<=" ? c <= 0 : c >= 0;
        return out;
    }
    if (op == u"+" && (left.IsText() || right.IsText())) {
        out.data = left.Text() + right.Text();
        return out;
    }
    if (!left.IsNumber() || !right.IsNumber()) throw Failure{"\"" + Narrow(op) + "\" needs numbers"};
    if (op == u"/") {
        if (right.Real() == 0) throw Failure{"division by zero"};
        out.data = left.Real() / right.Real();
        return out;
    }
    if (BothIntegers(left, right)) {
        const int64_t a = IntegerOf(left), b = IntegerOf(right);
        int64_t result = 0;
        const bool overflow = op == u"+" ? __builtin_add_overflow(a, b, &result)
                              : op == u"-" ? __builtin_sub_overflow(a, b, &result)
                                           : __builtin_mul_overflow(a, b, &result);
        if (!overflow) {
            out.data = result;
            return out;
        }
    }
    const double a = left.Real(), b = right.Real();
    out.data = op == u"+" ? a + b : op == u"-" ? a - b : a * b;
    return out;
}

Value Runner::Evaluate(const Expression& e) {
    switch (e.kind) {
        case Expression::Kind::Literal: return e.literal;
        case Expression::Kind::Variable: {
            auto found = env_.variables ? env_.variables->find(e.name) : Variables::iterator();
            if (!env_.variables || found == env_.variables->end()) throw Failure{"unknown name " + Narrow(e.name)};
            return found->second;
        }
        case Expression::Kind::Item: return Item(e);
        case Expression::Kind::Call: return Call(e);
        case Expression::Kind::Unary: {
            Value operand = Evaluate(*e.operands[0]);
            if (!operand.IsNumber()) throw Failure{"\"-\" needs a number"};
            Value zero;
            zero.data = int64_t(0);
            return Apply(u"-", zero, operand);
        }
        case Expression::Kind::Binary: {
            const Value left = Evaluate(*e.operands[0]);
            return Apply(e.op, left, Evaluate(*e.operands[1]));
        }
    }
    return Value{};
}

// True when the procedure goes on after the statement.
bool Runner::Execute(const Statement& s, Outcome& outcome) {
    switch (s.kind) {
        case Statement::Kind::Evaluate: Evaluate(*s.expression); return true;
        case Statement::Kind::Assign:
            if (!env_.variables) throw Failure{"no variables"};
            (*env_.variables)[s.variable] = Evaluate(*s.expression);
            return true;
        case Statement::Kind::Return:
            if (s.expression) {
                outcome.value = Evaluate(*s.expression);
                outcome.returned = true;
            }
            return false;
        case Statement::Kind::If:
            if (Evaluate(*s.expression).Truth()) return Execute(*s.then, outcome);
            return s.otherwise ? Execute(*s.otherwise, outcome) : true;
    }
    return true;
}

}  // namespace

bool NoCaseLess::operator()(const std::u16string& a, const std::u16string& b) const {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (FoldedUnit(a[i]) != FoldedUnit(b[i])) return FoldedUnit(a[i]) < FoldedUnit(b[i]);
    return a.size() < b.size();
}

Outcome RunProcedure(const Procedure& procedure, Environment& environment) {
    Outcome outcome;
    Runner runner(environment);
    try {
        for (const auto& statement : procedure.statements)
            if (!runner.Execute(*statement, outcome)) break;
    } catch (const Failure& failure) {
        outcome.ok = false;
        outcome.error = failure.why;
    }
    return outcome;
}

}  // namespace vm::procedures
