#pragma once

#include "game/ui/layout.h"

namespace kestrune::desktop {

/// The order of what the host draws, all of it in front of the game.
enum class HostDepth { Banner, Sheet, Toast };

inline constexpr Colour paleText{203, 216, 255};

template <typename T>
T* addToOverlay(T* node, HostDepth depth, std::string_view name)
{
    return place(director().getOverlay(), node, {.depth = static_cast<int>(depth), .name = name});
}

/// A rounded ground of any size.
inline NineSlice* hostGround(std::string_view picture, Size size)
{
    auto* ground = make<NineSlice>(picture);
    ground->setContentSize(size);
    return ground;
}

} // namespace kestrune::desktop
