// IUnknown, the root of every object handed across a library boundary, with reference counting
// and a smart pointer that owns one reference.

#pragma once

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

#include <cstdint>
#include <utility>

namespace platform::inline com {

// {00000000-0000-0000-C000-000000000046}, as on the desktop.
inline constexpr Guid IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// The root of every object handed across a library boundary: the object lives while references are
// held, and QueryInterface hands out the object's other interfaces (each with a reference added).
class IUnknown {
  public:
    virtual HResult QueryInterface(const Guid& iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

  protected:
    virtual ~IUnknown() = default;
};

// Reference counting for an object whose interfaces all derive from `Interface`; the object deletes
// itself when the last reference goes. Objects live on one thread (apartment threading).
template <class Interface>
class RefCounted : public Interface {
  public:
    std::uint32_t AddRef() override { return ++references_; }
    std::uint32_t Release() override {
        std::uint32_t left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

  protected:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

  private:
    std::uint32_t references_ = 1; // the creator's
};

// Owns one reference to an interface.
template <class T>
class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) : pointer_(other.pointer_) {
        if (pointer_) {
            pointer_->AddRef();
        }
    }
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    // Takes over a reference the caller already holds.
    static ComPtr Attach(T* pointer) {
        ComPtr result;
        result.pointer_ = pointer;
        return result;
    }

    T* Get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    void Reset() {
        if (pointer_) {
            std::exchange(pointer_, nullptr)->Release();
        }
    }
    // For calls that hand out a new reference through a void** parameter.
    void** Receive() {
        Reset();
        return reinterpret_cast<void**>(&pointer_);
    }

  private:
    T* pointer_ = nullptr;
};

} // namespace platform::inline com
