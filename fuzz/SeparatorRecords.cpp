// Account replies and the records inside them.

#include "Target.h"
#include "accounts/AccountInfo.h"
#include "accounts/protocol/SeparatorRecord.h"

FUZZ_TARGET(SeparatorRecords) {
    fuzz::Configured();
    const std::string_view text = fuzz::Text(input);
    try {
        const auto record = accounts::SeparatorRecord::Read(text);
        // The try is inside the loop, so a RecordError for one name does not stop the lookup of
        // the next. The empty name is tried as well.
        for (const char* name : {"username", "coins", "id", ""}) {
            try {
                (void)record.Text(name);
                (void)record.Integer(name);
            } catch (const accounts::RecordError&) {
            }
        }
    } catch (const accounts::RecordError&) {
    }
    // Runs even when the text was no readable record above; the callback ignores the account it is
    // given.
    try {
        (void)accounts::ParseAccountReply(text, [](const AccountInfo&) {});
    } catch (const accounts::RecordError&) {
    }
    try {
        (void)accounts::ParseIdList(text);
    } catch (const accounts::RecordError&) {
    }
}
