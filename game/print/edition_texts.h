// The words each edition prints at the foot of a puzzle and writes in an e-mail.

#pragma once

#include <string>

namespace game::inline print {

// The words in which the two editions sign a printed puzzle and recommend themselves in an e-mail.
// The publisher and the web sites are the game's own; the addresses use the reserved .example
// domain so that they can never lead anywhere else.
struct EditionTexts {
    std::string footerLine1;  // what made the puzzle
    std::string footerLine2;  // the rights notice with the year and the web addresses
    std::string logoFile;     // below the content folder
    std::string mailLines[4]; // the message text's lines 2 to 5
};

// The endless edition's texts when `endless`, else the fixed-pack edition's.
const EditionTexts& TextsOfEdition(bool endless);

} // namespace game::inline print
