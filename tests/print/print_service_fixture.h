// The print service with its job over recording destinations, in a device
// root of its own; the job prints on the default printer (code 0).
#pragma once
#include <gtest/gtest.h>

#include "platform/window/message_box_script.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "tests/platform/files/file_root_fixture.h"
#include "tests/print/recording_destination.h"
#include "vm/binding/vm_host.h"
#include "vm/print_services/print_service_objects.h"

namespace printtest {

class ServiceTest : public FileRootTest {
protected:
    void SetUp() override {
        FileRootTest::SetUp();
        Use();
        platform::window::ResetMessageBoxScript();
        vm::ResetPrintServiceObjects();
        service = print::GetPrintService(30);
        ASSERT_NE(service, nullptr);
        ASSERT_EQ(service->Initialise(nullptr, &vm::TheVMHost()), 1u);
        job = service->CurrentJob();
        job->SetDestinationCode(0);
    }
    void TearDown() override {
        job->SetThreaded(1);
        service->EndPrinting();
        service->Release();
        Use();
        FileRootTest::TearDown();
    }
    print::PrintServiceBase* service = nullptr;
    print::PrintController* job = nullptr;
};

}  // namespace printtest
