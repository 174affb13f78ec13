/*
 * Turns language codes into file words and text tags, and loads the files of the language in use.
 * init() reads the offers and hands the saved or the device's code to loadLanguage(), which swaps
 * the picture sheet, the text language and the string table. changeLanguage() takes the same path,
 * but saves the code and then sends the notice on which the screens refresh. One table indexed by
 * code serves the conversions, and what it cannot match becomes English.
 */
#include "game/ui/multi_language_manager.h"

#include "engine/core/notifications.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/store.h"
#include "engine/text/text_style.h"
#include "game/platform/device_library.h"
#include "game/state/notices.h"
#include "game/ui/strings.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr char savedLanguageKey[] = "game_lang";
constexpr std::size_t maxOffers = 200;

// A row's position is its code, and codes are saved, so new rows belong at the end and old ones
// must keep their place. The enum in the header counts on the same order.
struct Language {
    std::string_view devicePrefix;
    std::string_view word;
    std::string_view tag; ///< of the text in the word's files
    bool canBeOffered = true;
};

/// By code.
constexpr Language languages[] = {
    {"en", "english", "en"},          {"zh", "chinese", "zh-cn"},
    {"fr", "french", "fr"},           {"it", "italian", "it"},
    {"de", "german", "de"},           {"es", "spanish", "es"},
    {"nl", "dutch", "nl", false},     {"ru", "russian", "ru"},
    {"ko", "korean", "ko"},           {"ja", "japanese", "ja"},
    {"hu", "hungarian", "hu", false}, {"pt", "portuguese", "pt"},
    {"ar", "arabic", "ar"},           {"nb", "norwegian", "nb", false},
    {"pl", "polish", "pl", false},    {"tr", "english", "en"},
    {"uk", "english", "en"},          {"ro", "english", "en"},
    {"bg", "english", "en"},          {"be", "english", "en"},
    {"vi", "vietnamese", "vi"},       {"TW", "chinese_tradition", "zh-tw"},
    {"th", "english", "en"},          {"hi", "hindi", "hi"},
    {"in", "indonesia", "id"},
};

template <typename Test>
int codeWhere(Test test)
{
    // The first match wins, which matters because several rows share a word: "english" gives 0 and
    // not 15.
    const auto* found = std::ranges::find_if(languages, test);
    return found == std::end(languages) ? language::English : static_cast<int>(found - languages);
}

std::string languageFile(const std::string& word, const char* name)
{
    return "language/" + word + "/" + name;
}

} // namespace

int language::ofDevice(std::string_view text)
{
    // Prefixes are compared with case and in table order, so "zh-TW" gives 1 and just a text
    // starting with "TW" gives 21. An empty text gives English.
    return codeWhere([text](const Language& each) { return text.starts_with(each.devicePrefix); });
}

MultiLanguageManager* MultiLanguageManager::getInstance()
{
    static auto* instance = new MultiLanguageManager;
    return instance;
}

std::string MultiLanguageManager::toString(int code)
{
    // The code may come from the store, so it is checked before it indexes the table: -1 and 25
    // both give "english".
    return std::string(languages[code >= 0 && code < std::ssize(languages) ? code : language::English].word);
}

std::string MultiLanguageManager::tagOf(int code)
{
    // Going by way of the word gives a language that cannot be offered the tag of English: 6
    // becomes "dutch", then 0, then "en".
    return std::string(languages[parse(toString(code))].tag);
}

int MultiLanguageManager::parse(std::string_view word)
{
    return codeWhere([word](const Language& each) { return each.canBeOffered && each.word == word; });
}

void MultiLanguageManager::init(const std::string& path)
{
    mOffers.clear();
    const Json list = files::exists(path) ? Json::parse(files::read(path).value_or("")) : Json();
    // An entry without both strings is skipped, but one with an unknown word stays in the list
    // under its own name, with the code of English.
    for (const Json& entry : list.items())
        if (entry["type"].isString() && entry["name"].isString() && mOffers.size() < maxOffers)
            mOffers.push_back({parse(entry["type"].asString()), entry["name"].asString()});
    const int ofDevice = language::ofDevice(DeviceLibrary::getInstance()->getCurrentLanguage());
    // Not saved, so that a player who has never chosen keeps following the device's language.
    loadLanguage(store().getInt(savedLanguageKey, ofDevice), false);
}

void MultiLanguageManager::loadLanguage(int code, bool save)
{
    constexpr char sheetName[] = "multilanguage.plist";
    // Has to run before mCurLanguageType changes, because the old sheet's path is built from it.
    if (textures::isLoaded(languageFile(getCurLanguageString(), "multilanguage.png")))
        frames::removeSheet(languageFile(getCurLanguageString(), sheetName));

    mCurLanguageType = code;
    if (save) store().setInt(savedLanguageKey, code);

    const std::string word = wordOr("english");
    // The tag follows the word whose files are loaded and not the code, so that the faces suit the
    // strings shown.
    setTextLanguage(tagOf(parse(word)));
    if (const std::string sheet = languageFile(word, sheetName); files::exists(sheet)) frames::addSheet(sheet);
    CStrinCfg& table = CStrinCfg::getInstance();
    CStrinCfg::setStringFile(languageFile(word, "strMap.xml"));
    table.loadString();
}

void MultiLanguageManager::changeLanguage(int code)
{
    loadLanguage(code, true);
    // Sent last, so that listeners already find the new strings and pictures.
    notify(notice::language);
}

bool MultiLanguageManager::isLanguageSupport(int code) const
{
    return std::ranges::any_of(mOffers, [code](const Offer& offer) { return offer.type == code; });
}

std::string MultiLanguageManager::getFileWithLanguage(int kind) const
{
    // Without support the lists fall back to "base" and not to English: kind 1 then reads
    // "data/song_list_base.csv".
    return (kind == 1 ? "data/song_list_" : "data/rec_list_") + wordOr("base") + ".csv";
}

std::string MultiLanguageManager::wordOr(const std::string& unsupported) const
{
    return isLanguageSupport(mCurLanguageType) ? getCurLanguageString() : unsupported;
}

} // namespace kestrune
