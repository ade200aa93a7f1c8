/*
 * Merges a style or layer description with what it is "like", and resolves its values when they
 * are asked for. The constructor flattens templates into one set of fields, but leaves variables
 * and "pick" tables inside the values as they are. Readers such as Text and Number go through
 * Value, which notes the key as read and resolves it, looking for variables in this node and then
 * outwards. CheckKeys relies on those notes, so it belongs after the last read. A node points to
 * its outer node and to the templates, and both must outlive it.
 */
#include "content/skins/SkinNode.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/base/Strings.h"
#include "platform/text/RichText.h"

namespace kestrune {
namespace {

// Limits both merging and resolving, so that a template or variable that leads back to itself ends
// in a fault instead of endless recursion.
constexpr int DeepestNesting = 24;

// True only if the whole text is one variable. "@" alone or "@a-b" is ordinary text.
bool IsVariable(std::string_view text) {
    return text.size() > 1 && text[0] == '@' &&
           std::ranges::all_of(text.substr(1), [](unsigned char letter) { return std::isalnum(letter); });
}

/// What a pattern's braces chose is text, so a number may come as one.
float ToNumber(std::string_view key, const Json& value) {
    // The text "3" is parsed to the number 3. Text that does not parse becomes null and fails the
    // check below.
    const Json number = value.is_string() ? ParseJson(value.get<std::string>()).value_or(Json()) : value;
    if (!number.is_number()) throw SkinNode::Fault(key, "needs a number, not " + ToText(value));
    return number.get<float>();
}

}  // namespace

SkinNode::SkinNode(const Json& variables, const Templates& templates) : fields_(variables), templates_(templates) {}

SkinNode::SkinNode(const Json& description, const SkinNode& outer) : outer_(&outer), templates_(outer.templates_) {
    // Nodes inside other nodes start deeper: with two nodes around it, merging starts at 2. A
    // template whose layers are "like" the template itself thus reaches the limit too.
    int depth = 0;
    for (const SkinNode* node = outer_; node; node = node->outer_) ++depth;
    Merge(description, depth);
}

std::string SkinNode::AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : ToText(value); }

std::runtime_error SkinNode::Fault(std::string_view key, std::string_view problem) {
    return std::runtime_error(fmt::format("\"{}\" {}", key, problem));
}

// Later entries replace earlier ones key by key, and a replaced value is not merged any deeper. A
// list is merged in order, so its last item wins. Null adds nothing.
void SkinNode::Merge(const Json& description, int depth) {
    if (depth > DeepestNesting) throw Fault("like", "goes round in a circle");
    if (description.is_array()) {
        for (const Json& item : description) Merge(item, depth + 1);
    } else if (description.is_string()) {
        // A variable may hold a template's name or a whole description. Text is looked up as a
        // name, and anything else is merged directly.
        const Json resolved = Resolve(description, 0);
        if (!resolved.is_string()) return Merge(resolved, depth + 1);
        const auto found = templates_.find(resolved.get<std::string>());
        if (found == templates_.end()) throw Fault(AsText(resolved), "is no template or style");
        Merge(found->second, depth + 1);
    } else if (description.is_object()) {
        if (description.contains("pick")) return Merge(Resolve(description, 0), depth + 1);
        // Comes before the node's own keys so that they win. It also means that a variable used in
        // "like" cannot come from the same object, whose keys are not in the fields yet.
        if (description.contains("like")) Merge(description["like"], depth + 1);
        for (const auto& [key, value] : description.items()) {
            if (key != "like") fields_[key] = value;
        }
    } else if (!description.is_null()) {
        throw Fault(ToText(description), "is neither an object nor a template's name");
    }
}

const Json& SkinNode::Variable(std::string_view name) const {
    for (const SkinNode* node = this; node; node = node->outer_) {
        if (const auto found = node->fields_.find(name); found != node->fields_.end()) {
            // Noted on the node that holds the variable, not on the one that asked, since WasUsed
            // looks at its own node.
            node->read_.emplace(name);
            return *found;
        }
    }
    throw Fault(name, "is not defined");
}

Json SkinNode::ResolveText(const std::string& text, int depth) const {
    // A text that is only a variable takes over its value with its type, so a number or a list
    // stays one. Inside a longer text "@{name}" is turned into text.
    if (IsVariable(text)) return Resolve(Variable(text), depth + 1);
    const std::size_t open = text.find("@{");
    const std::size_t close = text.find('}', open);
    // Without an opening "@{" the search for the brace starts at npos and finds nothing, so this
    // one test covers both cases.
    if (close == std::string::npos) return text;
    const Json inserted = Resolve(Variable("@" + text.substr(open + 2, close - open - 2)), depth + 1);
    return text.substr(0, open) + AsText(inserted) + AsText(ResolveText(text.substr(close + 1), depth + 1));
}

