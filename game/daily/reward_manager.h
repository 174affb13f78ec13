#pragma once

#include "game/ui/dialog.h"

namespace kestrune {

enum class REWARD_TYPE_G { Coins, Diamonds, CoinsAndDiamonds, Song, RandomSong, Skin, HeadFrame };

/// Grants a reward of any kind and shows its pop-up.
class RewardManager {
public:
    static RewardManager* getInstance();

    /// `amount` is the id for a song, a skin or a frame. `secondAmount` is the diamonds that come with coins.
    void getReward(REWARD_TYPE_G type, int amount, int secondAmount = 0) const;
    /// The id of a locked song that is listed; 0 when there is none.
    int getRandomSong() const;
};

/// Shows coins, diamonds or a head frame for a moment. It grants nothing.
class GoldDialog : public Dialog {
public:
    enum Kind { Coins, Diamonds, HeadFrame };

    KESTRUNE_PROPERTY(Kind, RewardType, Coins);
    KESTRUNE_PROPERTY(int, RewardNumber);
    KESTRUNE_PROPERTY(int, Number, 1001); ///< the head frame's id

private:
    void initView() override;
    void addPortrait(Vec2 at);
};

} // namespace kestrune
