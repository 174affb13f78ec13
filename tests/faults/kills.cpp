/*
 * Launches the game repeatedly on one saved folder, ends its process at a random frame of an
 * errand, and checks at the next launch what is left of money and goods. killRepeatedly keeps the
 * totals, while a Round does the work of one launch and never returns. What a Round learns
 * therefore reaches the next one through a small text file that save writes and load reads. The
 * helpers that tap through the shop and the song list give up when something is not found, and the
 * launch still ends in a kill.
 */
#include "tests/faults/kills.h"

#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/home/level_layer.h"
#include "game/home/rows/song_offer.h"
#include "game/songs/song_manger.h"
#include "game/songs/song_record_manager.h"
#include "game/state/game_data.h"
#include "game/state/products.h"
#include "tests/support/host_actions.h"
#include "tests/support/journey.h"
#include "tests/support/song_rows.h"
#include "tools/drive/autoplay.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace kestrune {
namespace {

constexpr char buyButton[] = "homeScene1/sy_bt_1.png";
constexpr int dialogDepth = 101; // in front of the home scene's top bar

/// The packs on the shop page: the store's product, its row, and whether the game has granted it.
struct Pack {
    const char* productId;
    // Empty for a pack without a shop row of its own; tapToBuy then goes by way of a locked song.
    const char* row;
    bool (GameData::*owned)() const;
};
constexpr Pack packs[] = {
    {product::quarterPack, "mBuyQuarterSongNode", &GameData::getQuarterSongPackState},
    {product::songPack, "", &GameData::getSongPackState}, // from a locked row of the artist's
};

// The values index errandNames and errandFrames, and run() draws them from 0 to 5, so a new errand
// needs an entry in both tables and a wider draw.
enum class Errand { Coins, Diamonds, SongPack, UnlockWithCoins, UnlockWithDiamonds, Download };
constexpr const char* errandNames[] = {"buying coins",       "buying diamonds",       "buying a song pack",
                                       "unlocking by coins", "unlocking by diamonds", "downloading and finishing"};
/// Frames within which each is done, or nearly: the kill falls in them.
constexpr int errandFrames[] = {200, 200, 300, 2400, 2400, 2400};

/// What the saved game holds of money and of what it buys.
struct Holdings {
    int coins = 0;
    int diamonds = 0;
    int goods = 0; ///< unlocked songs and packs

