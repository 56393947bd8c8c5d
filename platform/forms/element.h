// Properties, and the element that owns them: what forms and controls share, so that a change
// to any property reaches the front end.

#pragma once

#include "platform/forms/color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::inline forms {

class Form;
class Element;

// A property of a form or control, read with `p()` and written with `p = value`. Writing a new
// value tells the owning form, so a front end can bring what it shows in step with the model.
class PropertyBase {
  public:
    PropertyBase(Element* owner, const char* name);
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;
    virtual ~PropertyBase() = default;

    const char* name() const { return name_; }
    virtual std::string Text() const = 0;

  protected:
    void Changed();

  private:
    Element* owner_;
    const char* name_;
};

std::string PropertyText(const std::string& value);
std::string PropertyText(bool value);
std::string PropertyText(int value);
std::string PropertyText(Color value);
std::string PropertyText(double value);

template <typename T>
class Property : public PropertyBase {
  public:
    Property(Element* owner, const char* name, T initial = T{})
        : PropertyBase(owner, name), value_(std::move(initial)) {}

    const T& operator()() const { return value_; }
    Property& operator=(const T& value) {
        if (!(value == value_)) {
            value_ = value;
            Changed();
        }
        return *this;
    }
    std::string Text() const override {
        if constexpr (std::is_enum_v<T>) {
            return PropertyText(static_cast<int>(value_));
        } else {
            return PropertyText(value_);
        }
    }

  private:
    T value_;
};

// What forms and controls share: a name and a table of named properties, for front ends and for
// scripts that read any property by its name.
class Element {
  public:
    explicit Element(std::string name) : name_(std::move(name)) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    const std::string& name() const { return name_; }

    // The value of the named property as text, or nothing when the element has no such property.
    virtual std::optional<std::string> PropertyValue(const std::string& property) const;

    // Called whenever a property or other visible state changes.
    virtual void Changed() = 0;

  private:
    friend class PropertyBase;
    std::string name_;
    std::vector<const PropertyBase*> properties_;
};

} // namespace platform::inline forms
