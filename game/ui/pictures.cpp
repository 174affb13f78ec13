/*
 * Builds sprites and nine-slices from picture names, and unscrambles raw file data. A missing
 * picture still yields a sprite, but kvo_CreateScale9Sprite gives null, so its callers have to
 * test the result.
 */
#include "game/ui/pictures.h"

#include "engine/core/director.h"

namespace kestrune {

Sprite* kvo_CreateSprite(std::string_view name)
{
    if (name.empty()) return make<Sprite>();
    auto* sprite = make<Sprite>(name);
    if (sprite->hasPicture()) sprite->setName(name);
    return sprite;
}

NineSlice* kvo_CreateScale9Sprite(std::string_view name, Size size)
{
    auto* sprite = make<NineSlice>(name);
    if (!sprite->hasPicture()) return nullptr;
    if (size.width > 0 && size.height > 0) sprite->setContentSize(size);
    return sprite;
}

NineSlice* blackPanel(Size size, int opacity)
{
    auto* panel = make<NineSlice>("mask9.png", Rect{{2, 2}, {2, 2}});
    panel->setContentSize(size);
    panel->setOpacity(opacity);
    return panel;
}

NineSlice* create_9scale_mask(Node* node)
{
    NineSlice* mask = blackPanel(windowSize(), 160);
    mask->setPosition(windowSize().centre());
    node->addChild(mask, -1);
    return mask;
}

void kvo_DataDecodeFun(const std::string&, unsigned char* data, std::uint64_t& length, std::int32_t key)
{
    constexpr std::string_view trailer = "dataencrypto";
    // Data that does not end in the trailer stays untouched. Otherwise the length loses the
    // trailer first, so the XOR covers only the bytes before it, each with the low byte of the
    // key.
    if (!std::string_view(reinterpret_cast<const char*>(data), length).ends_with(trailer)) return;
    length -= trailer.size();
    for (std::uint64_t i = 0; i < length; ++i)
        data[i] ^= static_cast<unsigned char>(key);
}

} // namespace kestrune
