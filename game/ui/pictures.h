#pragma once

#include "engine/graphics/nine_slice.h"

namespace kestrune {

/// A sprite named after its picture, which is a loaded frame or a file. A missing one gives an empty, nameless sprite.
Sprite* kvo_CreateSprite(std::string_view name);
/// Null when the picture is missing. The size applies when both its sides are positive.
NineSlice* kvo_CreateScale9Sprite(std::string_view name, Size size = {});

/// A black rectangle, anchored at its centre; with opacity 0 it is an invisible strip to hang things on.
NineSlice* blackPanel(Size size, int opacity = 255);
/// Adds a dimming mask over the whole window behind everything else that `node` holds. It takes no touches.
NineSlice* create_9scale_mask(Node* node);

/// The files' decoding hook: undoes the scrambling of a picture that ends in the trailer.
void kvo_DataDecodeFun(const std::string& path, unsigned char* data, std::uint64_t& length, std::int32_t key);

} // namespace kestrune
