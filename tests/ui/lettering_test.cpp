/*
 * Checks how words are set on pictures and in which faces: the place and size worked out for a
 * ribbon's word, the words that screens show in German, and the faces that Pango picks for the
 * texts of each offered language. The face checks lay a text out in a given style and gather the
 * family names of its runs in a set, so a letter borrowed from another face shows up as a second
 * name. The texts come either from the rows of the language page or straight from the string
 * files.
 */
#include "engine/io/files.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "game/ui/language_set_scene.h"
#include "game/ui/lettering.h"
#include "game/ui/multi_language_manager.h"
#include "tests/support/journey.h"
#include "tools/drive/screens.h"

#include <fmt/ranges.h>

#include <regex>
#include <set>

namespace kestrune {
namespace {

TEST(Lettering, ARibbonsWordFillsTheMiddleOfItsBand)
{
    // The figures follow a pattern within the inset. For 330 x 96 the word stands at half the
    // width and 0.4 of the height, 38.4, and may be 0.9 x (330 - 96) = 210.6 wide. An inset of 4
    // and 6 leaves 332 x 84 of 340 x 96, which gives a height of 6 + 0.4 x 84 = 39.6 and a width
    // of 0.9 x (332 - 84) = 223.2.
    const struct {
        Size picture, inset;
        Vec2 at;
        float size, width;
    } cases[] = {{{330, 96}, {}, {165, 38.4f}, 43.8f, 210.6f},
                 {{340, 96}, {4, 6}, {170, 39.6f}, 38.3f, 223.2f},
                 {{440, 90}, {}, {220, 36}, 41.1f, 315}};
    for (const auto& ribbon : cases) {
        const Lettering word = ribbonLettering(ribbon.picture, ribbon.inset);
        EXPECT_NEAR(word.at.x, ribbon.at.x, 0.05f) << ribbon.picture.width;
        EXPECT_NEAR(word.at.y, ribbon.at.y, 0.05f) << ribbon.picture.width;
        EXPECT_NEAR(word.size, ribbon.size, 0.05f) << ribbon.picture.width;
        EXPECT_NEAR(word.width, ribbon.width, 0.05f) << ribbon.picture.width;
    }
}

TEST(Lettering, TheWordsOnPicturesAreInThePlayersLanguage)
{
    Driver game({.settings = {"language=de"}});
    const std::pair<const char*, std::vector<const char*>> screens[] = {
        {"DailyRewardDialog", {"Tagesbelohnung"}},
        {"TurntableDialog", {"Glücksrad"}},
        {"TurntableVideoDialog", {"Super-Glücksrad"}},
        {"StoreShoppingDialog", {"Gratis drehen!", "Gratis-Diamanten"}},
        {"GiveSkinDialog", {"Neuer Skin!"}},
        {"HomeRecommendSong", {"Neuer Song!"}},
        {"FirstOpenPages", {"Klassik", "EDM", "Rock", "Pop"}},
        {"HomeScene", {"Mondscheinsaal", "TOP"}},
    };
    // The screens are opened one after another in the same game, and the words are written out
    // here, so a changed translation must be changed in this table too.
    for (const auto& [screen, words] : screens) {
        ASSERT_EQ(openScreen(game, screen), "");
        for (const char* word : words)
            EXPECT_TRUE(game.shows(word)) << screen << ": " << word;
    }
}

/// Whether a letter is one of those that the faces of the scripts add: Arabic, Devanagari, kana, Han and Hangul.
bool isScriptLetter(char32_t letter)
{
    // Both ends of a range belong to it. The letter at 0x4E2D lies in the fifth and counts; a
    // Latin A at 0x0041 lies in none. A language in a further script needs its range added, or its
    // letters go unchecked.
    const std::pair<char32_t, char32_t> ranges[] = {{0x0600, 0x06FF}, {0x0900, 0x097F}, {0x3040, 0x30FF},
                                                    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7AF},
                                                    {0xF900, 0xFAFF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};
    return std::ranges::any_of(ranges,
                               [letter](auto range) { return letter >= range.first && letter <= range.second; });
}

/// The faces that a text is set in; with `scriptLettersOnly`, only those of the letters that the faces of the
/// scripts add.
std::set<std::string> facesOf(const std::string& text, const TextStyle& style, bool scriptLettersOnly = false)
{
    const TextLayout layout = makeLayout(style);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    std::set<std::string> faces;
    PangoLayoutIter* run = pango_layout_get_iter(layout.get());
    // Pango gives a null run at the end of a line. In a do loop, continue goes on to the
    // condition, so the iterator still moves to the next run.
    do {
        PangoLayoutRun* glyphs = pango_layout_iter_get_run_readonly(run);
        if (!glyphs) continue;
        const char* start = text.c_str() + glyphs->item->offset;
        // One script letter is enough to make the whole run count. Without the restriction the
        // flag starts as true and stays so.
        bool counts = !scriptLettersOnly;
        // The offset and the length of a run are in bytes, so the pointer must step by whole UTF-8
        // characters to avoid landing inside one.
        for (const char* at = start; at < start + glyphs->item->length; at = g_utf8_next_char(at))
            counts |= isScriptLetter(g_utf8_get_char(at));
        if (!counts) continue;
        PangoFontDescription* face = pango_font_describe(glyphs->item->analysis.font);
        // The family name belongs to the description, so it is copied into the set before the
        // description is freed.
        faces.insert(pango_font_description_get_family(face));
        pango_font_description_free(face);
    } while (pango_layout_iter_next_run(run));
    pango_layout_iter_free(run);
    return faces;
}

/// The texts of a language's string file.
std::vector<std::string> textsOf(const std::string& word)
{
    // A file that cannot be read yields no texts instead of an error; the caller's check on their
    // number catches it.
    const std::string xml = files::read("language/" + word + "/strMap.xml").value_or("");
    static const std::regex value(R"re(value="([^"]*)")re");
    std::vector<std::string> texts;
    for (auto match = std::sregex_iterator(xml.begin(), xml.end(), value); match != std::sregex_iterator(); ++match)
        texts.push_back((*match)[1]);
    return texts;
}

TEST(Lettering, EachLanguagesNameIsSetInThatLanguagesOwnFace)
{
    Driver game({.settings = {"language=en"}});
    ASSERT_EQ(openScreen(game, "LanguageSetScene"), "");
    const auto rows = game.findAll<LanguageListNewItem>();
    ASSERT_GE(rows.size(), 8u);
    std::set<std::string> seen;
    for (const LanguageListNewItem* row : rows) {
        const auto labels = game.findAll<Label>();
        // The name is the first label that is a direct child of the row. Its own style is used
        // below, so the test judges the language that the row really gave it.
        const auto name = std::ranges::find_if(labels, [&](const Label* label) { return label->getParent() == row; });
        ASSERT_NE(name, labels.end());
        const TextStyle& style = (*name)->getStyle();
        EXPECT_EQ(languageOf(style), MultiLanguageManager::tagOf(row->getLanguageType()));
        // All letters count here, Latin ones and spaces too, so a name of mixed scripts must still
        // come from a single face.
        const std::set<std::string> faces = facesOf(row->getLanguageDisplayName(), style);
        EXPECT_EQ(faces.size(), 1u) << row->getLanguageDisplayName() << ": "
                                    << fmt::format("{}", fmt::join(faces, ", "));
        seen.insert(row->getLanguageDisplayName());
    }
    EXPECT_TRUE(seen.contains("简体中文"));
}

TEST(Lettering, EachLanguagesLettersComeFromOneFaceOfItsScript)
{
    // A letter that the language's face lacks would be taken from another face and stand out from its neighbours.
    Driver game({.settings = {"language=en"}});
    for (const auto& offer : MultiLanguageManager::getInstance()->getDisplayNameList()) {
        const std::string word = MultiLanguageManager::toString(offer.type);
        const std::vector<std::string> texts = textsOf(word);
        ASSERT_GT(texts.size(), 100u) << word;
        std::set<std::string> faces;
        const TextStyle style{.language = MultiLanguageManager::tagOf(offer.type)};
        for (const std::string& text : texts)
            faces.merge(facesOf(text, style, true));
        // The set gathers the faces over all texts of the language. None at all is right for a
        // language whose texts have no script letters, which is why the check is not for exactly
        // one.
        EXPECT_LE(faces.size(), 1u) << word << ": " << fmt::format("{}", fmt::join(faces, ", "));
    }
}

} // namespace
} // namespace kestrune
