/*
 * Fills one row with choices of a single kind and keeps the frame on the worn one. A tap stores
 * the id in the game state and sends notices; the rows of that kind, the tapped one included, then
 * read the worn id again and show or hide their frames. In this way the frame moves between rows
 * that know nothing of each other. A row's kind must be set before its choices are added, as their
 * names and the frame's size depend on it.
 */
#include "game/settings/profile_dialog.h"

#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/layout.h"

namespace kestrune {
namespace {

constexpr int choiceDepth = 10;
constexpr char stateName[] = "mState";

float pictureX(std::size_t k)
{
    // Four places, 150 apart: -230, -80, 70 and 220.
    return -230 + 150 * static_cast<float>(k);
}

/// The notification that moves the frame among the rows of a kind, and the id that is worn now.
const char* stateNotice(int kind)
{
    return kind == PictureTab  ? notice::updateProfileBtnState
           : kind == HeadBgTab ? notice::updateHeadBgBtnState
                               : notice::updateBannerBtnState;
}

int wornId(int kind)
{
    GameData& data = gameData();
    return kind == PictureTab ? data.getProfileID() : kind == HeadBgTab ? data.getHeadBgID() : data.getBannerID();
}

} // namespace

ProfileItem::ProfileItem()
{
    // Each row follows only its own kind, whose ids are the only ones it holds.
    for (const int kind : {PictureTab, HeadBgTab, BannerTab})
        mSubscriptions.on(stateNotice(kind), [this, kind] {
            if (kind == mKind) updateBtnState(wornId(kind));
        });
}

MySprite* ProfileItem::addChoice(int id, const std::string& picture, Vec2 at)
{
    // The tag is the id itself, by which updateBtnState finds the choice again.
    return place(
        *this,
        listButton(
            picture, [this, id] { choose(id); }, EClickEffect::None),
        {.at = at, .depth = choiceDepth, .name = mKind == PictureTab ? "mProfileBtn" : "mBannerBtn", .tag = id});
}

void ProfileItem::scaleToWidth(Node& choice, float width)
{
    // A choice without width keeps its scale, which avoids a division by zero. At a target of 100,
    // a picture 200 wide is scaled to 0.5.
    if (choice.getWidth() > 0) choice.setScale(width / choice.getWidth());
}

void ProfileItem::addProfile(const std::vector<int>& ids)
{
    constexpr float width = 100;
    mKind = PictureTab;
    mIds = ids;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        scaleToWidth(*addChoice(ids[k], gameData().getPictureIDIcon(ids[k]), {pictureX(k), 75}), width);
    }
    updateBtnState(gameData().getProfileID());
}

void ProfileItem::addHeadBg(const std::vector<int>& ids)
{
    constexpr float width = 115;
    mKind = HeadBgTab;
    mIds = ids;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const HeadBgModel* model = gameData().getHeadBgModelById(ids[k]);
        // An id without a model leaves a gap, since places are counted by `k`. It stays in mIds,
        // where updateBtnState passes over it.
        if (!model) continue;
        scaleToWidth(*addChoice(ids[k], model->getIcon(), {pictureX(k), 75}), width);
    }
    updateBtnState(gameData().getHeadBgID());
}

void ProfileItem::addBanner(const std::vector<int>& ids)
{
    constexpr float scale = 0.7f;
    mKind = BannerTab;
    mIds = ids;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const BannerModel* model = gameData().getBannerModelById(ids[k]);
        if (!model) continue;
        // A lone banner is centred; two would lie at -150 and 150.
        const float x = ids.size() == 1 ? 0 : -150 + 300 * static_cast<float>(k);
        MySprite& choice = *addChoice(ids[k], model->getIcon(), {x, 65});
        choice.setScale(scale);
        // The plain banner is clear: a card shows where it is.
        if (ids[k] == 0)
            place(choice, kvo_CreateSprite("rank/banner/banner0_1.png"), {.at = centre(choice), .depth = -1});
    }
    updateBtnState(gameData().getBannerID());
}

void ProfileItem::updateBtnState(int value)
{
    const Size frame = mKind == BannerTab ? Size{540, 128} : Size{128, 128};
    for (const int id : mIds) {
        Node* choice = getChildByTag(id);
        if (!choice) continue;
        Node* state = choice->getChildByName(stateName);
        // A frame is made only when a choice is first worn, so one that has none and is not worn
        // needs nothing.
        if (!state && id != value) continue;
        if (!state) {
            state = place(*choice, kvo_CreateScale9Sprite("rank/statebtn.png", frame),
                          {.at = centre(*choice), .depth = 10, .name = stateName});
            // Undoes the choice's own scale, which its children inherit. On a choice scaled to 0.5
            // the frame gets 2 and still shows 128 wide.
            if (state) state->setScale(1 / choice->getScaleX());
        }
        // A frame that is no longer needed is hidden and kept for the next time its choice is
        // worn.
        if (state) state->setVisible(id == value);
    }
}

void ProfileItem::choose(int id) const
{
    // The id must be stored before the notices go out, because the rows and the header answer them
    // by reading the game state.
    GameData& data = gameData();
    if (mKind == PictureTab) data.setProfileID(id);
    if (mKind == HeadBgTab) data.setHeadBgID(id);
    if (mKind == BannerTab) data.setBannerID(id);
    notify(notice::settingUpdateProfile);
    notify(notice::pkDialogUpdateProfile);
    notify(stateNotice(mKind));
}

} // namespace kestrune
