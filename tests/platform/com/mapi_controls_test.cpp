/*
 * Tests the MAPI automation controls over a recording mail back end. Sequences of MapiMessages
 * calls are replayed through Invoke by dispatch id: each must succeed up to its last call, and the
 * last must raise the expected MAPI error. That error travels inside an HRESULT that
 * MapiErrorNumber decodes. Further tests check that Compose starts each message empty, and that
 * SignOn fails with session id 0 when no mail client is available.
 */
#include "platform/com/mapi_controls.h"
#include "platform/headless/recording_mail.h"

#include <gtest/gtest.h>

namespace platform::inline com::test {
namespace {

using platform::com::Variant;
using namespace platform::com;

// One Invoke call: the dispatch id, whether it puts a property or calls a method, and its
// arguments.
struct Call {
    platform::com::DispId id;
    std::uint16_t flags;
    std::vector<Variant> args;
};

// The value becomes the single argument of a property put.
Call Put(platform::com::DispId id, Variant value) {
    return {id, platform::com::PropertyPut, {std::move(value)}};
}
Call Method(platform::com::DispId id, std::vector<Variant> args = {}) {
    return {id, platform::com::Method, std::move(args)};
}

struct SequenceCase {
    const char* label;
    std::vector<Call> calls; // on a message buffer of a signed-on session
    int error;               // raised by the last call; 0 for none
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << c.label;
}

class MessageSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(MessageSequence, RaisesTheErrorOfTheLastCall) {
    platform::RecordingMail mail;
    MapiMessages messages(mail);
    const auto& calls = GetParam().calls;
    // Every call but the last must return S_OK, so that the buffer reaches the state the last call
    // is tested in. ASSERT stops the case at the first call that does not.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        platform::com::HResult hr =
            messages.Invoke(calls[i].id, calls[i].flags, calls[i].args, nullptr, nullptr);
        if (i + 1 < calls.size()) {
            ASSERT_EQ(hr, platform::com::S_OK) << "call " << i;
        } else if (GetParam().error == 0) {
            EXPECT_EQ(hr, platform::com::S_OK);
        } else {
            // MapiErrorResult wraps the MAPI error number in an HRESULT, and MapiErrorNumber must
            // give the same number back.
            EXPECT_EQ(hr, MapiErrorResult(GetParam().error));
            EXPECT_EQ(MapiErrorNumber(hr), GetParam().error);
        }
    }
}

// Setting SessionID to 1 gives the message buffer a session. A case that starts with this call is
// past the not-signed-on check that ComposeWithoutSession hits.
const Call SIGNED_ON = Put(DISPID_MAPIMessages_SessionID, Variant::I4(1));

// Send fails without a composed message, and also after Compose when asked to send without the
// dialog. Setting a path at attachment index 1, while no attachment 0 exists, is refused.
const SequenceCase SEQUENCE_CASES[] = {
    {"ComposeWithoutSession", {Method(DISPID_MAPIMessages_Compose)}, MAPI_NOT_SIGNED_ON},
    {"SendWithoutCompose",
     {SIGNED_ON, Method(DISPID_MAPIMessages_Send, {Variant::Bool(true)})},
     MAPI_FAILURE},
    {"SendWithoutDialog",
     {SIGNED_ON, Method(DISPID_MAPIMessages_Compose),
      Method(DISPID_MAPIMessages_Send, {Variant::Bool(false)})},
     MAPI_FAILURE},
    {"AttachmentBeyondTheNext",
     {SIGNED_ON, Method(DISPID_MAPIMessages_Compose),
      Put(DISPID_MAPIMessages_AttachmentIndex, Variant::I4(1)),
      Put(DISPID_MAPIMessages_AttachmentPathName, Variant::Bstr("/tmp/a.pdf"))},
     MAPI_BAD_ATTACHMENT_INDEX},
    {"ComposeAndSend",
     {SIGNED_ON, Method(DISPID_MAPIMessages_Compose),
      Put(DISPID_MAPIMessages_AttachmentPathName, Variant::Bstr("/tmp/a.pdf")),
      Method(DISPID_MAPIMessages_Send, {Variant::Bool(true)})},
     0},
};

// Names each instance by its label, so a failing case is reported by name.
INSTANTIATE_TEST_SUITE_P(Cases, MessageSequence, ::testing::ValuesIn(SEQUENCE_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// After a Send, Compose starts afresh: the second message carries none of the first's subject or
// attachment, only its own body.
TEST(MapiMessages, ComposeStartsAFreshMessage) {
    platform::RecordingMail mail;
    MapiMessages messages(mail);
    auto invoke = [&](const Call& call) {
        return messages.Invoke(call.id, call.flags, call.args, nullptr, nullptr);
    };
    for (const Call& call : {SIGNED_ON, Method(DISPID_MAPIMessages_Compose),
                             Put(DISPID_MAPIMessages_MsgSubject, Variant::Bstr("first")),
                             Put(DISPID_MAPIMessages_AttachmentPathName, Variant::Bstr("/a.pdf")),
                             Method(DISPID_MAPIMessages_Send, {Variant::Bool(true)}),
                             Method(DISPID_MAPIMessages_Compose),
                             Put(DISPID_MAPIMessages_MsgNoteText, Variant::Bstr("second")),
                             Method(DISPID_MAPIMessages_Send, {Variant::Bool(true)})}) {
        ASSERT_EQ(invoke(call), platform::com::S_OK);
    }
    ASSERT_EQ(mail.composed().size(), 2u);
    EXPECT_EQ(mail.composed()[0].subject, "first");
    EXPECT_EQ(mail.composed()[0].attachments, std::vector<std::string>{"/a.pdf"});
    EXPECT_EQ(mail.composed()[1].subject, "");
    EXPECT_EQ(mail.composed()[1].body, "second");
    EXPECT_TRUE(mail.composed()[1].attachments.empty());
}

// With the client marked unavailable, SignOn fails with MAPI_LOGIN_FAILURE. Reading SessionID
// still succeeds but gives 0.
TEST(MapiSession, SignOnFailsWithoutAMailClient) {
    platform::RecordingMail mail;
    mail.SetAvailable(false);
    MapiSession session(mail);
    platform::com::HResult hr =
        session.Invoke(DISPID_MAPISession_SignOn, platform::com::Method, {}, nullptr, nullptr);
    EXPECT_EQ(MapiErrorNumber(hr), MAPI_LOGIN_FAILURE);
    Variant id;
    ASSERT_EQ(
        session.Invoke(DISPID_MAPISession_SessionID, platform::com::PropertyGet, {}, &id, nullptr),
        platform::com::S_OK);
    EXPECT_EQ(id.i4(), 0);
}

} // namespace
} // namespace platform::inline com::test
