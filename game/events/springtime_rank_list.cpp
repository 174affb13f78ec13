/*
 * Builds the ranking part of an event dialog: a scrolling board of players, a fixed panel with the
 * player's own standing, and a bubble showing what a place earns. createRankList reads the board
 * lines of the current activity and has onRankSp turn the ones it keeps into rows, whose reward
 * icons open the bubble through addTipBg. createRankNode builds the own panel from the player's
 * rank and collected goods, and addOwnLooks adds the profile parts to it. List and panel are found
 * by name and removed before they are built, so a repeated call replaces them instead of stacking
 * a second copy.
 */
#include "engine/graphics/clipping_node.h"
#include "engine/widgets/scroll_view.h"
#include "game/events/activity_manager.h"
#include "game/events/event_pictures.h"
#include "game/events/springtime_manager.h"
#include "game/events/springtime_rank_dialog.h"
#include "game/settings/country_dialog.h"
#include "game/settings/profile_dialog.h"
#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/ui/flags.h"
#include "game/ui/layout.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr Size rowSize{672, 112};
constexpr float rowPitch = 120;
constexpr float listBottom = 235;
constexpr float listTopGap = 715; // below the window's top
constexpr int medalPlaces = 3;
constexpr int longestName = 10; // characters shown in a row
constexpr int longestTypedName = 20;
constexpr Colour placeColour{22, 177, 234};
constexpr Colour ownPlaceColour{44, 217, 254};
constexpr Colour topColour{22, 167, 227};
constexpr Colour goldColour{255, 228, 132};
constexpr char listName[] = "mRankScrollView";
constexpr char panelName[] = "myRankNode";
constexpr char tipName[] = "mTipBgLayer";
constexpr int editorDepth = 99999; // the profile editor and the country picker, over everything

// The place counts from 1 here, so first place gives "/rank_1.png". Callers compare with
// medalPlaces first and show a number for lower places.
std::string medalPicture(int place)
{
    return eventPicture(fmt::format("/rank_{}.png", place));
}

/// Stretches a banner over a box; one whose picture is missing stays as it is.
void fitBanner(Node& banner, float width, float height)
{
    if (banner.getWidth() <= 0 || banner.getHeight() <= 0) return;
    banner.setScale(width / banner.getWidth(), height / banner.getHeight());
}

/// A profile picture in its round frame.
Node* avatar(const std::string& picture, const std::string& frame)
{
    Sprite* ring = kvo_CreateSprite("userInfo/frame.png");
    ring->setPicture(frame);
    auto* clipping = place(*ring, make<ClippingNode>(kvo_CreateSprite("userInfo/shadow.png"), 0.05f),
                           {.at = centre(*ring), .depth = -1});
    place(*clipping, kvo_CreateSprite(picture), {.at = {}});
    return ring;
}

/// The goods icon and a count, in a box anchored at its right edge.
void addGoodsBox(Node& parent, std::string_view box, float iconScale, Node* count, float countWidth)
{
    Node& frame =
        *place(parent, kvo_CreateSprite(eventPicture(box)),
               {.at = {parent.getWidth(), parent.getHeight() / 2}, .anchor = Anchor::MiddleRight, .depth = 10});
    // The icon takes a square at the left end, as wide as the box is high, and the count is
    // centred in what remains. For a box of 160 by 50, middle is 25: the icon stands at x 25 and
    // the count at (160 + 50) / 2 = 105, halfway between 50 and 160.
    const float middle = frame.getHeight() / 2;
    place(frame, kvo_CreateSprite(eventGoodsPicture()), {.at = {middle, middle}, .scale = iconScale});
    place(frame, count, {.at = {(frame.getWidth() + 2 * middle) / 2, middle}, .maxWidth = countWidth});
}

} // namespace

