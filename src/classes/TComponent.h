#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vcl {

// Base of every component: a component is owned by the component given at
// construction and is destroyed with it, after everything created later.
class TComponent {
public:
    explicit TComponent(TComponent *owner);
    virtual ~TComponent();

    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    TComponent *Owner() const { return owner_; }
    const std::string &Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent *Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }

protected:
    // Frees the owned components now, newest first: an owner calls it from
    // its own destructor while its own parts are still alive.
    void DestroyComponents();

private:
    void Insert(TComponent *component);
    void Remove(TComponent *component);

    TComponent *owner_;
    std::string name_;
    std::vector<TComponent *> components_;  // owned; freed in reverse order of creation
};

// Creates a component that belongs to owner (which frees it); the one place
// where components are allocated, so callers never pair new with delete.
template <class T, class Owner, class... Args>
T *Create(Owner *owner, Args &&...args)
{
    return new T(owner, std::forward<Args>(args)...);
}

}  // namespace vcl
