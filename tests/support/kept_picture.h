// Where a test keeps a picture of what it drew, for a person to look at.

#pragma once

#include <QString>
#include <QtGlobal>

namespace tests::inline support {

// `name` in the folder GRIDLARK_TEST_PICTURES names, or, with the variable unset, an empty name
// that no picture is saved to: a test writes nothing outside its own temporary folders unless a
// person asks for its pictures.
inline QString KeptPicture(const QString& name) {
    const QByteArray folder = qgetenv("GRIDLARK_TEST_PICTURES");
    return folder.isEmpty() ? QString() : QString::fromLocal8Bit(folder) + "/" + name;
}

} // namespace tests::inline support
