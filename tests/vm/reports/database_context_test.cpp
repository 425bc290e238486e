// "NXManager" on SQLite, judged by Python's sqlite3: Python builds the data
// files (data_file_judge.py), the VM's database context reads them through
// items, keys, seeks, positions and record numbers, and what it reads must
// be what Python reads.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "abi/database_context.h"
#include "abi/database_manager.h"
#include "frame/errors/xerror.h"
#include "tests/support/python_judge.h"
#include "values/value.h"
#include "vm/reports/database_manager_object.h"
#include "vm/values/script_value.h"
#include "vm/values/type_matrix.h"
#include "vm/values/vm_blocks.h"

namespace {

namespace fs = std::filesystem;
using vm::values::TypeClass;

const char kJudge[] = "tests/vm/reports/data_file_judge.py";

// An item with more than one element is an array whose elements are read by index from 1. An item
// with one element is read with index -1.
struct ItemRow {
    const char16_t* name;
    int elements;
};

// The items of CLIENT in the description's order.
const ItemRow kClientItems[] = {
    {u"NUMCLI", 1}, {u"NOM", 1},  {u"VILLE", 1},   {u"SOLDE", 1}, {u"ACTIF", 1}, {u"NAISS", 1},
    {u"HEURE", 1},  {u"MAJ", 1},  {u"DUREE", 1},   {u"MONTANT", 1}, {u"GROS", 1}, {u"NOTE", 3},
    {u"PHOTO", 1},  {u"SUR\"NOM", 1},
};

// A surrogate pair is joined before encoding: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600, written F0 9F 98 80. Encoding each half by itself would not match the UTF-8 that Python
// writes.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Five bits go in the first byte and six in the second: é, 0xE9, gives C3 A9.
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A value as data_file_judge.py writes it.
std::string TextOfCell(const CXValue& cell) {
    if (cell.IsNull()) return "NULL";
    std::u16string text;
    vm::values::Number number;
    switch (vm::values::ClassOf(cell.code)) {
        case TypeClass::Unsigned:
            vm::values::NumberOf(cell.payload, cell.code, number);
            // Printed through uint64_t, a value with its top bit set stays positive: with all 64
            // bits set it is 18446744073709551615 here, where the signed branch below would print
            // -1.
            return std::to_string(uint64_t(number.integer));
        case TypeClass::Boolean:
        case TypeClass::Signed:
        case TypeClass::Duration:
            vm::values::NumberOf(cell.payload, cell.code, number);
            return std::to_string(int64_t(number.integer));
        case TypeClass::Real: {
            vm::values::NumberOf(cell.payload, cell.code, number);
            // Fifteen significant digits hide the last bits of a double, so 0.1 + 0.2 prints as
            // 0.3.
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.15g", vm::values::RealOf(number));
            return buffer;
        }
        case TypeClass::Binary: {
            std::string hex;
            // Two hex digits and the terminator that snprintf adds.
            char digits[3];
            for (uint8_t byte : vm::values::BytesOf(cell.payload)) {
                std::snprintf(digits, sizeof digits, "%02x", byte);
                hex += digits;
            }
            return hex;
        }
        default:
            vm::values::TextOf(cell.payload, cell.code, text);
            return Utf8(text);
    }
}

// Each test works on a new data file in a directory of its own. The context is made when Context
// is first called, so a test may still replace the file before that.
class DatabaseContextTest : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::path(testing::TempDir()) / (std::string("nxmanager-") + info->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Razora");
        ::setenv("RAZORA_ROOT", root_.c_str(), 1);
        vm::SetDataFilePath(vm::kDefaultDataFile);
        // A fatal failure in SetUp keeps the test's body from running, so no test reads a file
        // that Python could not make.
        ASSERT_EQ(Judge({"make", DataFile()}).status, 0);
    }
    void TearDown() override {
        if (context_) context_->Release();
        // An item object holds a reference on its context, so an item that a test forgot to
        // release is caught here as well as a forgotten context.
        EXPECT_EQ(vm::LiveDatabaseContexts(), 0);
    }

    std::string DataFile() const { return (root_ / "Razora" / "Donnees.db").string(); }
    judge::Run Judge(const std::vector<std::string>& arguments) { return judge::RunPythonFile(kJudge, arguments); }
    std::string Expected(const std::vector<std::string>& arguments) {
        judge::Run run = Judge(arguments);
        // An ASSERT cannot stand in a function that returns a value, so a failed judge is noted
        // and the caller goes on to compare its output.
        EXPECT_EQ(run.status, 0);
        return run.out;
    }
    cabi::DatabaseContext& Context() {
        // A test that wants a new context releases the old one and sets context_ to null; the next
        // call then opens another.
        if (!context_) context_ = vm::NewDatabaseContext();
        return *context_;
    }
    // Tells of the latest operation, so it is to be read before another call on the context: 1
    // after a call without error, 3 after a refused one. Reaching the end of a file or finding no
    // record leaves 1.
    uint32_t Status() { return Context().LastError()->GetStatus(); }

    // The current record of a file as data_file_judge.py writes it.
    template <size_t N>
    std::string Line(const char16_t* file, const ItemRow (&items)[N]) {
        // The record number opens the line, so two records with equal values still give different
        // lines.
        std::string line = std::to_string(Context().CurrentRecordNumber(file));
        for (const ItemRow& row : items) {
            cabi::DatabaseItem* item = Context().ItemObject(file, row.name);
            EXPECT_NE(item, nullptr) << Utf8(row.name);
            // The line is returned unfinished, without its line break, so the comparison that
            // follows fails too.
            if (!item) return line;
            for (int element = 1; element <= row.elements; ++element) {
                // All bits set asks for the item as a whole. Arrays are asked element by element,
                // NOTE as NOTE[1] to NOTE[3].
                const uint32_t index = row.elements > 1 ? uint32_t(element) : uint32_t(-1);
                std::string name = Utf8(row.name);
                if (row.elements > 1) name += "[" + std::to_string(element) + "]";
                CXValue cell;
                EXPECT_EQ(item->ReadValue(index, &cell), 1u) << name;
                // The null state is asked for separately and must agree with the value read.
                // Reading a NULL is itself a success and answers 1.
                EXPECT_EQ(item->Property(cabi::kItemNullState, index), cell.IsNull() ? 1u : 0u) << name;
                line += "|" + name + "=" + TextOfCell(cell);
            }
            item->Release();
        }
        return line + "\n";
    }
    std::string Line() { return Line(u"CLIENT", kClientItems); }

    // Every record of an executed query or view, forward or backward, as
    // data_file_judge.py's "query" writes them: the record number, then
    // each item's value.
    std::string Rows(const char16_t* name, const std::vector<const char16_t*>& items, bool forward = true) {
        std::vector<std::string> lines;
        // Backward from the last record.
        const uint64_t last = Context().RecordCount(name, 1);
        for (uint32_t found = forward ? Context().ReadFirst(name, nullptr, cabi::kReadNoLock)
                                      : Context().ReadByNumber(name, last);
             found; found = forward ? Context().ReadNext(name, nullptr, 0) : Context().ReadPrevious(name, nullptr, 0)) {
            std::string line = std::to_string(Context().CurrentRecordNumber(name));
            for (const char16_t* item : items) {
                cabi::DatabaseItem* object = Context().ItemObject(name, item);
                CXValue cell;
                line += "|" + (object && object->ReadValue(uint32_t(-1), &cell) ? TextOfCell(cell) : "<none>");
                if (object) object->Release();
            }
            lines.push_back(line + "\n");
        }
        // With three lines read backward, n = 0 takes lines[2], the record read last and so the
        // first of the result.
        std::string rows;
        for (size_t n = 0; n < lines.size(); ++n) rows += forward ? lines[n] : lines[lines.size() - 1 - n];
        return rows;
    }

    fs::path root_;
    cabi::DatabaseContext* context_ = nullptr;
};

// Type 18 is the text type that NOM answers for its values, so these cells can serve as
// parameters, bounds and seek values on it.
CXValue Text(const char16_t* text) {
    CXValue value;
    CXValue::SetType18(&value, text);
    return value;
}

