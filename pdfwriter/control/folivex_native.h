// The control's interface for native callers in the same process, for what a dispatch
// argument cannot carry.
#pragma once

#include "pdfwriter/control/folivex_ids.h"
#include "platform/com/unknown.h"
#include "platform/system/dialog_service.h"

#include <cstdint>
#include <vector>

namespace pdfwriter::inline control {

// What a native client in the control's own process gives it besides the dispatch interface: the
// container's dialog service, pixel memory for ImageOutMem, and the saved state.
class IFolivexNative : public platform::com::IUnknown {
  public:
    // AboutBox shows its box through `dialogs`, which must outlive its use; none: AboutBox shows
    // nothing.
    virtual void SetDialogService(platform::DialogService* dialogs) = 0;

    // ImageOutMem takes pixels by handle: an integer argument can neither hold an address on a
    // 64-bit system nor be trusted as one. The control keeps a copy of `rgb` (3 bytes a pixel,
    // rows from the top) until it is removed or the control goes; the handle is 1 or more.
    virtual std::int32_t AddImageMemory(std::vector<std::uint8_t> rgb) = 0;
    virtual void RemoveImageMemory(std::int32_t handle) = 0;

    // Persistence with the container: only the version number is saved (major in the high word,
    // minor in the low: 0x00010000 for 1.0). Loading a known version resets the properties to
    // their defaults; E_INVALIDARG for a major version other than 1.
    virtual std::uint32_t SaveVersion() = 0;
    virtual platform::com::HResult LoadVersion(std::uint32_t version) = 0;
};

} // namespace pdfwriter::inline control
