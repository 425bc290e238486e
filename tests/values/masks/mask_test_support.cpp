/*
 * Serves a fixed set of French texts in place of the message store and resets the global state
 * that masks read. SetUp must run before a mask looks up a name, and TearDown removes whatever a
 * test changed.
 */
#include "tests/values/masks/mask_test_support.h"

#include <map>

#include "frame/messages/message_text.h"
#include "platform/text/device_locale.h"
#include "values/masks/numeric_mask.h"

namespace masks_test {
namespace {

// Months run from January at 28192 and days from Monday at 28204, in unbroken order. The size
// units share one text, split by semicolons.
const std::map<uint32_t, std::u16string>& Texts() {
    static const std::map<uint32_t, std::u16string> texts = {
        {28192, u"janvier"},  {28193, u"février"}, {28194, u"mars"},     {28195, u"avril"},
        {28196, u"mai"},      {28197, u"juin"},    {28198, u"juillet"},  {28199, u"août"},
        {28200, u"septembre"}, {28201, u"octobre"}, {28202, u"novembre"}, {28203, u"décembre"},
        {28204, u"lundi"},    {28205, u"mardi"},   {28206, u"mercredi"}, {28207, u"jeudi"},
        {28208, u"vendredi"}, {28209, u"samedi"},  {28210, u"dimanche"}, {25202, u"octets;Ko;Mo;Go;To"},
    };
    return texts;
}

// Returns the length without the ending zero, or 0 for an unknown number or a buffer of size 0.
uint32_t ServeText(uint32_t number, char16_t* buffer, uint32_t size) {
    auto found = Texts().find(number);
    if (found == Texts().end() || size == 0) return 0;
    uint32_t n = 0;
    // Leaves one place for the ending zero, so a size of 4 copies three letters.
    for (; n + 1 < size && n < found->second.size(); ++n) buffer[n] = found->second[n];
    buffer[n] = 0;
    return n;
}

}  // namespace

void MaskTest::SetUp() {
    device_locale::Reset();
    frame::SetMessageTextCallback(ServeText);
}

void MaskTest::TearDown() {
    frame::SetMessageTextCallback(nullptr);
    // The overrides, 0 for decimal and 1 for thousands, would otherwise carry over into the next
    // test.
    values::nSetSeparatorOverride(0, 0);
    values::nSetSeparatorOverride(1, 0);
    device_locale::Reset();
}

}  // namespace masks_test
