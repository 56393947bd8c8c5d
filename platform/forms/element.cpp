// Properties as text, and looking a form's or control's property up by name.

#include "platform/forms/element.h"

#include <cstdio>

namespace platform::inline forms {

// Each property enrolls itself in its owner's list as it is built, so lookups see properties in
// declaration order.
PropertyBase::PropertyBase(Element* owner, const char* name) : owner_(owner), name_(name) {
    owner_->properties_.push_back(this);
}

void PropertyBase::Changed() {
    owner_->Changed();
}

std::string PropertyText(const std::string& value) {
    return value;
}

std::string PropertyText(bool value) {
    return value ? "True" : "False";
}

std::string PropertyText(int value) {
    return std::to_string(value);
}

// Colours print in decimal: white, 0xFFFFFF, reads 16777215.
std::string PropertyText(Color value) {
    return std::to_string(value);
}

std::string PropertyText(double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 8.0 reads "8".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::optional<std::string> Element::PropertyValue(const std::string& property) const {
    for (const PropertyBase* p : properties_) {
        // The first property whose name matches exactly, case included, wins; an unknown name
        // gives nothing.
        if (property == p->name()) {
            return p->Text();
        }
    }
    return std::nullopt;
}

} // namespace platform::inline forms
