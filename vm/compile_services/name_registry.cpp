#include "vm/compile_services/name_registry.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/char_case.h"
#include "platform/text/code_pages.h"
#include "vm/compile_services/name_presence.h"

namespace vm {
namespace {

// A component's constant as the registry's entry: a component constant
// (kind byte 1) of type integer.
constexpr uint8_t kComponentConstantKind = 1;
constexpr uint8_t kIntegerType = 8;

// Plain ASCII letters fold here; the platform folds the rest.
char16_t FoldedUnit(char16_t unit) {
    if (unit < u'a') return unit;
    if (unit <= u'z') return char16_t(unit - (u'a' - u'A'));
    return UpperChar16(unit);
}

// The folded form of a name looked up, in the frame when it is short.
class Probe {
public:
    explicit Probe(const char16_t* name) {
        size_t length = 0;
        for (; name && name[length] && length < kShort; ++length) short_[length] = FoldedUnit(name[length]);
        view_ = {short_, length};
        if (length < kShort || !name[length]) return;
        long_.assign(short_, length);
        for (; name[length]; ++length) long_.push_back(FoldedUnit(name[length]));
        view_ = long_;
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    std::u16string_view View() const { return view_; }

private:
    static constexpr size_t kShort = 64;
    char16_t short_[kShort];
    std::u16string long_;
    std::u16string_view view_;
};

// Finds by a view of the folded name; names are short, so a plain FNV-1a
// over their units does.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view name) const {
        uint64_t hash = 0xCBF29CE484222325u;
        for (const char16_t unit : name) hash = (hash ^ unit) * 0x100000001B3u;
        return size_t(hash);
    }
};

std::u16string Folded(const char16_t* text) { return std::u16string(Probe(text).View()); }

// The folded form of a code page 1252 name; empty for none.
std::u16string FoldedName(const char* name) {
    if (!name) return {};
    char16_t wide[256];
    const int n = MultiByteToWideChar(1252, 0, name, -1, reinterpret_cast<LPWSTR>(wide), 256);
    return n > 0 ? Folded(wide) : std::u16string();
}

struct ComponentNames {
    ComponentTables tables;
    std::map<const void*, cabi::RegistryRecord> records;
    std::deque<cabi::RegistryConstantEntry> constants;
};

// A row found by its folded name: the component that holds it (null for the
// VM's own) and its record, made at the first find of a component's row.
struct IndexedRow {
    ComponentNames* names = nullptr;
    const void* row = nullptr;
    const cabi::RegistryRecord* record = nullptr;
};

// What one folded name is: the first row of each kind in lookup order (the
// VM's own names, then the components by number), and whether it is known
// otherwise.
struct NameRows {
    IndexedRow function, constant, variable;
    bool knownOtherwise = false;
};

// Calls visit(kind, row, french, english) for each function and constant row of the tables.
template <typename Visit>
void EachComponentRow(const ComponentTables& tables, Visit visit) {
    for (uint32_t i = 0; i < tables.functionCount; ++i) {
        const cabi::ScriptFunctionRecord& row = tables.functions[i];
        visit(&NameRows::function, &row, row.french, row.english);
    }
    for (uint32_t i = 0; i < tables.constantCount; ++i) {
        const cabi::ConstantRecord& row = tables.constants[i];
        visit(&NameRows::constant, &row, row.french, row.english);
    }
}

// The same for the VM's own function and constant rows.
template <typename Visit>
void EachOwnRow(Visit visit) {
    for (uint32_t i = 0; i < kOwnFunctionCount; ++i) {
        const cabi::ScriptFunctionRecord& row = kOwnFunctions[i].row;
        visit(&NameRows::function, &row, row.french, row.english);
    }
    for (uint32_t i = 0; i < kOwnConstantCount; ++i) {
        const cabi::RegistryConstantEntry& row = kOwnConstants[i];
        visit(&NameRows::constant, &row, row.french, row.english);
    }
}

// Folded name to its rows, French and English names alike.
class NameIndex {
public:
    using Kind = IndexedRow NameRows::*;
    void Add(Kind kind, const char* french, const char* english, const IndexedRow& row) {
        for (const char* name : {french, english}) {
            std::u16string folded = FoldedName(name);
            if (folded.empty()) continue;
            presence_.Add(folded);
            IndexedRow& slot = rows_[std::move(folded)].*kind;
            if (!slot.row) slot = row;
        }
    }
    void AddKnownOtherwise(const char* name) {
        std::u16string folded = FoldedName(name);
        if (folded.empty()) return;
        presence_.Add(folded);
        rows_[std::move(folded)].knownOtherwise = true;
    }
    // Rows indexed only at a lookup are present from the start, or from their component's registration on.
    void AddPresent(const char* french, const char* english) {
        for (const char* name : {french, english}) presence_.Add(FoldedName(name));
    }
    void AddPresent(const ComponentTables& tables) {
        EachComponentRow(tables, [this](Kind, const void*, const char* french, const char* english) {
            AddPresent(french, english);
        });
    }
    // False for a name that is surely none of the index's; needs no lock.
    bool MayHold(const char16_t* name) const {
        size_t length = 0;
        while (name[length] && length < NamePresence::kLongest) ++length;
        return presence_.MayHold(FoldedUnit(name[0]), length);
    }
    NameRows* Find(std::u16string_view folded) {
        const auto found = rows_.find(folded);
        return found == rows_.end() ? nullptr : &found->second;
    }
    // The components' rows and the VM's own functions and constants go; variables stay.
    void DropFunctionsAndConstants() {
        for (auto& [name, rows] : rows_) rows.function = rows.constant = IndexedRow{};
    }

private:
    std::unordered_map<std::u16string, NameRows, NameHash, std::equal_to<>> rows_;
    NamePresence presence_;
};

// What the registry answers for one name.
struct NameAnswers {
    const cabi::RegistryRecord* function = nullptr;
    const cabi::RegistryRecord* constant = nullptr;
    const cabi::RegistryRecord* variable = nullptr;
    bool knownOtherwise = false;
};

// A name its thread looked up, as written, and the answers. Good while the
// components stay the ones it was answered for.
struct KeptName {
    static constexpr size_t kLongest = 64;
    uint64_t components = 0;
    size_t length = 0;
    char16_t text[kLongest] = {};
    NameAnswers answers;

