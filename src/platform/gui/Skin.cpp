/*
 * Looks up styles by name within a skin, and skins by name within the program. Named keeps each
 * skin it has handed out in a static map, so the references stay valid. Styles sit in a hash map
 * that ignores case, and an unknown name leads to the skin's one empty style.
 */
#include "platform/gui/Skin.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Resources.h"

namespace kestrune {

std::size_t Skin::AnyCase::operator()(std::string_view name) const {
    constexpr char LowerCaseBit = 0x20;
    std::size_t hash = 0;
    // Names that differ only in case must have one hash: the extra bit turns both A (0x41) and a
    // (0x61) into 0x61. It also merges a few other characters, such as @ and the backquote, but
    // the comparison tells those apart.
    for (const char letter : name) hash = hash * 131 + (letter | LowerCaseBit);
    return hash;
}

bool Skin::AnyCase::operator()(std::string_view a, std::string_view b) const {
    return a == b || EqualsIgnoringCase(a, b);
}

Skin::Skin(std::string name) : name_(std::move(name)) {}

Skin& Skin::Named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Skin>, std::less<>> skins;
    if (const auto known = skins.find(name); known != skins.end()) return *known->second;

    std::shared_ptr<Skin> skin = name == DefaultSkin ? Resources::TryLoad<Skin>(name) : Resources::Load<Skin>(name);
    // An empty skin is stored as well, so a missing resource is looked for only once.
    return *(skins[std::string(name)] = skin ? skin : std::make_shared<Skin>(std::string(name)));
}

Style& Skin::Add(Style style) {
    Style& slot = styles_[style.name];
    // Replacing a style writes into the same slot, so pointers to it stay valid and see the new
    // look.
    return slot = std::move(style);
}

Style* Skin::Find(std::string_view name) {
    const auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

Style& Skin::operator[](std::string_view name) {
    if (name.empty()) return nothing_;
    if (Style* style = Find(name)) return *style;
    if (reported_.emplace(name).second) Log::Defect("Unknown style \"{}\" in the skin {}", name, name_);
    return nothing_;
}

std::vector<const Style*> Skin::Styles() const {
    std::vector<const Style*> styles;
    for (const auto& [name, style] : styles_) styles.push_back(&style);
    std::ranges::sort(styles, {}, &Style::name);
    return styles;
}

}  // namespace kestrune
