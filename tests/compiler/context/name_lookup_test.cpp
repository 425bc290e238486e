/*
 * Runs LookupName against registry records, declared names and program elements planted by each
 * test, and compares the kinds of the candidates it lists, in order. The later tests look the same
 * name up again and watch the length of the registry double's asked list: if it has not grown, the
 * answer came from the context's cache. They cover what must make a kept lookup stale, such as a
 * new declaration of the name, a move out of a counter's lines or a reset. The last test checks
 * that different expectations do not run together into one cache key.
 */
#include "compiler/resolve/name_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/paths/access_path.h"
#include "compiler/context/declared_names.h"
#include "compiler/context/symbol_finders.h"
#include "compiler/paths/candidate_list.h"
#include "tests/compiler/context/context_fixture.h"

using namespace compiler;
using compiler::doubles::ContextFixture;

namespace {

// Reads the kind of the current step of each candidate in list order, so one comparison checks
// both how many there are and how they are ranked.
std::vector<int32_t> KindsOf(const CandidateList& list) {
    std::vector<int32_t> kinds;
    for (uint32_t i = 0; i < list.Count(); ++i) kinds.push_back(list.At(i)->Current()->kind);
    return kinds;
}

// Sets a one-line span that ends three columns after its start, the length of "Nom", and returns
// the same span so that its address can be passed within the call.
SourceSpan& At(SourceSpan& span, uint16_t line, uint16_t column) {
    span.Set(line, column, line, uint16_t(column + 3));
    return span;
}

// Holds registry records for "Nom" without connecting them. A test points registry.constant,
// variable or function at the records it wants before the first lookup, since a later change could
// be hidden by the cache.
struct LookupFixture : ContextFixture {
    explicit LookupFixture(uint32_t mode) : ContextFixture(mode) {
        registry.known = u"Nom";
    }
    // The 42 and the type 8 are what ConstantValuesAreHeldByTheStep reads back. The type is also
    // what the constant-kind test changes to reach other candidate kinds.
    cabi::RegistryConstantEntry constant{"Nom", "Name", 0, 42, 0, 8, 0, nullptr};
    cabi::RegistryVariableEntry variable{"Nom", "Name", 0x20005, 8, 0};
    cabi::RegistryRecord constantRecord{{&constant, nullptr}, 0};
    cabi::RegistryRecord variableRecord{{&variable, nullptr}, 0};
    cabi::ScriptFunctionRecord function{"Nom", "Name", 0, 0x01000007, nullptr};
    cabi::RegistryRecord functionRecord{{&function, nullptr}, 0};
};

TEST(NameLookupTest, CandidatesInTheirOrder) {
    // The expected kinds are in candidate order, and the first of them is also the value
    // LookupName must return.
    struct Case {
        const char* name;
        uint32_t mode;
        bool lateBinding;
        bool constant, variable, function, declared, program;
        const char16_t* text;
        std::vector<int32_t> kinds;
    };
    // With nothing planted, a single candidate still comes back: 81 in mode 0 with late binding,
    // 112 in the other three rows. The reserved identifier gives 59 alone although a constant, a
    // variable, a declared name and a program element are all planted for it.
    const Case cases[] = {
        {"unknown in a watch", 1, true, false, false, false, false, false, u"Inconnu", {112}},
        {"unknown in dynamic code, late binding", 0, true, false, false, false, false, false, u"Inconnu", {81}},
        {"unknown in dynamic code", 0, false, false, false, false, false, false, u"Inconnu", {112}},
        {"unknown in external code, late binding", 2, true, false, false, false, false, false, u"Inconnu", {112}},
        {"reserved identifier", 1, false, true, true, true, true, true, u"MoiMême", {59}},
        {"constant, variable, function", 1, false, true, true, false, false, false, u"Nom", {2, 93}},
        {"declared name to the front", 1, false, true, true, false, true, false, u"Nom", {8, 2, 93}},
        {"program element last", 1, false, true, false, false, false, true, u"Nom", {2, 73}},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps the declared names and kept lookups of one row from
        // answering in the next.
        LookupFixture fixture(c.mode);
        if (c.constant) fixture.registry.constant = &fixture.constantRecord;
        if (c.variable) fixture.registry.variable = &fixture.variableRecord;
        // Declared with kind 8, which must then come ahead of the registry's 2 and 93 even though
        // the registry knows the name too.
        if (c.declared) fixture.context->Declared().Declare(c.text, 8, nullptr);
        if (c.program) {
            fixture.source.elements[c.text] = u"NOM";
            fixture.source.elements[u"MoiMême"] = u"x";
        }
        CandidateList list(false, c.lateBinding);
        SourceSpan span;
        const int32_t kind = LookupName(*fixture.context, list, c.text, &At(span, 3, 4));
        EXPECT_EQ(KindsOf(list), c.kinds) << c.name;
        EXPECT_EQ(kind, c.kinds.front()) << c.name;
        // A program element's step carries the spelling given by the name source, NOM, and not the
        // Nom that was asked for.
        if (c.kinds.back() == 73) {
            const PathStep* step = list.At(list.Count() - 1)->Current();
            EXPECT_EQ(step->name, u"NOM") << c.name;
            EXPECT_EQ(step->argA, 2) << c.name;
        }
    }
}

// The constant's type decides what it becomes: 51 gives 129 alone, 52 gives 4 alone, while 8 and
// 18 give 2 followed by further candidates. With the function record planted as well, 13 comes
// last, and the middle candidate is 93 if there is a variable and 94 if there is none.
TEST(NameLookupTest, FunctionsAndConstantKindsFromTheRegistry) {
    struct Case {
        uint8_t constantType;
        bool variable, knownOtherwise;
        std::vector<int32_t> kinds;
    };
    const Case cases[] = {
        {51, false, false, {129}}, {52, false, false, {4}}, {8, false, true, {2, 94, 13}}, {18, true, true, {2, 93, 13}},
    };
    for (const Case& c : cases) {
        LookupFixture fixture(1);
        // The record is changed before the lookup, as the registry double hands out a pointer to
        // it.
        fixture.constant.type = c.constantType;
        fixture.constant.text = "douze";
        fixture.registry.constant = &fixture.constantRecord;
        if (c.variable) fixture.registry.variable = &fixture.variableRecord;
        if (c.knownOtherwise) fixture.registry.function = &fixture.functionRecord;
        CandidateList list(false, false);
        // The position may be null, for a lookup whose place in the source does not matter.
        LookupName(*fixture.context, list, u"Nom", nullptr);
        EXPECT_EQ(KindsOf(list), c.kinds) << int(c.constantType);
    }
}

// A constant's step points at a reference-counted holder of the value, which lets several steps
// and the cache share one copy.
TEST(NameLookupTest, ConstantValuesAreHeldByTheStep) {
    LookupFixture fixture(1);
    fixture.registry.constant = &fixture.constantRecord;
    CandidateList list(false, false);
    LookupName(*fixture.context, list, u"Nom", nullptr);
    auto* holder = static_cast<ConstantValueHolder*>(list.At(0)->Current()->object);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->value.Type(), 8);
    EXPECT_EQ(*holder->value.As<int32_t>(), 42);
}

