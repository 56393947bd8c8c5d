// The service that hands a new message to the desktop's mail client.

#pragma once

#include <string>
#include <vector>

namespace platform::inline system {

// A new message handed to the user's mail client, which shows it for addressing and sending.
struct MailMessage {
    std::string subject;
    std::string body;
    std::vector<std::string> attachments; // absolute paths
};

enum class MailResult { Composed, Cancelled, NoMailClient, Failed };

// The desktop's mail client, reached the way the desktop offers it.
class MailService {
  public:
    virtual ~MailService() = default;

    // Whether a mail client is there to take messages.
    virtual bool Available() = 0;
    virtual MailResult Compose(const MailMessage& message) = 0;
};

} // namespace platform::inline system