    bool Holds(uint64_t current, const char16_t* name) const {
        if (components != current) return false;
        for (size_t n = 0; n < length; ++n)
            if (name[n] != text[n]) return false;
        return !name[length];
    }
};

// The last names a thread looked up: a compile asks for one name's constant,
// variable and function in a row, and for the same few built-in names in each
// unit. A name too long to keep leaves the kept ones as they were.
struct RecentNames {
    static constexpr size_t kKept = 8;
    KeptName names[kKept];
    // The last one kept.
    size_t last = 0;

    // From the last kept one back.
    const NameAnswers* Find(uint64_t current, const char16_t* name) const {
        for (size_t n = last + 1; n-- > 0;)
            if (names[n].Holds(current, name)) return &names[n].answers;
        for (size_t n = kKept; --n > last;)
            if (names[n].Holds(current, name)) return &names[n].answers;
        return nullptr;
    }
    void Keep(uint64_t current, const char16_t* name, const NameAnswers& found) {
        size_t n = 0;
        while (name[n] && n < KeptName::kLongest) ++n;
        if (name[n]) return;
        last = (last + 1) % kKept;
        KeptName& kept = names[last];
        std::copy(name, name + n, kept.text);
        kept.components = current;
        kept.length = n;
        kept.answers = found;
    }
};

// Out of line, so that a lookup reaches its thread's storage once and not
// again in each turn of its loops.
[[gnu::noinline]] RecentNames& ThreadsRecentNames() {
    static thread_local constinit RecentNames recent;
    return recent;
}

class Registry final : public cabi::VMNameRegistry {
public:
    Registry() {
        for (uint32_t i = 0; i < kOwnFunctionCount; ++i)
            own_[&kOwnFunctions[i].row] = {{&kOwnFunctions[i].row, &kOwnFunctions[i].row}, kOwnFunctions[i].recordFlags};
        for (uint32_t i = 0; i < kOwnConstantCount; ++i) own_[&kOwnConstants[i]] = {{&kOwnConstants[i], &kOwnConstants[i]}, 0};
        for (uint32_t i = 0; i < kOwnVariableCount; ++i) own_[&kOwnVariables[i]] = {{&kOwnVariables[i], &kOwnVariables[i]}, 0};
        for (uint32_t i = 0; i < kOwnVariableCount; ++i)
            index_.Add(&NameRows::variable, kOwnVariables[i].french, kOwnVariables[i].english, Own(&kOwnVariables[i]));
        for (uint32_t i = 0; i < kKnownOtherwiseCount; ++i) index_.AddKnownOtherwise(kKnownOtherwise[i]);
        EachOwnRow([this](NameIndex::Kind, const void*, const char* french, const char* english) {
            index_.AddPresent(french, english);
        });
    }

    uint32_t GetObjectKind() override { return 9; }
    uint32_t GetObjectLevel() override { return 1; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}
    // The registry belongs to the VM: its release only counts.
    int32_t Release() override { return refs_ > 0 ? --refs_ : 0; }
    int32_t AddRef() override { return ++refs_; }
    void Spare9() override {}
    void Spare10() override {}
    void Spare11() override {}
    void Spare12() override {}
    void Spare13() override {}
    void Spare14() override {}
    void Spare15() override {}
    void Spare16() override {}
    void Spare17() override {}
    void Spare18() override {}
    void Spare19() override {}
    void Spare20() override {}
    void Spare22() override {}
    void Spare23() override {}
    void Spare24() override {}
    void Spare26() override {}
    void Spare27() override {}
    void Spare28() override {}
    void Spare30() override {}
    void Spare31() override {}
    void Spare32() override {}

