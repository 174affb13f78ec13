#include "game/daily/note_race_dialog.h"

#include "engine/core/wall_clock.h"
#include "engine/graphics/texture.h"
#include "game/daily/reward_pieces.h"
#include "game/result/collect_reward_dialog.h"
#include "game/songs/song_record_manager.h"
#include "game/state/calendar.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/state/payloads.h"
#include "game/ui/flags.h"
#include "game/ui/multi_language_manager.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

constexpr int raceSeconds = 300;
constexpr int prizeDiamonds = 5;
constexpr int medalCount = 3;
constexpr char clockTimer[] = "updateTime";
constexpr char rankingName[] = "rankList";
constexpr Colour descriptionColour{188, 180, 255}; // at least 4.5:1 on the brightest part of the panel under it

std::int64_t secondsRun()
{
    return nowSeconds() - gameData().getNoteRaceTime();
}

void endRace()
{
    gameData().setNoteRaceShow(false);
    gameData().setNoteRaceTime(deviceTime());
}

void showBubble(Node& bubble)
{
    bubble.stopAllActions();
    bubble.setScale(0);
    bubble.runAction(act::sequence({act::scaleTo(0.15f, 1), act::delay(1.5f), act::scaleTo(0.15f, 0)}));
}

/// A chest that tells the prize when it is tapped, in a bubble that starts `bubbleX` from its right edge.
Node* prizeChest(std::string_view picture, float bubbleX, float bubbleHeight)
{
    Node* bubble = kvo_CreateSprite("noteRace/phb_s.png");
    const Vec2 icon = centre(*bubble) + Vec2{8, 5};
    place(*bubble, kvo_CreateSprite("homeScene/sy_ic_2.png"),
          {.at = icon, .anchor = Anchor::MiddleRight, .scale = 0.75f});
    place(*bubble, textLabel(std::to_string(prizeDiamonds), 28),
          {.at = icon + Vec2{4, 2}, .anchor = Anchor::MiddleLeft, .colour = {104, 204, 255}});
    Node* chest = kvo_CreateMySprite(
        picture, [bubble] { showBubble(*bubble); }, EClickEffect::None);
    place(*chest, bubble,
          {.at = perVec(*chest, 1, bubbleHeight) + Vec2{bubbleX, 0}, .anchor = Anchor::MiddleLeft, .scale = 0});
    return chest;
}

void addTwinkles(Node& panel)
{
    constexpr struct {
        const char* picture;
        Vec2 fromTop;
        float rotation, wait, small, growSeconds, large, rest;
    } twinkles[] = {{"noteRace/phb_dot2.png", {-180, -235}, 15, 0.5f, 0.85f, 0.25f, 1, 6},
                    {"noteRace/phb_dot2.png", {-100, -250}, 0, 2, 0.8f, 0.15f, 0.8f, 8},
                    {"noteRace/phb_dot.png", {150, -210}, 0, 2.5f, 0.85f, 0.2f, 1, 5},
                    {"noteRace/phb_dot1.png", {250, -150}, 0, 4, 0.85f, 0.2f, 1, 5}};
    for (const auto& each : twinkles)
        place(panel, kvo_CreateSprite(each.picture),
              {.at = perVec(panel, 0.5f, 1) + each.fromTop, .rotation = each.rotation})
            ->runAction(
                act::loop({act::delay(each.wait + 0.1f),
                           act::together({act::scaleTo(0.1f, each.small), act::fadeOut(0.1f)}), act::delay(0.1f),
                           act::together({act::scaleTo(each.growSeconds, each.large), act::fadeIn(each.growSeconds)}),
                           act::delay(each.rest)}));
}

void addHeading(Node& panel)
{
    const Vec2 top = perVec(panel, 0.5f, 1);
    Node& title = *place(panel, kvo_CreateSprite("noteRace/title.png"), {.at = top - Vec2{0, 70}, .depth = 10});
    place(title, keyLabel("Note Race", 40), {.at = centre(title), .maxWidth = 360})
        ->setShadow({{76, 54, 186}, {1, -3}, 3});

    const int code = MultiLanguageManager::getInstance()->getCurLanguageType();
    const bool wordy = code == language::Portuguese || code == language::Spanish || code == language::German;
    place(panel, keyLabel("activity_list_txt", wordy ? 22 : 26, {0.85f * panel.getWidth(), 0}, HAlign::Left),
          {.at = top - Vec2{0, 420}, .name = "psLabel", .colour = descriptionColour});
}

