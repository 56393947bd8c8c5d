// The mail service through the freedesktop opener xdg-email.

#pragma once

#include "platform/system/mail_service.h"

namespace platform::inline system {

// Composes through the freedesktop mail opener `xdg-email`, which opens the desktop's mail client
// with the subject, body and attachments filled in. A desktop with no handler for mailto: has no
// mail client.
class XdgMail : public MailService {
  public:
    bool Available() override;
    // Returns once the client has been started: the player addresses and sends (or discards) the
    // message there, so a cancelled message is never reported back.
    MailResult Compose(const MailMessage& message) override;
};

} // namespace platform::inline system
