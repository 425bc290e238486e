#include "frame/component/named_object.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/errors/xerror.h"
#include "frame/platform_helpers/uuid.h"
#include "platform/system/clock_control.h"
#include "tests/support/python_judge.h"

namespace {

int gAdaptersDestroyed = 0;

class CountingAdapter final : public cabi::OwnedAdapter {
public:
    void Destroy() override {
        ++gAdaptersDestroyed;
        delete this;
    }
};

class Element final : public frame::CXNamedObject {
public:
    void CreateAdapter() override {
        ++made;
        adapter_ = new CountingAdapter();
    }
    int made = 0;
};

SYSTEMTIME At(WORD second, WORD millisecond) {
    SYSTEMTIME t{};
    t.wYear = 2026;
    t.wMonth = 12;
    t.wDay = 31;
    t.wHour = 1;
    t.wMinute = 30;
    t.wSecond = second;
    t.wMilliseconds = millisecond;
    return t;
}

TEST(NamedObject, AdapterAndReferences) {
    auto* element = new Element();
    EXPECT_EQ(element->RefCount(), 1);
    cabi::OwnedAdapter* first = element->GetAdapter();
    EXPECT_EQ(element->GetAdapter(), first);
    EXPECT_EQ(element->QueryAdapter(), first);
    EXPECT_EQ(element->made, 1);
    EXPECT_EQ(element->RefCount(), 4);
    EXPECT_EQ(element->AddRef(), 4);
    EXPECT_EQ(element->Release(), 4);
    EXPECT_EQ(element->Release(), 3);
    EXPECT_EQ(element->Release(), 2);
    EXPECT_EQ(element->Release(), 1);
    gAdaptersDestroyed = 0;
    EXPECT_EQ(element->Release(), 0);
    EXPECT_EQ(gAdaptersDestroyed, 1);
}

TEST(NamedObject, NamesAndMatching) {
    Element* none = nullptr;
    EXPECT_EQ(std::u16string(frame::GetNameOf(none)), u"(NULL)");
    auto* element = new Element();
    element->SetName(u"Corps");
    EXPECT_EQ(std::u16string(element->GetName()), u"Corps");
    EXPECT_EQ(element->MatchName(u"Corps", 0), nullptr);
    EXPECT_EQ(element->MatchName(u"CORPS", 1), element);
    EXPECT_EQ(element->MatchName(u"Corp", 1), nullptr);

    CXError error;
    EXPECT_EQ(element->FailOnElement(0, &error), 0u);
    EXPECT_EQ(error.GetErrorId(), 210006u);
    EXPECT_EQ(error.GetStatus(), 3u);
    element->Release();
}

TEST(UniqueIds, CounterAndTickUnderTheVirtualClock) {
    platform::clock_control::VirtualClockScope clock(At(5, 0), 0, 0x12345);
    frame::ResetUniqueIdCounter();
    frame::SetUniqueIdSeed(0x50000000);
    // 2026-12-31 01:30:05 UTC.
    const uint32_t seconds = 1798680605u & 0x0FFFFFFFu;
    const uint32_t high = seconds + 0x50000000u;
    uint64_t first = frame::NewUniqueId();
    uint64_t second = frame::NewUniqueId();
    EXPECT_EQ(uint32_t(first >> 32), high);
    EXPECT_EQ(uint32_t(first), 0x00002345u);
    EXPECT_EQ(uint32_t(second), 0x00012345u);
    uint64_t id = 0;
    for (uint32_t i = 2; i <= 0x8000; ++i) id = frame::NewUniqueId();
    // The 32,769th has the counter 0x8000: its low word is negative.
    EXPECT_EQ(uint32_t(id), 0x80002345u);
    EXPECT_EQ(uint32_t(id >> 32), high - 1);
    auto* element = new Element();
    EXPECT_NE(element->UniqueId(), id);
    element->Release();
}

TEST(GenerateUuid, VersionOneLayoutCheckedByPython) {
    platform::clock_control::VirtualClockScope clock(At(17, 250));
    // 17 s 250 ms in 100 ns units, plus the offset of 1582-10-15.
    const uint64_t stamp = 17ull * 10000000 + 250ull * 10000 + 0x01B21DD213814000ull;
    std::vector<std::string> arguments = {std::to_string(stamp)};
    for (int n = 0; n < 3; ++n) {
        uint8_t bytes[16];
        ASSERT_EQ(frame::GenerateUuid(bytes), 0);
        std::string hex;
        char text[3];
        for (uint8_t b : bytes) {
            std::snprintf(text, sizeof text, "%02x", b);
            hex += text;
        }
        arguments.push_back(hex);
    }
    const char* program =
        "import sys, uuid\n"
        "for h in sys.argv[2:]:\n"
        "  u = uuid.UUID(hex=h)\n"
        "  assert u.version == 1, u\n"
        "  assert u.variant == uuid.RFC_4122, u\n"
        "  assert u.time == int(sys.argv[1]), (u.time, sys.argv[1])\n";
    EXPECT_EQ(judge::RunPython(program, arguments).status, 0) << arguments[1];
}

}  // namespace
