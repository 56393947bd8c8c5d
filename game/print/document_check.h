// Checks on a printed document: whether it was written whole, and why it could not be.

#pragma once

#include <filesystem>
#include <string>

namespace gridlark {

// Whether `path` holds a whole PDF document: a regular file that ends with the end-of-file marker
// the writer puts last. A document cut short by a full disk or a size limit does not.
bool DocumentComplete(const std::filesystem::path& path);

// Why a document could not be written into `folder`, as the end of a sentence ("the disk is
// full"), or empty when that cannot be told.
std::string WriteFailureReason(const std::filesystem::path& folder);

} // namespace gridlark
