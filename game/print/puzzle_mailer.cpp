// The mail set-up when the play screen loads, and the e-mail command: the printout made, attached
// and handed to the mail controls.

#include "game/print/puzzle_mailer.h"

#include "game/print/edition_texts.h"
#include "platform/com/mapi_controls.h"

#include <system_error>

namespace game::inline print {

using platform::com::Variant;

namespace {

// Puts the current folder back when it goes: signing on or composing must not move the game away
// from the folder its relative content paths start in.
class CurrentFolderKeeper {
  public:
    // The current folder is read with an error code, not an exception; if that read fails, the
    // destructor leaves the folder alone.
    CurrentFolderKeeper() : folder_(std::filesystem::current_path(error_)) {}
    // Restores only a folder that was read; a failure to restore is caught in error_ and goes no
    // further.
    ~CurrentFolderKeeper() {
        if (!error_) {
            std::filesystem::current_path(folder_, error_);
        }
    }
    // Copying is deleted so that each saved folder is put back once.
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

  private:
    // error_ is declared before folder_ so that it is constructed before folder_'s initializer
    // writes into it; swapping the two members would pass an unconstructed error code.
    std::error_code error_;
    std::filesystem::path folder_;
};

// Sends one argument as a property put and asks for no result, returning the raw HRESULT.
platform::com::HResult Put(platform::com::IDispatch& control, platform::com::DispId id,
                           Variant value) {
    return control.Invoke(id, platform::com::PropertyPut, {std::move(value)}, nullptr, nullptr);
}

// Invokes a method without reading its result; only the HRESULT comes back.
platform::com::HResult Call(platform::com::IDispatch& control, platform::com::DispId id,
                            std::vector<Variant> args = {}) {
    return control.Invoke(id, platform::com::Method, args, nullptr, nullptr);
}

} // namespace

// "Hi, " forms the first line, and each of the edition's four lines follows a CR LF pair, giving a
// five-line text.
std::string MailText(bool endlessEdition) {
    const EditionTexts& texts = TextsOfEdition(endlessEdition);
    std::string text = "Hi, ";
    for (const std::string& line : texts.mailLines) {
        text += "\r\n" + line;
    }
    return text;
}

// Made absolute so the attachment does not depend on the current folder; if that fails the
// relative document path is used, and either way "." and ".." parts are normalised away.
std::filesystem::path AttachmentPath(const std::filesystem::path& puzzlePath) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(DocumentPath(puzzlePath), error);
    return (error ? DocumentPath(puzzlePath) : absolute).lexically_normal();
}

std::string SystemVersionText() {
    return NT_FAMILY;
}

// A missing DefaultProfile gives an empty name, a string value is returned as it is, and any other
// value is read as a 32-bit number and written in decimal.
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

// The session and messages objects are made over the same mail service, and Attach hands the new
// objects to the ComPtrs.
PuzzleMailer::PuzzleMailer(ContentTree& tree, const platform::KeyStore& store,
                           platform::MailService& mail, PuzzlePrinter& printer,
                           std::string systemVersion)
    : tree_(tree), store_(store), printer_(printer), systemVersion_(std::move(systemVersion)),
      session_(platform::com::ComPtr<platform::com::IDispatch>::Attach(
          new platform::com::MapiSession(mail))),
      messages_(platform::com::ComPtr<platform::com::IDispatch>::Attach(
          new platform::com::MapiMessages(mail))) {}

