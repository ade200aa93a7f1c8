#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

/// Things loaded by path: models, textures, materials, sounds, skins, and texts (as `std::string`). Each is made on
/// first use and then kept, so a maker returns a light description and leaves meshes and pixels for when they are
/// drawn.
namespace kestrune::Resources {

/// How long a family's resources stay once made.
enum class Keeping {
    Always,  ///< descriptions, which cost little
    /// Heavy things of which a player meets many, such as the layer pictures: one stays while something holds it, and
    /// the family's last `SparesKept` asked for stay a while longer, so that a scene that follows finds them made.
    WhileUsed,
};
inline constexpr int SparesKept = 4;

namespace Untyped {
using Maker = std::function<std::shared_ptr<void>(std::string_view)>;
enum class IfMissing { Nothing, Report };
void Register(std::type_index type, std::string prefix, Maker maker, Keeping keeping);
std::shared_ptr<void> Load(std::type_index type, std::string_view path, IfMissing ifMissing);
}  // namespace Untyped

/// `maker` gets the whole path of any T that begins with `prefix`. It returns null for one that it does not have;
/// the next maker with a fitting prefix is then asked.
template <class T>
void Register(std::string prefix, std::function<std::shared_ptr<T>(std::string_view path)> maker,
              Keeping keeping = Keeping::Always) {
    Untyped::Register(typeid(T), std::move(prefix), std::move(maker), keeping);
}

/// For a resource that must exist: a missing one is null and logged once as a defect.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Untyped::Load(typeid(T), path, Untyped::IfMissing::Report));
}

/// For an optional resource: a missing one is just null.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(Untyped::Load(typeid(T), path, Untyped::IfMissing::Nothing));
}

}  // namespace kestrune::Resources