CXValue Real(double number) {
    CXValue value;
    CXValue::SetType12(&value, number);
    return value;
}

// Named queries, found by name or by their query file's base name, run with
// their parameters bound; the result is read both ways as Python reads the
// same SQL, on any of its items in the query's order, and goes with its
// close.
TEST_F(DatabaseContextTest, NamedQueriesReadBothWaysAsSqliteRunsThem) {
    // The whole file is dumped before and after, since running, closing and releasing queries must
    // leave it as it was.
    const std::string before = Expected({"dump", DataFile()});
    const CXValue paris = Text(u"Paris");
    // The name is given in lower case here and in upper case below; queries, like files and items,
    // are found without regard to case.
    ASSERT_EQ(Context().ExecuteQuery(u"clients_ville", nullptr, cabi::kQueryOrdered, 1, 1, &paris), 1u);
    const std::string byTown = Expected({"query", DataFile(), "SELECT NUMCLI, NOM, SOLDE FROM CLIENT WHERE VILLE = ? ORDER BY NUMCLI", "[\"Paris\"]"});
    EXPECT_EQ(Rows(u"CLIENTS_VILLE", {u"NUMCLI", u"nom", u"SOLDE"}), byTown);
    EXPECT_EQ(Rows(u"CLIENTS_VILLE", {u"NUMCLI", u"nom", u"SOLDE"}, false), byTown);
    EXPECT_EQ(Context().RecordCount(u"clients_ville", 1), 2u);
    EXPECT_EQ(Context().QueryExecuted(u"CLIENTS_VILLE"), 1u);

    // Values are bound by position: the first is the lower bound of BETWEEN and the second the
    // upper.
    const CXValue bounds[] = {Real(0), Real(1000)};
    // Of the path and the extension only "Soldes" is kept, and that is the name under which the
    // result is then read, counted and closed.
    ASSERT_EQ(Context().ExecuteQuery(u"\\Razora\\Requetes\\Soldes.WDR", u"", 4, 1, 2, bounds), 1u);
    EXPECT_EQ(Context().QueryExecuted(u"SOLDES"), 1u) << "the result takes the base name";
    const std::string balances = Expected({"query", DataFile(),
        "SELECT NOM, SOLDE * 2, VILLE, PHOTO FROM CLIENT WHERE SOLDE BETWEEN ? AND ? ORDER BY SOLDE DESC", "[0, 1000]"});
    EXPECT_EQ(Rows(u"Soldes", {u"NOM", u"DOUBLE", u"VILLE", u"PHOTO"}), balances);
    EXPECT_EQ(Rows(u"Soldes", {u"NOM", u"DOUBLE", u"VILLE", u"PHOTO"}, false), balances);
    // The item DOUBLE is computed by the query and has no description to take a type from, so its
    // type comes from the values: a real, type 12. PHOTO below is a plain item of CLIENT and keeps
    // the types described there.
    cabi::DatabaseItem* twice = Context().ItemObject(u"SOLDES", u"double");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->ValueType(), 12u) << "a computed real";
    twice->Release();
    cabi::DatabaseItem* photo = Context().ItemObject(u"SOLDES", u"PHOTO");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->ValueType(), 28u) << "an item keeps its description";
    EXPECT_EQ(photo->DatabaseType(), 29u);
    photo->Release();
    cabi::DatabaseFile* file = Context().FileObject(u"SOLDES");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Kind(), cabi::kFileByRecordNumber);
    file->Release();
    // Read on an item, the records still come in the query's order.
    std::string onName;
    // VILLE is an item of the result, so naming it is accepted, but it does not sort: the records
    // still come as 1 2 3 4.
    for (uint32_t found = Context().ReadFirst(u"SOLDES", u"VILLE", 128); found; found = Context().ReadNext(u"SOLDES", u"VILLE", 128))
        onName += std::to_string(Context().CurrentRecordNumber(u"SOLDES")) + " ";
    EXPECT_EQ(onName, "1 2 3 4 ");
    // AGE is not among the result's items. This is an error with status 3, unlike an empty result,
    // which leaves status 1.
    EXPECT_EQ(Context().ReadFirst(u"SOLDES", u"AGE", 128), 0u);
    EXPECT_EQ(Status(), 3u);

    // Run again with another parameter: the new rows replace the old.
    const CXValue lyon = Text(u"Lyon");
    ASSERT_EQ(Context().ExecuteQuery(u"CLIENTS_VILLE", nullptr, 0, 1, 1, &lyon), 1u);
    // Numbering starts again with the new result, so its only row is record 1 and nothing of the
    // Paris rows is left.
    EXPECT_EQ(Rows(u"CLIENTS_VILLE", {u"NOM"}), "1|Dupont\n");

    Context().CloseQuery(u"Soldes");
    EXPECT_EQ(Context().QueryExecuted(u"SOLDES"), 0u);
    EXPECT_EQ(Context().ReadFirst(u"SOLDES", nullptr, 128), 0u);
    // 76004 is what reading a query that is not executed answers, here after its close.
    EXPECT_EQ(Context().LastError()->GetErrorId(), 76004u);
    // An item object kept past its result's release reads no record.
    ASSERT_EQ(Context().ReadFirst(u"CLIENTS_VILLE", nullptr, 128), 1u);
    // The object is taken while the result exists and then kept through the release, to see that
    // it holds on to neither the record nor its value.
    cabi::DatabaseItem* kept = Context().ItemObject(u"CLIENTS_VILLE", u"NOM");
    ASSERT_NE(kept, nullptr);
    CXValue name;
    ASSERT_EQ(kept->ReadValue(uint32_t(-1), &name), 1u);
    EXPECT_EQ(TextOfCell(name), "Dupont");
    Context().ReleaseQuery(u"CLIENTS_VILLE");
    EXPECT_EQ(Context().QueryExecuted(u"CLIENTS_VILLE"), 0u);
    EXPECT_EQ(kept->ReadValue(uint32_t(-1), &name), 0u) << "the result is gone";
    kept->Release();
    Context().ReleaseQuery(u"CLIENTS_VILLE");
    EXPECT_EQ(Status(), 1u) << "releasing a query not executed is no error";
    EXPECT_EQ(Expected({"dump", DataFile()}), before);
}

// An embedded query runs its own SQL text; values in quotes, ";" or "--"
// are bound, select nothing and change nothing; a hostile name is no query.
TEST_F(DatabaseContextTest, EmbeddedQueriesBindTheirParametersNeverSpliceThem) {
    const std::string before = Expected({"dump", DataFile()});
    const std::string sql = "SELECT NOM, VILLE FROM CLIENT WHERE VILLE = ?1 OR NOM = ?2 ORDER BY rowid";
    // The description points at the bytes of sql and carries their length, so the string must stay
    // alive and unchanged until the query has been executed.
    const cabi::QueryDescription description{reinterpret_cast<const uint8_t*>(sql.data()), uint32_t(sql.size())};
    // Joined into the text, the first value would make the condition true for every row and the
    // second would drop the table. Bound, they are two towns or names that no client has.
    const CXValue hostile[] = {Text(u"x' OR '1'='1"), Text(u"'; DROP TABLE CLIENT; --")};
    ASSERT_EQ(Context().ExecuteEmbeddedQuery(u"ESSAI7", &description, nullptr, 0, 1, 2, hostile), 1u);
    // The query did run and has a result of no rows: the count is 0, and the first read finds
    // nothing without raising an error.
    EXPECT_EQ(Context().RecordCount(u"ESSAI7", 1), 0u);
    EXPECT_EQ(Context().ReadFirst(u"ESSAI7", nullptr, 128), 0u);
    EXPECT_EQ(Status(), 1u);
    const CXValue plain[] = {Text(u"Paris"), Text(u"Dupont")};
    // Here the dot belongs to the name. A query run by ExecuteQuery loses its path and extension,
    // but an embedded one keeps the name given whole.
    ASSERT_EQ(Context().ExecuteEmbeddedQuery(u"ETAT.V27", &description, nullptr, 0, 1, 2, plain), 1u);
    EXPECT_EQ(Rows(u"etat.v27", {u"NOM", u"VILLE"}),
              Expected({"query", DataFile(), sql, "[\"Paris\", \"Dupont\"]"}));
    EXPECT_EQ(Context().QueryExecuted(u"ETAT.V27"), 1u) << "a name with a dot is the name executed";
    Context().CloseQuery(u"ETAT.V27");
    EXPECT_EQ(Context().QueryExecuted(u"ETAT.V27"), 0u);
    // The name is looked up among the known queries and answers 76011, the error of a name that is
    // not there, so its text does not reach the database.
    EXPECT_EQ(Context().ExecuteQuery(u"CLIENTS_VILLE\"; DROP TABLE CLIENT; --", nullptr, 0, 1, 1, plain), 0u);
    EXPECT_EQ(Context().LastError()->GetErrorId(), 76011u);
    EXPECT_EQ(Expected({"dump", DataFile()}), before);
}

