#include "platform/system/xdg_mail.h"

#include "platform/system/process.h"

namespace platform {

bool XdgMail::Available() {
    auto handler = RunProcess("xdg-mime", {"query", "default", "x-scheme-handler/mailto"});
    if (!handler || handler->exitCode != 0) {
        return false;
    }
    return handler->output.find_first_not_of(" \t\r\n") != std::string::npos;
}

MailResult XdgMail::Compose(const MailMessage& message) {
    if (!Available()) {
        return MailResult::NoMailClient;
    }
    std::vector<std::string> args{"--subject", message.subject, "--body", message.body};
    for (const std::string& attachment : message.attachments) {
        args.push_back("--attach");
        args.push_back(attachment);
    }
    // The mail client may run for as long as the player keeps it open; it is not waited for.
    return StartProcess("xdg-email", args) ? MailResult::Composed : MailResult::Failed;
}

} // namespace platform
