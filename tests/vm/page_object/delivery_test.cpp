// Delivery of PCL pages to a printer's target: a port mapped to a file or
// a FIFO, a file below the root, a URL served by a Python receiver on the
// loopback address.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/core/error_codes.h"
#include "platform/files/file_api.h"
#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"
#include "tests/vm/page_object/page_records.h"
#include "vm/page_object/page_delivery.h"

namespace pagetest {
namespace {

// Drives page objects through open, add line, finish and release, then compares the bytes that
// reached the target with the spool file written below the test's root. Open ties a page to a
// target and to the fixed spool that Spool reads back, while StartReceiver provides a live URL.
// Port mappings, the delivery configuration and the receiver process live outside the page object,
// so TearDown stops the receiver and resets the configuration before the base class cleans up.
class DeliveryTest : public PageObjectTest {
protected:
    void TearDown() override {
        // The test for a positive pid matters, as kill with pid 0 would signal the test's own
        // process group.
        if (server_ > 0) kill(server_, SIGTERM);
        // The configuration is shared by the whole process, so a shortened timeout would otherwise
        // carry over into later tests.
        vm::DeliveryConfiguration() = {};
        PageObjectTest::TearDown();
    }

    // A page object printing one page to `target`.
    cabi::PageObject* Open(const char16_t* target) {
        cabi::PageObject* page = vm::NewPageObject(44);
        cabi::PageDocumentRecord record = Document();
        record.deliveryTarget = target;
        EXPECT_EQ(page->OpenDocument(u"\\Temp\\job.PCL", &record), 1u);
        return page;
    }
    void AddLine(cabi::PageObject* page, const char16_t* text) {
        Element line(0, 25000, 30000, 60000, 5000);
        page->AddElement(&line.Text(text).record);
    }
    std::string Spool() { return HostFile("Temp/job.PCL"); }

