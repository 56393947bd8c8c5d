// The two mail controls of the MAPI stand-in, driven late-bound by the game's e-mail command.

#pragma once

#include "platform/com/dispatch.h"
#include "platform/system/mail_service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::inline com {

// The play screen's two mail controls, MAPISession1 and MAPIMessages1, with the members and
// DISPIDs the e-mail command drives late-bound. Here they hand the message to the desktop's mail
// client through a platform::MailService.

enum MapiSessionDispId : DispId {
    DISPID_MAPISession_DownloadMail = 1,
    DISPID_MAPISession_LogonUI = 2,
    DISPID_MAPISession_SessionID = 5,
    DISPID_MAPISession_UserName = 7,
    DISPID_MAPISession_SignOn = 8,
};

enum MapiMessagesDispId : DispId {
    DISPID_MAPIMessages_AddressResolveUI = 5,
    DISPID_MAPIMessages_AttachmentIndex = 7,
    DISPID_MAPIMessages_AttachmentPathName = 9,
    DISPID_MAPIMessages_AttachmentPosition = 10,
    DISPID_MAPIMessages_MsgNoteText = 20,
    DISPID_MAPIMessages_SessionID = 31,
    DISPID_MAPIMessages_MsgSubject = 32,
    DISPID_MAPIMessages_Compose = 35,
    DISPID_MAPIMessages_Send = 43,
};

// Error numbers the controls raise. A raised error reaches the caller as the failure result of
// Invoke, the control facility's code 0x800A0000 + number, as the desktop's controls report theirs.
enum MapiError : int {
    MAPI_USER_ABORT = 32001, // the player cancelled the message
    MAPI_FAILURE = 32002,    // the mail client could not take the message
    MAPI_LOGIN_FAILURE = 32003,
    MAPI_NOT_SIGNED_ON = 32050,
    MAPI_BAD_ATTACHMENT_INDEX = 32051,
};

HResult MapiErrorResult(int number);
// The error number of a failed Invoke: the raised number for the control facility's codes, else
// the code itself.
int MapiErrorNumber(HResult hr);

// A control whose members may raise an error: the error a member raises replaces Invoke's success.
class MapiControl : public DispatchObject {
  public:
    using DispatchObject::DispatchObject;
    HResult Invoke(DispId id, std::uint16_t flags, const std::vector<Variant>& args,
                   Variant* result, std::size_t* badArgument) override;

  protected:
    void Raise(int number) { raised_ = number; }

  private:
    int raised_ = 0;
};

// MAPISession: signs on to the mail client. The session id is 0 until a sign-on succeeds.
class MapiSession : public MapiControl {
  public:
    explicit MapiSession(platform::MailService& mail);

  protected:
    Variant GetProperty(const MemberInfo& member) override;
    void PutProperty(const MemberInfo& member, const Variant& value) override;
    Variant CallMethod(const MemberInfo& member, const std::vector<Variant>& args) override;

  private:
    platform::MailService& mail_;
    bool downloadMail_ = true;
    bool logonUI_ = true;
    std::string userName_;
    std::int32_t sessionId_ = 0;
};

// MAPIMessages: composes one message in its buffer and sends it through the session's client.
class MapiMessages : public MapiControl {
  public:
    explicit MapiMessages(platform::MailService& mail);

  protected:
    Variant GetProperty(const MemberInfo& member) override;
    void PutProperty(const MemberInfo& member, const Variant& value) override;
    Variant CallMethod(const MemberInfo& member, const std::vector<Variant>& args) override;

  private:
    struct Attachment {
        std::string pathName;
        std::int32_t position = 0;
    };
    // The attachment AttachmentIndex addresses, added when the index is one past the last; null
    // (with the error raised) for any other index.
    Attachment* SelectedAttachment();
    void Send(bool showDialog);

    platform::MailService& mail_;
    std::int32_t sessionId_ = 0;
    bool addressResolveUI_ = false;
    bool composing_ = false;
    std::string subject_;
    std::string noteText_;
    std::int32_t attachmentIndex_ = 0;
    std::vector<Attachment> attachments_;
};

} // namespace platform::inline com