    // Songs and packs go into one count, because the check only asks whether goods rose when money
    // fell, not which ones.
    static Holdings now()
    {
        Holdings held{gameData().getGlodNum(), gameData().getDiamondNum()};
        for (const SongRecordModel* record : SongRecordManager::getInstance()->getRecords())
            held.goods += record->getIsUnLock();
        for (const Pack& pack : packs)
            held.goods += (gameData().*pack.owned)();
        return held;
    }
};

void removeDialogs()
{
    // Goes through a copy of the list, since removing a child changes the scene's own.
    for (const Ref<Node>& child : std::vector(runningScene()->getChildren()))
        if (child->getDepth() >= dialogDepth && child->getName() != "mTopBarLayer") child->removeFromParent();
}

// False when the home scene does not come up in time, which run() records as a failed start.
// Dialogs are removed after each of four waits, as a single pass would miss those that appear
// later.
bool untilHome(Driver& game)
{
    if (!game.until("HomeScene", 60)) return false;
    for (int settling = 0; settling < 4; ++settling) { // pop-ups slide in one after another
        game.wait(1);
        removeDialogs();
    }
    game.wait(0.2);
    return true;
}

bool openShop(Driver& game)
{
    // The comma expression lets the page settle for half a second and still yields true.
    return game.tap("sala") && game.until("mStoreDialog", 2) && (game.wait(0.5), true);
}

// Null as soon as one level of the page is not there, so callers need just one check.
Node* shopRow(Driver& game, std::string_view row)
{
    Node* page = game.find("mStoreDialog");
    Node* list = page ? page->getChildByName("mScrollView") : nullptr;
    Node* container = list ? list->getChildByName("mShopNode") : nullptr;
    return container ? container->getChildByName(row) : nullptr;
}

bool tapBuy(Driver& game, std::string_view row)
{
    Node* found = shopRow(game, row);
    return found && game.tap(found->getChildByName(buyButton));
}

/// The first song of the list that is locked so, and affordable.
int lockedSong(Driver& game, int kind)
{
    const LevelLayer* list = game.find<LevelLayer>();
    if (!list) return 0;
    for (const SongRecordModel* record : list->getRows()) {
        const auto& songs = SongManger::getInstance()->getSongList();
        const auto song =
            std::ranges::find_if(songs, [&](const SongModel* model) { return model->getID() == record->getID(); });
        // The two calls of the same name differ: the record's tells whether the player has the
        // song, the song's tells how it is unlocked and is compared with kind. A record without a
        // song in the list is passed over.
        if (song == songs.end() || record->getIsUnLock() || (*song)->getIsUnLock() != kind) continue;
        const int balance = kind == unlockType::Coins ? gameData().getGlodNum() : gameData().getDiamondNum();
        // A song of an artist's pack is paid for in the store, so no balance can rule it out.
        if (kind == unlockType::ArtistPack || (*song)->getUseMoney() <= balance) return record->getID();
    }
    return 0;
}

// Gives 0 when no unlocked song needs a download, which playFromRow takes as nothing to do.
int songToDownload(Driver& game)
{
    const LevelLayer* list = game.find<LevelLayer>();
    if (!list) return 0;
    for (const SongRecordModel* record : list->getRows())
        if (record->getIsUnLock() && gameData().IsNeedDownLoad(record->getID(), false)) return record->getID();
    return 0;
}

/// Taps what buys the pack: its row on the shop page, or the buy button of the dialog that a locked song of its opens.
bool tapToBuy(Driver& game, const Pack& pack)
{
    if (*pack.row) return openShop(game) && tapBuy(game, pack.row);
    // Without a locked song of this kind the id is 0, nothing is tapped and the result is false.
    const int id = lockedSong(game, unlockType::ArtistPack);
    SongSelectItem* row = id ? scrollTo(game, id) : nullptr;
    return row && tapPart(game, *row, "mPlayBtn") && game.until("mBuySongInfoDialog", 2) &&
           game.tap("passcard/bg3.png");
}

/// Starts the song from its row, plays it through and lets the result count it.
void playFromRow(Driver& game, int id)
{
    SongSelectItem* row = id ? scrollTo(game, id) : nullptr;
    if (!row || !tapPart(game, *row, "mPlayBtn")) return;
    // Long enough for a song that has to be downloaded before it starts.
    if (!game.until("blockLayer", 60)) return;
    game.wait(5);
}

void runErrand(Driver& game, Errand errand, std::mt19937& random)
{
    // Picks one of three shop rows, so 1 with Errand::Coins taps buy_coin_1. It is drawn for every
    // errand, though only coins and diamonds use it.
    const int pack = std::uniform_int_distribution(0, 2)(random);
    switch (errand) {
    case Errand::Coins:
    case Errand::Diamonds:
        if (!openShop(game)) return;
        if (!tapBuy(game, fmt::format("{}_{}", errand == Errand::Coins ? "buy_coin" : "buy_diamond", pack))) return;
        confirmPurchase(game);
        // Keeps frames running after the confirmation, so that the kill can also fall while the
        // purchase is being granted.
        game.wait(3);
        return;
    case Errand::SongPack:
        // Takes the first pack that is not owned and whose purchase can be opened. If that fails
        // for one, the next is tried, and the break keeps it to one purchase a launch.
        for (const Pack& candidate : packs)
            if (!(gameData().*candidate.owned)() && tapToBuy(game, candidate)) {
                confirmPurchase(game);
                break;
            }
        game.wait(3);
        return;
    case Errand::UnlockWithCoins: return playFromRow(game, lockedSong(game, unlockType::Coins));
    case Errand::UnlockWithDiamonds: return playFromRow(game, lockedSong(game, unlockType::Diamonds));
    case Errand::Download: return playFromRow(game, songToDownload(game));
    }
}

/// Lasting products that the store recorded as bought.
std::set<std::string> storeLedger(const std::string& folder)
{
    std::set<std::string> bought;
    const std::string path = folder + "/purchases.json";
    // Without a ledger nothing counts as recorded, and no pack is expected to be granted.
    if (!files::exists(path)) return bought;
    const Json ledger = Json::parse(files::read(path).value_or(""));
    for (const auto& [productId, seconds] : ledger.members())
        bought.insert(productId);
    return bought;
}

// One line of five numbers, then lines of a kind, a count and a text. A find has no count and gets
// a 0, so that load can read both kinds alike. The order of the numbers must match load, and a
// text must not hold a line break.
void save(const KillFigures& figures, const Holdings& held, const std::string& path)
{
    std::ofstream out(path);
    out << figures.kills << ' ' << figures.grantedOnNextTap << ' ' << held.coins << ' ' << held.diamonds << ' '
        << held.goods << '\n';
    for (const auto& [errand, count] : figures.killsDuring)
        out << "during " << count << ' ' << errand << '\n';
    for (const std::string& find : figures.finds)
        out << "find 0 " << find << '\n';
}

void load(KillFigures& figures, Holdings& held, const std::string& path)
{
    std::ifstream in(path);
    in >> figures.kills >> figures.grantedOnNextTap >> held.coins >> held.diamonds >> held.goods;
    int count = 0;
    // getline leaves the space after the count in front of the text, and substr(1) drops it:
    // "during 3 buying coins" gives the key "buying coins" with 3.
    for (std::string kind, rest; in >> kind >> count && std::getline(in, rest);)
        kind == "during" ? void(figures.killsDuring[rest.substr(1)] = count)
                         : void(figures.finds.insert(rest.substr(1)));
}

/// One launch: checks what the last kill left, then runs an errand and is killed during it.
class Round {
public:
    // mSaved starts as a copy of before, so a launch that ends before reaching home hands on the
    // earlier holdings and not zeros.
    Round(Driver& game, KillFigures& figures, const Holdings& before, std::uint32_t seed, std::string figuresFile)
        : mGame(game), mFigures(figures), mBefore(before), mSaved(before), mRandom(seed),
          mFiguresFile(std::move(figuresFile))
    {}