Json SkinNode::Resolve(const Json& value, int depth) const {
    if (depth > DeepestNesting) throw Fault(AsText(value), "goes round in a circle");
    if (value.is_string()) return ResolveText(value.get<std::string>(), depth);
    if (value.is_array()) {
        Json items = Json::array();
        for (const Json& item : value) items.push_back(Resolve(item, depth + 1));
        return items;
    }
    if (value.is_object() && value.contains("pick")) {
        const std::string choice = AsText(Resolve(value["pick"], depth + 1));
        const Json& from = Member(value, "from");
        // A table written in place is not resolved as a whole. Only the chosen entry is, so the
        // others may use variables that are not defined here.
        const Json table = from.is_string() ? Resolve(from, depth + 1) : from;
        // Lists count from 1: "2" takes the second item. For "0" the unsigned subtraction wraps to
        // the largest value, which is not below the size.
        const bool listed = table.is_array() && IsAllDigits(choice) && std::stoul(choice) - 1 < table.size();
        if (listed) return Resolve(table[std::stoul(choice) - 1], depth + 1);
        if (table.contains(choice)) return Resolve(table[choice], depth + 1);
        if (value.contains("else")) return Resolve(value["else"], depth + 1);
        throw Fault("from", fmt::format("has nothing for \"{}\"", choice));
    }
    // An object is a layer, which fills in its own variables.
    return value;
}

Json SkinNode::Value(std::string_view key) const {
    // Noted even if the key is absent or its value turns out to be faulty.
    read_.emplace(key);
    return Resolve(Member(fields_, key), 0);
}

std::string SkinNode::Text(std::string_view key, std::string_view otherwise) const {
    const Json value = Value(key);
    if (value.is_structured()) throw Fault(key, "needs a text");
    return value.is_null() ? std::string(otherwise) : AsText(value);
}

float SkinNode::Number(std::string_view key, float otherwise) const {
    const Json value = Value(key);
    return value.is_null() ? otherwise : ToNumber(key, value);
}

bool SkinNode::Flag(std::string_view key, bool otherwise) const {
    const Json value = Value(key);
    if (!value.is_null() && !value.is_boolean()) throw Fault(key, "needs true or false");
    return value.is_null() ? otherwise : value.get<bool>();
}

Color SkinNode::ToColor(std::string_view key, const Json& value) {
    const std::optional<Color> color = TryParseColor(AsText(value));
    if (!color) throw Fault(key, "needs a colour, not " + ToText(value));
    return *color;
}

Color SkinNode::ColorOf(std::string_view key, Color otherwise) const {
    const Json value = Value(key);
    return value.is_null() ? otherwise : ToColor(key, value);
}

std::vector<float> SkinNode::Numbers(std::string_view key, std::size_t count, float otherwise) const {
    const Json value = Value(key);
    // One number is repeated `count` times, and so is `otherwise` if the key is missing.
    if (!value.is_array()) return std::vector<float>(count, Number(key, otherwise));
    if (value.size() != count) throw Fault(key, fmt::format("needs {} numbers", count));
    std::vector<float> numbers;
    for (const Json& item : value) numbers.push_back(ToNumber(key, item));
    return numbers;
}

std::vector<Vec2> SkinNode::Points(std::string_view key) const {
    std::vector<Vec2> points;
    for (const Json& pair : Value(key)) {
        if (!pair.is_array() || pair.size() != 2) throw Fault(key, "needs a list of [x, y]");
        points.emplace_back(ToNumber(key, pair[0]), ToNumber(key, pair[1]));
    }
    return points;
}

int SkinNode::Choice(std::string_view key, std::initializer_list<std::string_view> words, int otherwise) const {
    if (!Has(key)) return otherwise;
    const auto found = std::ranges::find(words, Text(key));
    if (found == words.end()) throw Fault(key, fmt::format("needs one of {}", fmt::join(words, ", ")));
    // The result is a position, so reordering `words` changes what callers get.
    return static_cast<int>(found - words.begin());
}

void SkinNode::CheckKeys() const {
    for (const auto& [key, value] : fields_.items()) {
        if (!key.starts_with('@') && !read_.contains(key)) throw Fault(key, "means nothing here");
    }
}

}  // namespace kestrune