// A result holds each stored value as the query answered it: integers,
// reals, texts beyond ASCII, NULLs, blobs with zero bytes and empty blobs.
TEST_F(DatabaseContextTest, QueryResultsHoldEveryValueAsStored) {
    // Within a quoted SQL name a doubled quote stands for one, so the last column is the item
    // SUR"NOM, the name under which Rows asks for it.
    const std::string sql = "SELECT NUMCLI, NOM, SOLDE, PHOTO, \"SUR\"\"NOM\" FROM CLIENT ORDER BY NUMCLI";
    const cabi::QueryDescription description{reinterpret_cast<const uint8_t*>(sql.data()), uint32_t(sql.size())};
    // With no parameters the count is 0 and the array may be null.
    ASSERT_EQ(Context().ExecuteEmbeddedQuery(u"TOUT", &description, nullptr, 0, 1, 0, nullptr), 1u);
    EXPECT_EQ(Rows(u"TOUT", {u"NUMCLI", u"NOM", u"SOLDE", u"PHOTO", u"SUR\"NOM"}),
              Expected({"query", DataFile(), sql, "[]"}));
}

// Each form of query text fills its result in the query's order with the
// rows SQLite answers: selects with their parameters, common table
// expressions, plain values and pragmas, whose rows are taken one by one.
TEST_F(DatabaseContextTest, EveryFormOfQueryFillsItsResultAsSqliteAnswersIt) {
    struct Case {
        const char* sql;
        std::vector<const char16_t*> items;
        const char* judged;  // the same rows for Python, when the text differs
    };
    // With 0 bound to ?1 the recursive query starts at 3 and goes on while n is above 0, which
    // gives 3, 2, 1, 0 and, sorted, 0 1 2 3. The columns of a VALUES text have no name of their
    // own and are read as column1 and column2.
    const Case cases[] = {
        {"SELECT NOM, SOLDE FROM CLIENT WHERE SOLDE >= ?1 ORDER BY SOLDE DESC, NOM", {u"NOM", u"SOLDE"}, nullptr},
        {"WITH c(n) AS (SELECT 3 UNION ALL SELECT n - 1 FROM c WHERE n > ?1) SELECT n FROM c ORDER BY n", {u"n"},
         nullptr},
        {"VALUES (2, 'b'), (?1, 'a');", {u"column1", u"column2"}, nullptr},
        {"PRAGMA table_info(CLIENT)", {u"cid", u"name", u"type", u"pk"},
         "SELECT cid, name, type, pk FROM pragma_table_info('CLIENT') ORDER BY cid"},
    };
    const CXValue parameter = Real(0);
    for (const Case& c : cases) {
        const std::string sql = c.sql;
        const cabi::QueryDescription description{reinterpret_cast<const uint8_t*>(sql.data()), uint32_t(sql.size())};
        // The mark in the text decides whether a value is passed, to the context and to Python
        // alike, because a count that does not fit the text is an error.
        const bool bound = sql.find('?') != std::string::npos;
        ASSERT_EQ(Context().ExecuteEmbeddedQuery(u"FORME", &description, nullptr, 0, 1, bound ? 1 : 0, &parameter), 1u)
            << c.sql;
        const std::string rows = Rows(u"FORME", c.items);
        // Two empty texts would agree, so the rows must first be there before they are compared.
        EXPECT_NE(rows, "") << c.sql;
        EXPECT_EQ(rows, Expected({"query", DataFile(), c.judged ? c.judged : c.sql, bound ? "[0]" : "[]"})) << c.sql;
    }
}

// Exactly one of name and sql is set in a row. The name selects ExecuteQuery, and a null name runs
// the text as the embedded query FAUTE.
struct QueryFaultCase {
    const char* what;
    const char16_t* name;   // a named query, or null for the embedded text
    const char* sql;
    uint32_t count;
    uint32_t error;
};

TEST_F(DatabaseContextTest, QueriesThatCannotRunAreErrors) {
    const std::string before = Expected({"dump", DataFile()});
    // Three errors are told apart: 76011 for a name that is not known, 76009 for a text that is
    // not one readable query, whether it is broken, empty, double or writing, and 76007 for
    // parameters that do not fit.
    const QueryFaultCase cases[] = {
        {"unknown", u"INCONNUE", nullptr, 0, 76011},
        {"writing", u"ECRIT", nullptr, 0, 76009},
        {"two statements", nullptr, "SELECT NOM FROM CLIENT; DELETE FROM CLIENT", 0, 76009},
        {"not SQL", nullptr, "SELEC NOM", 0, 76009},
        {"no such table", nullptr, "SELECT X FROM NOWHERE", 0, 76009},
        {"empty", nullptr, "", 0, 76009},
        {"too many parameters", u"CLIENTS_VILLE", nullptr, 2, 76007},
        {"a parameter without type", nullptr, "SELECT NOM FROM CLIENT WHERE NOM = ?", 1, 76007},
        {"attach", nullptr, "ATTACH DATABASE 'x.db' AS x", 0, 76009},
    };
    // Two cells without a type, as many as the largest count in the table. They also serve the row
    // whose fault is that its parameter has no type.
    const CXValue values[] = {CXValue(), CXValue()};
    for (const QueryFaultCase& c : cases) {
        const std::string sql = c.sql ? c.sql : "";
        const cabi::QueryDescription description{reinterpret_cast<const uint8_t*>(sql.data()), uint32_t(sql.size())};
        const uint32_t ran = c.name ? Context().ExecuteQuery(c.name, nullptr, 0, 1, c.count, values)
                                    : Context().ExecuteEmbeddedQuery(u"FAUTE", &description, nullptr, 0, 1, c.count, values);
        EXPECT_EQ(ran, 0u) << c.what;
        EXPECT_EQ(Status(), 3u) << c.what;
        EXPECT_EQ(Context().LastError()->GetErrorId(), c.error) << c.what;
        // A query that failed must leave no result behind under its name, not even an empty one.
        EXPECT_EQ(Context().QueryExecuted(c.name ? c.name : u"FAUTE"), 0u) << c.what;
    }
    EXPECT_FALSE(fs::exists(root_ / "x.db"));
    EXPECT_EQ(Expected({"dump", DataFile()}), before);
}

TEST_F(DatabaseContextTest, AQueryOnALockedFileWaitsABoundedTimeThenFails) {
    // Reads once before the lock is taken, so the context has already opened the file and only the
    // lock can make the query fail.
    ASSERT_EQ(Context().RecordCount(u"CLIENT", 1), 7u);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(DataFile().c_str(), &writer), SQLITE_OK);
    // An exclusive transaction keeps other connections from reading in the default journal mode.
    // Its delete is rolled back below, so the seven records are there again for the second run.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; DELETE FROM CLIENT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(Context().ExecuteQuery(u"VILLES", nullptr, 0, 1, 0, nullptr), 0u);
    // 76003 tells of a locked file, apart from 76009, which blames the query's text. The same call
    // goes through once the lock is gone.
    EXPECT_EQ(Context().LastError()->GetErrorId(), 76003u);
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    ASSERT_EQ(Context().ExecuteQuery(u"VILLES", nullptr, 0, 1, 0, nullptr), 1u);
    EXPECT_EQ(Context().RecordCount(u"VILLES", 1), 7u);
}