    /// Ends the process, having written down the figures and what the saved game held before the errand.
    [[noreturn]] void run(const std::string& folder, bool first, bool last)
    {
        if (!untilHome(mGame)) {
            mFigures.finds.insert("the game did not start again");
            kill();
        }
        // The first launch has no earlier holdings to compare with; it only provides enough money
        // for the unlocks.
        if (first) {
            gameData().setGlodNum(20000, "test");
            gameData().setDiamondNum(2000, "test");
        } else {
            // Must come before the packs are granted: a pack granted now raises the goods and
            // would hide a payment that bought nothing.
            checkWhatWasBought();
        }
        grantRecordedPacks(folder);
        // A whole frame lets the writes made above be saved, so that the holdings noted next are
        // also those on disk.
        mGame.frame();
        mSaved = Holdings::now();
        // The last launch only checks what the kill before it left, so 20 kills take 21 launches.
        if (last) kill();

        const auto errand = static_cast<Errand>(std::uniform_int_distribution(0, 5)(mRandom));
        const int killAt = std::uniform_int_distribution(1, errandFrames[static_cast<int>(errand)])(mRandom);
        const bool beforeSaving = std::bernoulli_distribution(0.5)(mRandom);
        // Counted before the kill is armed, since no line after that is sure to be reached.
        ++mFigures.kills;
        ++mFigures.killsDuring[errandNames[static_cast<int>(errand)]];
        armKill(killAt, beforeSaving);
        runErrand(mGame, errand, mRandom);
        kill(); // done before its moment came
    }

private:
    void checkWhatWasBought()
    {
        const Holdings after = Holdings::now();
        // Falling coins or diamonds are fine if goods rose. From 20000 coins and 12 goods, 19500
        // with 13 passes, while 19500 with 12 is a find. A kill that lost both the payment and the
        // goods leaves everything equal and passes too.
        if ((after.coins < mBefore.coins || after.diamonds < mBefore.diamonds) && after.goods <= mBefore.goods)
            mFigures.finds.insert(fmt::format("paid without goods: coins {} -> {}, diamonds {} -> {}, goods {}",
                                              mBefore.coins, after.coins, mBefore.diamonds, after.diamonds,
                                              after.goods));
    }

