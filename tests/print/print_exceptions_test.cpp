// The try/catch run time: nested frames, rethrow at leave, deletion exactly
// once, raising with no frame, one context per thread; print exceptions.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "frame/errors/xerror.h"
#include "frame/messages/message_text.h"
#include "platform/core/last_error.h"
#include "print/engine/print_exceptions.h"

namespace print {
namespace {

// Counts OtherException destructors for the whole program, not per test. The temporary in
// ClassTest adds one too, outside the fixture, which is why SetUp puts it back to 0 before a test
// reads it.
int gDeleted = 0;
std::u16string gHookText;

// Not a print exception: no catch of the print job takes it over.
class OtherException final : public ExceptionRoot {
public:
    ~OtherException() override { ++gDeleted; }
};

// Text and source are joined by a slash so one comparison checks both. A later report overwrites
// an earlier one: the tests see the last report and cannot tell how many there were.
void RecordHook(const char16_t* text, const char16_t* source) {
    gHookText = std::u16string(text) + u"/" + source;
}

class TryFrames : public ::testing::Test {
protected:
    void SetUp() override {
        gDeleted = 0;
        gHookText.clear();
        SetTryErrorHook(RecordHook);
    }
    void TearDown() override {
        SetTryErrorHook(nullptr);
        EXPECT_EQ(ContextThreadCount(), 0) << "every context went with its last frame";
    }
};

// The inner frame is opened by hand instead of through TryCatchPrint, so the test can catch the
// FrameJump itself, look at what the frame holds and choose when to leave it.
TEST_F(TryFrames, InnerFrameThatTakesNothingPassesTheSameObjectOut) {
    const PrintException* raised = nullptr;
    const PrintException* caughtOuter = nullptr;
    bool innerRan = false;
    TryCatchPrint(
        [&] {
            TryFrame inner;
            try {
                auto* exception = new PrintException(0, u"question", false, true);
                raised = exception;
                Throw(exception);
            } catch (const FrameJump&) {
                innerRan = true;
            }
            EXPECT_EQ(inner.Thrown(), raised);
            // Nothing took the exception, so Leave raises it again towards the outer frame and the
            // line after it is not reached.
            inner.Leave();
            ADD_FAILURE() << "leaving must rethrow";
        },
        [&](PrintException& exception) { caughtOuter = &exception; });
    EXPECT_TRUE(innerRan);
    // Only addresses are compared, so neither pointer is followed after the handler has ended.
    // Equality shows that the object travelled outwards uncopied.
    EXPECT_EQ(caughtOuter, raised);
}

// The object passes two nested print catches. One deletion in total shows that neither frame
// deleted it on the way and that it did not leak at the end.
TEST_F(TryFrames, OtherExceptionsPassEveryCatchAndGoOnce) {
    bool handled = false;
    TryCatchPrint([&] { TryCatchPrint([] { Throw(new OtherException); }, [&](PrintException&) { handled = true; }); },
                  [&](PrintException&) { handled = true; });
    EXPECT_FALSE(handled);
    EXPECT_EQ(gDeleted, 1);
    EXPECT_EQ(gHookText, u"Exception left every try frame/TCUEXC");
}

// With no frame to jump to, both calls return 0 instead of jumping. Throw still takes ownership of
// its object: the count of 1 shows it was deleted although the raise failed.
TEST_F(TryFrames, RaisingWithoutAFrameFailsTheRaiser) {
    EXPECT_EQ(Raise(PrintException(1, u"hors cadre", false, true)), 0u);
    EXPECT_EQ(gHookText, u"Exception raised outside every try frame/TCUEXC");
    EXPECT_EQ(Throw(new OtherException), 0u);
    EXPECT_EQ(gDeleted, 1);
}

TEST_F(TryFrames, CodeAfterARaiseDoesNotRunAndLocalsUnwind) {
    struct Local {
        // A reference to a flag declared outside the lambda, so what the destructor writes can
        // still be read once the frame has unwound.
        bool& gone;
        ~Local() { gone = true; }
    };
    bool gone = false;
    bool after = false;
    // Starts at -1, so the final 1 can only come from the handler.
    int code = -1;
    TryCatchPrint(
        [&] {
            Local local{gone};
            Raise(PrintException(1, u"x", false, false));
            after = true;
        },
        [&](PrintException& exception) { code = exception.Code(); });
    EXPECT_TRUE(gone);
    EXPECT_FALSE(after);
    EXPECT_EQ(code, 1);
}

TEST_F(TryFrames, EachThreadHasItsOwnFrames) {
    // Starts at 1, so the 0 read at the end must be the answer of Raise on the other thread.
    uint32_t otherRaise = 1;
    TryCatchPrint(
        [&] {
            std::thread other([&] { otherRaise = Raise(PrintException(1, u"ailleurs", false, true)); });
            // Joining inside the frame keeps it open on this thread while the other one raises,
            // which is the situation under test.
            other.join();
        },
        [&](PrintException&) { ADD_FAILURE() << "a raise on another thread reached this frame"; });
    EXPECT_EQ(otherRaise, 0u);
}

// Asked with 0, IsKindOf answers the object's own kind, 13 for a print exception and 0 for
// OtherException. Asked with a kind, it answers that kind on a match and 0 otherwise.
TEST(PrintException, ClassTest) {
    const PrintException exception(1, u"", false, true);
    EXPECT_EQ(exception.IsKindOf(0), 13u);
    EXPECT_EQ(exception.IsKindOf(13), 13u);
    EXPECT_EQ(exception.IsKindOf(12), 0u);
    EXPECT_EQ(OtherException().IsKindOf(0), 0u);
}

TEST(PrintException, MessagesWithTheSystemText) {
    // Must come before the construction, where the third argument asks for the system's text to be
    // added after a line break.
    SetLastError(5);
    const PrintException withSystem(1, u"Port fermé", true, true);
    CXError error;
    error.SetSystemError(5);
    EXPECT_EQ(std::u16string(withSystem.Message().GetText()),
              u"Port fermé\r\n" + std::u16string(error.GetSystemErrorText()));
    // Without this check, two empty system texts would also satisfy the comparison above.
    EXPECT_FALSE(std::u16string(error.GetSystemErrorText()).empty());

    CXString pageText;
    frame::bGetMessageString(4344, pageText);
    const PrintException byNumber(1, 4344, false, true);
    EXPECT_EQ(std::u16string(byNumber.Message().GetText()), std::u16string(pageText.GetText()));
    EXPECT_TRUE(byNumber.Continuable());
    EXPECT_EQ(byNumber.Error(), nullptr);
}

TEST(PrintException, KeepsACopyOfItsError) {
    CXError error;
    error.SetErrorText(90005, u"inconnu");
    const PrintException exception(1, error, true, true);
    ASSERT_NE(exception.Error(), nullptr);
    EXPECT_EQ(exception.Error()->GetErrorId(), 90005u);
    const PrintException copy(exception);
    ASSERT_NE(copy.Error(), nullptr);
    // Each copy owns an error object of its own, so neither exception depends on how long the
    // other lives.
    EXPECT_NE(copy.Error(), exception.Error());
}

}  // namespace
}  // namespace print