// A view holds the records of a file whose key lies between two values, in
// key order, with every item of the file, arrays included.
TEST_F(DatabaseContextTest, ViewsHoldAFilesRecordsBetweenTwoKeys) {
    // The bounds are compared as the key NOM is, without regard to case. "m" is the end of the
    // range itself, so "martin", which sorts after it, stays out.
    const CXValue low = Text(u"d"), high = Text(u"m");
    ASSERT_EQ(vm::BuildView(&Context(), u"VUE_NOMS", u"client", u"nom", &low, &high), 1u);
    std::string read;
    for (uint32_t found = Context().ReadFirst(u"vue_noms", nullptr, 128); found; found = Context().ReadNext(u"VUE_NOMS", nullptr, 0))
        read += Line(u"VUE_NOMS", kClientItems);
    EXPECT_EQ(read, Expected({"view", DataFile(), "CLIENT", "NOM", "d", "m"}));
    EXPECT_EQ(Context().RecordCount(u"VUE_NOMS", 1), 3u);
    EXPECT_EQ(Context().ItemExists(u"VUE_NOMS", u"NOTE"), 1u);
    // The range is taken on a key of the file, so an item that exists but is no key is refused, as
    // is a file name that the description does not have.
    EXPECT_EQ(vm::BuildView(&Context(), u"V", u"CLIENT", u"VILLE", &low, &high), 0u) << "VILLE is no key";
    EXPECT_EQ(vm::BuildView(&Context(), u"V", u"CLIENT\"; --", u"NOM", &low, &high), 0u);
    EXPECT_EQ(Status(), 3u);
}

TEST_F(DatabaseContextTest, EveryScriptTypeReadsAsPythonReadsIt) {
    // The order of this list is the order of the values in each line, so it has to follow the
    // order in which the judge writes the items of TYPES.
    const ItemRow items[] = {{u"T1", 1},  {u"T2", 1},  {u"T3", 1},  {u"T4", 1},  {u"T5", 1},  {u"T6", 1},
                             {u"T7", 1},  {u"T8", 1},  {u"T9", 1},  {u"T11", 1}, {u"T12", 1}, {u"T14", 1},
                             {u"T15", 1}, {u"T17", 1}, {u"T18", 1}, {u"T19", 1}};
    std::string read;
    for (uint32_t found = Context().ReadFirst(u"TYPES", nullptr, 0); found;
         found = Context().ReadNext(u"TYPES", nullptr, 0))
        read += Line(u"TYPES", items);
    EXPECT_EQ(read, Expected({"browse", DataFile(), "TYPES", "-", "next"}));
}

// The main job's data file, made from its text as scripts/run-main makes it.
TEST_F(DatabaseContextTest, TheSampleDataFileReadsInNameOrder) {
    const std::string sample = judge::SourcePath("vm/samples/donnees.sql");
    // The sample script creates its tables itself, so it must run on an empty file. This is done
    // before the first call of Context, which would otherwise have opened the file that SetUp
    // made.
    fs::remove(DataFile());
    ASSERT_EQ(judge::RunPython("import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n"
                               "db.executescript(open(sys.argv[2], encoding='utf-8').read())\ndb.commit()\n",
                               {DataFile(), sample})
                  .status,
              0);
    // The sample's CLIENT is another table than the one the judge makes, with these four items and
    // twelve records, so kClientItems cannot be used for it.
    const ItemRow items[] = {{u"NUMCLI", 1}, {u"NOM", 1}, {u"VILLE", 1}, {u"SOLDE", 1}};
    std::string read;
    for (uint32_t found = Context().ReadFirst(u"CLIENT", u"NOM", 0); found; found = Context().ReadNext(u"CLIENT", u"NOM", 0))
        read += Line(u"CLIENT", items);
    EXPECT_EQ(Context().RecordCount(u"CLIENT", 1), 12u);
    EXPECT_EQ(read, Expected({"browse", DataFile(), "CLIENT", "NOM", "next"}));
}

// The key is given to the context in varying case, and judgeKey is the same key in the form Python
// expects, "-" standing for the order of record numbers.
struct BrowseCase {
    const char16_t* key;  // null: by record number
    const char* judgeKey;
    bool forward;
};

TEST_F(DatabaseContextTest, BrowsesEveryOrderAsSqliteReadsIt) {
    const BrowseCase cases[] = {
        {nullptr, "-", true}, {nullptr, "-", false}, {u"NUMCLI", "NUMCLI", true}, {u"numcli", "NUMCLI", false},
        {u"NOM", "NOM", true}, {u"Nom", "NOM", false}, {u"", "-", true},
    };
    // This access belongs to the context of the first row only, as the loop changes the context
    // after each row. The other rows are read without an access held around them.
    ASSERT_EQ(Context().BeginAccess(nullptr, 0), 1u);
    for (const BrowseCase& c : cases) {
        std::string read;
        // An empty key browses by record number, as a null one does; the last row of the table
        // checks it against the same judge order "-".
        uint32_t found = c.forward ? Context().ReadFirst(u"client", c.key, cabi::kReadNoLock)
                                   : Context().ReadPrevious(u"CLIENT", c.key, cabi::kReadNoLock);
        // ReadPrevious on a file not read yet starts from its last record:
        // a fresh context for each backward walk.
        while (found) {
            EXPECT_EQ(Context().IsOut(u"CLIENT"), 0u);
            EXPECT_EQ(Context().RecordState(u"CLIENT"), 1u);
            read += Line();
            found = c.forward ? Context().ReadNext(u"CLIENT", c.key, 0) : Context().ReadPrevious(u"CLIENT", c.key, 0);
        }
        // The read that found nothing ended the loop, and its status is still the latest here: a
        // walk ends with 0 and no error.
        EXPECT_EQ(Status(), 1u) << "the end of the file is no error";
        EXPECT_EQ(Context().IsOut(u"CLIENT"), 1u);
        EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), -1);
        // The cursor does not wrap round. This holds after a backward walk too, where ReadNext
        // does not come back to the first record.
        EXPECT_EQ(Context().ReadNext(u"CLIENT", c.key, 0), 0u) << "out of the file stays out";
        EXPECT_EQ(read, Expected({"browse", DataFile(), "CLIENT", c.judgeKey, c.forward ? "next" : "previous"}))
            << c.judgeKey << (c.forward ? " next" : " previous");
        context_->Release();
        // Setting the pointer to null makes the next call of Context open a new one, and keeps
        // TearDown from releasing the old one again.
        context_ = nullptr;
    }
}