bool PuzzleMailer::SetUp() {
    CurrentFolderKeeper folder;
    std::string profile;
    // The profile name is looked up only when the stored version text equals NT_FAMILY; otherwise
    // UserName is not set.
    if (systemVersion_ == NT_FAMILY) {
        profile = DefaultProfileName(store_);
    }
    // Both flags are set before SignOn; a failed put ends the set-up with false, and SignOn is
    // then never tried.
    if (platform::com::Failed(
            Put(*session_, platform::com::DISPID_MAPISession_DownloadMail, Variant::Bool(false))) ||
        platform::com::Failed(
            Put(*session_, platform::com::DISPID_MAPISession_LogonUI, Variant::Bool(false)))) {
        return false;
    }
    if (!profile.empty() &&
        platform::com::Failed(
            Put(*session_, platform::com::DISPID_MAPISession_UserName, Variant::Bstr(profile)))) {
        return false;
    }
    // True only when SignOn itself succeeded.
    return platform::com::Succeeded(Call(*session_, platform::com::DISPID_MAPISession_SignOn));
}

platform::com::HResult PuzzleMailer::SendDocument(const std::filesystem::path& attachment) {
    // The session id is read from the signed-on session and given to the messages control first;
    // the steps then run in array order, and the first failed HRESULT is returned unchanged.
    Variant sessionId;
    platform::com::HResult hr =
        session_->Invoke(platform::com::DISPID_MAPISession_SessionID, platform::com::PropertyGet,
                         {}, &sessionId, nullptr);
    if (platform::com::Failed(hr)) {
        return hr;
    }
    struct Step {
        platform::com::DispId id;
        std::uint16_t flags;
        Variant value;
    };
    using platform::com::Method;
    using platform::com::PropertyPut;
    // Compose must come before the subject, text and attachment puts, and Send comes last with
    // true as its argument.
    const Step steps[] = {
        {platform::com::DISPID_MAPIMessages_SessionID, PropertyPut, sessionId},
        {platform::com::DISPID_MAPIMessages_Compose, Method, {}},
        {platform::com::DISPID_MAPIMessages_AddressResolveUI, PropertyPut, Variant::Bool(false)},
        {platform::com::DISPID_MAPIMessages_MsgSubject, PropertyPut, Variant::Bstr(MAIL_SUBJECT)},
        {platform::com::DISPID_MAPIMessages_MsgNoteText, PropertyPut,
         Variant::Bstr(MailText(tree_.IsEndlessEdition()))},
        {platform::com::DISPID_MAPIMessages_AttachmentIndex, PropertyPut, Variant::I4(0)},
        {platform::com::DISPID_MAPIMessages_AttachmentPosition, PropertyPut, Variant::I4(0)},
        {platform::com::DISPID_MAPIMessages_AttachmentPathName, PropertyPut,
         Variant::Bstr(attachment.string())},
        {platform::com::DISPID_MAPIMessages_Send, Method, Variant::Bool(true)},
    };
    for (const Step& step : steps) {
        std::vector<Variant> args;
        // An empty variant marks a step that takes no argument, as Compose does, so it is invoked
        // with none.
        if (!step.value.empty()) {
            args.push_back(step.value);
        }
        hr = messages_->Invoke(step.id, step.flags, args, nullptr, nullptr);
        if (platform::com::Failed(hr)) {
            return hr;
        }
    }
    return platform::com::S_OK;
}

void PuzzleMailer::EmailCommand(const PrintRequest& request) {
    // A message goes out only with the document the player has just seen made; when it could not
    // be made the player has already been told why.
    if (!printer_.MakeDocument(request)) {
        return;
    }
    CurrentFolderKeeper folder;
    // The keeper puts the game's folder back after composing and sending.
    platform::com::HResult hr = SendDocument(AttachmentPath(request.puzzlePath));
    // A cancel by the user in the mail program is treated like success, and no message is shown.
    if (platform::com::Succeeded(hr) ||
        platform::com::MapiErrorNumber(hr) == platform::com::MAPI_USER_ABORT) {
        return;
    }
    // Any other failure gives one general message that names the product.
    tree_.problems().Inform(EMAIL_PROBLEMS_TITLE,
                            "Problems sending email, your system may not be compatible with the "
                            "email functionality of " +
                                tree_.ProductName() + ".");
}

} // namespace game::inline print
