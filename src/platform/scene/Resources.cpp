#include "platform/scene/Resources.h"

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace kestrune::Resources::Untyped {
namespace {

struct Family {
    std::string prefix;
    Maker make;
    Keeping keeping;
    std::deque<std::shared_ptr<void>> spares;  ///< the latest first
};

struct Entry {
    std::shared_ptr<void> kept;  ///< null for a missing one, and for one kept while used
    std::weak_ptr<void> used;
    Family* whileUsed = nullptr;  ///< the family that made one kept while used
    bool made = false;
    bool reported = false;

    std::shared_ptr<void> Resource() const { return whileUsed ? used.lock() : kept; }
};

struct Shelf {
    std::deque<Family> families;  // which does not move them
    std::map<std::string, Entry, std::less<>> entries;
};

Shelf& ShelfOf(std::type_index type) {
    // Never destroyed: at exit the GL and audio contexts that resources live in have already gone.
    static auto& shelves = *new std::map<std::type_index, Shelf>;
    return shelves[type];
}

std::shared_ptr<void> Make(Shelf& shelf, std::string_view path, Entry& entry) {
    std::shared_ptr<void> resource;
    Family* source = nullptr;
    for (Family& family : shelf.families) {
        if (resource || !path.starts_with(family.prefix)) continue;
        Shielded(path, [&] { resource = family.make(path); });
        source = &family;
    }
    entry.made = true;
    // A missing one stays missing, as though it were kept.
    entry.whileUsed = resource && source->keeping == Keeping::WhileUsed ? source : nullptr;
    entry.kept = entry.whileUsed ? nullptr : resource;
    entry.used = resource;
    return resource;
}

void KeepSpare(Family& family, const std::shared_ptr<void>& resource) {
    std::erase(family.spares, resource);
    family.spares.push_front(resource);
    if (std::ssize(family.spares) > SparesKept) family.spares.pop_back();
}

}  // namespace

void Register(std::type_index type, std::string prefix, Maker maker, Keeping keeping) {
    Shelf& shelf = ShelfOf(type);
    shelf.families.push_back({std::move(prefix), std::move(maker), keeping});
    std::erase_if(shelf.entries, [](const auto& item) { return !item.second.Resource(); });
}

std::shared_ptr<void> Load(std::type_index type, std::string_view path, IfMissing ifMissing) {
    Shelf& shelf = ShelfOf(type);
    auto found = shelf.entries.find(path);
    if (found == shelf.entries.end()) found = shelf.entries.emplace(path, Entry{}).first;

    Entry& entry = found->second;
    std::shared_ptr<void> resource = entry.Resource();
    if (!entry.made || (entry.whileUsed && !resource)) resource = Make(shelf, path, entry);
    if (entry.whileUsed) KeepSpare(*entry.whileUsed, resource);
    if (!resource && ifMissing == IfMissing::Report && !std::exchange(entry.reported, true))
        Log::Defect("There is no resource \"{}\"", path);
    return resource;
}

}  // namespace kestrune::Resources::Untyped
