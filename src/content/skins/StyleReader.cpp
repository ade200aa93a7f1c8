/*
 * Builds a Style from its description. ReadStyle takes the text format first, then binds
 * "@caption" and reads the pictures, whose layers may show that caption. ReadPicture, AddLayers,
 * ReadLayer and ReadContent call one another in a circle, so a layer can hold a picture with
 * layers of its own. ReadStyle and ReadLayer call CheckKeys on their node only after their other
 * reads. A fault is thrown as an exception, and nothing here catches it.
 */
#include "content/skins/StyleReader.h"

#include <algorithm>

#include "content/skins/ImageSources.h"
#include "content/skins/NamePattern.h"
#include "platform/base/Strings.h"
#include "platform/gui/Picture.h"
#include "platform/text/Font.h"

namespace kestrune {
namespace {

/// The body face is drawn narrower than it is cut, so that the longest lines of the game fit.
constexpr float BodyWidth = 0.87f;

// The place of the chosen name in this list is cast straight to Anchor, so the names have to stand
// in the order of its enumerators.
Anchor ReadAnchor(const SkinNode& node, std::string_view key) {
    return static_cast<Anchor>(node.Choice(key,
                                           {"upper-left", "upper-center", "upper-right", "left", "center", "right",
                                            "lower-left", "lower-center", "lower-right"},
                                           static_cast<int>(Anchor::MiddleCenter)));
}

Vec2 ReadPair(const SkinNode& node, std::string_view key) {
    const std::vector<float> numbers = node.Numbers(key, 2);
    return {numbers[0], numbers[1]};
}

// No value gives a default Fill, one colour serves for both ends, and an array must hold exactly
// two. "across" is read from the node and not from the value, so the fill and the edge of one
// shape share it.
Fill ReadFill(const SkinNode& node, std::string_view key) {
    const Json value = node.Value(key);
    if (value.is_null()) return {};
    if (value.is_array() && value.size() != 2) throw SkinNode::Fault(key, "needs one colour or two");
    return {SkinNode::ToColor(key, value.is_array() ? value[0] : value),
            SkinNode::ToColor(key, value.is_array() ? value[1] : value), node.Flag("across")};
}

/// The keys that a style's text and a text layer share.
TextFormat ReadFormat(const SkinNode& node, float bodyWidth) {
    // The first four names are ordered so that their index works as two bits: 1 is bold, 2 is
    // italic, and bold-italic is 3, which is both. A name put among them would upset the flags and
    // the test for the body face.
    const int font = node.Choice("font", {"regular", "bold", "italic", "bold-italic", "display", "digits"}, 0);
    const Typeface face = font < 4 ? Typeface::Body : font == 4 ? Typeface::Display : Typeface::Digits;
    return {.face = face,
            .color = node.ColorOf("color", SkinNode::ToColor("@text", node.Variable("@text"))),
            .bold = (font & 1) != 0,
            .italic = (font & 2) != 0,
            .widthScale = node.Number("width", face == Typeface::Body ? bodyWidth : 1),
            .anchor = ReadAnchor(node, "align"),
            .wrap = node.Flag("wrap")};
}

// Passing 1 as the body width means that text in a layer is not narrowed as a style's own text is,
// unless "width" asks for it.
TextLayer ReadText(const SkinNode& node) {
    TextLayer layer{node.Text("text"), ReadFormat(node, 1), node.Flag("shadow")};
    if (node.Flag("upper")) layer.text = ToUpper(layer.text);
    layer.format.size = node.Number("size", 0.85f);
    layer.format.tracking = node.Number("tracking", 0);
    return layer;
}

TextLayer ReadIcon(const SkinNode& node) {
    const std::string icon = Font::IconNamed(node.Text("icon"));
    if (icon.empty()) throw SkinNode::Fault("icon", "names no icon: " + node.Text("icon"));
    TextFormat format = ReadFormat(node, 1);
    // The face is set after ReadFormat because that picks a text face, which could not show the
    // icon.
    format.face = Typeface::Icons;
    format.size = 1;
    return {icon, format, node.Flag("shadow")};
}

ShapeLayer ReadShape(const SkinNode& node) {
    return {.fill = ReadFill(node, "fill"),
            .edge = ReadFill(node, "edge"),
            .edgeWidth = node.Number("edgeWidth", 0.7f),
            .glow = node.ColorOf("glow", Colors::Clear),
            .glowWidth = node.Number("glowWidth", 6),
            .radius = node.Number("radius", 0),
            .slant = ReadPair(node, "slant"),
            .ellipse = node.Flag("ellipse"),
            .corners = node.Points("corners")};
}

// Here "width" is the thickness of the line, while in text it scales the letters, and the colour
// falls back to white, not to "@text".
LineLayer ReadLine(const SkinNode& node) {
    return {node.Points("line"), node.ColorOf("color", Colors::White), node.Number("width", 1),
            ReadFill(node, "under")};
}

ImageLayer ReadImage(const SkinNode& node, TextureSource source) {
    return {std::move(source), node.Flag("stretch"), node.Number("tile", 0)};
}

Picture ReadPicture(const SkinNode& node, std::string_view key);

// The first key found decides what the layer is, so the order of the tests counts: a node with
// both "text" and "icon" becomes text. A node with none of these keys is a shape.
decltype(Layer::content) ReadContent(const SkinNode& node) {
    if (node.Has("layers")) return ReadPicture(node, "layers");
    if (node.Has("text")) return ReadText(node);
    if (node.Has("icon")) return ReadIcon(node);
    if (node.Has("line")) return ReadLine(node);
    if (node.Has("spot")) return SpotLayer{node.ColorOf("spot", Colors::Clear)};
    if (node.Has("svg")) return ReadImage(node, SvgSource(node));
    if (node.Has("model")) return ReadImage(node, ModelSource(node));
    if (node.Has("car")) return ReadImage(node, CarSource(node));
    if (node.Has("texture")) return ReadImage(node, ResourceSource(node.Text("texture")));
    return ReadShape(node);
}

Layer ReadLayer(const SkinNode& node) {
    Layer layer{.content = ReadContent(node)};
    if (node.Has("box")) {
        const std::vector<float> box = node.Numbers("box", 4);
        layer.box = {box[0], box[1], box[2], box[3]};
    }
    const std::vector<float> inset = node.Numbers("inset", 4);
    layer.inset = {inset[0], inset[1], inset[2], inset[3]};
    layer.size = ReadPair(node, "fixed");
    layer.aspect = node.Number("aspect", node.Has("icon") ? 1 : 0);
    layer.anchor = ReadAnchor(node, "anchor");
    layer.rotation = node.Number("rotate", 0);
    layer.mirror = node.Flag("mirror");
    layer.tint = node.ColorOf("tint", Colors::White);
    // The opacity multiplies the tint's own alpha: a tint at 0.5 with an opacity of 0.5 ends at
    // 0.25.
    layer.tint.a *= node.Number("opacity", 1);
    layer.when = static_cast<Layer::When>(node.Choice("when", {"always", "desktop", "phone"}, 0));
    node.CheckKeys();
    return layer;
}

/// A layer with "each" is made once for every name of that pattern, with the name as "@i".
void AddLayers(Picture& picture, const Json& description, const SkinNode& outer) {
    // Arrays are flattened in order, however deep they nest: [A, [B, C]] adds A, B and C. A null
    // adds nothing.
    if (description.is_array()) {
        for (const Json& item : description) AddLayers(picture, item, outer);
    } else if (!description.is_null()) {
        SkinNode node(description, outer);
        if (!node.Has("each")) return picture.layers.push_back(ReadLayer(node));
        for (const PatternName& each : ExpandPattern(node.Text("each"))) {
            // The same node is read afresh in each round, so "@i" has to be bound before ReadLayer
            // asks for it.
            node.Define("@i", each.name);
            picture.layers.push_back(ReadLayer(node));
        }
    }
}

Picture ReadPicture(const SkinNode& node, std::string_view key) {
    Picture picture;
    AddLayers(picture, node.Value(key), node);
    return picture;
}

/// The layers under `key`, then those of "over", then the caption if no layer has shown it.
std::shared_ptr<const Picture> ReadStylePicture(const SkinNode& node, std::string_view key) {
    Picture picture = ReadPicture(node, key);
    AddLayers(picture, node.Value("over"), node);
    // This test must follow both reads above, because it is their layers that may use "@caption".
    if (node.Has("caption") && !node.WasUsed("@caption")) AddLayers(picture, "Caption", node);
    return picture.layers.empty() ? nullptr : std::make_shared<const Picture>(std::move(picture));
}

}  // namespace

Style ReadStyle(std::string name, SkinNode& node) {
    const TextFormat format = ReadFormat(node, BodyWidth);
    // This must stand before the Style is built, because its members are initialised in order and
    // the pictures among them look up "@caption". The style's own caption has its line breaks
    // turned into spaces, while "@caption" is bound to the text as read.
    node.Define("@caption", node.Text("caption"));
    Style style{.name = std::move(name),
                .baseFontSize = static_cast<int>(node.Number("size", 16)),
                .alignment = format.anchor,
                .textColor = format.color,
                .wrap = format.wrap,
                .face = format.face,
                .bold = format.bold,
                .italic = format.italic,
                .widthScale = format.widthScale,
                .markup = node.Flag("tags", true) ? Markup::Gui : Markup::None,
                .shrinkToFit = node.Flag("fit"),
                .shadow = node.Flag("shadow"),
                .padding = ReadPair(node, "padding"),
                .caption = ReplaceAll(node.Text("caption"), "\n", " "),
                .picture = ReadStylePicture(node, "layers"),
                .onPicture = node.Has("on") ? ReadStylePicture(node, "on") : nullptr};
    node.CheckKeys();
    return style;
}

}  // namespace kestrune