// Rebuilds the board from the data the ActivityManager holds at the time of the call. With no line
// to show, the old list is gone already, an error message appears, and the own panel and the
// reward track are built here so that the page still has its other parts.
void SpringtimeRankDialog::createRankList()
{
    removeChildByName(listName);
    const ActivityManager& activities = *ActivityManager::getInstance();
    const int id = activities.getAcitivtyId();
    std::vector<ActivityRankItemInfo> rows;
    // Runs from the last board line to the first, because rows are later stacked upwards from the
    // bottom of the container. Lines with a score of 0 or less are dropped, so rows can be shorter
    // than the board, and a row's position in the vector is not its place; row.index carries that.
    for (int i = ActivityManager::boardLines - 1; i >= 0; --i)
        if (const ActivityRankItemInfo row = activities.getRankFromIndex(i, id); row.score > 0) rows.push_back(row);
    if (rows.empty()) {
        createNetwordErr("code1");
        createRankNode();
        return createReward();
    }
    const Size window = windowSize();
    // The container is exactly as high as its rows, 120 units apiece: ten rows make 1200. The view
    // itself takes what the window leaves between the two margins, so a window 1560 high gives
    // 1560 - 715 - 235 = 610.
    const float contentHeight = rowPitch * static_cast<float>(rows.size());
    auto* view = place(
        *this,
        make<ScrollView>(Size{window.width, window.height - listTopGap - listBottom}, ScrollView::Direction::Vertical),
        {.at = {0, listBottom}, .name = listName});
    Node& content = view->getContainer();
    content.setName("mRankNode");
    view->setContainerSize({window.width, contentHeight});
    // k starts at 1 so that (k - 0.5) * 120 is the middle of a row's band: 60 for the lowest row,
    // 180 for the next. The best place comes last in the vector and so ends up at the top.
    for (int k = 1; k <= std::ssize(rows); ++k)
        place(content, onRankSp(rows[k - 1]), {.at = {window.width / 2, (k - 0.5f) * rowPitch}});
    // Lines the container's top up with the view's top, so the list opens at the best place. In a
    // view 610 high, ten rows need an offset of 610 - 1200 = -590, while four rows need 610 - 480
    // = 130, which lifts a short list up instead of leaving it at the bottom.
    view->setContentOffset({0, view->getViewSize().height - contentHeight});
    GameData::addScrollViewBottomLayer(this, listTopGap, listBottom);
}

// Builds one row and returns it without a parent; the caller places it. Offsets are taken from the
// row's middle, which is x 336 in a row 672 wide. The medal, flag, name and goods box have raised
// depths to stay above the banner, which fills most of the row.
Node* SpringtimeRankDialog::onRankSp(const ActivityRankItemInfo& row)
{
    GameData& data = gameData();
    Node& line = *kvo_CreateScale9Sprite(eventPicture("/rank_bg.png"), rowSize);
    const Vec2 middle = centre(line);
    // row.index counts from 0, while places and medal pictures count from 1. This local hides the
    // place function, which is why the calls in this method are written kestrune::place.
    const int place = row.index + 1;
    if (place <= medalPlaces)
        kestrune::place(line, kvo_CreateSprite(medalPicture(place)), {.at = middle + Vec2{-296, 0}, .depth = 10});
    else
        kestrune::place(line, keyLabel(std::to_string(place), 48),
                        {.at = middle + Vec2{-295, 0}, .colour = placeColour, .maxWidth = 60});

    const SpringtimeManager& event = *SpringtimeManager::getInstance();
    if (const VARankReward* reward = event.getRankReward(row.index)) {
        // The index is copied because the tap comes long after the row data, a local vector in
        // createRankList, has been destroyed. Capturing row by reference would leave the button
        // reading freed memory.
        const int index = row.index;
        MySprite* icon = listButton(reward->getIconBoxStr(), [this, index](MySprite* button) {
            playSound(sfx::button);
            addTipBg(button->toWorld({button->getWidth() / 2, 0}), index);
        });
        kestrune::place(line, icon, {.at = middle + Vec2{135, 0}, .depth = 11});
    }
    Node& banner = *kestrune::place(line, kvo_CreateSprite(data.getBannerIDIcon(row.bannerID)),
                                    {.at = middle + Vec2{-250, 0}, .anchor = Anchor::MiddleLeft});
    // The banner starts 250 left of the middle, at x 86, and is made 336 + 250 = 586 wide, so it
    // ends at the row's right edge, 672. The 250 here and in the position above must change
    // together.
    fitBanner(banner, rowSize.width / 2 + 250, 110);
    kestrune::place(line, avatar(data.getPictureIDIcon(row.profileID), data.getHeadBgIDIcon(row.headBgID)),
                    {.at = middle + Vec2{-205, 0}, .scale = 0.6f});
    kestrune::place(line, kvo_CreateSprite(flagPath(row.country)), {.at = middle + Vec2{-135, -25}, .depth = 10});
    kestrune::place(line, textLabel(getFiniteLengthString(row.name, longestName), 31),
                    {.at = middle + Vec2{-160, 30}, .anchor = Anchor::MiddleLeft, .depth = 10});
    addGoodsBox(line, "/bg11.png", 0.9f, textLabel(std::to_string(std::max(row.score, 0)), 31), 70);
    return &line;
}