    const cabi::RegistryRecord* FindFunction(const char16_t* name) override { return Answers(name).function; }
    const cabi::RegistryRecord* FindConstant(const char16_t* name) override { return Answers(name).constant; }
    const cabi::RegistryRecord* FindVariable(const char16_t* name) override { return Answers(name).variable; }
    uint32_t IsKnownOtherwise(const char16_t* name) override { return Answers(name).knownOtherwise ? 1 : 0; }

    void Register(const ComponentTables& tables) {
        std::lock_guard guard(lock_);
        index_.AddPresent(tables);
        components_[tables.number] = ComponentNames{tables, {}, {}};
        indexed_ = false;
        ++componentsNumber_;
    }
    void Unregister(uint32_t number) {
        std::lock_guard guard(lock_);
        components_.erase(number);
        indexed_ = false;
        ++componentsNumber_;
    }

private:
    IndexedRow Own(const void* row) { return {nullptr, row, &own_[row]}; }

    // The component constant's record, with its entry made beside it.
    static const cabi::RegistryRecord* ComponentConstant(ComponentNames& names, const void* at) {
        auto found = names.records.find(at);
        if (found != names.records.end()) return &found->second;
        const auto& row = *static_cast<const cabi::ConstantRecord*>(at);
        names.constants.push_back({row.french, row.english, row.flags, row.value, kComponentConstantKind,
                                   kIntegerType, 0, nullptr});
        const cabi::RegistryConstantEntry* entry = &names.constants.back();
        return &names.records.emplace(at, cabi::RegistryRecord{{entry, entry}, 0}).first->second;
    }

    // A name surely none of the registry's is answered at once; the thread's
    // recent names again without the lock or a fold.
    NameAnswers Answers(const char16_t* name) {
        if (!name) name = u"";
        if (!index_.MayHold(name)) return {};
        return KeptOrFound(name);
    }

    // Out of line, so that the presence's answer, the usual one, stays short.
    [[gnu::noinline]] NameAnswers KeptOrFound(const char16_t* name) {
        RecentNames& recent = ThreadsRecentNames();
        if (const NameAnswers* kept = recent.Find(componentsNumber_.load(std::memory_order_acquire), name))
            return *kept;
        return Lookup(name, recent);
    }

    // The name's answers under the lock, kept among the thread's recent names.
    NameAnswers Lookup(const char16_t* name, RecentNames& recent) {
        std::lock_guard guard(lock_);
        const NameAnswers found = Find(name);
        recent.Keep(componentsNumber_.load(std::memory_order_relaxed), name, found);
        return found;
    }

    NameAnswers Find(const char16_t* name) {
        Index();
        NameRows* rows = index_.Find(Probe(name).View());
        if (!rows) return {};
        NameAnswers answers;
        if (IndexedRow& hit = rows->function; hit.row) {
            if (!hit.record)
                hit.record =
                    &hit.names->records.try_emplace(hit.row, cabi::RegistryRecord{{hit.row, hit.row}, 0}).first->second;
            answers.function = hit.record;
        }
        if (IndexedRow& hit = rows->constant; hit.row) {
            if (!hit.record) hit.record = ComponentConstant(*hit.names, hit.row);
            answers.constant = hit.record;
        }
        answers.variable = rows->variable.record;
        answers.knownOtherwise = rows->knownOtherwise;
        return answers;
    }

    // The function and constant rows, indexed again after the components change.
    void Index() {
        if (indexed_) return;
        index_.DropFunctionsAndConstants();
        EachOwnRow([this](NameIndex::Kind kind, const void* row, const char* french, const char* english) {
            index_.Add(kind, french, english, Own(row));
        });
        for (auto& [number, names] : components_) {
            ComponentNames* holder = &names;
            EachComponentRow(names.tables, [&](NameIndex::Kind kind, const void* row, const char* french,
                                               const char* english) {
                index_.Add(kind, french, english, {holder, row, nullptr});
            });
        }
        indexed_ = true;
    }

    std::mutex lock_;
    std::map<const void*, cabi::RegistryRecord> own_;
    std::map<uint32_t, ComponentNames> components_;
    NameIndex index_;
    // Changes with the components; a thread's kept names hold for one number.
    std::atomic<uint64_t> componentsNumber_{1};
    bool indexed_ = false;
    int32_t refs_ = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

cabi::VMNameRegistry* NameRegistry() { return &TheRegistry(); }
void RegisterComponentNames(const ComponentTables& tables) { TheRegistry().Register(tables); }
void UnregisterComponentNames(uint32_t number) { TheRegistry().Unregister(number); }

}  // namespace vm
