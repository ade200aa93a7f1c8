#include "platform/scene/Resources.h"

#include <map>
#include <vector>

#include "platform/base/Log.h"

namespace kestrune::Resources::Untyped {
namespace {

struct Family {
    std::string prefix;
    Maker make;
};

struct Entry {
    std::shared_ptr<void> resource;
    bool reported = false;
};

struct Shelf {
    std::vector<Family> families;
    std::map<std::string, Entry, std::less<>> entries;
};

Shelf& ShelfOf(std::type_index type) {
    // Never destroyed: at exit the GL and audio contexts that resources live in have already gone.
    static auto& shelves = *new std::map<std::type_index, Shelf>;
    return shelves[type];
}

std::shared_ptr<void> Make(const Shelf& shelf, std::string_view path) {
    std::shared_ptr<void> resource;
    for (const Family& family : shelf.families)
        if (!resource && path.starts_with(family.prefix)) Shielded(path, [&] { resource = family.make(path); });
    return resource;
}

}  // namespace

void Register(std::type_index type, std::string prefix, Maker maker) {
    Shelf& shelf = ShelfOf(type);
    shelf.families.push_back({std::move(prefix), std::move(maker)});
    std::erase_if(shelf.entries, [](const auto& item) { return !item.second.resource; });
}

std::shared_ptr<void> Load(std::type_index type, std::string_view path, IfMissing ifMissing) {
    Shelf& shelf = ShelfOf(type);
    auto found = shelf.entries.find(path);
    if (found == shelf.entries.end()) found = shelf.entries.emplace(path, Entry{Make(shelf, path)}).first;

    Entry& entry = found->second;
    if (!entry.resource && ifMissing == IfMissing::Report && !std::exchange(entry.reported, true))
        Log::Defect("There is no resource \"{}\"", path);
    return entry.resource;
}

}  // namespace kestrune::Resources::Untyped
