/*
 * Shows the pages of a first start, one after the other: a choice of music, a choice of age and a
 * word of thanks, then the game. Each step checks mPage before it moves on, and fades the page
 * before it by its node name. The saved flag that asks for these pages is cleared only at the
 * thanks, so a start broken off earlier shows them again.
 */
#include "game/app/splash_scene.h"
#include "game/platform/mobile_ads_library.h"
#include "game/songs/song_manger.h"
#include "game/state/saved_key.h"
#include "game/ui/layout.h"
#include "game/ui/lettering.h"

namespace kestrune {
namespace {

constexpr SavedKey<bool> pagesDue{"mIsFirstOpenGame", true};
constexpr SavedKey<bool> savesAge{"mCurOpenAge", true};
constexpr SavedKey<int> userAge{"mUserAge", 0};
constexpr float slideSeconds = 0.5f;
constexpr char pageTurn[] = "sfx/switchPage_new.mp3";

// Heights are fractions of the page.
constexpr struct {
    const char* genre;
    const char* picture;
    const char* key;
    float height;
} tastes[] = {{"classic_piano", "userage/btn4.png", "genre_classical", 0.66f},
              {"edm_music", "userage/btn1.png", "EDM", 0.54f},
              {"rock_music", "userage/btn3.png", "ROCK", 0.42f},
              {"pop_music", "userage/btn2.png", "POP", 0.30f}};
// A taste's name, right of the object on its button.
constexpr Lettering tasteName{.at = {200, 80}, .size = 50, .width = 320, .anchor = Anchor::MiddleLeft};

// The age is the number that gets stored, not always the lower bound: "0 - 12" gives 11, which
// keeps it apart from "12 - 18" with 12.
constexpr struct {
    const char* text;
    int age;
    float height;
} ages[] = {{"18 - 25", 18, 0.68f}, {"25 - 35", 25, 0.60f}, {"35 - 45", 35, 0.52f},
            {"0 - 12", 11, 0.44f},  {"12 - 18", 12, 0.36f}, {"45 +", 45, 0.28f}};

/// Fades a node in while it travels `offset` to where it was placed.
void nodeAc(Node* node, float delay, Vec2 offset)
{
    // The node starts back by the offset and ends where it was placed: {0, 50} makes it rise by
    // 50, {-100, 0} makes it come in from 100 to the right.
    node->setPosition(node->getPosition() - offset);
    node->setOpacity(0);
    node->runAction(act::sequence(
        {act::delay(delay), act::together({act::fadeIn(slideSeconds), act::moveBy(slideSeconds, offset)})}));
}

void addSkip(Node& page, const ClickCallback& onSkip)
{
    // The page is centred in the window, so this is the window's top right corner, 80 in from both
    // edges, in the page's own coordinates.
    const Vec2 corner = centre(page) + windowCentre() - Vec2{80, 80};
    Node* label = place(page, keyLabel("skip", 32),
                        {.at = corner, .anchor = Anchor::TopRight, .depth = 2, .colour = {95, 117, 191}, .opacity = 0});
    label->runAction(act::fadeIn(1));
    // The plate takes the taps and is as wide as the label, whose width depends on the language.
    auto* plate = make<NineSlice>("userage/btn6.png", Rect{{2, 2}, {2, 2}});
    place(page, kvo_Create9ScaleMySprite({label->getWidth(), 40}, plate, onSkip, EClickEffect::None),
          {.at = corner, .anchor = Anchor::TopRight, .depth = 2});
}

/// A page that is fading takes no more taps: a second one would skip the page after it.
void fadeAway(Node& page)
{
    // Also cancels a skip button still to come, which would otherwise appear on the fading page.
    page.unscheduleAll();
    for (const auto& child : page.getChildren()) {
        child->removeTouchListener();
        // A fade-in still under way would work against the fade-out.
        child->stopAllActions();
        child->runAction(act::fadeOut(slideSeconds));
    }
}

void addThanks(Node& scene)
{
    Node& panel = *place(scene, kvo_CreateScale9Sprite("userage/btn5.png", {500, 167}),
                         {.at = windowSize().at(0.5f, 0.45f), .depth = 100});
    panel.setCascadesOpacity(true);
    place(panel, keyLabel("thank_you", 40, {400, 0}), {.at = centre(panel), .depth = 100});
    // Both run at once: the panel rises for one second and fades over the last 0.3 of it, so it is
    // gone from sight when it is removed.
    panel.runAction(act::sequence({act::moveBy(1, {0, 80}), act::removeSelf()}));
    panel.runAction(act::sequence({act::delay(0.7f), act::fadeOut(0.3f)}));
}

} // namespace

void SplashScene::initFirstOpen_Muisc()
{
    // The pages take the place of the loading view, which starts afresh after them.
    unscheduleAll();
    removeAllChildren();
    mRing = nullptr;
    mNextStep = 0;
    mProgress = 0;

    Node& page = *place(*this, kvo_CreateSprite("userage/bg1.jpg"), {.at = windowCentre(), .depth = -1, .name = "bg"});
    // The tastes and the skip button share this callback; a genre serves only as its button's
    // name.
    const auto next = [this] { initFirstOpen_Age(); };
    nodeAc(place(page, keyLabel("tell_us_music", 40, {550, 0}), {.at = perVec(page, 0.5f, 0.78f), .depth = 2}), 0,
           {0, 50});
    for (const auto& taste : tastes) {
        const Vec2 at = perVec(page, 0.5f, taste.height) + Vec2{20, 0};
        MySprite* button =
            place(page, kvo_CreateMySprite(taste.picture, next), {.at = at, .depth = 1, .name = taste.genre});
        button->setCascadesOpacity(true); // the name fades in and out with its button
        letter(*button, taste.key, tasteName);
        nodeAc(button, 0.75f, {0, 50});
    }
    page.scheduleOnce("initFirstOpen_Muisc", 2, [&page, next] { addSkip(page, next); });
}

void SplashScene::initFirstOpen_Age()
{
    // Without pages due, or from any page but the first, the way leads straight to the game.
    if (!pagesDue.read() || mPage != Page::Taste) return initGame();
    mPage = Page::Age;
    playSound(pageTurn);
    if (Node* previous = getChildByName("bg")) {
        fadeAway(*previous);
        // The picture vanishes at once and bares the new page, which lies one depth lower, while
        // the children fade by themselves.
        previous->setOpacity(0);
        previous->runAction(act::sequence({act::moveBy(slideSeconds, {-100, 0}), act::removeSelf()}));
    }

    Node& page = *place(*this, kvo_CreateSprite("userage/bg1.jpg"), {.at = windowCentre(), .depth = -2, .name = "bg1"});
    const auto slideIn = [](Node* node) { nodeAc(node, slideSeconds, {-100, 0}); };
    slideIn(place(page, keyLabel("your_age_is", 40), {.at = perVec(page, 0.5f, 0.78f), .depth = 2, .maxWidth = 640}));
    for (const auto& choice : ages) {
        const Vec2 at = perVec(page, 0.5f, choice.height);
        // The age is copied into the callback, which runs long after the loop.
        const auto choose = [this, age = choice.age] { initFirstOpen_Game(age); };
        slideIn(place(page, kvo_CreateMySprite("userage/btn5.png", choose), {.at = at, .depth = 1}));
        slideIn(place(page, keyLabel(choice.text, 36), {.at = at, .depth = 2, .colour = {210, 221, 255}}));
    }
    // Skipping counts as age 0.
    page.scheduleOnce("initFirstOpen_Age", 1, [this, &page] { addSkip(page, [this] { initFirstOpen_Game(0); }); });
}

void SplashScene::initFirstOpen_Game(int age)
{
    if (mPage != Page::Age) return initGame();
    mPage = Page::Thanks;
    playSound(pageTurn);
    if (Node* page = getChildByName("bg1")) {
        fadeAway(*page);
        // Stays a moment longer than the second before initGame(), so the picture still fills the
        // screen when the game takes over.
        page->runAction(act::sequence({act::delay(1.01f), act::removeSelf()}));
    }
    addThanks(*this);

    pagesDue.write(false);
    if (savesAge.read()) {
        userAge.write(age);
        // These are the two youngest choices; for the others and for a skip the ads library is not
        // told.
        if (age == 11 || age == 12) MobileAdsLibrary::getInstance()->onUserAge(age);
    }
    scheduleOnce("initGame", 1, [this] { initGame(); });
}

} // namespace kestrune