    // Starts the receiver and answers its URL.
    std::string StartReceiver(const std::string& mode) {
        const std::string folder = Host("received");
        std::filesystem::create_directories(folder);
        // The shell puts the receiver in the background and echoes its pid; the receiver's own
        // output is discarded, so the pid is all there is to parse.
        const judge::Run started = judge::RunCommand(
            std::string("'") + tree::Python() + "' '" + judge::SourcePath("tests/vm/page_object/pcl_receiver.py") + "' '" + folder +
            "' " + mode + " >/dev/null 2>&1 & echo $!");
        server_ = std::atoi(started.out.c_str());
        // The port file tells that the receiver is up. The wait is at most 200 steps of 50 ms,
        // about 10 seconds.
        for (int i = 0; i < 200 && !std::filesystem::exists(folder + "/port"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return "http://127.0.0.1:" + HostFile("received/port") + "/print";
    }

    pid_t server_ = 0;
};

TEST_F(DeliveryTest, PortMappedToAFileGetsEveryPage) {
    platform::devices::SetPortTarget(u"COM3:", "\\Ports\\com3.bin");
    std::filesystem::create_directories(root / "Ports");
    cabi::PageObject* page = Open(u"COM3:");
    AddLine(page, u"premi\u00e8re");
    ASSERT_EQ(page->FinishDocument(), 1u);
    page->NewPage();
    AddLine(page, u"seconde");
    ASSERT_EQ(page->FinishDocument(), 1u);
    // A further call with no new page must succeed too, and the comparison below fails if it sends
    // the port anything the spool doesn't hold.
    ASSERT_EQ(page->FinishDocument(), 1u);
    page->Release();
    EXPECT_EQ(HostFile("Ports/com3.bin"), Spool());
    EXPECT_NE(Spool().find("seconde"), std::string::npos);
}

TEST_F(DeliveryTest, PortPathOpensTheSpoolInTheTemporaryFolder) {
    platform::devices::SetPortTarget(u"IRDA:", Host("irda.bin"));
    cabi::PageObject* page = vm::NewPageObject(44);
    cabi::PageDocumentRecord record = Document();
    // Here the port is given as the document's path, in lower case, and still has to match the
    // mapping made for IRDA: and name the spool IRDA.PCL.
    ASSERT_EQ(page->OpenDocument(u"irda:", &record), 1u);
    AddLine(page, u"infrarouge");
    ASSERT_EQ(page->FinishDocument(), 1u);
    page->Release();
    EXPECT_EQ(HostFile("irda.bin"), HostFile("Temp/IRDA.PCL"));
    EXPECT_NE(HostFile("irda.bin").find("infrarouge"), std::string::npos);
}

TEST_F(DeliveryTest, BrokenPortsFailAndKeepThePage) {
    cabi::PageObject* page = Open(u"COM7:");
    AddLine(page, u"perdue ?");
    EXPECT_EQ(page->FinishDocument(), 0u) << "a port without a mapping";
    const std::u16string error = page->GetErrorText();
    EXPECT_NE(error.find(u"COM7:"), std::u16string::npos);
    EXPECT_NE(error.find(u"\\Temp\\job.PCL"), std::u16string::npos) << "the error names the spool file";
    // Mapped to a FIFO with no reader: refused at once, then the page goes
    // out once a reader is there.
    const std::string fifo = Host("com7.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    platform::devices::SetPortTarget(u"COM7:", fifo);
    // An ordinary blocking open for writing would wait here for a reader and hang the test, so the
    // call has to fail at once.
    EXPECT_EQ(page->FinishDocument(), 0u);
    std::string received;
    // The open blocks until a writer arrives, and the loop ends when read returns 0, once no
    // writer holds the FIFO any more.
    std::thread reader([&] {
        const int fd = open(fifo.c_str(), O_RDONLY);
        char chunk[4096];
        ssize_t got;
        while ((got = read(fd, chunk, sizeof chunk)) > 0) received.append(chunk, size_t(got));
        close(fd);
    });
    bool sent = false;
    // The thread may not have reached its open yet, so a refused delivery is tried again, up to
    // 100 times at 20 ms, about 2 seconds. Each retry relies on the page surviving the failure.
    for (int i = 0; i < 100 && !sent; ++i) {
        sent = page->FinishDocument() == 1u;
        if (!sent) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    page->Release();
    ASSERT_TRUE(sent);
    platform::devices::SetPortTarget(u"COM7:", "");
    // Joining comes after the release and the port change, since the reader ends only when the
    // writing side is closed. The received bytes may be read only after the join, as the thread
    // fills them without a lock.
    reader.join();
    EXPECT_EQ(received, Spool());
    EXPECT_NE(received.find("perdue ?"), std::string::npos);
}

TEST_F(DeliveryTest, InjectedWriteFailureIsReported) {
    platform::devices::SetPortTarget(u"COM2:", Host("com2.bin"));
    cabi::PageObject* page = Open(u"COM2:");
    AddLine(page, u"x");
    // Armed after the line is added, so that the failure falls in the finish call. ERROR_NOT_READY
    // is 21, the number looked for in the error text.
    platform::files::InjectFailure(platform::files::FileCall::WriteFile, ERROR_NOT_READY);
    EXPECT_EQ(page->FinishDocument(), 0u);
    EXPECT_NE(std::u16string(page->GetErrorText()).find(u"21"), std::u16string::npos);
    EXPECT_EQ(page->FinishDocument(), 1u) << "sent on the next try";
    page->Release();
    // Equality also shows that the failed attempt left no partial or doubled page in the port's
    // file.
    EXPECT_EQ(HostFile("com2.bin"), Spool());
}

TEST_F(DeliveryTest, FileTargetIsAppendedBelowTheRoot) {
    std::filesystem::create_directories(root / "Out");
    cabi::PageObject* page = Open(u"\\Out\\printer.pcl");
    AddLine(page, u"fichier");
    ASSERT_EQ(page->FinishDocument(), 1u);
    page->Release();
    EXPECT_EQ(HostFile("Out/printer.pcl"), Spool());
}

TEST_F(DeliveryTest, UrlReceivesThePclStream) {
    const std::string url = StartReceiver("keep");
    // Copying char by char is enough to widen the URL, which is plain ASCII.
    const std::u16string target(url.begin(), url.end());
    cabi::PageObject* page = Open(target.c_str());
    AddLine(page, u"par le r\u00e9seau");
    ASSERT_EQ(page->FinishDocument(), 1u) << std::string(url);
    ASSERT_EQ(page->FinishDocument(), 1u);
    page->Release();
    // Joined in order, the two bodies must give the spool exactly, so nothing is lost or repeated
    // between the two calls.
    EXPECT_EQ(HostFile("received/body-1") + HostFile("received/body-2"), Spool());
    EXPECT_EQ(HostFile("received/type-1"), "application/vnd.hp-PCL");
    EXPECT_FALSE(std::filesystem::exists(root / "127.0.0.1")) << "a URL is never a path";
}

TEST_F(DeliveryTest, RefusedStalledAndUnreachableUrlsFail) {
    // Keeps the stalled receiver from holding the test longer than about a second per transfer.
    vm::DeliveryConfiguration().transferTimeoutMs = 1000;
    for (const char* mode : {"refuse", "stall"}) {
        const std::string url = StartReceiver(mode);
        const std::u16string target(url.begin(), url.end());
        cabi::PageObject* page = Open(target.c_str());
        AddLine(page, u"x");
        EXPECT_EQ(page->FinishDocument(), 0u) << mode;
        EXPECT_NE(std::u16string(page->GetErrorText()).find(target), std::u16string::npos);
        page->Release();
        kill(server_, SIGTERM);
        // Cleared so that TearDown doesn't signal a pid that has already been stopped and may
        // belong to another process by then.
        server_ = 0;
        // A leftover port file would end the next StartReceiver wait at once and return the
        // stopped receiver's port. The spool goes too, so the next page starts without the earlier
        // one's output.
        std::filesystem::remove_all(root / "received");
        std::filesystem::remove(root / "Temp" / "job.PCL");
    }
    // No receiver runs at this point, so this covers a failed connection, where the loop covered a
    // refused and a stalled request.
    cabi::PageObject* page = Open(u"http://127.0.0.1:9/print");
    AddLine(page, u"x");
    EXPECT_EQ(page->FinishDocument(), 0u);
    page->Release();
}

}  // namespace
}  // namespace pagetest
