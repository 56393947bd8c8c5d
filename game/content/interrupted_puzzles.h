// A new puzzle whose list entry was never written: the game ended between placing the puzzle's
// file and writing the list.

#pragma once

#include "game/content/content_tree.h"

namespace game::inline content {

// Lists each puzzle file a New left behind unlisted, so that the player keeps it and its number is
// not passed over for ever. Such a file is a whole puzzle of its folder's type, named above every
// number the list holds of that type and written after the list last was; a puzzle the player
// deleted from the list is older than the list's write that deleted it, and stays unlisted. Files
// are taken in the order of their numbers while the list has room. A list that cannot be read is
// left for the start's own read to report; one that cannot be written is told.
void ListInterruptedNewPuzzles(ContentTree& tree);

} // namespace game::inline content