// Builds the panel for the player's own standing, below the list. Unlike row.index, getRankNum is
// used as a place counted from 1, and a value below 1 means the player has no place on the board;
// the panel then shows a "TOP" percentage instead.
void SpringtimeRankDialog::createRankNode()
{
    removeChildByName(panelName);
    const ActivityManager& activities = *ActivityManager::getInstance();
    const int id = activities.getAcitivtyId();
    Node& node = *place(*this, make<Node>(), {.at = {windowSize().width / 2, 120}, .depth = 1, .name = panelName});
    Node& panel = *place(node, kvo_CreateSprite(eventPicture("/bg10.png")), {.at = {}, .anchor = Anchor::BottomCentre});
    const Vec2 middle = centre(panel);

    Node& placeNode = *place(panel, make<Node>(), {.at = middle + Vec2{-300, 0}});
    MultiLangLabelTTF* placeLabel = place(placeNode, keyLabel("", 48), {.colour = ownPlaceColour});
    Node* top = place(placeNode, keyLabel("TOP", 20),
                      {.at = {-2, 10}, .anchor = Anchor::BottomCentre, .colour = topColour, .maxWidth = 80});
    const int goods = SpringtimeManager::getInstance()->getCollectGoods();
    const int rank = activities.getRankNum(id);
    if (rank < 1) {
        // The floor of 0.01 matches the two decimals printed below: a smaller share, such as
        // 0.003, would otherwise read "0.00%".
        const float percent = std::max(
            ActivityManager::getTopNum(static_cast<float>(goods), static_cast<float>(activities.getRankHundred(id))),
            0.01f);
        placeLabel->updateView(fmt::format("{:.2f}%", percent));
        place(placeNode, placeLabel, {.at = {-2, 10}, .anchor = Anchor::TopCentre, .maxWidth = 80});
    } else {
        top->setVisible(false);
        placeLabel->updateView(std::to_string(rank));
        place(placeNode, placeLabel, {.at = {0, 7}, .maxWidth = 80});
        // For the first three places the medal stands where the number would be, so the label is
        // hidden, not removed.
        if (rank <= medalPlaces) {
            placeLabel->setVisible(false);
            place(panel, kvo_CreateSprite(medalPicture(rank)), {.at = middle + Vec2{-300, 0}, .depth = 10});
        }
    }
    addOwnLooks(panel);
    addGoodsBox(panel, "/panel_numble.png", 1.1f, keyLabel(std::to_string(goods), 50), 120);

    auto* nameBox = place(panel, make<EditBox>(Size{190, 50}),
                          {.at = middle + Vec2{-155, 30}, .anchor = Anchor::MiddleLeft, .depth = 20});
    nameBox->setText(gameData().getUserName());
    nameBox->setMaxLength(longestTypedName);
    nameBox->setFontColour(colours::white);
    nameBox->setPlaceholderColour(colours::white);
    nameBox->setDelegate(this);
    // Kept as a member so that the pencil button's callback can reach the box when it is tapped.
    mNameBox = nameBox;
    place(panel,
          kvo_CreateMySprite("leaderboard/ph_bianji.png",
                             [this] {
                                 if (mNameBox) mNameBox->openKeyboard();
                             }),
          {.at = middle + Vec2{55, 30}, .depth = 10})
        ->setTouchAreaSizeScale(1.1f);
}

