// The mail controls' interface descriptions, their properties and methods, and a message handed
// to the mail service on Send.

#include "platform/com/mapi_controls.h"

namespace platform::inline com {

namespace {

// Property entries carry no parameters, and the type given is the value the property gets and
// puts.
MemberInfo Property(DispId id, const char* name, VarType type, const char* help) {
    return {id, name, MemberKind::Property, type, "", {}, help};
}

// These methods return nothing, so their type is VarType::Empty. `params` lists each argument's
// name and type, as Send's single vDialog does.
MemberInfo Method(DispId id, const char* name, std::vector<ParamInfo> params, const char* help) {
    return {id, name, MemberKind::Method, VarType::Empty, "", std::move(params), help};
}

// {E0667CCD-1F1B-490F-9ADC-738AE112A1A5}
constexpr Guid IID_MapiSession{
    0xE0667CCD, 0x1F1B, 0x490F, {0x9A, 0xDC, 0x73, 0x8A, 0xE1, 0x12, 0xA1, 0xA5}};
// {A98488CC-592D-4FA1-A50B-796FAEC4E1F0}
constexpr Guid IID_MapiMessages{
    0xA98488CC, 0x592D, 0x4FA1, {0xA5, 0x0B, 0x79, 0x6F, 0xAE, 0xC4, 0xE1, 0xF0}};

// Built once on first use and kept for the process, so every MapiSession passes the same
// description to its base class.
const InterfaceInfo& SessionInfo() {
    static const InterfaceInfo info{
        "MAPISession",
        IID_MapiSession,
        "Mail session",
        {
            Property(DISPID_MAPISession_DownloadMail, "DownloadMail", VarType::Bool,
                     "Fetch new mail at sign-on"),
            Property(DISPID_MAPISession_LogonUI, "LogonUI", VarType::Bool,
                     "Show the mail client's sign-on dialog"),
            Property(DISPID_MAPISession_SessionID, "SessionID", VarType::I4,
                     "Handle of the signed-on session (0: none)"),
            Property(DISPID_MAPISession_UserName, "UserName", VarType::Bstr,
                     "Profile to sign on with"),
            Method(DISPID_MAPISession_SignOn, "SignOn", {}, "Signs on to the mail client"),
        }};
    return info;
}

const InterfaceInfo& MessagesInfo() {
    static const InterfaceInfo info{
        "MAPIMessages",
        IID_MapiMessages,
        "Mail message buffer",
        {
            Property(DISPID_MAPIMessages_AddressResolveUI, "AddressResolveUI", VarType::Bool,
                     "Ask the player to resolve ambiguous addresses"),
            Property(DISPID_MAPIMessages_AttachmentIndex, "AttachmentIndex", VarType::I4,
                     "The attachment the Attachment properties address"),
            Property(DISPID_MAPIMessages_AttachmentPathName, "AttachmentPathName", VarType::Bstr,
                     "Full path of the attached file"),
            Property(DISPID_MAPIMessages_AttachmentPosition, "AttachmentPosition", VarType::I4,
                     "Place of the attachment in the message text"),
            Property(DISPID_MAPIMessages_MsgNoteText, "MsgNoteText", VarType::Bstr, "Message text"),
            Property(DISPID_MAPIMessages_SessionID, "SessionID", VarType::I4,
                     "Session the message is sent through"),
            Property(DISPID_MAPIMessages_MsgSubject, "MsgSubject", VarType::Bstr,
                     "Message subject"),
            Method(DISPID_MAPIMessages_Compose, "Compose", {}, "Starts a new message"),
            Method(DISPID_MAPIMessages_Send, "Send", {{"vDialog", VarType::Bool}},
                   "Sends the message; with vDialog in the mail client's own dialog"),
        }};
    return info;
}

// The upper half of every error code a control raises, with the error number in the lower 16 bits.
constexpr std::uint32_t CONTROL_FACILITY = 0x800A0000;

} // namespace

HResult MapiErrorResult(int number) {
    // Example: MAPI_FAILURE is 32002, which is 0x7D02, so the result is 0x800A7D02.
    return MakeHResult(CONTROL_FACILITY | static_cast<std::uint32_t>(number));
}

int MapiErrorNumber(HResult hr) {
    auto bits = static_cast<std::uint32_t>(hr);
    // Only codes whose upper 16 bits are exactly 0x800A qualify: 0x800A7D02 gives back 32002,
    // while E_FAIL comes back as its own value, -2147467259.
    if ((bits & 0xFFFF0000u) == CONTROL_FACILITY) {
        return static_cast<int>(bits & 0xFFFFu);
    }
    return hr;
}

HResult MapiControl::Invoke(DispId id, std::uint16_t flags, const std::vector<Variant>& args,
                            Variant* result, std::size_t* badArgument) {
    // Cleared before each call, so a number raised by an earlier call cannot turn this one into a
    // failure.
    raised_ = 0;
    HResult hr = DispatchObject::Invoke(id, flags, args, result, badArgument);
    // Members report errors through Raise and still return normally, so a successful dispatch with
    // a raised number becomes the control's failure code. A failure from the dispatch itself
    // passes through unchanged and wins.
    if (Succeeded(hr) && raised_ != 0) {
        return MapiErrorResult(raised_);
    }
    return hr;
}

MapiSession::MapiSession(platform::MailService& mail) : MapiControl(SessionInfo()), mail_(mail) {}

Variant MapiSession::GetProperty(const MemberInfo& member) {
    switch (member.id) {
    case DISPID_MAPISession_DownloadMail:
        return Variant::Bool(downloadMail_);
    case DISPID_MAPISession_LogonUI:
        return Variant::Bool(logonUI_);
    case DISPID_MAPISession_SessionID:
        return Variant::I4(sessionId_);
    // UserName is the only property in SessionInfo that the cases above do not name.
    default:
        return Variant::Bstr(userName_);
    }
}

void MapiSession::PutProperty(const MemberInfo& member, const Variant& value) {
    switch (member.id) {
    case DISPID_MAPISession_DownloadMail:
        downloadMail_ = value.boolean();
        break;
    case DISPID_MAPISession_LogonUI:
        logonUI_ = value.boolean();
        break;
    case DISPID_MAPISession_SessionID:
        sessionId_ = value.i4();
        break;
    default:
        userName_ = value.bstr();
        break;
    }
}

// SignOn is the session's only method, so the member is not examined.
Variant MapiSession::CallMethod(const MemberInfo&, const std::vector<Variant>&) {
    // The desktop's mail client keeps its own accounts, so any profile name signs on to it; there
    // is only nothing to sign on to when no client is installed.
    if (!mail_.Available()) {
        // An id of 0 means no session, the same value on which MapiMessages refuses Compose and
        // Send.
        sessionId_ = 0;
        Raise(MAPI_LOGIN_FAILURE);
        return {};
    }
    // Any non-zero id means signed on, and 1 is the only one handed out.
    sessionId_ = 1;
    return {};
}

MapiMessages::MapiMessages(platform::MailService& mail)
    : MapiControl(MessagesInfo()), mail_(mail) {}

MapiMessages::Attachment* MapiMessages::SelectedAttachment() {
    auto count = static_cast<std::int32_t>(attachments_.size());
    // Valid indices run from 0 to the count inclusive. With two attachments, index 2 appends a
    // third, empty one, while 3 or -1 raises MAPI_BAD_ATTACHMENT_INDEX.
    if (attachmentIndex_ < 0 || attachmentIndex_ > count) {
        Raise(MAPI_BAD_ATTACHMENT_INDEX);
        return nullptr;
    }
    if (attachmentIndex_ == count) {
        attachments_.emplace_back();
    }
    return &attachments_[static_cast<std::size_t>(attachmentIndex_)];
}

Variant MapiMessages::GetProperty(const MemberInfo& member) {
    switch (member.id) {
    case DISPID_MAPIMessages_AddressResolveUI:
        return Variant::Bool(addressResolveUI_);
    case DISPID_MAPIMessages_AttachmentIndex:
        return Variant::I4(attachmentIndex_);
    case DISPID_MAPIMessages_AttachmentPathName:
    case DISPID_MAPIMessages_AttachmentPosition: {
        auto index = static_cast<std::size_t>(attachmentIndex_);
        // Reading never appends, so the index must name an existing attachment. Right after
        // Compose (index 0, no attachments), reading AttachmentPathName raises the error.
        if (attachmentIndex_ < 0 || index >= attachments_.size()) {
            Raise(MAPI_BAD_ATTACHMENT_INDEX);
            return {};
        }
        const Attachment& attachment = attachments_[index];
        return member.id == DISPID_MAPIMessages_AttachmentPathName
                   ? Variant::Bstr(attachment.pathName)
                   : Variant::I4(attachment.position);
    }
    case DISPID_MAPIMessages_MsgNoteText:
        return Variant::Bstr(noteText_);
    case DISPID_MAPIMessages_SessionID:
        return Variant::I4(sessionId_);
    default:
        return Variant::Bstr(subject_);
    }
}

void MapiMessages::PutProperty(const MemberInfo& member, const Variant& value) {
    switch (member.id) {
    case DISPID_MAPIMessages_AddressResolveUI:
        addressResolveUI_ = value.boolean();
        break;
    case DISPID_MAPIMessages_AttachmentIndex:
        // The index is stored unchecked and is checked only when an attachment property is read or
        // written.
        attachmentIndex_ = value.i4();
        break;
    case DISPID_MAPIMessages_AttachmentPathName:
        // Writing either attachment property through the one-past-the-end index creates that
        // attachment, so a caller adds attachments one index at a time.
        if (Attachment* attachment = SelectedAttachment()) {
            attachment->pathName = value.bstr();
        }
        break;
    case DISPID_MAPIMessages_AttachmentPosition:
        if (Attachment* attachment = SelectedAttachment()) {
            attachment->position = value.i4();
        }
        break;
    case DISPID_MAPIMessages_MsgNoteText:
        noteText_ = value.bstr();
        break;
    case DISPID_MAPIMessages_SessionID:
        sessionId_ = value.i4();
        break;
    default:
        subject_ = value.bstr();
        break;
    }
}

Variant MapiMessages::CallMethod(const MemberInfo& member, const std::vector<Variant>& args) {
    // Compose and Send both need a non-zero SessionID set on this control. Nothing here consults a
    // MapiSession.
    if (sessionId_ == 0) {
        Raise(MAPI_NOT_SIGNED_ON);
        return {};
    }
    // Compose empties the whole buffer and sets the index to 0, so the next attachment write
    // starts a fresh list.
    if (member.id == DISPID_MAPIMessages_Compose) {
        composing_ = true;
        subject_.clear();
        noteText_.clear();
        attachmentIndex_ = 0;
        attachments_.clear();
        return {};
    }
    // Send is the only other method, and its one declared argument is vDialog.
    Send(args[0].boolean());
    return {};
}

void MapiMessages::Send(bool showDialog) {
    // The desktop's client always shows its own window for a new message; a message with no
    // recipient cannot go out unseen.
    if (!composing_ || !showDialog) {
        // composing_ is cleared only by a successful send, so a second Send without a new Compose
        // fails here.
        Raise(MAPI_FAILURE);
        return;
    }
    // Only the attachment paths, in index order, go to the mail service; their positions are not
    // passed on.
    platform::MailMessage message{subject_, noteText_, {}};
    for (const Attachment& attachment : attachments_) {
        message.attachments.push_back(attachment.pathName);
    }
    switch (mail_.Compose(message)) {
    case platform::MailResult::Composed:
        // Only a composed message ends the compose. After a cancel or failure the buffer stays as
        // it was, so Send can be called again without rebuilding it.
        composing_ = false;
        break;
    case platform::MailResult::Cancelled:
        Raise(MAPI_USER_ABORT);
        break;
    case platform::MailResult::NoMailClient:
    case platform::MailResult::Failed:
        Raise(MAPI_FAILURE);
        break;
    }
}

} // namespace platform::inline com