    /// A pack that the store recorded and the game did not grant comes with the next tap on its row.
    void grantRecordedPacks(const std::string& folder)
    {
        const std::set<std::string> recorded = storeLedger(folder);
        for (const Pack& pack : packs) {
            if (!recorded.contains(pack.productId) || (gameData().*pack.owned)()) continue;
            const bool tapped = tapToBuy(mGame, pack);
            mGame.wait(0.5);
            // The pack must come without a new purchase: if the store's dialog is up, the tap
            // asked for payment again and this is a find.
            if (tapped && (gameData().*pack.owned)() && !mGame.find("hostPurchase"))
                ++mFigures.grantedOnNextTap;
            else
                mFigures.finds.insert(fmt::format("{} was recorded by the store, and not granted", pack.productId));
            // Clears whatever the tap left open, granted or not, so that the next pack or the
            // errand starts from the home page.
            cancelPurchase(mGame);
            removeDialogs();
            mGame.tap("home");
            mGame.wait(0.5);
        }
    }

    // Frames are counted from here, not from the launch, so checks and grants before the errand do
    // not use them up.
    void armKill(int atFrame, bool beforeSaving)
    {
        if (beforeSaving) {
            // A timer runs inside the frame, before its writes are saved.
            mTimer = make<Object>();
            mTimer->schedule("kill", 0, [this, atFrame](float) {
                if (++mFrames >= atFrame) kill();
            });
        } else {
            // This way the frame has ended when the kill comes, so its writes are already saved.
            mGame.onEachFrame([this, atFrame](double) {
                if (++mFrames >= atFrame) kill();
            });
        }
    }

    [[noreturn]] void kill()
    {
        // Hands on the holdings from before the errand, because the next launch has to compare
        // across it.
        save(mFigures, mSaved, mFiguresFile);
        std::fflush(nullptr);
        // _exit runs no destructors and no exit handlers, so the game gets no chance to save on
        // its way out. It does not flush stdio either, hence the fflush before it. The status
        // carries a failed expectation out of the process.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    Driver& mGame;
    KillFigures& mFigures;
    Holdings mBefore;
    Holdings mSaved;
    std::mt19937 mRandom;
    std::string mFiguresFile;
    Ref<Object> mTimer;
    int mFrames = 0;
};

} // namespace

KillFigures killRepeatedly(std::uint32_t seed, int kills)
{
    Installation app;
    app.playedBefore();
    const TempFolder figuresFolder;
    const std::string figuresFile = figuresFolder / "figures";
    KillFigures figures;
    Holdings before;
    // Each launch draws its own seed from this generator, so one seed repeats the whole series of
    // errands and kill frames.
    std::mt19937 launches(seed);
    for (int launch = 0; launch <= kills && !testing::Test::HasFailure(); ++launch) {
        app.options.seed = launches();
        app.launch([&](Driver& game) {
            Round(game, figures, before, app.options.seed, figuresFile)
                .run(app.folder.path(), launch == 0, launch == kills);
        });
        // The launch ended with its process, so its figures and holdings are known here only from
        // the file.
        load(figures, before, figuresFile);
    }
    return figures;
}

std::string describe(const KillFigures& figures)
{
    std::vector<std::string> during;
    for (const auto& [errand, count] : figures.killsDuring)
        during.push_back(fmt::format("{} {}", count, errand));
    return fmt::format("{} kills ({}), {} song packs granted on the next tap\nfinds: {}", figures.kills,
                       fmt::join(during, ", "), figures.grantedOnNextTap,
                       figures.finds.empty() ? "none" : fmt::format("{}", fmt::join(figures.finds, "\n  ")));
}

} // namespace kestrune