TEST_F(DatabaseContextTest, CountsRecordNumbersAndPositions) {
    EXPECT_EQ(Context().RecordCount(u"CLIENT", 1), 7u);
    EXPECT_EQ(Context().RecordCount(u"COMMANDE", 1), 4u);
    // No record is current before the first read, which is told by number -1 and by the file being
    // out, the same state as after its end.
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), -1);
    EXPECT_EQ(Context().IsOut(u"CLIENT"), 1u);

    ASSERT_EQ(Context().ReadByNumber(u"CLIENT", 5), 1u);
    EXPECT_EQ(Line(), Expected({"row", DataFile(), "CLIENT", "5"}));
    // The position is taken on record 5 with no key, so it stands in record-number order and the
    // next record after a restore is 6.
    const uintptr_t saved = Context().SavePosition(u"CLIENT", nullptr);
    ASSERT_NE(saved, 0u);
    ASSERT_EQ(Context().ReadNext(u"CLIENT", nullptr, 0), 1u);
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), 6);
    // The flag that keeps the position lets the same handle be used a second time below.
    ASSERT_EQ(Context().UsePosition(saved, cabi::kPositionRestoreKeep), 1u);
    EXPECT_EQ(Line(), Expected({"row", DataFile(), "CLIENT", "5"}));
    ASSERT_EQ(Context().ReadNext(u"CLIENT", nullptr, 0), 1u) << "browsing goes on from the restored record";
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), 6);
    // Restoring and freeing in one call: the cursor goes back to 5 and the handle is no longer
    // valid, so the next use of it is an error.
    ASSERT_EQ(Context().UsePosition(saved, cabi::kPositionRestore | cabi::kPositionFree), 1u);
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), 5);
    EXPECT_EQ(Context().UsePosition(saved, cabi::kPositionRestore), 0u) << "a freed position";
    EXPECT_EQ(Status(), 3u);

    // A position keeps the key browsed on: NOM order after 4 (dupont) is 6.
    ASSERT_EQ(Context().ReadFirst(u"CLIENT", u"NOM", 0), 1u);
    ASSERT_EQ(Context().ReadNext(u"CLIENT", u"NOM", 0), 1u);
    ASSERT_EQ(Context().ReadNext(u"CLIENT", u"NOM", 0), 1u);
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), 4);
    const uintptr_t onName = Context().SavePosition(u"CLIENT", u"NOM");
    // onName was saved after this handle had been freed, so the old handle must not lead to the
    // newer position.
    EXPECT_EQ(Context().UsePosition(saved, cabi::kPositionRestore), 0u) << "the freed position stays freed";
    // Moves the cursor away and drops the name order, so the 6 found below can only come from the
    // record and the key kept in the position.
    ASSERT_EQ(Context().ReadByNumber(u"CLIENT", 1), 1u);
    ASSERT_EQ(Context().UsePosition(onName, cabi::kPositionRestoreKeep), 1u);
    ASSERT_EQ(Context().ReadNext(u"CLIENT", u"NOM", 0), 1u);
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), 6);
    Context().FreePosition(onName);

    EXPECT_EQ(Context().ReadByNumber(u"CLIENT", 99), 0u);
    EXPECT_EQ(Status(), 1u) << "no such record is no error";
    // A failed read by number does not stay on the record read before it: the file is out.
    EXPECT_EQ(Context().IsOut(u"CLIENT"), 1u);
}

TEST_F(DatabaseContextTest, SwitchingKeysGoesOnFromTheCurrentRecord) {
    // On record 4 (NUMCLI 2), the next in NUMCLI order is NUMCLI 3 (row 1),
    // the next in NOM order after "dupont" is row 6.
    ASSERT_EQ(Context().ReadByNumber(u"CLIENT", 4), 1u);
    ASSERT_EQ(Context().ReadNext(u"CLIENT", u"NUMCLI", 0), 1u);
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), 1);
    // The read before moved the cursor to record 1, so the start is set again for the second key.
    ASSERT_EQ(Context().ReadByNumber(u"CLIENT", 4), 1u);
    ASSERT_EQ(Context().ReadNext(u"CLIENT", u"NOM", 0), 1u);
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), 6);
}

// judge holds the file, key and value for Python's own search, in UTF-8, where value is the same
// text in UTF-16.
struct SeekCase {
    const char16_t* key;
    const char16_t* value;
    std::vector<std::string> judge;
};

TEST_F(DatabaseContextTest, SeeksFindWhatSqliteFinds) {
    const SeekCase cases[] = {
        {u"NOM", u"DUPONT", {"CLIENT", "NOM", "DUPONT"}},
        {u"NOM", u"martin", {"CLIENT", "NOM", "martin"}},
        {u"NOM", u"H\u00e9lo\u00efse", {"CLIENT", "NOM", "H\xc3\xa9lo\xc3\xafse"}},
    };
    for (const SeekCase& c : cases) {
        CXValue value;
        CXValue::SetType18(&value, c.value);
        // Seeking ignores case on NOM, so "DUPONT" finds a record whatever its spelling. When
        // several match, the judge settles which one must be current.
        ASSERT_EQ(Context().Seek(u"CLIENT", c.key, &value, cabi::kReadNoLock), 1u) << Utf8(c.value);
        std::vector<std::string> arguments = {"seek", DataFile()};
        arguments.insert(arguments.end(), c.judge.begin(), c.judge.end());
        EXPECT_EQ(Line(), Expected(arguments)) << Utf8(c.value);
    }
    CXValue number;
    CXValue::SetType8(&number, 7);
    ASSERT_EQ(Context().Seek(u"CLIENT", u"NUMCLI", &number, 0), 1u);
    EXPECT_EQ(Context().CurrentRecordNumber(u"CLIENT"), 3);
    // Each file has its own cursor: the same number 7 stops at record 3 of CLIENT and at record 4
    // of COMMANDE.
    ASSERT_EQ(Context().Seek(u"COMMANDE", u"NUMCLI", &number, 0), 1u);
    EXPECT_EQ(Context().CurrentRecordNumber(u"COMMANDE"), 4);

    CXValue missing;
    CXValue::SetType18(&missing, u"Nobody");
    // A value that is not there and a key that is not one both answer 0. Only the status tells
    // them apart, 1 for the first and 3 for the second.
    EXPECT_EQ(Context().Seek(u"CLIENT", u"NOM", &missing, 0), 0u);
    EXPECT_EQ(Status(), 1u);
    EXPECT_EQ(Context().IsOut(u"CLIENT"), 1u);
    EXPECT_EQ(Context().Seek(u"CLIENT", u"VILLE", &missing, 0), 0u);
    EXPECT_EQ(Status(), 3u) << "VILLE is not a key";
    EXPECT_EQ(Context().ReadFirst(u"CLIENT", u"VILLE", 0), 0u);
    EXPECT_EQ(Status(), 3u);
}

TEST_F(DatabaseContextTest, ItemAndFileObjectsAnswerTheDescription) {
    EXPECT_EQ(Context().ItemExists(u"client", u"nom"), 1u);
    EXPECT_EQ(Context().ItemExists(u"CLIENT", u"CODE"), 0u);
    EXPECT_EQ(Context().ItemExists(u"PRODUIT", u"CODE"), 1u);
    // CODE has just been found in PRODUIT, so a lookup remembered by the item's name alone would
    // now answer 1 for CLIENT.
    EXPECT_EQ(Context().ItemExists(u"CLIENT", u"CODE"), 0u) << "the same name in another file";

    cabi::DatabaseItem* name = Context().ItemObject(u"CLIENT", u"NOM");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->ValueType(), 18u);
    EXPECT_EQ(name->SizeInBytes(), 30u);
    EXPECT_EQ(name->DescriptionKind(), 2u);
    EXPECT_EQ(name->IsKey(), 1u);
    EXPECT_EQ(name->DatabaseType(), 2u);
    CXValue cell;
    // The description can be asked without a record, but a value cannot: nothing has been read yet
    // on this context.
    EXPECT_EQ(name->ReadValue(uint32_t(-1), &cell), 0u) << "no current record";
    name->Release();

    ASSERT_EQ(Context().ReadByNumber(u"CLIENT", 2), 1u);
    cabi::DatabaseItem* note = Context().ItemObject(u"CLIENT", u"NOTE");
    ASSERT_NE(note, nullptr);
    // In record 2 the second element is NULL and the third holds "z", so the index must choose the
    // element and not only the item.
    EXPECT_EQ(note->Property(cabi::kItemNullState, 2), 1u);
    EXPECT_EQ(note->Property(cabi::kItemNullState, 3), 0u);
    ASSERT_EQ(note->ReadValue(3, &cell), 1u);
    EXPECT_EQ(TextOfCell(cell), "z");
    // Elements are numbered from 1 to 3, so 4 is an error and not a NULL.
    EXPECT_EQ(note->ReadValue(4, &cell), 0u) << "NOTE has three elements";
    EXPECT_EQ(Status(), 3u);
    note->Release();

    cabi::DatabaseFile* file = Context().FileObject(u"client");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Kind(), cabi::kFileByRecordNumber);
    EXPECT_EQ(file->KeyOptions(u"NOM"), 1u);
    EXPECT_EQ(file->KeyOptions(u"NUMCLI"), 0u);
    file->Release();
    // The name must match whole: CLIENTS begins with a name that does exist and still answers null
    // with an error.
    EXPECT_EQ(Context().FileObject(u"CLIENTS"), nullptr);
    EXPECT_EQ(Status(), 3u);
    EXPECT_EQ(Context().ItemObject(u"CLIENT", u"AGE"), nullptr);
    EXPECT_EQ(Status(), 3u);
}

