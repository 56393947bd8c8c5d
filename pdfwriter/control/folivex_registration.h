// Self-registration of the control: its type library and classes in the key store.
#pragma once

#include "platform/com/hresult.h"
#include "platform/system/key_store.h"

#include <filesystem>

namespace pdfwriter::inline control {

// Registers the type library, then the control class and the property page class, with `library`
// as their server: S_OK, SELFREG_E_TYPELIB when the type library could not be stored,
// SELFREG_E_CLASS when the classes could not.
platform::com::HResult RegisterFolivex(platform::KeyStore& store,
                                       const std::filesystem::path& library);
// Removes the same entries, with the same results.
platform::com::HResult UnregisterFolivex(platform::KeyStore& store,
                                         const std::filesystem::path& library);

} // namespace pdfwriter::inline control
