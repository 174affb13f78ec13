#pragma once

#include "engine/core/node.h"
#include "game/backend/ranking.h"

namespace kestrune {

class ClippingNode;
class MultiLangLabelTTF;
class MySelfLabelTTF;
class Sprite;

/// One line of a note board: a medal or the place, the banner, the avatar in its frame, the flag, the name and the
/// notes. A list makes one for each cell it shows and refills it as it scrolls. It takes no touches.
class RankItem : public Node {
public:
    static RankItem* create(int index, const RankItemInfo& entry);

    bool initView(int index, const RankItemInfo& entry);
    /// Shows the entry at place `index` + 1.
    void updateItem(int index, const RankItemInfo& entry);

private:
    MultiLangLabelTTF* mPlaceLabel = nullptr;
    MySelfLabelTTF* mNameLabel = nullptr;
    MySelfLabelTTF* mCountLabel = nullptr;
    Sprite* mFlag = nullptr; ///< null without flag pictures
    Sprite* mNoteIcon = nullptr;
    Sprite* mMedalBackground = nullptr;
    Sprite* mMedal = nullptr;
    Sprite* mAvatar = nullptr;
    Sprite* mHeadFrame = nullptr;
};

/// What a board shows for a score: "-" for none.
std::string scoreText(int score);

} // namespace kestrune
