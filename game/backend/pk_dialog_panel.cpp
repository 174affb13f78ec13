/*
 * Builds and refreshes the player's own panel under the lists, and puts up or takes down the error
 * view. createRankNode makes the panel once for all boards, and updateTopLabel then rewrites its
 * figures for the tab held in mTouchRankType. Notices lead to updateText and updateProfile, which
 * can run before the panel exists, so the pieces they touch are checked for null. placeBeside,
 * ownPlace and placeNameEditor hold no page state and serve RankDialog too.
 */
#include "engine/graphics/clipping_node.h"
#include "game/backend/pk_dialog.h"
#include "game/backend/rank_item.h"
#include "game/settings/country_dialog.h"
#include "game/settings/profile_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/ui/flags.h"
#include "game/ui/layout.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

constexpr int pickerDepth = 99999;
constexpr float flourishGap = 20;
constexpr Colour myRankColour{102, 135, 195};
constexpr Colour placeColour{44, 217, 254};
constexpr Colour topColour{22, 167, 227};
constexpr Colour errorColour{112, 155, 200};
// createNetwordErr gives these names and destroyNetwordErr finds the nodes by them, so both have
// to use the same ones.
constexpr char errorPicture[] = "noNetwork";
constexpr char errorLabel[] = "noNetworkLabel";

} // namespace

void placeBeside(Node* label, Node* left, Node* right)
{
    if (!label || !left || !right) return;
    const Vec2 at = label->getPosition();
    // For a label 200 wide at x 360 the left flourish goes to 240 and the right one to 480. The
    // scale is counted in because the content size leaves it out, and its sign is dropped so that
    // a mirrored label does not swap the sides.
    const float half = label->getContentSize().width * std::abs(label->getScaleX()) / 2;
    left->setPosition({at.x - half - flourishGap, at.y});
    right->setPosition({at.x + half + flourishGap, at.y});
}

OwnPlace ownPlace(int board)
{
    const int own = LeaderboardData::ownNotes(board);
    const int threshold = gameData().getRankHundred(board);
    const int place = LeaderboardData::getInstance()->getMyRank(board);
    // A place counts only when the notes also reach the threshold, and 0 means no place. With 500
    // notes, a threshold of 400 and place 37 the text is "37"; with 500 notes, no threshold and no
    // place it is "0.01%".
    if (own >= threshold && place != 0) return {true, std::to_string(place)};
    return {false, fmt::format("{:.2f}%", PkDialog::getTopNum(static_cast<float>(own), static_cast<float>(threshold)))};
}

void PkDialog::createRankNode()
{
    // One panel serves all three boards, so a later board changes only its figures.
    if (mRankNode) return updateTopLabel();
    mRankNode = place(*this, make<Node>(), {.at = {windowSize().width / 2, 130}, .depth = 1, .name = "myRankNode"});
    Node& rankNode = *mRankNode;
    mMyRankLabel = place(rankNode, keyLabel("my_rank", 26), {.at = {0, 200}, .depth = 10, .colour = myRankColour});
    for (int side = 0; side < 2; ++side) {
        Node* flourish =
            place(rankNode, kvo_CreateSprite("leaderboard/ph_lines.png"), {.anchor = Anchor::MiddleRight, .depth = 10});
        if (side == 1) flourish->setScaleX(-1);
        mMyRankFlourishes[side] = flourish;
    }
    updateText();

    Node& panel = *place(rankNode, kvo_CreateSprite("leaderboard/ph_dz.png"), {.at = {0, 80}, .name = "fSp"});
    const Size size = panel.getContentSize();
    Node& placeGroup = *place(panel, make<Node>(), {.at = {60, size.height / 2}});
    // The all-time figures put in here last until the end of this method, where updateTopLabel
    // sets those of the picked tab.
    mPlaceLabel =
        place(placeGroup, keyLabel(std::to_string(LeaderboardData::getInstance()->getMyRank(AllTimeBoard)), 26),
              {.at = {0, 7}, .depth = 10, .colour = placeColour});
    mTopLabel = place(placeGroup, keyLabel("TOP", 20),
                      {.at = {0, 10}, .anchor = Anchor::BottomCentre, .depth = 10, .colour = topColour});
    addOwnLooks(panel);

    place(panel, kvo_CreateSprite("eggReward/ac_music.png"),
          {.at = {size.width - 180, size.height / 2 + 7}, .depth = 10});
    mCountLabel = place(panel, keyLabel(std::to_string(gameData().getNoteRank()), 31),
                        {.at = {size.width - 150, size.height / 2 + 7}, .anchor = Anchor::MiddleLeft, .depth = 10});

    mNameBox = placeNameEditor(panel, {190, 50}, {260, size.height / 2 + 7}, {470, size.height / 2 + 7}, this);
    updateTopLabel();
}