// Dresses the own panel like a row of the list, but with the player's chosen looks in place of ids
// from the board. Banner and flag are buttons here: the banner opens the profile dialog and the
// flag the country picker.
void SpringtimeRankDialog::addOwnLooks(Node& panel)
{
    GameData& data = gameData();
    const Vec2 middle = centre(panel);
    MySprite* banner = place(panel,
                             kvo_CreateMySprite(data.getBannerIDIcon(GameData::playersChoice),
                                                [] {
                                                    playSound(sfx::menuClick);
                                                    addToScene(ProfileDialog::create(), editorDepth);
                                                }),
                             {.at = middle + Vec2{-250, 0}, .anchor = Anchor::MiddleLeft});
    fitBanner(*banner, panel.getWidth() / 2 + 250, 108);
    place(panel, avatar(data.getPictureIDIcon(GameData::playersChoice), data.getHeadBgIDIcon(GameData::playersChoice)),
          {.at = middle + Vec2{-205, 5}, .scale = 0.6f});
    place(panel,
          kvo_CreateMySprite(flagPath(data.getCountryID()),
                             [] {
                                 playSound(sfx::menuClick);
                                 addToScene(CountryDialog::create(), editorDepth);
                             }),
          {.at = middle + Vec2{-125, -25}, .depth = 10});
}

// Works as a switch: while a bubble is open, a tap on any reward icon just closes it, and a
// further tap opens the new one. The place counts from 0, as in getRankReward and row.index, and
// point is in world coordinates.
void SpringtimeRankDialog::addTipBg(Vec2 point, int place)
{
    if (Node* open = getChildByName(tipName)) return open->removeFromParent();
    Node& layer = addTipLayer(tipName);
    constexpr float tipScale = 0.65f;
    Sprite& tip = *kestrune::place(layer, kvo_CreateSprite("rank/dailychallenge/tipbg.png"),
                                   {.anchor = {0.9f, 1}, .name = "mTipBg", .scale = tipScale});
    tip.setFlippedY(true); // its tail points down at the icon
    // The anchor is at the bubble's top edge, so its scaled height is added to keep the lower edge
    // 50 above the icon point. A picture 200 high has its top at 130 + 50 = 180 above the point.
    tip.setPosition(point + Vec2{0, tip.getHeight() * tipScale + 50});
    const VARankReward* reward = SpringtimeManager::getInstance()->getRankReward(place);
    if (!reward) return;
    const Vec2 middle = centre(tip);
    Node& content = *kestrune::place(tip, make<Node>(), {.at = middle});
    const HeadBgModel* frame = gameData().getHeadBgModelById(reward->getHeadBgId());
    // With a profile frame to show as well, the coin moves left to make room for it; without one
    // it stays near the middle.
    const Vec2 coin = frame ? Vec2{-175, 25} : Vec2{-45, 25};
    kestrune::place(content, kvo_CreateSprite("gameOver/H_js_icon_1.png"), {.at = coin, .scale = 1.25f});
    kestrune::place(content, textLabel(fmt::format("x{}", reward->getRewardGold()), 55),
                    {.at = coin + Vec2{60, -4}, .anchor = Anchor::MiddleLeft, .colour = goldColour});
    if (!frame) return;
    const Vec2 at{115, 25};
    kestrune::place(content, kvo_CreateSprite(gameData().getHeadBgIDIcon(reward->getHeadBgId())),
                    {.at = at, .scale = 0.65f});
    kestrune::place(content, textLabel("x1", 55), {.at = at + Vec2{70, -4}, .anchor = Anchor::MiddleLeft});
}

} // namespace kestrune