TEST_F(DatabaseContextTest, NamesAreLookedUpNeverSplicedIn) {
    const std::string before = Expected({"dump", DataFile()});
    const char16_t* hostile[] = {
        u"NOM\" FROM CLIENT; DROP TABLE CLIENT; --",
        u"NOM; DELETE FROM CLIENT",
        u"NOM --",
        u"\"",
        u"x' OR '1'='1",
    };
    CXValue value;
    CXValue::SetType18(&value, u"x'); DROP TABLE PRODUIT; --");
    for (const char16_t* name : hostile) {
        // Each name is tried at every place that takes one: item test, item object, browse key,
        // file, count and seek. All must refuse it as unknown, which leaves status 3.
        EXPECT_EQ(Context().ItemExists(u"CLIENT", name), 0u) << Utf8(name);
        EXPECT_EQ(Context().ItemObject(u"CLIENT", name), nullptr) << Utf8(name);
        EXPECT_EQ(Context().ReadFirst(u"CLIENT", name, 0), 0u) << Utf8(name);
        EXPECT_EQ(Context().ReadFirst(name, nullptr, 0), 0u) << Utf8(name);
        EXPECT_EQ(Context().RecordCount(name, 1), 0u) << Utf8(name);
        EXPECT_EQ(Context().Seek(u"CLIENT", name, &value, 0), 0u) << Utf8(name);
        EXPECT_EQ(Status(), 3u);
    }
    // A value is bound: it finds nothing and runs nothing.
    EXPECT_EQ(Context().Seek(u"PRODUIT", u"CODE", &value, 0), 0u);
    EXPECT_EQ(Status(), 1u);
    // An item the description names with a quote reads through its quoted name.
    ASSERT_EQ(Context().ReadByNumber(u"CLIENT", 3), 1u);
    // The quote is part of the name and the case differs from the description, so the lookup must
    // find the item and the SQL must then quote its own spelling.
    cabi::DatabaseItem* quoted = Context().ItemObject(u"CLIENT", u"sur\"nom");
    ASSERT_NE(quoted, nullptr);
    CXValue cell;
    ASSERT_EQ(quoted->ReadValue(uint32_t(-1), &cell), 1u);
    EXPECT_EQ(TextOfCell(cell), "Max");
    quoted->Release();
    EXPECT_EQ(Expected({"dump", DataFile()}), before);
}

