// The input is rich text that another player wrote: a window sticker, or a name shown in the menus. Whatever it
// holds, it splits into runs that cover only its own characters at sizes that can be drawn, text that is escaped
// shows as it stands, and a sticker's fields write out as a sticker that reads the same.
#include <cstdlib>

#include "platform/text/RichText.h"
#include "shop/paint/StickerFormat.h"

using namespace kestrune;

namespace {

void CheckRuns(std::string_view text, Markup markup) {
    const TextFormat format{.size = 24, .markup = markup};
    for (const TextRun& run : ParseRichText(text, format)) {
        if (run.text.data() < text.data() || run.text.data() + run.text.size() > text.data() + text.size())
            std::abort();
        if (!(run.size >= 0 && run.size <= LargestFontSize) || !std::isfinite(run.rise)) std::abort();
    }
    if (StripTags(EscapeTags(text), markup) != text) std::abort();
}

void CheckSticker(std::string_view rich) {
    StickerFormat sticker = StickerFormat::Parse(rich);
    if (sticker.size) sticker.size = StickerFormat::SoundSize(*sticker.size);
    if (StickerFormat::Parse(sticker.FormattedText()) != sticker) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRuns(text, Markup::Gui);
    CheckRuns(text, Markup::Sticker);
    CheckSticker(text);
    return 0;
}