/// Puts the description a little below the clock's plate and above the ranking, set smaller where its lines need it.
void hangBetween(Label& words, float top, float bottom)
{
    constexpr float clearance = 12;
    constexpr float smallestSize = 18;
    const float room = top - bottom - 2 * clearance;
    while (words.getHeight() > room && words.getFontSize() > smallestSize)
        words.setFontSize(words.getFontSize() - 1);
    words.setPositionY(top - clearance - words.getHeight() / 2);
}

} // namespace

void NoteRaceDialog::preparePictures(Object& owner)
{
    std::vector<std::string> pictures = {secondsRun() > raceSeconds ? "noteRace/phb_bg2.jpg" : "noteRace/phb_bg.jpg",
                                         "noteRace/title.png",
                                         "noteRace/phb_s.png",
                                         "noteRace/phb_dit.png",
                                         "noteRace/phb_diliang.png",
                                         "noteRace/phb_bx.png",
                                         "noteRace/phb_box.png",
                                         "noteRace/phb_dot.png",
                                         "noteRace/phb_dot1.png",
                                         "noteRace/phb_dot2.png",
                                         "noteRace/phb_hong.png",
                                         "noteRace/phb_biao.png",
                                         "dialog/zsgm_bt_3.png",
                                         GameData::getBtnStr("showSkin", "/button_video.png")};
    for (int index = 0; index < GameData::racerCount; ++index) {
        if (index < medalCount) {
            pictures.push_back(fmt::format("noteRace/phb_{}di.png", index + 1));
            pictures.push_back(fmt::format("noteRace/phb_{}.png", index + 1));
        }
        pictures.push_back(flagPath(gameData().getNoteRaceFromIndex(index).country));
    }
    textures::prepare(pictures, owner);
}

NoteRaceDialog::NoteRaceDialog()
{
    GameData& data = gameData();
    data.addScoreNoteRace();
    mOver = secondsRun() > raceSeconds;
    if (data.getNoteRaceTimeStart()) {
        data.setNoteRaceTime(deviceTime());
        data.setNoteRaceTimeStart(false);
    }
    if (mOver) endRace();
    data.setDailyPopSign(true, PopNoteRace);
}

void NoteRaceDialog::initView()
{
    Node& mask = *addModalMask(*this, 178);
    mask.setName("topPNG1");
    Node& panel = *(mPanel = place(*this, kvo_CreateSprite(mOver ? "noteRace/phb_bg2.jpg" : "noteRace/phb_bg.jpg"),
                                   {.at = centre(mask) + Vec2{0, 30}, .name = "bg1"}));
    popIn(panel);
    if (!mOver) onTapOutside(mask, panel, [this] { removeFromParent(); });
    addHeading(panel);
    MySprite* close = place(panel,
                            closeButton(
                                "dialog/zsgm_bt_3.png", [this] { leave(); }, 1.1f),
                            {.at = perVec(panel, 1, 1) + Vec2{-40, 40}, .depth = 10});
    close->setClickEffect(EClickEffect::None);
    createRank();

    if (mOver) {
        addOutcome();
        close->setVisible(mMyRow != 0);
        if (mMyRow == 0) createClick();
    } else {
        addTwinkles(panel);
        if (mShowPlay)
            addButton("Play_Songs",
                      [this] { unlockAndStart(*this, SongRecordManager::getInstance()->getNextPlaySong()); });
    }
    createTime();
    showBannerWhileOpen("NoteRaceDialog");
}

void NoteRaceDialog::createTime()
{
    Node& clock = *place(*mPanel, make<Node>(), {.at = perVec(*mPanel, 0.5f, 1) - Vec2{0, 360}});
    const Node& plate = *place(clock, kvo_CreateSprite("noteRace/phb_hong.png"));
    const Node* ranking = mPanel->getChildByName(rankingName);
    auto* words = mPanel->getChildByName<Label>("psLabel");
    if (words && ranking && !ranking->getChildren().empty())
        hangBetween(*words, clock.getPositionY() + plate.getBoundingBox().bottom(),
                    ranking->getPositionY() + ranking->getChildren().front()->getBoundingBox().top());
    mClockLabel = place(clock, textLabel(getTimeStr(0), 32), {.colour = {233, 227, 255}, .maxWidth = 220});
    mClockIcon =
        place(clock, kvo_CreateSprite("noteRace/phb_biao.png"), {.at = {mClockLabel->getBoundingBox().left() - 20, 0}});
    if (mOver) return showFinished();
    schedule(clockTimer, 1, [this](float) { updateTime(); });
    updateTime();
}