TEST(NameLookupTest, EqualLookupsComeFromTheCacheWithTheirOwnPosition) {
    LookupFixture fixture(1);
    fixture.registry.constant = &fixture.constantRecord;
    fixture.registry.variable = &fixture.variableRecord;
    fixture.context->Declared().Declare(u"Nom", 8, nullptr);
    fixture.source.elements[u"Nom"] = u"NOM";
    SourceSpan first, second;
    // The second list differs from the first in its constructor's first argument. The repeat must
    // still be a hit, so that argument is no part of the cache key, and the flag it sets must come
    // from the new list.
    CandidateList a(false, false), b(true, false);
    LookupName(*fixture.context, a, u"Nom", &At(first, 1, 2));
    // Taken after the first lookup, so any later growth means that the registry was asked again.
    const size_t asked = fixture.registry.asked.size();
    LookupName(*fixture.context, b, u"Nom", &At(second, 7, 9));
    EXPECT_EQ(fixture.registry.asked.size(), asked);
    ASSERT_EQ(KindsOf(b), KindsOf(a));
    // Checks the full order in one list: the declared name, the constant, the variable, then the
    // program element.
    EXPECT_EQ(KindsOf(b), (std::vector<int32_t>{8, 2, 93, 73}));
    auto* constant = static_cast<ConstantValueHolder*>(a.At(1)->Current()->object);
    EXPECT_EQ(constant->References(), 3) << "the first lookup's, the cache's and the hit's";
    for (uint32_t i = 0; i < b.Count(); ++i) {
        const PathStep& made = *a.At(i)->Current();
        const PathStep& hit = *b.At(i)->Current();
        EXPECT_EQ(hit.name, made.name) << i;
        EXPECT_EQ(hit.argA, made.argA) << i;
        EXPECT_EQ(hit.record, made.record) << i;
        // The same pointer, not an equal object: the hit shares the constant's holder.
        EXPECT_EQ(hit.object, made.object) << i;
        EXPECT_EQ(hit.type.code, made.type.code) << i;
        EXPECT_EQ(b.At(i)->flags & kPathForWriting, kPathForWriting) << "the hit's own list's flags";
        EXPECT_EQ(hit.line, 7u);
        EXPECT_EQ(hit.column, 9u);
        EXPECT_EQ(hit.endColumn, 12u);
        // The step of the first lookup keeps its own line, so serving the hit did not write into
        // it.
        EXPECT_EQ(made.line, 1u);
    }
    // Another expected class is another key; a reset empties the cache.
    fixture.context->expectedClass = 1;
    CandidateList c(false, false);
    LookupName(*fixture.context, c, u"Nom", nullptr);
    EXPECT_GT(fixture.registry.asked.size(), asked);
    fixture.context->Reset();
    const size_t afterReset = fixture.registry.asked.size();
    // Both expected classes used so far have been looked up by now. Whichever one holds after the
    // reset, a kept answer could exist for it, so a new question to the registry shows that the
    // cache was emptied.
    CandidateList d(false, false);
    LookupName(*fixture.context, d, u"Nom", nullptr);
    EXPECT_GT(fixture.registry.asked.size(), afterReset);
}

