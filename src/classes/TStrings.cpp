/*
 * Supplies pair access, lookup and copying for string lists on top of the virtual Clear, Add,
 * Count and Strings, so a concrete list provides just the storage; TStringList keeps its items in
 * a vector. A pair is stored as one joined item and split again at each access.
 */
#include "classes/TStrings.h"

#include <stdexcept>

namespace vcl {

int TStrings::AddPair(std::string_view name, std::string_view value)
{
    std::string item;
    item.reserve(name.size() + 1 + value.size());
    item.append(name).append(1, '=').append(value);
    return Add(std::move(item));
}

std::string TStrings::Names(int index) const
{
    const std::string &item = Strings(index);
    const auto eq = item.find('=');
    return eq == std::string::npos ? std::string() : item.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const
{
    const std::string &item = Strings(index);
    const auto eq = item.find('=');
    // The split is at the first '=', so "a=b=c" yields "b=c"; "a=" and an item without '=' both
    // yield an empty string.
    return eq == std::string::npos ? std::string() : item.substr(eq + 1);
}

int TStrings::IndexOfName(std::string_view name) const
{
    for (int i = 0; i < Count(); ++i) {
        const std::string &item = Strings(i);
        const auto eq = item.find('=');
        // Items without '=' are skipped, so an empty name matches "=x" but not "x".
        if (eq != std::string::npos && std::string_view(item).substr(0, eq) == name)
            return i;
    }
    return -1;
}

void TStrings::Assign(const TStrings &source)
{
    if (&source == this)
        return;
    // Copied before Clear, so the source is read whole even if its contents depend on this list.
    const std::vector<std::string> copy = source.ToVector();
    Clear();
    for (const std::string &item : copy)
        Add(item);
}

std::vector<std::string> TStrings::ToVector() const
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        items.push_back(Strings(i));
    return items;
}

int TStringList::Add(std::string text)
{
    items_.push_back(std::move(text));
    return Count() - 1;
}

const std::string &TStringList::Strings(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace vcl
