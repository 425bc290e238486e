/*
 * Checks the life of objects behind handles: how bad handles are refused, when closing takes
 * effect and when the object is destroyed. A counting object shows that closing the handle and
 * deleting the object are separate steps, with references able to fall between them. Events then
 * show the same rules for wrong types and for names shared by two handles.
 */
#include "platform/core/kernel_object.h"

#include <gtest/gtest.h>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/synchronization.h"

namespace {

// Counts its closes and its deletions in integers owned by the test, which must outlive it. The
// protected destructor keeps tests from deleting it directly; it goes when its last reference
// does.
class Probe final : public platform::KernelObject {
public:
    explicit Probe(int* closes, int* deletes) : closes_(closes), deletes_(deletes) {}
    BOOL OnClose() override {
        ++*closes_;
        return TRUE;
    }

protected:
    ~Probe() override { ++*deletes_; }

private:
    int* closes_;
    int* deletes_;
};

TEST(KernelObject, BadHandlesAreRefused) {
    const size_t before = platform::LiveHandleCount();
    int local = 0;
    // The last one is a real address that was never given out as a handle.
    for (HANDLE bad : {HANDLE{nullptr}, INVALID_HANDLE_VALUE, HANDLE(&local)}) {
        SetLastError(0);
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        EXPECT_FALSE(platform::ReferenceHandle(bad));
        EXPECT_FALSE(SetEvent(bad));
        EXPECT_EQ(WaitForSingleObject(bad, 0), WAIT_FAILED);
    }
    EXPECT_EQ(platform::LiveHandleCount(), before);
}

TEST(KernelObject, CloseRunsOnceAndAReferenceOutlivesTheHandle) {
    int closes = 0, deletes = 0;
    HANDLE h = platform::MakeHandle(new Probe(&closes, &deletes));
    {
        // This reference lasts until the end of the inner block, so the object must survive the
        // close and be deleted just before the final check.
        auto held = platform::ReferenceHandleAs<Probe>(h);
        ASSERT_TRUE(held);
        EXPECT_TRUE(CloseHandle(h));
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(deletes, 0);
        EXPECT_FALSE(CloseHandle(h));  // a closed handle is stale
        EXPECT_EQ(closes, 1);
    }
    EXPECT_EQ(deletes, 1);
}

TEST(KernelObject, WrongKindIsAnInvalidHandle) {
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetLastError(0);
    EXPECT_FALSE(platform::ReferenceHandleAs<Probe>(event));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_TRUE(CloseHandle(event));
}

TEST(KernelObject, NamedEventOpenedTwiceIsOneObjectWithTwoHandles) {
    HANDLE first = CreateEventW(nullptr, TRUE, FALSE, u"RazoraTestEvent");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    HANDLE second = CreateEventW(nullptr, TRUE, FALSE, u"RazoraTestEvent");
    // Both calls return a usable handle; only the last error tells a new object from an existing
    // one.
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(SetEvent(second));
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(first));
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);  // still open through the second handle
    EXPECT_TRUE(CloseHandle(second));
    EXPECT_FALSE(CloseHandle(second));
    // Closing the last handle freed the name, so this is a new event, unset although the old one
    // was left set.
    HANDLE fresh = CreateEventW(nullptr, TRUE, FALSE, u"RazoraTestEvent");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_EQ(WaitForSingleObject(fresh, 0), WAIT_TIMEOUT);
    CloseHandle(fresh);
}

}  // namespace
