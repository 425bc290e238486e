// The print component's entry compiled into this test (attach ran before
// main): InfoComposante, the proxies of pQueryProxy 30 and 60, the
// registration, the relay of the job's errors and the static objects.
#include <gtest/gtest.h>

#include <string>

#include "abi/component_proxy.h"
#include "frame/errors/xerror.h"
#include "frame/text/xstring.h"
#include "print/component/print_proxy.h"
#include "print/engine/print_runtime.h"
#include "print/engine/print_service.h"
#include "tests/frame/component/fake_vm_host.h"

extern "C" {
// Declared by hand with C linkage, so the names match the component's exported entry points
// without C++ name mangling.
uintptr_t InfoComposante(uint32_t code, uintptr_t arg);
void* pQueryProxy(uint32_t id);
}

namespace {

std::u16string Text(uintptr_t pointer) { return reinterpret_cast<const char16_t*>(pointer); }

// Codes in the table answer with plain numbers, and an unknown one such as 99 answers 0. Codes 4,
// 21 and 23 give pointers, returned as integers of pointer size, which is why Text casts them
// back.
TEST(PrintComponent, InfoComposanteAnswers) {
    const struct {
        uint32_t code;
        uintptr_t expected;
    } numbers[] = {{0, 2}, {1, 9}, {2, 110}, {3, 1}, {22, 57}, {24, 161}, {13, 0}, {25, 0}, {27, 0}, {28, 0}, {99, 0}};
    for (const auto& n : numbers) EXPECT_EQ(InfoComposante(n.code, 0), n.expected) << n.code;
    EXPECT_NE(InfoComposante(21, 0), 0u);
    EXPECT_NE(InfoComposante(23, 0), 0u);
    EXPECT_EQ(Text(InfoComposante(4, 0)), u"");
    EXPECT_EQ(Text(InfoComposante(4, 1)), u"");
}

// Counts who holds the shared service. Each request for 30 returns the same object and adds a
// holder; each request for 60 makes a new proxy that is a holder too, so two of both give 4. The
// exact counts need no holder left over from another test, which is one reason why the tests
// destroy their proxies.
TEST(PrintComponent, OneSharedServiceAndAProxyPerRequest) {
    EXPECT_EQ(pQueryProxy(31), nullptr);
    auto* service = static_cast<cabi::VMObjectHeader*>(pQueryProxy(30));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(pQueryProxy(30), service);
    EXPECT_EQ(print::PrintServiceHolders(), 2u);
    EXPECT_EQ(service->GetObjectKind(), 23u);
    EXPECT_EQ(service->GetObjectLevel(), 22u);
    EXPECT_EQ(service->GetComponentNumber(), 9u);

    auto* first = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    auto* second = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(print::PrintServiceHolders(), 4u);
    EXPECT_EQ(static_cast<print::PrintComponentProxy*>(first)->Service(), service);
    EXPECT_EQ(first->GetObjectKind(), 6u);
    EXPECT_EQ(first->GetObjectLevel(), 2u);
    EXPECT_EQ(first->GetComponentNumber(), 9u);
    first->Destroy();
    second->Destroy();
    // ReleasePrintService returns the count before its own release: 2, then 1, after which nobody
    // holds the service and the pointer above must no longer be used.
    EXPECT_EQ(print::ReleasePrintService(), 2u);
    EXPECT_EQ(print::ReleasePrintService(), 1u);
    EXPECT_EQ(print::PrintServiceHolders(), 0u);
    auto* fresh = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    EXPECT_EQ(print::PrintServiceHolders(), 1u) << "the last holder took the service with it";
    fresh->Destroy();
    EXPECT_EQ(print::PrintServiceHolders(), 0u);
}

TEST(PrintComponent, RegistrationDeclaresDarErid) {
    auto* proxy = static_cast<cabi::ComponentProxy*>(pQueryProxy(60));
    ASSERT_NE(proxy, nullptr);
    // The proxy keeps a pointer to this local host, so it is destroyed before the host goes out of
    // scope.
    FakeVMHost host;
    proxy->SetVMHost(&host);
    EXPECT_EQ(proxy->Start(), 1u);
    // The registered name ends in the component number, the same 9 that GetComponentNumber
    // returns.
    EXPECT_EQ(host.declared, u"DarErid/9");
    EXPECT_EQ(host.declaredComponent, 9u);
    host.accept = 0;
    EXPECT_EQ(proxy->Start(), 0u) << "a refused registration goes no further";
    proxy->Destroy();
}

// RelayError copies a job's error into the proxy's own error object. A null pointer or an object
// without an error changes nothing, and the status stays 1.
TEST(PrintComponent, JobErrorsAreRelayedOnlyWhenThereIsOne) {
    auto* proxy = static_cast<print::PrintComponentProxy*>(pQueryProxy(60));
    ASSERT_NE(proxy, nullptr);
    CXError clean;
    proxy->RelayError(&clean);
    proxy->RelayError(nullptr);
    EXPECT_EQ(proxy->GetErrorObject()->GetStatus(), 1u);
    CXError job;
    job.SetError(90005);
    proxy->RelayError(&job);
    EXPECT_EQ(proxy->GetErrorObject()->GetStatus(), 3u);
    EXPECT_EQ(proxy->GetErrorObject()->GetErrorId(), 90005u);
    // Only the identifier 90005 was set on the job; its message number 4366 arrives at the proxy
    // with it.
    EXPECT_EQ(proxy->GetErrorObject()->GetMessageNumberAt(0), 4366u);
    proxy->Destroy();
}

// Follows one error through two script calls. StartScriptCall clears the proxy's error,
// RelayJobError then moves over what the job reported and resets the job. Without that reset the
// same error would be reported again after the next call.
TEST(PrintComponent, ThePrintJobsErrorReachesTheVMAfterACall) {
    auto* proxy = static_cast<print::PrintComponentProxy*>(pQueryProxy(60));
    ASSERT_NE(proxy, nullptr);
    FakeVMHost host;
    proxy->SetVMHost(&host);
    // Start has to succeed first, because the job whose error is fetched below is made there.
    ASSERT_EQ(proxy->Start(), 1u) << "the print service made its print job";
    CXError* job = proxy->Service()->GetJobError();
    ASSERT_NE(job, nullptr);
    proxy->StartScriptCall();
    proxy->RelayJobError();
    EXPECT_EQ(proxy->GetErrorObject()->GetStatus(), 1u) << "an error-free call relays nothing";
    job->SetError(90005);
    proxy->RelayJobError();
    EXPECT_EQ(proxy->GetErrorObject()->GetErrorId(), 90005u);
    EXPECT_EQ(proxy->GetErrorObject()->GetStatus(), 3u);
    EXPECT_EQ(job->GetStatus(), 1u) << "the job's error is reported once";
    proxy->StartScriptCall();
    EXPECT_EQ(proxy->GetErrorObject()->GetStatus(), 1u) << "the next call starts without it";
    proxy->Destroy();
}

// Nothing in this test creates these objects; they must already exist when it runs. The pointers
// are asserted before use, so a missing object ends the test instead of crashing it.
TEST(PrintComponent, StaticObjectsMadeAtAttach) {
    ASSERT_NE(print::ActionControlName(), nullptr);
    EXPECT_EQ(std::u16string(print::ActionControlName()->GetText()), u"Action");
    ASSERT_NE(print::TryRuntime(), nullptr);
    // No thread has used the runtime yet: the slot is still -1 and the thread count 0.
    EXPECT_EQ(print::TryRuntime()->threadSlot, -1);
    EXPECT_EQ(print::TryRuntime()->threadCount, 0);
    EXPECT_EQ(print::TryRuntime()->flag, 1u);
    EXPECT_EQ(print::PrintExceptionClassId(), 13u);
    EXPECT_NE(print::WindowLibraryModule(), nullptr);
}

}  // namespace
