#pragma once

#include <optional>
#include <string>

namespace tests::inline support {

// Sets an environment variable, or clears it when `value` is null, for the object's lifetime; the
// old value comes back when it goes away, however the test ends. Programs a test starts inherit it.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace tests::inline support