TEST_F(DatabaseContextTest, MissingDamagedAndLockedFilesAreErrors) {
    // The spoilers capture nothing, which is what lets the lambdas below be held as plain function
    // pointers.
    struct FaultCase {
        const char* what;
        void (*spoil)(const std::string& path);
    };
    const FaultCase cases[] = {
        {"missing", [](const std::string& path) { fs::remove(path); }},
        {"damaged",
         [](const std::string& path) {
             // 4096 equal bytes do not begin with the header of an SQLite file, so the file exists
             // and opens but is not a database.
             std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
         }},
        {"without a description",
         [](const std::string& path) {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             // The data tables stay whole. Without the table that describes files and items the
             // context must refuse them all the same.
             sqlite3_exec(db, "DROP TABLE nx_description", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const FaultCase& c : cases) {
        // Each round makes a whole file beside the real one and moves it into place, so a fault of
        // one round does not reach the next.
        ASSERT_EQ(Judge({"make", DataFile() + ".new"}).status, 0);
        fs::rename(DataFile() + ".new", DataFile());
        c.spoil(DataFile());
        // A context of its own for each round, not the fixture's, so that each one meets the
        // spoilt file when it first opens it.
        cabi::DatabaseContext* context = vm::NewDatabaseContext();
        EXPECT_EQ(context->BeginAccess(nullptr, 0), 0u) << c.what;
        EXPECT_NE(context->LastError()->GetStatus(), 1u) << c.what;
        // Asked again after the failed access: the failure must repeat as an error and not turn
        // into an empty file, which would answer 0 with status 1.
        EXPECT_EQ(context->ReadFirst(u"CLIENT", nullptr, 0), 0u) << c.what;
        EXPECT_NE(context->LastError()->GetStatus(), 1u) << c.what;
        EXPECT_EQ(context->CurrentRecordNumber(u"CLIENT"), -1) << c.what;
        context->Release();
        fs::remove(DataFile());
    }
}

TEST_F(DatabaseContextTest, ALockedFileIsAnErrorNotAWait) {
    // Opens the file while it is free, so that the read below fails on the lock and not on the
    // opening.
    ASSERT_EQ(Context().RecordCount(u"CLIENT", 1), 7u);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(DataFile().c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; DELETE FROM PRODUIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(Context().ReadFirst(u"PRODUIT", nullptr, 0), 0u);
    EXPECT_EQ(Status(), 3u);
    EXPECT_EQ(Context().LastError()->GetErrorId(), 76003u);
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    // The same context reads again as soon as the lock is gone, and finds a record because the
    // delete was rolled back.
    EXPECT_EQ(Context().ReadFirst(u"PRODUIT", nullptr, 0), 1u);
}

// An access holds one read of the file from its beginning to its end: a
// writer waits meanwhile, and may write once the last access has ended.
TEST_F(DatabaseContextTest, AnAccessHoldsTheFileUntilItsEnd) {
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(DataFile().c_str(), &writer), SQLITE_OK);
    // A connection opened plainly has no busy timeout, so the delete answers SQLITE_BUSY at once.
    // It runs outside a transaction and is final when it succeeds.
    auto write = [&] { return sqlite3_exec(writer, "DELETE FROM PRODUIT", nullptr, nullptr, nullptr); };
    ASSERT_EQ(Context().BeginAccess(nullptr, 0), 1u);
    // Accesses are counted: two begun here need two ends before the read lock goes, and the writer
    // is tried after each of them.
    ASSERT_EQ(Context().BeginAccess(nullptr, 0), 1u);
    ASSERT_EQ(Context().ReadFirst(u"PRODUIT", nullptr, 0), 1u);
    EXPECT_EQ(write(), SQLITE_BUSY);
    Context().EndAccess();
    EXPECT_EQ(write(), SQLITE_BUSY) << "the outer access still reads";
    EXPECT_EQ(Context().ReadFirst(u"PRODUIT", nullptr, 0), 1u) << "the same read, the writer held off";
    Context().EndAccess();
    EXPECT_EQ(write(), SQLITE_OK);
    sqlite3_close(writer);
    // A read kept from before would still show a record, although the writer has emptied the
    // table.
    EXPECT_EQ(Context().ReadFirst(u"PRODUIT", nullptr, 0), 0u) << "the next access reads the file anew";
    // No access is open at this point. An end too many must do no harm, and the count below still
    // has to read the file as it is.
    Context().EndAccess();
    EXPECT_EQ(Context().RecordCount(u"PRODUIT", 1), 0u);
}

TEST_F(DatabaseContextTest, ManagerContextsAreCounted) {
    cabi::DatabaseManager* manager = vm::NewDatabaseManager();
    cabi::DatabaseContext* own = manager->OpenContext(nullptr, 31, 0);
    // Given an open context, the manager answers that same one with one more reference, so it is
    // released once for each call.
    cabi::DatabaseContext* shared = manager->OpenContext(own, 31, 0);
    EXPECT_EQ(shared, own);
    cabi::DatabaseItem* item = own->ItemObject(u"PRODUIT", u"LIBELLE");
    ASSERT_NE(item, nullptr);
    // Two references from the manager's calls and one from the item make three, so the releases
    // answer 2, then 1, and the item's release ends the context.
    EXPECT_EQ(own->Release(), 2) << "the item object holds the context";
    EXPECT_EQ(shared->Release(), 1);
    item->Release();
    // This test does not call Context, so zero here speaks of the manager's context alone.
    EXPECT_EQ(vm::LiveDatabaseContexts(), 0);
    manager->Release();
}

TEST_F(DatabaseContextTest, PendingOperationsAnswerFailure) {
    // Information 7 is not provided: the answer is null with an error and not an empty text.
    EXPECT_EQ(Context().ObjectInformation(u"CLIENT", 7), nullptr);
    EXPECT_EQ(Status(), 3u);
}

// Link descriptions list the foreign keys between the file and the other
// described files, as Python reads them from SQLite.
TEST_F(DatabaseContextTest, LinkDescriptionsComeFromTheForeignKeys) {
    const std::string program = R"PY(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
files = [r[0] for r in db.execute("SELECT file FROM nx_description GROUP BY file ORDER BY min(rowid)")]
for wanted in sys.argv[2:]:
    text = ""
    for child in files:
        for row in db.execute("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?)", (child,)):
            if wanted in (child, row[0]):
                text += "%s_%s\t%s\t%s\t1:n\t%s\t%s\n" % (row[0], child, row[0], row[2], child, row[1])
    print(repr(text))
)PY";
    std::string read;
    // The first name is in lower case while Python gets it in upper case: the link text must carry
    // the description's spelling, whatever the caller wrote.
    for (const char16_t* file : {u"commande", u"CLIENT", u"PRODUIT", u"TYPES"}) {
        const char16_t* text = Context().LinkDescription(file);
        ASSERT_NE(text, nullptr);
        std::string line = "'";
        // Rebuilds what Python's repr prints, with quotes around the text and tabs and line breaks
        // written as escapes, so that one text per line can be compared.
        for (const char16_t* c = text; *c; ++c) line += *c == u'\t' ? "\\t" : *c == u'\n' ? "\\n" : std::string(1, char(*c));
        read += line + "'\n";
        // The text is handed over to the caller, who gives it back to the context that made it.
        Context().FreeText(text);
    }
    EXPECT_EQ(read, judge::RunPython(program, {DataFile(), "COMMANDE", "CLIENT", "PRODUIT", "TYPES"}).out);
    // The link joins CLIENT and COMMANDE on NUMCLI and is listed for both. This check keeps the
    // comparison from passing on texts without a link.
    EXPECT_NE(read.find("CLIENT_COMMANDE\\tCLIENT\\tNUMCLI\\t1:n\\tCOMMANDE\\tNUMCLI"), std::string::npos);
    EXPECT_EQ(Context().LinkDescription(u"CLIENT\"; DROP TABLE CLIENT; --"), nullptr);
    EXPECT_EQ(Status(), 3u);
}

TEST_F(DatabaseContextTest, ObjectInformationNamesTheFileAndItsType) {
    EXPECT_EQ(std::u16string(Context().ObjectInformation(u"client", 0)), u"CLIENT");
    // Information 0 and 20 both answer the file's name in the description's spelling, and 12
    // answers its type, a number given as text.
    EXPECT_EQ(std::u16string(Context().ObjectInformation(u"Client", 20)), u"CLIENT");
    EXPECT_EQ(std::u16string(Context().ObjectInformation(u"CLIENT", 12)), u"55");
    EXPECT_EQ(Context().ObjectInformation(u"CLIENT\"; DROP TABLE CLIENT; --", 0), nullptr);
    EXPECT_NE(Status(), 1u);
}

// A bounds filter keeps the records whose key lies in the range on any
// browse order, the bounds bound as values; cancelling it
// browses the whole file again.
TEST_F(DatabaseContextTest, BoundsFiltersKeepTheRangeAsSqliteSelectsIt) {
    CXValue low, high;
    CXValue::SetType18(&low, u"b");
    // As a value this is only a text that sorts among the names beginning with m. Joined into the
    // SQL it would let every record through.
    CXValue::SetType18(&high, u"M' OR 1=1 --");
    EXPECT_EQ(Context().SetBoundsFilter(u"CLIENT", u"VILLE", &low, &high), 0u) << "VILLE is no key";
    // The filter belongs to the file and not to a browse: it is set once here and holds for the
    // walks on NOM and on NUMCLI alike.
    ASSERT_EQ(Context().SetBoundsFilter(u"client", u"nom", &low, &high), 1u);
    const auto browse = [&](const char16_t* key) {
        std::string read;
        for (uint32_t found = Context().ReadFirst(u"CLIENT", key, 0); found; found = Context().ReadNext(u"CLIENT", key, 0))
            read += std::to_string(Context().CurrentRecordNumber(u"CLIENT")) + " ";
        return read;
    };
    const std::string program = R"(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
where = "NOM COLLATE NOCASE >= ? AND NOM COLLATE NOCASE <= ?"
args = ("b", "M' OR 1=1 --")
by_name = [r[0] for r in db.execute("SELECT rowid FROM CLIENT WHERE " + where + " ORDER BY NOM COLLATE NOCASE, rowid", args)]
by_number = [r[0] for r in db.execute("SELECT rowid FROM CLIENT WHERE " + where + " ORDER BY NUMCLI, rowid", args)]
every = [r[0] for r in db.execute("SELECT rowid FROM CLIENT ORDER BY rowid")]
for rows in (by_name, by_number, every):
    print(" ".join(map(str, rows)) + (" " if rows else ""))
)";
    // Each walk starts with its own ReadFirst, so the result does not depend on which of the two
    // operands is worked out first.
    std::string read = browse(u"NOM") + "\n" + browse(u"NUMCLI") + "\n";
    // The last walk takes no key and must show every record again in record-number order, Python's
    // third line.
    Context().CancelBoundsFilter(u"CLIENT");
    read += browse(nullptr) + "\n";
    EXPECT_EQ(read, judge::RunPython(program, {DataFile()}).out);
}

// Within one access a run of forward reads steps one query; whatever moves
// the cursor in between, the next record is the one after the current in
// the order asked for.
TEST_F(DatabaseContextTest, ForwardReadsGoOnFromWhereverTheCursorWasMoved) {
    const std::string program = R"(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for sql in ("SELECT rowid FROM CLIENT ORDER BY NOM COLLATE NOCASE, rowid",
            "SELECT rowid FROM CLIENT WHERE NOM COLLATE NOCASE >= 'b' AND NOM COLLATE NOCASE <= 'n' "
            "ORDER BY NOM COLLATE NOCASE, rowid"):
    print(" ".join(str(r[0]) for r in db.execute(sql)))
)";
    std::vector<std::vector<int64_t>> orders;
    std::istringstream lines(judge::RunPython(program, {DataFile()}).out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream numbers(line);
        orders.emplace_back(std::istream_iterator<int64_t>(numbers), std::istream_iterator<int64_t>());
    }
    ASSERT_EQ(orders.size(), 2u);
    // Python prints two lines, the file in name order and the same order limited to names from b
    // to n, and each becomes a list of record numbers.
    const std::vector<int64_t>&byName = orders[0], &filtered = orders[1];
    // Answers the record that follows in a list, or -1 when the record is last or not in it: in 2
    // 4 6 the one after 4 is 6, and after 6 there is none.
    const auto after = [](const std::vector<int64_t>& order, int64_t record) {
        auto at = std::find(order.begin(), order.end(), record);
        return at == order.end() || at + 1 == order.end() ? int64_t(-1) : *(at + 1);
    };
    const auto current = [&] { return Context().CurrentRecordNumber(u"CLIENT"); };
    CXValue low = Text(u"b"), high = Text(u"n");
    uintptr_t saved = 0;
    struct Step {
        const char* what;
        std::function<void()> move;
        const std::vector<int64_t>* order;  // the order the next read on NOM follows
    };
    // Each step disturbs the cursor or the running query in another way. The filter stands last
    // because it stays in force, and byName would no longer be the right order for a step after
    // it.
    const Step steps[] = {
        {"a record read by number", [&] { Context().ReadByNumber(u"CLIENT", 5); }, &byName},
        {"a restored position",
         [&] {
             saved = Context().SavePosition(u"CLIENT", u"NOM");
             // Steps the running query past the saved record, so that after the restore the query
             // and the cursor no longer stand at the same place.
             Context().ReadNext(u"CLIENT", u"NOM", 0);
             Context().UsePosition(saved, cabi::kPositionRestore | cabi::kPositionFree);
         },
         &byName},
        {"a read on another key", [&] { Context().ReadNext(u"CLIENT", u"NUMCLI", 0); }, &byName},
        {"reads of another file",
         [&] {
             Context().ReadFirst(u"COMMANDE", nullptr, 0);
             Context().ReadNext(u"COMMANDE", nullptr, 0);
         },
         &byName},
        {"a query run", [&] { Context().ExecuteQuery(u"VILLES", nullptr, 0, 1, 0, nullptr); }, &byName},
        {"a bounds filter", [&] { Context().SetBoundsFilter(u"CLIENT", u"NOM", &low, &high); }, &filtered},
    };
    // Forward reads go on as one query only while an access is held, so the loop runs inside one.
    ASSERT_EQ(Context().BeginAccess(nullptr, 0), 1u);
    ASSERT_EQ(Context().ReadFirst(u"CLIENT", u"NOM", 0), 1u);
    ASSERT_EQ(Context().ReadNext(u"CLIENT", u"NOM", 0), 1u);
    EXPECT_EQ(current(), byName[1]);
    for (const Step& step : steps) {
        step.move();
        // Taken after the move, so the expected record counts from where the step left the cursor
        // and not from where the last read was.
        const int64_t from = current();
        ASSERT_NE(from, -1) << step.what;
        EXPECT_EQ(Context().ReadNext(u"CLIENT", u"NOM", 0), 1u) << step.what;
        EXPECT_EQ(current(), after(*step.order, from)) << step.what;
        // The number alone could be right while the values are still those of another record, so
        // the whole line is compared as well.
        EXPECT_EQ(Line(), Expected({"row", DataFile(), "CLIENT", std::to_string(current())})) << step.what;
    }
    Context().EndAccess();
}

