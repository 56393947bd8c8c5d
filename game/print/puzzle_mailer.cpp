// The mail set-up when the play screen loads, and the e-mail command: the printout made, attached
// and handed to the mail controls.

#include "game/print/puzzle_mailer.h"

#include "game/print/edition_texts.h"
#include "game/print/mapi_controls.h"

#include <system_error>

namespace gridlark {

using com::Variant;

namespace {

// Puts the current folder back when it goes: signing on or composing must not move the game away
// from the folder its relative content paths start in.
class CurrentFolderKeeper {
  public:
    CurrentFolderKeeper() : folder_(std::filesystem::current_path(error_)) {}
    ~CurrentFolderKeeper() {
        if (!error_) {
            std::filesystem::current_path(folder_, error_);
        }
    }
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

  private:
    std::error_code error_;
    std::filesystem::path folder_;
};

com::HResult Put(com::IDispatch& control, com::DispId id, Variant value) {
    return control.Invoke(id, com::PropertyPut, {std::move(value)}, nullptr, nullptr);
}

com::HResult Call(com::IDispatch& control, com::DispId id, std::vector<Variant> args = {}) {
    return control.Invoke(id, com::Method, args, nullptr, nullptr);
}

} // namespace

std::string MailText(bool endlessEdition) {
    const EditionTexts& texts = TextsOfEdition(endlessEdition);
    std::string text = "Hi, ";
    for (const std::string& line : texts.mailLines) {
        text += "\r\n" + line;
    }
    return text;
}

std::filesystem::path AttachmentPath(const std::filesystem::path& puzzlePath) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(DocumentPath(puzzlePath), error);
    return (error ? DocumentPath(puzzlePath) : absolute).lexically_normal();
}

std::string SystemVersionText() {
    return NT_FAMILY;
}

std::string DefaultProfileName(const platform::KeyStore& store) {
    auto value =
        store.QueryValue(platform::Hive::CurrentUser, MESSAGING_PROFILES_KEY, "DefaultProfile");
    if (!value) {
        return {};
    }
    if (const auto* text = std::get_if<std::string>(&*value)) {
        return *text;
    }
    return std::to_string(std::get<std::uint32_t>(*value));
}

PuzzleMailer::PuzzleMailer(ContentTree& tree, const platform::KeyStore& store,
                           platform::MailService& mail, PuzzlePrinter& printer,
                           std::string systemVersion)
    : tree_(tree), store_(store), printer_(printer), systemVersion_(std::move(systemVersion)),
      session_(com::ComPtr<com::IDispatch>::Attach(new MapiSession(mail))),
      messages_(com::ComPtr<com::IDispatch>::Attach(new MapiMessages(mail))) {}

bool PuzzleMailer::SetUp() {
    CurrentFolderKeeper folder;
    std::string profile;
    if (systemVersion_ == NT_FAMILY) {
        profile = DefaultProfileName(store_);
    }
    if (com::Failed(Put(*session_, DISPID_MAPISession_DownloadMail, Variant::Bool(false))) ||
        com::Failed(Put(*session_, DISPID_MAPISession_LogonUI, Variant::Bool(false)))) {
        return false;
    }
    if (!profile.empty() &&
        com::Failed(Put(*session_, DISPID_MAPISession_UserName, Variant::Bstr(profile)))) {
        return false;
    }
    return com::Succeeded(Call(*session_, DISPID_MAPISession_SignOn));
}

com::HResult PuzzleMailer::SendDocument(const std::filesystem::path& attachment) {
    Variant sessionId;
    com::HResult hr =
        session_->Invoke(DISPID_MAPISession_SessionID, com::PropertyGet, {}, &sessionId, nullptr);
    if (com::Failed(hr)) {
        return hr;
    }
    struct Step {
        com::DispId id;
        std::uint16_t flags;
        Variant value;
    };
    using com::Method;
    using com::PropertyPut;
    const Step steps[] = {
        {DISPID_MAPIMessages_SessionID, PropertyPut, sessionId},
        {DISPID_MAPIMessages_Compose, Method, {}},
        {DISPID_MAPIMessages_AddressResolveUI, PropertyPut, Variant::Bool(false)},
        {DISPID_MAPIMessages_MsgSubject, PropertyPut, Variant::Bstr(MAIL_SUBJECT)},
        {DISPID_MAPIMessages_MsgNoteText, PropertyPut,
         Variant::Bstr(MailText(tree_.IsEndlessEdition()))},
        {DISPID_MAPIMessages_AttachmentIndex, PropertyPut, Variant::I4(0)},
        {DISPID_MAPIMessages_AttachmentPosition, PropertyPut, Variant::I4(0)},
        {DISPID_MAPIMessages_AttachmentPathName, PropertyPut, Variant::Bstr(attachment.string())},
        {DISPID_MAPIMessages_Send, Method, Variant::Bool(true)},
    };
    for (const Step& step : steps) {
        std::vector<Variant> args;
        if (!step.value.empty()) {
            args.push_back(step.value);
        }
        hr = messages_->Invoke(step.id, step.flags, args, nullptr, nullptr);
        if (com::Failed(hr)) {
            return hr;
        }
    }
    return com::S_OK;
}

void PuzzleMailer::EmailCommand(const PrintRequest& request) {
    // A message goes out only with the document the player has just seen made; when it could not
    // be made the player has already been told why.
    if (!printer_.MakeDocument(request)) {
        return;
    }
    CurrentFolderKeeper folder;
    com::HResult hr = SendDocument(AttachmentPath(request.puzzlePath));
    if (com::Succeeded(hr) || MapiErrorNumber(hr) == MAPI_USER_ABORT) {
        return;
    }
    tree_.problems().Inform(EMAIL_PROBLEMS_TITLE,
                            "Problems sending email, your system may not be compatible with the "
                            "email functionality of " +
                                tree_.ProductName() + ".");
}

} // namespace gridlark
