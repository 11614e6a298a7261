// Sets or removes an environment variable for one scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace keskor::testing_support {

class EnvironmentOverride {
public:
    EnvironmentOverride(const char *name, const std::optional<std::string> &value) : name_(name)
    {
        // The old value is copied into a string before any change, because setenv or unsetenv may
        // invalidate the pointer getenv returns. A variable that was not set leaves saved_ empty,
        // and the destructor then removes it again.
        if (const char *old = std::getenv(name))
            saved_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentOverride()
    {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    // Held as a pointer, so the name must outlive this object, as a string literal does.
    const char *name_;
    std::optional<std::string> saved_;
};

}  // namespace keskor::testing_support
