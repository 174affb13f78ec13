/*
 * Turns the direct reply of the all-time board into stored lines and opens a page that shows them.
 * onAllTimeBoardReply checks the reply, puts the threshold and the lines into LeaderboardData, and
 * only then creates RankDialog, whose initView reads them back while it builds the title, the list
 * and the own panel. The own panel is filled once and does not follow later changes. List cells,
 * own place and name box come from helpers shared with PkDialog.
 */
#include "game/backend/rank_dialog.h"

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/net/http.h"
#include "game/backend/pk_dialog.h"
#include "game/state/game_data.h"
#include "game/state/saturate.h"
#include "game/ui/flags.h"
#include "game/ui/prompts.h"
#include "game/ui/table.h"
#include "game/ui/wait_overlays.h"

namespace kestrune {
namespace {

constexpr int maskOpacity = 178;
constexpr int pageDepth = 999;
// Only the height is used: the list runs from y 250 to 1200 - 110 = 1090, which is 840 or about
// seven and a half rows. The width comes from the picture itself, so a frame picture of another
// height needs this number changed too.
constexpr Size frameSize{720, 1200};
constexpr float rowHeight = 111;
constexpr float listBottom = 250;
constexpr float listTop = frameSize.height - 110;
constexpr float panelY = 110;
constexpr Colour titleColour{205, 232, 255};
constexpr Colour myRankColour{102, 135, 195};
constexpr Colour placeColour{44, 217, 254};
constexpr Colour topColour{22, 167, 227};

enum ServerCode { BoardSent = 1 };

/// The older reply names its fields otherwise than the backend's boards do.
RankList readOlderList(const Json& list)
{
    RankList lines;
    for (const Json& line : list.items()) {
        // An entry that is no object is dropped without leaving a gap, so the lines after it move
        // up a place.
        if (!line.isObject()) continue;
        RankItemInfo& item = lines.emplace_back();
        item.uid = line["uid"].asString();
        item.country = line["country"].asString();
        item.name = receivedName(line["name"].asString());
        // Read at 64 bits, so that saturate sees the whole number before it is narrowed.
        item.score = saturate(line["score"].asInt64());
        item.rankType = line["type"].asInt(AllTimeBoard);
    }
    return lines;
}

// The failing paths of onAllTimeBoardReply all return through here, so none of them can leave the
// wait overlay up.
void failed()
{
    ProgressTouchDialog::hide();
    postToast(Toast::NoNetwork);
}

std::array<Node*, 2> addFlourishes(Node& parent, Node* label)
{
    std::array<Node*, 2> sides{};
    for (int side = 0; side < 2; ++side) {
        sides[side] =
            place(parent, kvo_CreateSprite("leaderboard/ph_lines.png"), {.anchor = Anchor::MiddleRight, .depth = 10});
        if (side == 1) sides[side]->setScaleX(-1);
    }
    // The label must already be in its final position, since this page never moves the flourishes
    // again.
    placeBeside(label, sides[0], sides[1]);
    return sides;
}

} // namespace

void onAllTimeBoardReply(const HttpResponse& response)
{
    if (!response.succeeded) return failed();
    const Json reply = Json::parse(response.body);
    // Something that is no reply of ours would leave the overlay up with nothing said.
    if (!reply.isObject() || !reply.has("serverCode")) return failed();
    const int code = reply["serverCode"].asInt();
    // Only 1 counts as success. The server's own description goes to the log, while the player
    // gets the same message as for a lost connection.
    if (code != BoardSent) {
        logLine("Error: ServerCode: {}, desc:{}", code, reply["desc"].asString("response failed"));
        return failed();
    }
    const RankList lines = readOlderList(reply["list"]);
    // Both have to be stored before the page is created, because ownPlace reads the threshold and
    // fillRankCell reads the lines. No line for the player is read from this reply, so a blank one
    // is passed.
    LeaderboardData::saveThreshold(AllTimeBoard, lines);
    LeaderboardData::getInstance()->setBoard(AllTimeBoard, lines, RankItemInfo{});
    ProgressTouchDialog::hide();
    addToScene(RankDialog::create(), pageDepth);
}

void RankDialog::initView()
{
    addModalMask(*this, maskOpacity);
    Node& frame = *place(*this, kvo_CreateSprite("leaderboard/ph_bg.png"), {.at = windowCentre(), .name = "bg1"});
    addTitle(frame);
    addList(frame);
    addOwnPanel(frame);
}

void RankDialog::addTitle(Node& frame)
{
    const float top = frame.getHeight() - 55;
    Node* title = place(frame, keyLabel("global_leaderboard", 34),
                        {.at = {frame.getWidth() / 2, top}, .depth = 10, .colour = titleColour, .maxWidth = 420});
    addFlourishes(frame, title);
    // The button belongs to the page that it removes, so nothing that uses the page should follow
    // the removal in this handler.
    place(frame, closeButton("eggReward/guanbi.png", [this] { removeFromParent(); }),
          {.at = {frame.getWidth() - 60, top}, .depth = 20});
}

void RankDialog::addList(Node& frame)
{
    const float width = frame.getWidth() - 30;
    auto* table = kvoUITableView::create({width, listTop - listBottom}, {width, rowHeight}, true);
    place(frame, table, {.at = {frame.getWidth() / 2, listBottom}, .anchor = Anchor::BottomCentre, .depth = 1});
    table->setCellProcessCallback([table] { fillRankCell(*table, AllTimeBoard); });
    table->cellCount = boardSize;
    table->reloadData();
}

void RankDialog::addOwnPanel(Node& frame)
{
    GameData& data = gameData();
    Node* myRank = place(frame, keyLabel("my_rank", 26),
                         {.at = {frame.getWidth() / 2, panelY + 95}, .depth = 10, .colour = myRankColour});
    addFlourishes(frame, myRank);

    Node& panel = *place(frame, kvo_CreateSprite("leaderboard/ph_dz.png"),
                         {.at = {frame.getWidth() / 2, panelY}, .name = "fSp", .scale = 0.97f});
    const float middle = panel.getHeight() / 2 + 5;
    const OwnPlace shown = ownPlace(AllTimeBoard);
    // A place sits on the middle line. Otherwise, on a panel 100 high, middle is 55, the share
    // goes to y 43 and "TOP" rests above it with its bottom edge at 53.
    place(panel, textLabel(shown.text, 26),
          {.at = {70, shown.placed ? middle : middle - 12}, .depth = 10, .colour = placeColour});
    if (!shown.placed)
        place(panel, keyLabel("TOP", 20),
              {.at = {70, middle - 2}, .anchor = Anchor::BottomCentre, .depth = 10, .colour = topColour});
    place(panel, kvo_CreateSprite(flagPath(data.getCountryID())), {.at = {170, middle}, .depth = 10});

    mNameBox = placeNameEditor(panel, {220, 50}, {220, middle}, {465, middle}, this);

    place(panel, kvo_CreateSprite("eggReward/ac_music.png"), {.at = {panel.getWidth() - 180, middle}, .depth = 10});
    place(panel, textLabel(std::to_string(data.getNoteRank()), 31),
          {.at = {panel.getWidth() - 150, middle}, .anchor = Anchor::MiddleLeft, .depth = 10});
}

void RankDialog::storeName(EditBox* box)
{
    // An empty box is not stored, so clearing the field keeps the earlier name.
    if (box && !box->getText().empty()) gameData().setUserName(box->getText());
}

} // namespace kestrune
