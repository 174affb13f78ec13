#pragma once

#include "engine/graphics/sprite.h"
#include "engine/io/store.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

// What every benchmark that plays the game needs, whether it steps the game's clock or runs its own frame loop.
namespace kestrune {

/// A data folder whose game has played its first song, so that it opens at home.
inline void markPlayedBefore(const std::string& folder)
{
    KeyValueStore saved; // closed before the game opens it
    if (saved.open(folder).usable()) saved.setBool("save_game_FirstGame", false);
    saved.commit();
}

/// Whether the node is a cross that closes a pop-up that a screen opens by itself, or one that such a pop-up opens as
/// it closes.
inline bool isPopUpCross(const Node& node)
{
    constexpr std::string_view crosses[] = {"rank/close.png", "dailyReward/guanbi.png", "dialog/zsgm_bt_3.png",
                                            "eggReward/guanbi.png"};
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && std::ranges::find(crosses, sprite->getPicture()) != std::end(crosses);
}

} // namespace kestrune