// Interleaves declarations with lookups of one name. A declaration of another name must leave the
// kept lookup valid, while one that matches "Nom" without regard to case must force a new reading.
TEST(NameLookupTest, ANameDeclaredAfterAKeptLookupIsFoundByTheNextOne) {
    LookupFixture fixture(1);
    fixture.registry.constant = &fixture.constantRecord;
    fixture.registry.variable = &fixture.variableRecord;
    // Checks the kinds and whether the registry was asked, then returns the first candidate's
    // object, which tells two declarations of the same name apart.
    auto lookUp = [&](std::vector<int32_t> kinds, bool asksTheRegistry, const char* what) {
        const size_t asked = fixture.registry.asked.size();
        CandidateList list(false, false);
        LookupName(*fixture.context, list, u"Nom", nullptr);
        EXPECT_EQ(KindsOf(list), kinds) << what;
        EXPECT_EQ(fixture.registry.asked.size() > asked, asksTheRegistry) << what;
        return list.Count() ? list.At(0)->Current()->object : nullptr;
    };
    // Only the addresses matter; they mark which declaration a candidate came from.
    int first = 0, second = 0;
    lookUp({2, 93}, true, "the first lookup");
    fixture.context->Declared().Declare(u"Autre", 8, &first);
    lookUp({2, 93}, false, "another name declared: the kept lookup holds");
    fixture.context->Declared().Declare(u"nom", 8, &first);
    EXPECT_EQ(lookUp({8, 2, 93}, true, "the name declared"), &first);
    EXPECT_EQ(lookUp({8, 2, 93}, false, "kept again"), &first);
    fixture.context->Declared().Declare(u"NOM", 8, &second);
    EXPECT_EQ(lookUp({8, 2, 93}, true, "declared again, hiding the first"), &second);
    fixture.context->Declared().Declare(u"Autre", 8, &second);
    EXPECT_EQ(lookUp({8, 2, 93}, false, "the same declared reading holds"), &second);
}

// The declarations counted since a kept lookup do not wrap: 65,536 of them
// once looked like none to a 16-bit count.
TEST(NameLookupTest, AKeptLookupIsCheckedAfterAnyNumberOfDeclarations) {
    LookupFixture fixture(1);
    fixture.registry.constant = &fixture.constantRecord;
    CandidateList first(false, false);
    LookupName(*fixture.context, first, u"Nom", nullptr);
    int declared = 0;
    // These 65,535 declarations and the one of "nom" below make 65,536, which is 0 in 16 bits.
    for (int i = 0; i < 65535; ++i) {
        // The suffix writes i in base 26, lowest digit first, so no two names are equal and none
        // matches "Nom". For i = 0 it is "aaa"; for i = 27 it is "bba".
        const std::u16string other = u"Autre" + std::u16string(1, char16_t(u'a' + i % 26)) +
                                     std::u16string(1, char16_t(u'a' + i / 26 % 26)) +
                                     std::u16string(1, char16_t(u'a' + i / 676));
        ASSERT_TRUE(fixture.context->Declared().Declare(other.c_str(), 8, &declared));
    }
    ASSERT_TRUE(fixture.context->Declared().Declare(u"nom", 8, &declared));
    CandidateList list(false, false);
    LookupName(*fixture.context, list, u"Nom", nullptr);
    ASSERT_GT(list.Count(), 0u);
    // All the declarations share this object, but only "nom" matches the name looked up, so
    // finding it first proves that the late declaration was seen.
    EXPECT_EQ(list.At(0)->Current()->object, &declared);
}