// Released item objects are handed out again, and names are remembered by
// their texts: neither may answer for the item read before.
TEST_F(DatabaseContextTest, ItemObjectsAnswerTheirOwnItemWhenReused) {
    ASSERT_EQ(Context().ReadByNumber(u"CLIENT", 2), 1u);
    std::u16string name = u"NOM";
    cabi::DatabaseItem* nom = Context().ItemObject(u"CLIENT", name.c_str());
    // The same string object is given a new text, so its buffer may well keep its address. A
    // lookup that remembers names by address would answer NOM here.
    name = u"NOTE";
    cabi::DatabaseItem* note = Context().ItemObject(u"CLIENT", name.c_str());
    ASSERT_NE(nom, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(nom->SizeInBytes(), 30u);
    EXPECT_EQ(note->Property(cabi::kItemNullState, 2), 1u) << "NOTE, not NOM";
    const uint32_t noteSize = note->SizeInBytes();
    // The release order matters: note goes first and nom last, and the items are asked for in the
    // same order afterwards, so a list that gives out the latest returned object first swaps the
    // two.
    note->Release();
    nom->Release();
    // Each takes the shell the other had.
    note = Context().ItemObject(u"CLIENT", u"NOTE");
    nom = Context().ItemObject(u"CLIENT", u"NOM");
    ASSERT_NE(nom, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(nom->SizeInBytes(), 30u);
    EXPECT_EQ(note->SizeInBytes(), noteSize);
    CXValue cell;
    EXPECT_EQ(note->ReadValue(3, &cell), 1u);
    EXPECT_EQ(TextOfCell(cell), "z");
    // Index 3 is right for NOTE, so an object that kept its former item's number of elements would
    // accept it here.
    EXPECT_EQ(nom->ReadValue(3, &cell), 0u) << "NOM has one element";
    nom->Release();
    note->Release();
}

// Item objects kept while two files take turns in the record buffer: NUMCLI
// stands in another column of each, and each object answers its own file's.
TEST_F(DatabaseContextTest, KeptItemObjectsFollowTheFileInTheBuffer) {
    const std::string program = R"(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
clients = db.execute("SELECT NUMCLI FROM CLIENT ORDER BY rowid LIMIT 3").fetchall()
orders = db.execute("SELECT NUMCLI, NUMCDE FROM COMMANDE ORDER BY rowid LIMIT 3").fetchall()
for (client,), (order, number) in zip(clients, orders):
    print(client, order, number, client)
)";
    const std::string expected = judge::RunPython(program, {DataFile()}).out;
    // The objects are taken before a record is read and kept throughout, so each must find its
    // column at the time of reading and not when it is made.
    cabi::DatabaseItem* client = Context().ItemObject(u"CLIENT", u"NUMCLI");
    cabi::DatabaseItem* order = Context().ItemObject(u"COMMANDE", u"NUMCLI");
    cabi::DatabaseItem* number = Context().ItemObject(u"COMMANDE", u"NUMCDE");
    ASSERT_TRUE(client && order && number);
    const auto read = [](cabi::DatabaseItem* item) {
        CXValue cell;
        return item->ReadValue(uint32_t(-1), &cell) ? TextOfCell(cell) : "<none>";
    };
    std::string got;
    for (int n = 0; n < 3; ++n) {
        ASSERT_EQ(n ? Context().ReadNext(u"CLIENT", nullptr, 0) : Context().ReadFirst(u"CLIENT", nullptr, 0), 1u);
        ASSERT_EQ(n ? Context().ReadNext(u"COMMANDE", nullptr, 0) : Context().ReadFirst(u"COMMANDE", nullptr, 0), 1u);
        // The client is read twice, before and after the values of the order, so the buffer has to
        // change from one file to the other and back within each line.
        got += read(client) + " " + read(order) + " " + read(number) + " " + read(client) + "\n";
    }
    EXPECT_EQ(got, expected);
    for (cabi::DatabaseItem* item : {client, order, number}) item->Release();
}

// Under an access the forward reads of a file run on as one query: the
// other file read between them takes the record buffer, and each read of
// the first file must still find its own columns.
TEST_F(DatabaseContextTest, StreamedReadsKeepTheirColumnsWhenAnotherFileFillsTheBuffer) {
    const std::string program = R"(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
order = db.execute("SELECT NUMCDE FROM COMMANDE ORDER BY rowid LIMIT 1").fetchone()[0]
for (client,) in db.execute("SELECT NUMCLI FROM CLIENT ORDER BY rowid LIMIT 3"):
    print(client, order)
)";
    const std::string expected = judge::RunPython(program, {DataFile()}).out;
    cabi::DatabaseItem* client = Context().ItemObject(u"CLIENT", u"NUMCLI");
    cabi::DatabaseItem* number = Context().ItemObject(u"COMMANDE", u"NUMCDE");
    ASSERT_TRUE(client && number);
    const auto read = [](cabi::DatabaseItem* item) {
        CXValue cell;
        return item->ReadValue(uint32_t(-1), &cell) ? TextOfCell(cell) : "<none>";
    };
    ASSERT_EQ(Context().BeginAccess(nullptr, 0), 1u);
    // COMMANDE stays on its first record for the whole loop, so its number is the same in every
    // line, as in Python's program.
    ASSERT_EQ(Context().ReadByNumber(u"COMMANDE", 1), 1u);
    std::string got;
    for (int n = 0; n < 3; ++n) {
        ASSERT_EQ(n ? Context().ReadNext(u"CLIENT", nullptr, 0) : Context().ReadFirst(u"CLIENT", nullptr, 0), 1u);
        got += read(client) + " ";
        // Reading this value puts the record of COMMANDE into the buffer between two steps of the
        // CLIENT query. The next turn's read of client must then not take its value from a column
        // of COMMANDE.
        got += read(number) + "\n";
    }
    Context().EndAccess();
    EXPECT_EQ(got, expected);
    for (cabi::DatabaseItem* item : {client, number}) item->Release();
}

}  // namespace
