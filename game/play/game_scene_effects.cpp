/*
 * Shows the overlays that come and go over the play field: falling particles, the shield
 * countdown, the two counters, the login layer and the dimmed guide mask. Most are found again by
 * child name, so the names used for adding, updating and removing have to stay the same. The
 * counters survive a replay and are set back to zero instead of being built again. Events reach
 * the login layer and the guide mask as Object payloads, which are checked by type before use.
 */
#include "engine/graphics/clipping_node.h"
#include "engine/graphics/particle_system.h"
#include "engine/text/bitmap_label.h"
#include "game/platform/login_view.h"
#include "game/play/game_scene.h"
#include "game/play/game_scene_rules.h"
#include "game/play/song_info_dialog.h"
#include "game/state/game_data.h"
#include "game/state/payloads.h"

#include "game/events/event_pictures.h"
namespace kestrune {
namespace {

constexpr char guideMaskName[] = "game_guide_mask";
constexpr int guideMaskOpacity = 160;
constexpr char counterDigits[] = "gameOver/H_js_2.png";

} // namespace

// Both emitters sit 40 units above the top edge, at mid-width. gameOverCallBack clears them
// through hideCrazeParticle.
void GameScene::showCrazeParticle()
{
    const Size window = windowSize();
    place(*this, make<ParticleSystem>("plist/Triangle01.plist"),
          {.at = {window.width / 2, window.height + 40}, .depth = 0, .name = "crazePar1"});
    place(*this, make<ParticleSystem>("plist/Triangle02.plist"),
          {.at = {window.width / 2, window.height + 40}, .depth = 0, .name = "crazePar2"});
}

void GameScene::hideCrazeParticle()
{
    removeChildByName("crazePar1");
    removeChildByName("crazePar2");
}

// Counts down three seconds over the field and then sets the shield time flag. An icon left from
// an earlier call is removed first, so the countdown starts again from 3.
void GameScene::showShieldIcon()
{
    removeChildByName("shieldIcon");
    const Size window = windowSize();
    Sprite* icon =
        place(*this, kvo_CreateSprite("relive/new/shield_icon.png"),
              {.at = {window.width / 2, window.height / 2 + 300}, .depth = 9999, .name = "shieldIcon", .opacity = 70});
    // The 0.2 s fade and the 2.8 s wait add up to the three seconds shown by the digits. Removing
    // the icon comes last because these steps run on the icon itself.
    icon->runAction(act::sequence({act::fadeTo(0.2f, 200), act::delay(2.8f),
                                   act::call([] { gameData().setShieldTime(true); }), act::removeSelf()}));
    Sprite* number = place(*icon, kvo_CreateSprite("relive/new/shield_time_3.png"), {.at = centre(*icon)});
    // The step keeps only the pointer to the name, so callers must pass text that outlives the
    // action, as the string literals below do.
    const auto become = [](const char* picture) {
        return act::callWithNode([picture](Node& node) { static_cast<Sprite&>(node).setPicture(picture); });
    };
    // The digit changes at 1 s and 2 s; at 3 s it disappears with the icon, its parent.
    number->runAction(act::sequence({act::delay(1), become("relive/new/shield_time_2.png"), act::delay(1),
                                     become("relive/new/shield_time_1.png")}));
}

// Returns a counter to 0 and fades it in with the same timing as the replayed buttons. A null node
// or another node type is ignored.
void GameScene::resetCounter(Node* label)
{
    auto* digits = dynamic_cast<BitmapLabel*>(label);
    if (!digits) return;
    digits->setText("0");
    digits->setOpacity(0);
    digits->runAction(act::sequence({act::delay(0.35f), act::fadeIn(0.3f)}));
}

// Builds one counter: a panel with its digits and an icon. The panel's centre line is given as a
// distance from the top of the scene, so 80 and 200 put the two counters 120 units apart.
void GameScene::addCounterPanel(std::string_view panelName, float fromTop, std::string_view labelName,
                                std::string_view icon)
{
    Sprite* panel = place(*this, kvo_CreateSprite("eggReward/musicMask.png"),
                          {.at = {110, getHeight() - fromTop}, .depth = 23, .name = panelName});
    auto* digits =
        place(*panel, make<BitmapLabel>("0", DigitStrip{counterDigits}),
              {.at = perVec(*panel, 0.7f, 0.5f) + Vec2{-30, 0}, .depth = 22, .name = labelName, .scale = 0.8f});
    // Only the music label is kept in a member; the other counter is looked up by name through its
    // panel.
    if (labelName == "mMusicLable") mMusicLable = digits;
    place(*panel, kvo_CreateSprite(icon), {.at = {36, panel->getHeight() * 0.5f}});
}

// Returns the smallest world rectangle around the counters that exist, or nothing when neither
// does.
std::optional<Rect> GameScene::getCountersBox() const
{
    std::optional<Rect> box;
    for (const char* name : {"musicMask", "mVAMask"}) {
        const Node* counter = getChildByName(name);
        if (!counter) continue;
        const Rect at = counter->getWorldBox();
        if (!box) box = at;
        // The left and bottom edges are worked out first because the size is measured from them.
        // Panels spanning 10 to 110 and 20 to 150 give left 10 and width 140.
        const float left = std::min(box->left(), at.left());
        const float bottom = std::min(box->bottom(), at.bottom());
        box =
            Rect{{left, bottom}, {std::max(box->right(), at.right()) - left, std::max(box->top(), at.top()) - bottom}};
    }
    return box;
}

void GameScene::addMusicLable()
{
    if (mMusicLable) return resetCounter(mMusicLable);
    addCounterPanel("musicMask", 80, "mMusicLable", "eggReward/fh_yf_1.png");
}

// The first game has no such counter. Afterwards the first call builds it and later calls only
// reset its digits.
void GameScene::addVALable()
{
    if (gameData().getIsFirstGame()) return;
    if (Node* panel = getChildByName("mVAMask")) return resetCounter(panel->getChildByName("mVALable"));
    addCounterPanel("mVAMask", 200, "mVALable", eventGoodsPicture());
}

void GameScene::updateMusicLable()
{
    if (mMusicLable) mMusicLable->setText(std::to_string(gameData().getNoteNumberCache()));
}

void GameScene::updateVALable()
{
    Node* panel = getChildByName("mVAMask");
    auto* label = panel ? panel->getChildByName<BitmapLabel>("mVALable") : nullptr;
    if (label) label->setText(std::to_string(gameData().getNoteNumberDailyChallenge()));
}

// Undoes the hiding done by openSkinPicker.
void GameScene::updateBtnVisible()
{
    for (Node* node : std::initializer_list<Node*>{mSkinBtn.get(), mVideoLifeBtn.get(), mSongInfoDialog.get()})
        if (node) node->setVisible(true);
}

// A CCCBool payload of true adds a login view, and false clears the whole layer. Other payloads
// change nothing.
void GameScene::showLoginView(Object* shown)
{
    const auto* flag = dynamic_cast<CCCBool*>(shown);
    if (!flag) return;
    if (!flag->value) {
        if (mLoginRoot) mLoginRoot->removeAllChildren();
        return discard(mLoginRoot);
    }
    if (!mLoginRoot) mLoginRoot = place(*this, make<Layer>(), {.depth = 6000});
    mLoginRoot->addChild(make<LoginView>());
}

// Dims the window except for a hole described by the payload's text. The mask is built before the
// payload is read, so a call without a usable payload still dims the whole window. Further calls
// widen the existing hole instead of cutting a second one.
void GameScene::showGuideMask(Object* rectangle)
{
    const Size window = windowSize();
    auto* mask = getChildByName<ClippingNode>(guideMaskName);
    if (!mask) {
        auto* stencil = make<Node>();
        // The hole starts as one unit just beyond the top right corner, where it uncovers nothing.
        // That position also serves below as the mark that no hole has been requested yet.
        place(*stencil, kvo_CreateSprite("mask9.png"),
              {.at = {window.width, window.height}, .anchor = Anchor::BottomLeft, .size = {1, 1}});
        mask = place(*this, make<ClippingNode>(stencil, 0.05f), {.at = {0, 0}, .depth = 999, .name = guideMaskName});
        // Inverting the clip draws the black panel everywhere except inside the stencil.
        mask->setInverted(true);
        place(*mask, blackPanel(window, guideMaskOpacity),
              {.at = {0, 0}, .anchor = Anchor::BottomLeft, .name = "guideMask"});
    }
    const auto* request = dynamic_cast<CCDownLoadRef*>(rectangle);
    if (!request) return;
    const std::optional<play_scene::GuideHole> hole = play_scene::parseGuideHole(request->fileName);
    if (!hole) return;
    // A request without an opacity leaves the panel as dark as it was.
    if (hole->opacity)
        if (Node* dim = mask->getChildByName("guideMask")) dim->setOpacity(*hole->opacity);
    Node* cut = mask->getStencil()->getChildren().empty() ? nullptr : mask->getStencil()->getChildren().front().get();
    if (!cut) return;
    const Rect current{cut->getPosition(), cut->getContentSize()};
    // Comparing the floats exactly works because the starting position was set from the same
    // window size. Without this test the first hole would be stretched to the window's corner.
    const bool fresh = current.origin == Vec2{window.width, window.height};
    const Rect grown = fresh ? hole->rect : play_scene::growHole(current, hole->rect);
    cut->setPosition(grown.origin);
    cut->setContentSize(grown.size);
}

// Removing the mask also forgets the hole, so the next showGuideMask starts from a fully dimmed
// window.
void GameScene::hideGuideMask()
{
    removeChildByName(guideMaskName);
}

} // namespace kestrune
