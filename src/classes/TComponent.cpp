/*
 * Keeps the ownership tree: construction registers a component with its owner, and destruction
 * frees its children before unregistering it.
 */
#include "classes/TComponent.h"

#include <algorithm>

namespace vcl {

TComponent::TComponent(TComponent *owner) : owner_(owner)
{
    if (owner_)
        owner_->Insert(this);
}

TComponent::~TComponent()
{
    // Must precede the members' destruction, because each child's destructor calls Remove on this
    // list.
    DestroyComponents();
    if (owner_)
        owner_->Remove(this);
}

void TComponent::DestroyComponents()
{
    // Newest first; each one unlinks itself.
    while (!components_.empty())
        delete components_.back();
}

void TComponent::Insert(TComponent *component)
{
    components_.push_back(component);
}

void TComponent::Remove(TComponent *component)
{
    const auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end())
        components_.erase(it);
}

}  // namespace vcl