void NoteRaceDialog::updateTime()
{
    const std::int64_t left = raceSeconds - secondsRun();
    if (left > 0)
        return mClockLabel->updateView(getTimeStr(static_cast<int>(std::min<std::int64_t>(left, raceSeconds))));
    unschedule(clockTimer);
    showFinished();
    endRace();
    createClick();
}

void NoteRaceDialog::showFinished()
{
    mClockLabel->updateView("activity_list_icon_2", true);
    mClockIcon->setPositionX(mClockLabel->getBoundingBox().left() - 20);
}

void NoteRaceDialog::createRank()
{
    Node& list = *place(*mPanel, make<Node>(), {.at = perVec(*mPanel, 0.5f, 1) - Vec2{0, 520}, .name = rankingName});
    for (int index = 0; index < GameData::racerCount; ++index)
        addRacer(list, index);
}

void NoteRaceDialog::addRacer(Node& list, int index)
{
    const NoteRaceItem racer = gameData().getNoteRaceFromIndex(index);
    Node& row = *place(list, kvo_CreateSprite("noteRace/phb_dit.png"), {.at = {0, -82 * index}});
    const float y = centre(row).y;
    if (index < medalCount) {
        place(row, kvo_CreateSprite(fmt::format("noteRace/phb_{}di.png", index + 1)),
              {.at = {0, y}, .anchor = Anchor::MiddleLeft});
        place(row, kvo_CreateSprite(fmt::format("noteRace/phb_{}.png", index + 1)), {.at = {70, y}});
    } else {
        place(row, textLabel(std::to_string(index + 1), 34), {.at = {70, y}, .colour = {22, 177, 234}});
    }
    place(row, kvo_CreateSprite(flagPath(racer.country)), {.at = {170, y}});

    const bool isMe = racer.name == GameData::myRacerName;
    if (isMe) {
        mMyRow = index;
        place(row, kvo_CreateSprite("noteRace/phb_diliang.png"), {.at = centre(row)});
    }
    const Vec2 score{row.getWidth() - 180, y};
    place(row, textLabel(isMe ? getLocalString("activity_me") : racer.name, 31),
          {.at = {230, y},
           .anchor = Anchor::MiddleLeft,
           .colour = {135, 171, 209},
           .maxWidth = score.x - (index == 0 ? 300 : 240)});
    place(row, textLabel(std::to_string(racer.score), 31), {.at = score, .anchor = Anchor::MiddleLeft});
    if (index == 0)
        place(row, prizeChest("noteRace/phb_bx.png", 15, 0.5f),
              {.at = score - Vec2{10, 0}, .anchor = Anchor::MiddleRight});
}

void NoteRaceDialog::addOutcome()
{
    const Vec2 top = perVec(*mPanel, 0.5f, 1);
    place(*mPanel, prizeChest("noteRace/phb_box.png", -50, 0.4f), {.at = top - Vec2{0, 190}});
    Node* words = textLabel(getLocalString("my_rank") + ":", 36);
    Node* number = textLabel(fmt::format("#{}", mMyRow + 1), 36);
    const Vec2 joint = top + Vec2{(words->getWidth() + number->getWidth()) / 4, -145};
    place(*mPanel, words, {.at = joint, .anchor = Anchor::MiddleRight, .colour = {206, 196, 254}});
    place(*mPanel, number, {.at = joint + Vec2{4, 0}, .anchor = Anchor::MiddleLeft});
}

void NoteRaceDialog::addButton(std::string_view key, ClickCallback onTap)
{
    discard(mButton);
    MySprite* button =
        kvo_CreateMySprite(GameData::getBtnStr("showSkin", "/button_video.png"), std::move(onTap), EClickEffect::None);
    button->setTouchAreaSizeScale(1.1f);
    addCaption(*button, key, 45, colours::white, "btnLabel");
    mButton = place(*mPanel, button, {.at = {centre(*mPanel).x, 60}, .depth = 10, .scale = 0.75f});
}

void NoteRaceDialog::createClick()
{
    addButton("activity_list_icon_1", [this] {
        if (mMyRow == 0) flyInDiamonds(prizeDiamonds, {.reason = "Note_Race"});
        leave();
    });
}

void NoteRaceDialog::leave()
{
    notifyBool(notice::updateLevelView, true);
    removeFromParent();
}

} // namespace kestrune
