// E-mailing a puzzle: the message's text, the messaging profile, and the mailer the play screen
// drives.

#pragma once

#include "game/content/content_tree.h"
#include "game/print/puzzle_printer.h"
#include "platform/com/dispatch.h"
#include "platform/system/key_store.h"
#include "platform/system/mail_service.h"

#include <filesystem>
#include <string>

namespace game::inline print {

inline constexpr const char* MAIL_SUBJECT = "Have a go at this sudoku.";
inline constexpr const char* EMAIL_PROBLEMS_TITLE = "Email Problems";
// Where the messaging system keeps the name of the profile to sign on with (current user's hive).
inline constexpr const char* MESSAGING_PROFILES_KEY =
    "software\\Microsoft\\Windows NT\\CurrentVersion\\Windows Messaging Subsystem\\Profiles\\";
inline constexpr const char* NT_FAMILY = "NT";

// The five lines of the message, joined by CR LF.
std::string MailText(bool endlessEdition);

// The printout of `puzzlePath` as an absolute path, as the mail client needs it whatever its own
// working folder.
std::filesystem::path AttachmentPath(const std::filesystem::path& puzzlePath);

// The system family the mail set-up asks about. The messaging profile lives in the current user's
// hive of the key store, the per-user registry of the NT family; every desktop the game runs on
// keeps such a store per user, so the answer here is always that family.
std::string SystemVersionText();

// The messaging system's default profile name: a text value as it is, a number in decimal; empty
// when the key or value is missing.
std::string DefaultProfileName(const platform::KeyStore& store);

// The play screen's mail controls, MAPISession1 and MAPIMessages1, and the commands that drive them
// by DISPID: the set-up when the screen loads and the e-mail command.
class PuzzleMailer {
  public:
    PuzzleMailer(ContentTree& tree, const platform::KeyStore& store, platform::MailService& mail,
                 PuzzlePrinter& printer, std::string systemVersion = SystemVersionText());

    // Form_Load's mail set-up: signs the session on, with the default profile on the NT family.
    // An error ends the set-up (false) and nothing else; the current folder is restored either
    // way.
    bool SetUp();

    // emailbutton_Click: prints the puzzle, then hands the document to the mail client as the
    // attachment of a new message. Problems are reported to the player, except a cancelled message.
    void EmailCommand(const PrintRequest& request);

    platform::com::IDispatch& session() { return *session_; }
    platform::com::IDispatch& messages() { return *messages_; }

  private:
    platform::com::HResult SendDocument(const std::filesystem::path& attachment);

    ContentTree& tree_;
    const platform::KeyStore& store_;
    PuzzlePrinter& printer_;
    std::string systemVersion_;
    platform::com::ComPtr<platform::com::IDispatch> session_;
    platform::com::ComPtr<platform::com::IDispatch> messages_;
};

} // namespace game::inline print
