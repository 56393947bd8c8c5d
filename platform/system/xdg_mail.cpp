// Asks xdg-mime for a mailto: handler, and starts xdg-email with the message.

#include "platform/system/xdg_mail.h"

#include "platform/system/process.h"

namespace platform::inline system {

bool XdgMail::Available() {
    auto handler = RunProcess("xdg-mime", {"query", "default", "x-scheme-handler/mailto"});
    if (!handler || handler->exitCode != 0) {
        return false;
    }
    return handler->output.find_first_not_of(" \t\r\n") != std::string::npos;
}

namespace {

// xdg-email writes every line break of the body into the mailto: address as CR LF, so the body
// goes to it with bare line feeds; a CR LF pair would arrive as CR CR LF.
std::string WithLineFeeds(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            result += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            result += '\n';
        }
    }
    return result;
}

} // namespace

MailResult XdgMail::Compose(const MailMessage& message) {
    if (!Available()) {
        return MailResult::NoMailClient;
    }
    std::vector<std::string> args{"--subject", message.subject, "--body",
                                  WithLineFeeds(message.body)};
    for (const std::string& attachment : message.attachments) {
        args.push_back("--attach");
        args.push_back(attachment);
    }
    // The mail client may run for as long as the player keeps it open; it is not waited for.
    return StartProcess("xdg-email", args) ? MailResult::Composed : MailResult::Failed;
}

} // namespace platform::inline system