void PkDialog::addOwnLooks(Node& panel)
{
    GameData& data = gameData();
    const Size size = panel.getContentSize();
    // The pickers opened from the banner and the flag go on the scene, not on this page, so their
    // handlers capture nothing of the page.
    MySprite* banner = place(
        panel,
        kvo_CreateMySprite(data.getBannerIDIcon(GameData::playersChoice),
                           [] {
                               playSound(sfx::menuClick);
                               ProfileDialog* editor = ProfileDialog::create();
                               editor->addAdBanner();
                               addToScene(editor, pickerDepth);
                           }),
        {.at = {size.width / 2 - 238, size.height / 2 + 8}, .anchor = Anchor::MiddleLeft, .name = "mBannerButton"});
    banner->setScale(0.86f, 0.76f);

    Node& frame =
        *place(panel, kvo_CreateSprite("userInfo/frame.png"), {.at = {155, size.height / 2 + 5}, .scale = 0.6f});
    // Depth -1 puts the clipped avatar under the frame picture. As children of the frame, the
    // avatar and mHeadFrame also take on its 0.6 scale.
    auto* clipping = place(frame, make<ClippingNode>(kvo_CreateSprite("userInfo/shadow.png"), 0.05f),
                           {.at = centre(frame), .depth = -1});
    mAvatar = place(*clipping, kvo_CreateSprite(data.getPictureIDIcon(GameData::playersChoice)), {.at = {}});
    mHeadFrame = place(frame, kvo_CreateSprite(data.getHeadBgIDIcon(GameData::playersChoice)), {.at = centre(frame)});
    mFlag = place(panel,
                  kvo_CreateMySprite(flagPath(data.getCountryID()),
                                     [] {
                                         playSound(sfx::menuClick);
                                         addToScene(CountryDialog::create(), pickerDepth);
                                     }),
                  {.at = {225, size.height / 2 + 5}, .depth = 10});
}

void PkDialog::updateTopLabel()
{
    if (!mPlaceLabel || !mTopLabel || !mCountLabel) return;
    // A rank type outside the three boards shows the all-time figures, the same fallback that
    // clickTab uses for its request.
    const int board = isNoteBoard(mTouchRankType) ? mTouchRankType : AllTimeBoard;
    const OwnPlace shown = ownPlace(board);
    mTopLabel->setVisible(!shown.placed);
    // A place stands alone, centred. A share hangs by its top edge from y 10, right below "TOP",
    // whose bottom edge rests on the same line.
    mPlaceLabel->setAnchorPoint(shown.placed ? Anchor::Centre : Anchor::TopCentre);
    mPlaceLabel->setPosition(shown.placed ? Vec2{0, 7} : Vec2{0, 10});
    mPlaceLabel->updateView(shown.text);
    mCountLabel->updateView(std::to_string(LeaderboardData::ownNotes(board)));
}

void PkDialog::createNetwordErr()
{
    // The wait is over once an error is shown; without this the spinner would go on turning over
    // it.
    removeSpinner();
    // A second failure shows the same view, not another one over it.
    destroyNetwordErr();
    const Size window = windowSize();
    place(*this, kvo_CreateSprite("leaderboard/ph_no.png"),
          {.at = {window.width / 2, window.height / 2 + 150}, .depth = 100, .name = errorPicture});
    place(*this, keyLabel("code1", 31, {0.85f * window.width, 0}),
          {.at = {window.width / 2, window.height / 2 - 100}, .depth = 10, .name = errorLabel, .colour = errorColour});
}

void PkDialog::destroyNetwordErr()
{
    removeChildByName(errorPicture);
    removeChildByName(errorLabel);
}

// Either title may be absent, as the all-time one is until its board has been built; placeBeside
// then leaves that pair alone. It has to run again whenever a title's width changes, because the
// flourishes do not follow the label by themselves.
void PkDialog::updateText()
{
    placeBeside(mAllTimeTitle, mTitleFlourishes[0], mTitleFlourishes[1]);
    placeBeside(mMyRankLabel, mMyRankFlourishes[0], mMyRankFlourishes[1]);
}

void PkDialog::updateProfile()
{
    GameData& data = gameData();
    // The banner has no field of its own and is looked up by the names given in createRankNode and
    // addOwnLooks. If a name changed in one place only, the banner would keep its old picture
    // without any error.
    if (mRankNode)
        if (Node* panel = mRankNode->getChildByName("fSp"))
            if (auto* banner = panel->getChildByName<Sprite>("mBannerButton"))
                banner->setPicture(data.getBannerIDIcon(GameData::playersChoice));
    if (mHeadFrame) mHeadFrame->setPicture(data.getHeadBgIDIcon(GameData::playersChoice));
    if (mAvatar) mAvatar->setPicture(data.getPictureIDIcon(GameData::playersChoice));
    if (mFlag) mFlag->setPicture(flagPath(data.getCountryID()));
    if (mNameBox) mNameBox->setText(data.getUserName());
}

void PkDialog::editBoxEditingDidEnd(EditBox* box)
{
    storeName(box);
}

void PkDialog::editBoxReturn(EditBox* box)
{
    storeName(box);
}

// Both delegate calls end here, so the same name may be stored twice for one edit, to the same
// result. An empty box is ignored and the earlier name stays.
void PkDialog::storeName(EditBox* box)
{
    if (box && !box->getText().empty()) gameData().setUserName(box->getText());
}

// The delegate is a bare pointer and has to live as long as the box may call it; both callers pass
// the page that holds the box.
EditBox* placeNameEditor(Node& panel, Size size, Vec2 boxAt, Vec2 pencilAt, EditBoxDelegate* delegate)
{
    constexpr int longestName = 20; // characters
    auto* nameBox = place(panel, make<EditBox>(size), {.at = boxAt, .anchor = Anchor::MiddleLeft, .depth = 20});
    nameBox->setText(gameData().getUserName());
    nameBox->setMaxLength(longestName);
    nameBox->setFontColour(colours::white);
    nameBox->setPlaceholderColour(colours::white);
    nameBox->setDelegate(delegate);
    // The pencil holds only a Weak reference to the box, so a tap after the box has gone does
    // nothing.
    MySprite* edit = place(panel,
                           kvo_CreateMySprite("leaderboard/ph_bianji.png",
                                              [box = Weak<EditBox>(nameBox)] {
                                                  if (box) box->openKeyboard();
                                              }),
                           {.at = pencilAt, .depth = 10});
    if (edit) edit->setTouchAreaSizeScale(1.1f);
    return nameBox;
}

} // namespace kestrune
