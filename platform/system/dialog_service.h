// The service every program reports to the player through: message boxes and the beep.

#pragma once

#include <string>

namespace platform::inline system {

enum class BeepSound { Default, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes and the system beep. The game and the launcher report everything to the
// player through this service; the desktop front end shows real dialogs, tests answer from a queue.
class DialogService {
  public:
    virtual ~DialogService() = default;

    virtual void Beep(BeepSound sound) = 0;

    // Shows `text` under `title` and returns the button chosen. `defaultAnswer` is the button that
    // Enter presses.
    virtual MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                                      MessageButtons buttons, MessageAnswer defaultAnswer) = 0;
};

} // namespace platform::inline system
