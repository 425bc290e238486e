#include "frame/component/component_proxy_base.h"

#include <gtest/gtest.h>

#include <string>

#include "abi/call_record.h"
#include "frame/errors/xerror.h"
#include "tests/frame/component/fake_vm_host.h"

namespace {

// Records the call record current inside DoCall and may nest one call.
class NestingProxy final : public frame::ComponentProxyBase {
public:
    void DoCall(uintptr_t word2, uintptr_t word3) override {
        seen.push_back(CallRecord());
        if (inner) {
            cabi::CallRecord* nested = inner;
            inner = nullptr;
            BeginCall(nested);
            seen.push_back(CallRecord());
        }
        if (word2 == 99) GetErrorObject()->SetStatus(3);
    }
    void* GetCallValue(uintptr_t number) override { return reinterpret_cast<void*>(number + 1); }
    std::vector<void*> seen;
    cabi::CallRecord* inner = nullptr;
};

template <typename T>
T* Make() {
    return new T();
}

TEST(ComponentProxy, TitleTexts) {
    auto* proxy = Make<NestingProxy>();
    const struct {
        uint32_t language, size;
        const char16_t* text;
    } cases[] = {{1, 8, u"Report "}, {1, 64, u"Report printing"}, {0, 64, u"Impression des \u00e9tats"},
                 {5, 3, u"Re"}};
    for (const auto& c : cases) {
        proxy->SetLanguage(c.language, nullptr);
        char16_t buffer[64];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(proxy->CopyTitleText(buffer, c.size), 0u);
        EXPECT_EQ(std::u16string(buffer), c.text);
    }
    char16_t untouched[2] = {u'#', u'#'};
    proxy->CopyTitleText(untouched, 0);
    EXPECT_EQ(untouched[0], u'#');
    char16_t extra[4] = {u'#'};
    proxy->CopyExtraText(extra, 4);
    EXPECT_EQ(extra[0], 0);
    EXPECT_EQ(proxy->GetExtraText()[0], 0);
    proxy->SetLanguage(0, nullptr);
    proxy->Destroy();
}

TEST(ComponentProxy, StoredNameKeepsTheLanguage) {
    auto* proxy = Make<NestingProxy>();
    proxy->SetLanguage(1, nullptr);
    EXPECT_EQ(proxy->SetLanguage(0, u"Projet"), 1u);
    EXPECT_EQ(frame::TitleLanguage(), 1u);
    const char16_t* stored = frame::StoredComponentName();
    ASSERT_NE(stored, nullptr);
    proxy->SetLanguage(0, u"Projet");
    EXPECT_EQ(frame::StoredComponentName(), stored);
    proxy->SetLanguage(0, u"Autre");
    EXPECT_EQ(std::u16string(frame::StoredComponentName()), u"Autre");
    // Two objects destroyed in turn: the name is freed once.
    auto* other = Make<NestingProxy>();
    proxy->Destroy();
    EXPECT_EQ(frame::StoredComponentName(), nullptr);
    other->Destroy();
    proxy = Make<NestingProxy>();
    proxy->SetLanguage(0, nullptr);
    proxy->Destroy();
}

TEST(ComponentProxy, NestedCallsRestoreTheOuterRecord) {
    auto* proxy = Make<NestingProxy>();
    cabi::CallRecord outer{nullptr, 0, 1, 2, 0};
    cabi::CallRecord inner{nullptr, 0, 3, 4, 0};
    proxy->inner = &inner;
    EXPECT_EQ(proxy->BeginCall(&outer), 1u);
    ASSERT_EQ(proxy->seen.size(), 3u);
    EXPECT_EQ(proxy->seen[0], &outer);
    EXPECT_EQ(proxy->seen[1], &inner);
    EXPECT_EQ(proxy->seen[2], &outer);
    EXPECT_EQ(proxy->CallRecord(), nullptr);
    EXPECT_EQ(proxy->BeginCallValue(&inner), reinterpret_cast<void*>(4));
    EXPECT_EQ(proxy->SwapCallRecord(&outer), nullptr);
    EXPECT_EQ(proxy->SwapCallRecord(nullptr), &outer);
    cabi::CallRecord failing{nullptr, 0, 99, 0, 0};
    EXPECT_EQ(proxy->BeginCall(&failing), 0u);
    proxy->Destroy();
}

TEST(ComponentProxy, RaiseAndMergeGoThroughTheErrorObject) {
    auto* proxy = Make<NestingProxy>();
    CXError* error = proxy->GetErrorObject();
    proxy->RaiseError(210011, u"Corps");
    CXError expected(210011u, u"Corps");
    EXPECT_EQ(error->GetStatus(), 3u);
    EXPECT_EQ(error->GetErrorId(), 210011u);
    EXPECT_EQ(std::u16string(error->GetMessage()), std::u16string(expected.GetMessage()));
    EXPECT_NE(std::u16string(error->GetMessage()).find(u"<Corps>"), std::u16string::npos);
    cabi::CallRecord call{nullptr, 0, 1, 2, 0};
    EXPECT_EQ(proxy->BeginCall(&call), 0u);

    error->SetStatus(1);
    CXError other(210039u);
    other.AddItem(1, u"autre.txt");
    proxy->MergeError(other);
    EXPECT_EQ(error->GetStatus(), 3u);
    EXPECT_EQ(error->GetErrorId(), 210039u);
    EXPECT_EQ(std::u16string(error->GetMessage()), std::u16string(other.GetMessage()));
    EXPECT_EQ(error->GetItemCount(), 1);
    EXPECT_EQ(other.GetStatus(), 3u);  // merged, not taken
    proxy->Destroy();
}

TEST(ComponentProxy, StartDeclaresTheLibrary) {
    for (uint32_t accept : {1u, 0u}) {
        auto* proxy = Make<NestingProxy>();
        EXPECT_EQ(proxy->Start(), 0u);  // no host yet
        FakeVMHost host;
        host.accept = accept;
        proxy->SetVMHost(&host);
        EXPECT_EQ(proxy->Start(), accept);
        EXPECT_EQ(host.declared, u"DarErid/9");
        EXPECT_EQ(host.declaredComponent, 21u);
        EXPECT_NE(proxy->GetErrorObject(), nullptr);
        proxy->Destroy();
    }
}

TEST(ComponentProxy, IdentificationAndInfo) {
    auto* proxy = Make<NestingProxy>();
    EXPECT_EQ(proxy->GetObjectKind(), 6u);
    EXPECT_EQ(proxy->GetObjectLevel(), 2u);
    EXPECT_EQ(proxy->GetComponentNumber(), 21u);
    EXPECT_EQ(proxy->GetInfoNumber(), 21u);
    EXPECT_EQ(proxy->GetInfoCode2(), 140u);
    EXPECT_EQ(proxy->GetInfoCode3(), 1u);
    EXPECT_EQ(proxy->Info(28, 0), 80u);
    EXPECT_EQ(proxy->OnStart(), 1u);
    uint32_t ids[3] = {7, 7, 7};
    char16_t names[3][4] = {u"a", u"b", u"c"};
    proxy->GetDeclarationsA(&ids[0], names[0], &ids[1], names[1], &ids[2], names[2]);
    EXPECT_EQ(ids[0] | ids[1] | ids[2], 0u);
    EXPECT_EQ(names[0][0] | names[1][0] | names[2][0], 0);
    proxy->Destroy();
}

}  // namespace
