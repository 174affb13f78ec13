/*
 * Lists the countries in a table and stores the one that is tapped. CountryDialog fills the
 * table's cells from mCountries, each with a CountryItem that is either a heading or a country.
 * The item does not know the dialog: it stores the code and sends closeCountryDialog, which the
 * dialog has subscribed to in its constructor.
 */
#include "game/settings/country_dialog.h"

#include "game/songs/song_manger.h"
#include "game/state/game_data.h"
#include "game/state/notices.h"
#include "game/ui/flags.h"
#include "game/ui/table.h"

namespace kestrune {
namespace {

// Shared by the table's cells, the touch area and the placing of a line, so that they match.
constexpr float lineHeight = 50;
constexpr float nameSize = 31;
constexpr Colour headerColour{139, 163, 187};
constexpr Colour nameColour{180, 203, 238};
constexpr Colour titleColour{239, 241, 252};

} // namespace

CountryItem* CountryItem::create(const std::string& name, const std::string& code)
{
    auto* line = make<CountryItem>();
    // Both are set before initView, which reads them to tell a heading from a country.
    line->setCountryCode(code);
    line->setCountryName(name);
    line->initView();
    return line;
}

void CountryItem::initView()
{
    if (CountryList::isHeader(mCountryName, mCountryCode)) {
        place(*this, textLabel(mCountryName, nameSize),
              {.at = {-262, 0}, .anchor = Anchor::MiddleLeft, .colour = headerColour});
        // A heading gets no touch area, so it cannot be chosen.
        return;
    }
    place(*this, kvo_CreateSprite(flagPath(mCountryCode)), {.at = {-240, 0}, .depth = 10});
    place(*this, textLabel(mCountryName, nameSize),
          {.at = {-170, 0}, .anchor = Anchor::MiddleLeft, .colour = nameColour});
    MySprite* area = kvo_Create9ScaleMySprite(
        {680, lineHeight}, kvo_CreateScale9Sprite("coins/empty.png"), [this] { choose(); }, EClickEffect::Shrink);
    // Lets the table below have the touch as well, so that a drag that starts on a line can still
    // scroll.
    area->setIsSwallowTouch(false);
    place(*this, area, {.at = {}});
}

void CountryItem::choose() const
{
    // Stored before the notices go out, so that listeners find the new country. The close notice
    // removes the dialog with this line in it, so no member is used after it.
    gameData().setCountryID(mCountryCode);
    notify(notice::closeCountryDialog);
    notify(notice::settingUpdateCountry);
    notify(notice::pkDialogUpdateProfile);
}

CountryDialog::CountryDialog() : mCountries(countryList(countryRows()))
{
    mSubscriptions.on(notice::closeCountryDialog, [this] { onClose(); });
}

void CountryDialog::initView()
{
    Node& mask = *addModalMask(*this);
    mPanel = place(*this, kvo_CreateSprite("zhUi/bg_d.png"), {.at = centre(mask) + Vec2{0, 30}, .name = "bg1"});
    popIn(*mPanel);
    place(*mPanel, keyLabel("modify_country", 48),
          {.at = perVec(*mPanel, 0.5f, 0.91f),
           .depth = 10,
           .name = "title",
           .colour = titleColour,
           .maxWidth = 0.7f * mPanel->getWidth()});
    MySprite* close = place(*mPanel,
                            kvo_CreateMySprite("dialog/zsgm_bt_3.png",
                                               [this] {
                                                   playSound(sfx::menuClick);
                                                   onClose();
                                               }),
                            {.at = perVec(*mPanel, 0.92f, 0.91f), .depth = 10, .name = "close"});
    close->setTouchAreaSizeScale(1.25f);
    createTableView();
}

void CountryDialog::createTableView()
{
    const Size panel = mPanel->getContentSize();
    // 180 points shorter than the panel and 30 up from its bottom, which leaves 150 free at the
    // top for the title and the close button.
    mTable = place(*mPanel, kvoUITableView::create({panel.width, panel.height - 180}, {panel.width, lineHeight}),
                   {.at = {0, 30}, .anchor = Anchor::BottomLeft, .depth = 22});
    mTable->setCellProcessCallback([this] { _cellProcess(); });
    mTable->cellCount = static_cast<int>(mCountries.lines.size());
    mTable->reloadData();
}

void CountryDialog::_cellProcess()
{
    TableViewCell* cell = mTable->getCurrentCell();
    if (!cell) cell = mTable->addCell();
    addOrUpdateItem(*cell, mTable->getCurrentIndex());
}

void CountryDialog::addOrUpdateItem(TableViewCell& cell, int index)
{
    // A reused cell still holds the line it showed before. It is emptied before the index is
    // tested, so one out of range stays blank.
    cell.removeChildByName(kvoUITableView::content);
    if (index < 0 || index >= std::ssize(mCountries.lines)) return;
    const std::string& name = mCountries.lines[index];
    place(
        cell, CountryItem::create(name, mCountries.codes.at(name)),
        {.at = {cell.getWidth() / 2, lineHeight / 2}, .anchor = Anchor::BottomCentre, .name = kvoUITableView::content});
}

void CountryDialog::onClose()
{
    removeFromParent();
}

} // namespace kestrune
