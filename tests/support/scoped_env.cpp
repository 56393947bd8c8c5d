/*
 * Saves any earlier value before changing the variable, then on destruction restores it, or unsets
 * the variable if there was none.
 */
#include "tests/support/scoped_env.h"

#include <cstdlib>

namespace tests::inline support {

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
        // Copied, since a later setenv may invalidate getenv's pointer.
        old_ = old;
    }
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv() {
    if (old_) {
        setenv(name_.c_str(), old_->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

} // namespace tests::inline support
