// The class factory of the component model: the interface, the lock that keeps a server library
// loaded while its objects live, and a factory template for any class.

#pragma once

#include "platform/com/unknown.h"

#include <cstdint>

namespace platform::inline com {

// {00000001-0000-0000-C000-000000000046}
inline constexpr Guid IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IClassFactory : public IUnknown {
  public:
    // `outer` is for aggregation, which no class here supports: it must be null.
    virtual HResult CreateInstance(IUnknown* outer, const Guid& iid, void** object) = 0;
    // Keeps the library loaded while locked, whether or not objects live.
    virtual HResult LockServer(bool lock) = 0;
};

// Counts what keeps an in-process server loaded: live objects and server locks. One per library;
// DllCanUnloadNow answers S_OK only when the count is 0.
class ModuleLock {
  public:
    void Lock() { ++count_; }
    void Unlock() {
        if (count_ > 0) {
            --count_;
        }
    }
    bool InUse() const { return count_ != 0; }

    // Held by every object the library hands out, for the object's lifetime.
    class Hold {
      public:
        explicit Hold(ModuleLock& module) : module_(module) { module_.Lock(); }
        ~Hold() { module_.Unlock(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        ModuleLock& module_;
    };

  private:
    std::int32_t count_ = 0;
};

// The class object of `T`: makes new instances of T, each built from the module lock, and answers
// for the interfaces T's QueryInterface gives.
template <class T>
class ClassFactory : public RefCounted<IClassFactory> {
  public:
    explicit ClassFactory(ModuleLock& module) : module_(module), hold_(module) {}

    HResult QueryInterface(const Guid& iid, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            AddRef();
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    HResult CreateInstance(IUnknown* outer, const Guid& iid, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        *object = nullptr;
        if (outer) {
            return CLASS_E_NOAGGREGATION;
        }
        T* instance = new T(module_);
        HResult hr = instance->QueryInterface(iid, object);
        instance->Release(); // the interface asked for holds the only reference, if any
        return hr;
    }

    HResult LockServer(bool lock) override {
        lock ? module_.Lock() : module_.Unlock();
        return S_OK;
    }

  private:
    ModuleLock& module_;
    ModuleLock::Hold hold_;
};

} // namespace platform::inline com