TEST(NameLookupTest, ACounterOutOfItsScopeKeepsNoLookupForWhereItIsSeen) {
    // A counter is seen only on its lines and target: a reading made where
    // it is not, inside a target block of its loop or after the loop, must
    // not answer where it is.
    LookupFixture fixture(1);
    fixture.registry.constant = &fixture.constantRecord;
    fixture.registry.variable = &fixture.variableRecord;
    DeclaredName counter;
    counter.kind = symbol_kind::kLocalCounter;
    counter.firstLine = 10;
    counter.lastLine = 20;
    fixture.context->Declared().Declare(u"Nom", counter);
    // Moves the context to a line and target before looking up, since the counter's visibility
    // depends on these and not on the name.
    auto kindsAt = [&](uint32_t line, uintptr_t target) {
        fixture.context->currentLine = line;
        fixture.context->currentTarget = target;
        CandidateList list(false, false);
        LookupName(*fixture.context, list, u"Nom", nullptr);
        return KindsOf(list);
    };
    const std::vector<int32_t> outside{2, 93}, inside{symbol_kind::kLocalCounter, 2, 93};
    // Readings inside and outside alternate, so each one follows a reading with the opposite
    // answer. A kept lookup served without checking the scope would fail at the next step.
    EXPECT_EQ(kindsAt(12, 0), inside);
    EXPECT_EQ(kindsAt(13, 7), outside) << "in a target block of the loop";
    EXPECT_EQ(kindsAt(14, 0), inside) << "back on the counter's target";
    EXPECT_EQ(kindsAt(25, 0), outside) << "after the loop";
    EXPECT_EQ(kindsAt(15, 0), inside) << "its lines again";
}

// Two equal lookups must agree, yet leave nothing under their key.
TEST(NameLookupTest, ReservedAndUnresolvedNamesAreLookedUpEachTime) {
    for (const char16_t* name : {u"MoiMême", u"Inconnu"}) {
        LookupFixture fixture(1);
        CandidateList a(false, false), b(false, false);
        LookupName(*fixture.context, a, name, nullptr);
        LookupName(*fixture.context, b, name, nullptr);
        EXPECT_EQ(KindsOf(a), KindsOf(b));
        EXPECT_FALSE(fixture.context->CachedLookup(LookupCacheKey(*fixture.context, false, name)));
    }
}

// Each pair would give the same text if its parts were simply joined: class 1 with subclass 10 and
// class 11 with subclass 0 both read "110".
TEST(NameLookupTest, CacheKeysKeepClassAndSubClassApart) {
    LookupFixture fixture(1);
    fixture.context->expectedClass = 1;
    fixture.context->expectedSubClass = 10;
    const std::u16string first = LookupCacheKey(*fixture.context, false, u"x");
    fixture.context->expectedClass = 11;
    fixture.context->expectedSubClass = 0;
    const std::u16string second = LookupCacheKey(*fixture.context, false, u"x");
    EXPECT_NE(first, second);
    // The flag argument is part of the key too: the same class, subclass and name with the other
    // flag give another key.
    EXPECT_NE(LookupCacheKey(*fixture.context, true, u"x"), second);
    EXPECT_EQ(LookupCacheKey(*fixture.context, false, u"x"), second);
    // This class does not fit in 16 bits. Its high half must not be taken for a subclass of 1,
    // which is what the next key has.
    fixture.context->expectedClass = 0x10000;
    const std::u16string high = LookupCacheKey(*fixture.context, false, u"x");
    fixture.context->expectedClass = 0;
    fixture.context->expectedSubClass = 1;
    EXPECT_NE(LookupCacheKey(*fixture.context, false, u"x"), high);
    // "ab" with "c" and "a" with "bc" both join to "abc", so the key must mark where the expected
    // name ends.
    fixture.context->expectedName = u"ab";
    const std::u16string split = LookupCacheKey(*fixture.context, false, u"c");
    fixture.context->expectedName = u"a";
    EXPECT_NE(LookupCacheKey(*fixture.context, false, u"bc"), split);
}

}  // namespace
