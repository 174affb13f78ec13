#include "game/daily/give_skin_dialog.h"

#include "engine/graphics/clipping_node.h"
#include "game/daily/reward_pieces.h"
#include "game/songs/skins.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"

#include <fmt/core.h>

namespace kestrune {

void GiveSkinDialog::open(int skinId, int depth)
{
    auto* dialog = make<GiveSkinDialog>();
    dialog->setSkinId(skinId);
    addToScene(dialog, depth);
}

void GiveSkinDialog::initView()
{
    SkinRecordManager& skins = *SkinRecordManager::getInstance();
    if (!skins.unlockForGood(mSkinId)) return removeFromParent();
    const SceneRecordModel* skin = skins.getRecord(mSkinId);

    Node& panel = addCard();
    addRibbonHeading(speaksChinese() ? "recomendSong/word_c1.png" : "recomendSong/word_y1.png", "new_skin_heading");
    place(panel, textLabel(skin->getName(), 34),
          {.at = perVec(panel, 0.5f, 0.31f) - Vec2{0, 40}, .colour = {180, 203, 238}});
    Node& ring = *place(panel, kvo_CreateSprite("recomendSong/kr_circle.png"), {.at = centre(panel) + Vec2{0, 50}});
    Node& window = *place(ring, make<ClippingNode>(kvo_CreateSprite("recomendSong/kr_c_z.png")),
                          {.at = centre(ring), .depth = -1});
    place(window, kvo_CreateSprite(fmt::format("showSkin/showImg/{}.jpg", skin->getImgId())));
    celebrateGift([this, skin] {
        gameData().setCurUseSceneSkinId(skin->getID(), skin->getSkinId());
        unlockAndStart(*this, SongRecordManager::getInstance()->getNextPlaySong(), "downLoad0");
    });
}

} // namespace kestrune
