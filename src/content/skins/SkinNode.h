#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"
#include "platform/scene/Math.h"

namespace kestrune {

/// Everything that "like" can name.
using Templates = std::map<std::string, Json, std::less<>>;

/// A style or a layer of a skin file, with what it is "like" merged in. Its values are read with their variables
/// ("@name") filled in, from itself or from the nodes around it. Every fault throws, naming the key.
class SkinNode {
public:
    /// The outermost node, which only holds variables.
    SkinNode(const Json& variables, const Templates& templates);
    SkinNode(const Json& description, const SkinNode& outer);

    bool Has(std::string_view key) const { return !Value(key).is_null(); }
    /// Null if the key is not there.
    Json Value(std::string_view key) const;
    const Json& Variable(std::string_view name) const;

    std::string Text(std::string_view key, std::string_view otherwise = {}) const;
    float Number(std::string_view key, float otherwise) const;
    bool Flag(std::string_view key, bool otherwise = false) const;
    Color ColorOf(std::string_view key, Color otherwise) const;
    /// A list of `count` numbers, or one that stands for all.
    std::vector<float> Numbers(std::string_view key, std::size_t count, float otherwise = 0) const;
    std::vector<Vec2> Points(std::string_view key) const;
    /// The place of the key's word in `words`.
    int Choice(std::string_view key, std::initializer_list<std::string_view> words, int otherwise) const;

    /// Throws if the node has a key that was never read, which is how a misspelt one shows.
    void CheckKeys() const;
    /// Whether this node's variable of that name has been used.
    bool WasUsed(std::string_view variable) const { return read_.contains(variable); }
    void Define(const std::string& variable, Json value) { fields_[variable] = std::move(value); }

    static std::string AsText(const Json& value);
    static Color ToColor(std::string_view key, const Json& value);
    static std::runtime_error Fault(std::string_view key, std::string_view problem);

private:
    void Merge(const Json& description, int depth);
    Json Resolve(const Json& value, int depth) const;
    Json ResolveText(const std::string& text, int depth) const;

    Json fields_ = Json::object();
    const SkinNode* outer_ = nullptr;
    const Templates& templates_;
    mutable std::set<std::string, std::less<>> read_;
};

}  // namespace kestrune
